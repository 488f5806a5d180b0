/*
 * Drives the output commands through a main window opened on the fixture's picture folder. A key
 * or runCommand opens a task panel, the panel's controls are found by object name and set, and
 * start is pressed. The test then waits until the window's task count falls to zero. Results are
 * read back from the written files, the stored settings, the selection and the prompts a scripted
 * prompter recorded. The convert tests load the formats plug-in first and skip when PNG cannot be
 * written. A parameterised suite repeats one resize in each of three screens.
 */
#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/output/ConvertPanel.h"
#include "app/output/CopyPanel.h"
#include "app/output/MailPanel.h"
#include "app/output/OutputCommands.h"
#include "app/files/ReplacePictureDialog.h"
#include "app/output/ResizePanel.h"
#include "app/output/ResizeParametersEditor.h"

#include "catalogue/PluginLoader.h"
#include "catalogue/SelectionText.h"
#include "core/StringTable.h"
#include "support/RecordingProgram.h"
#include "support/ScriptedPrompts.h"
#include "views/DetailView.h"
#include "views/OverviewGrid.h"
#include "views/OverviewModel.h"
#include "views/OverviewPage.h"
#include "views/PictureView.h"
#include "views/StandardViewScreen.h"
#include "support/WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace glimmora {
namespace {

// QImageReader reports the stored size without the test decoding the picture. A missing or
// unreadable file gives an invalid QSize, which compares unequal to any real size.
QSize storedSize(const QString& path)
{
    QImageReader reader(path);
    return reader.size();
}

// A file that cannot be opened yields an empty array, so a missing copy fails the comparison
// instead of aborting the test.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Finds a descendant by object name and throws when none matches. A renamed or missing control
// then fails the test with its name instead of dereferencing null.
template <typename Widget>
Widget& child(QWidget& parent, const char* name)
{
    auto* found = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

// True when any label below the panel shows exactly this text; a label that only contains it does
// not count.
bool showsText(QWidget& panel, const QString& text)
{
    const QList<QLabel*> labels = panel.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel* label) { return label->text() == text; });
}

class OutputCommandsTest : public test::MainWindowFixture {
protected:
    OutputCommandsTest()
    {
        // Converting and copying are commands of the advanced user mode.
        settings.setBool(QStringLiteral("ExpertMode"), true, false);
        // Both 800 × 600 pictures are written in the constructor, before any test opens a window.
        root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg(800, 600));
        root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg(800, 600));
    }

    // The tests that press keys or run commands start through this helper, so their window is
    // activated first.
    std::unique_ptr<MainWindow> openActiveWindow()
    {
        auto window = openWindow();
        activate(*window);
        return window;
    }

    // Looks the panel up by type among the window's children. A missing panel throws, so gtest
    // reports the test as failed rather than crashing on null.
    template <typename Panel>
    static Panel& shownPanel(MainWindow& window)
    {
        auto* panel = window.findChild<Panel*>();
        if (!panel)
            throw std::runtime_error("no panel shown");
        return *panel;
    }

    // Presses the panel's start button and waits until the run it started has ended.
    static void startAndWait(MainWindow& window, QWidget& panel)
    {
        // The panel is expected to close as soon as the run is started, before the run itself
        // ends. waitUntil then polls until no task is left.
        child<QPushButton>(panel, "start").click();
        EXPECT_EQ(window.displayState().taskPanel(), 0);
        // An ASSERT here returns only from this helper. A timed-out wait therefore lets the
        // calling test go on and fail on its later checks.
        ASSERT_TRUE(test::waitUntil([&window] { return window.tasks().taskCount() == 0; }));
    }

    // Copies and converted files land in the pictures folder beside their sources, so the expected
    // names are joined to it.
    QString picture(const QString& name) const { return pictures + u'/' + name; }
};

TEST_F(OutputCommandsTest, CtrlROpensTheResizePanelWithTheSelectionAndCtrlRAgainClosesIt)
{
    auto window = openActiveWindow();

    pressKey(*window, Qt::Key_R, 1'000'000, Qt::ControlModifier);
    ASSERT_EQ(window->displayState().taskPanel(), 1);
    ResizePanel& panel = shownPanel<ResizePanel>(*window);
    EXPECT_TRUE(showsText(panel, text(33049)));
    // The panel's label must match exactly what selectionText produces for the current selection
    // in list order.
    EXPECT_TRUE(showsText(panel, selectionText(window->currentList().selectedInListOrder(), formats)));
    // The selection view makes room for every field of the panel.
    ASSERT_TRUE(test::waitUntil([&] { return panel.width() >= panel.minimumSizeHint().width(); }));

    // The panel follows the selection.
    select(*window, {firstPicture, secondPicture});
    // The label may not follow a new selection at once, so it is polled rather than checked
    // straight away.
    ASSERT_TRUE(test::waitUntil([&] { return showsText(panel, selectionText(window->currentList().selectedInListOrder(), formats)); }));

    // A second Ctrl+R hides the panel again, leaving no task panel shown.
    pressKey(*window, Qt::Key_R, 1'001'000, Qt::ControlModifier);
    EXPECT_EQ(window->displayState().taskPanel(), 0);
}

TEST_F(OutputCommandsTest, ChangeMakesResizedCopiesOfTheSelectedPicturesAndStoresTheRecord)
{
    auto window = openActiveWindow();
    select(*window, {firstPicture, secondPicture});
    ASSERT_TRUE(window->runCommand(Command::Resize));
    ResizePanel& panel = shownPanel<ResizePanel>(*window);
    // Make copy is ticked by default, so the run writes "Copy of" files and leaves the originals
    // at 800 × 600, as checked below.
    ASSERT_TRUE(child<QCheckBox>(panel, "makeCopy").isChecked());
    child<QSpinBox>(panel, "maximalWidth").setValue(320);
    child<QSpinBox>(panel, "maximalHeight").setValue(200);

    startAndWait(*window, panel);

    // 800 × 600 into 320 × 200: the height decides.
    EXPECT_EQ(storedSize(picture(QStringLiteral("Copy of a.jpg"))), QSize(266, 200));
    EXPECT_EQ(storedSize(picture(QStringLiteral("Copy of b.jpg"))), QSize(266, 200));
    EXPECT_EQ(storedSize(firstPicture), QSize(800, 600));
    // The panel's choices are written as one semicolon-separated record under the key Resize,
    // compared here as a whole.
    EXPECT_EQ(settings.getText(QStringLiteral("Resize")), QStringLiteral("1;1;320;200;1;4;1;90;90;0;50;0"));
    // Two files written: the selection stays as it was.
    EXPECT_EQ(window->currentList().selectedInListOrder(), (QStringList{firstPicture, secondPicture}));
}

TEST_F(OutputCommandsTest, WithoutPicturesToWorkOnTheStartButtonStartsNothing)
{
    auto window = openActiveWindow();
    ASSERT_TRUE(window->runCommand(Command::MakeCopy));
    // Emptying the selection after the panel is open leaves the copy panel nothing to work on.
    select(*window, {});

    child<QPushButton>(shownPanel<CopyPanel>(*window), "start").click();

    // The panel stays open, still showing the copy panel, and no task is queued, unlike a start
    // with pictures, which closes it.
    EXPECT_EQ(window->displayState().taskPanel(), 13);
    EXPECT_EQ(window->tasks().taskCount(), 0);
}

TEST_F(OutputCommandsTest, TheOneCopyMadeBecomesTheCurrentPicture)
{
    auto window = openActiveWindow();
    // Ctrl+K opens the copy panel on the window's current selection as it stands, which the checks
    // below show is a.jpg alone.
    pressKey(*window, Qt::Key_K, 1'000'000, Qt::ControlModifier);
    ASSERT_EQ(window->displayState().taskPanel(), 13);
    CopyPanel& panel = shownPanel<CopyPanel>(*window);
    EXPECT_TRUE(showsText(panel, text(33517)));
    EXPECT_EQ(child<QPushButton>(panel, "start").text(), text(33516));

    startAndWait(*window, panel);

    const QString copy = picture(QStringLiteral("Copy of a.jpg"));
    // The copy is byte for byte the source, not a re-encoded picture.
    EXPECT_EQ(contentOf(copy), contentOf(firstPicture));
    // The selection moves to the new copy only after the run has ended, hence the poll.
    ASSERT_TRUE(test::waitUntil([&] { return window->currentList().selectedInListOrder() == QStringList{copy}; }));
    EXPECT_EQ(window->currentList().entries().get(window->currentList().entries().currentIndex()), copy);
}

TEST_F(OutputCommandsTest, ACopyRunTellsThePicturesItCouldNotCopyOnceAtTheEnd)
{
    const QString third = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg(80, 60));
    auto window = openActiveWindow();
    test::ScriptedPrompts prompts;
    window->setPrompts(prompts);
    select(*window, {firstPicture, secondPicture, third});
    // The pictures are deleted after they were selected, so the run meets two missing files among
    // the three.
    ASSERT_TRUE(QFile::remove(firstPicture));
    ASSERT_TRUE(QFile::remove(third));
    ASSERT_TRUE(window->runCommand(Command::MakeCopy));

    startAndWait(*window, shownPanel<CopyPanel>(*window));

    // Both failures are gathered into a single warning at the end rather than one prompt each, and
    // the one picture still there is copied.
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Could not copy 2 pictures:\n"
                                                      "a.jpg: the picture no longer exists.\n"
                                                      "c.jpg: the picture no longer exists."));
    EXPECT_TRUE(QFileInfo::exists(picture(QStringLiteral("Copy of b.jpg"))));
}

TEST_F(OutputCommandsTest, AResizeRunNamesThePictureItCouldNotRead)
{
    // b.jpg is overwritten with plain text, so it exists but cannot be read as a picture.
    root.write(QStringLiteral("pictures/b.jpg"), "no picture at all");
    auto window = openActiveWindow();
    test::ScriptedPrompts prompts;
    window->setPrompts(prompts);
    select(*window, {firstPicture, secondPicture});
    ASSERT_TRUE(window->runCommand(Command::Resize));

    startAndWait(*window, shownPanel<ResizePanel>(*window));

    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Could not resize b.jpg: it could not be read as a picture."));
    // The run goes on past the failure, so a.jpg is still resized.
    EXPECT_TRUE(QFileInfo::exists(picture(QStringLiteral("Copy of a.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(picture(QStringLiteral("Copy of b.jpg")))) << "the copy made for it is removed";
}

// What the window's status line says about the selection.
QString statusLine(MainWindow& window)
{
    const QList<QLabel*> labels = window.statusBar()->findChildren<QLabel*>();
    // The first label in the status bar is taken as the selection text; with no label the result
    // is an empty string.
    return labels.isEmpty() ? QString() : labels.front()->text();
}

// The pictures the shown screen marks as selected: the rows of the overview page and the detail
// view, the picture of the standard view.
QStringList selectedOnScreen(MainWindow& window)
{
    QStringList paths;
    if (auto* page = dynamic_cast<OverviewPage*>(window.currentScreen())) {
        QModelIndexList rows = page->grid().selectionModel()->selectedIndexes();
        // The selection model gives no guaranteed order, so the indexes are sorted by row before
        // being compared with the list order.
        std::sort(rows.begin(), rows.end());
        for (const QModelIndex& row : rows)
            paths.append(page->model().path(row.row()));
    } else if (auto* view = dynamic_cast<DetailView*>(window.currentScreen())) {
        // selectedRows gives one index per fully selected row, whereas selectedIndexes would give
        // one per cell.
        QModelIndexList rows = view->table().selectionModel()->selectedRows();
        std::sort(rows.begin(), rows.end());
        for (const QModelIndex& row : rows)
            paths.append(view->model().pathOfItem(view->model().itemOfRow(row.row())));
    } else if (auto* standard = window.currentScreen()->findChild<StandardViewScreen*>()) {
        paths.append(standard->pictureView().path());
    }
    return paths;
}

// The name becomes the suffix of the generated test name, and the screen value is passed to
// setScreen.
struct OutputScreenCase {
    const char* name;
    quint64 screen;
};

// Runs the same resize check once for each screen listed in INSTANTIATE_TEST_SUITE_P.
class OneWrittenCopyInEveryScreen : public OutputCommandsTest, public testing::WithParamInterface<OutputScreenCase> {};

TEST_P(OneWrittenCopyInEveryScreen, IsSelectedShownDescribedAndOfferedTheCommandsAtOnce)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->setScreen(GetParam().screen);
    select(*window, {firstPicture});
    // Makes the first picture current, so every screen shows a.jpg selected before the run starts.
    window->choosePicture(0);
    ASSERT_TRUE(test::waitUntil([&] { return selectedOnScreen(*window) == QStringList{firstPicture}; }));
    ASSERT_TRUE(window->runCommand(Command::Resize));

    startAndWait(*window, shownPanel<ResizePanel>(*window));

    const QString copy = picture(QStringLiteral("Copy of a.jpg"));
    // After a run that writes one copy, the window selects the copy and makes it current. It also
    // marks it on screen, describes it in the status line and enables commands on it, and each of
    // these is checked in turn.
    ASSERT_TRUE(test::waitUntil([&] { return window->currentList().selectedInListOrder() == QStringList{copy}; }));
    const PathArray& entries = window->currentList().entries();
    EXPECT_EQ(entries.get(entries.currentIndex()), copy);
    EXPECT_EQ(selectedOnScreen(*window), QStringList{copy});
    EXPECT_EQ(statusLine(*window), selectionText(window->currentList().selectedInListOrder(), formats));
    EXPECT_TRUE(window->command(Command::RotateRight)->isEnabled());
}

// The naming lambda turns each case's name into the test suffix, giving one test per screen named
// StandardView, OverviewPage and DetailView.
INSTANTIATE_TEST_SUITE_P(Screens, OneWrittenCopyInEveryScreen,
                         testing::Values(OutputScreenCase{"StandardView", ScreenValue::StandardView},
                                         OutputScreenCase{"OverviewPage", ScreenValue::OverviewPage},
                                         OutputScreenCase{"DetailView", ScreenValue::DetailView}),
                         [](const testing::TestParamInfo<OutputScreenCase>& info) { return std::string(info.param.name); });

TEST_F(OutputCommandsTest, CancelClosesThePanel)
{
    auto window = openActiveWindow();
    ASSERT_TRUE(window->runCommand(Command::Mail));
    // Cancel closes the mail panel without starting anything.
    child<QPushButton>(shownPanel<MailPanel>(*window), "cancel").click();
    EXPECT_EQ(window->displayState().taskPanel(), 0);
}

// The conversions write through the Qt formats plug-in of the build.
class ConvertCommandTest : public OutputCommandsTest {
protected:
    ConvertCommandTest()
    {
        // Plug-ins are loaded from the build's binary folder into the fixture's formats and
        // settings, and the destructor unloads them from the same two.
        plugins.loadAll(QStringLiteral(GLIMMORA_BIN_DIR), formats, settings);
    }
    ~ConvertCommandTest() override { plugins.unloadAll(formats, settings); }

    void SetUp() override
    {
        // The check runs after the constructor has loaded the plug-ins, so a skip means PNG still
        // cannot be written.
        if (!formats.isWritablePicture(QStringLiteral("a.png")))
            GTEST_SKIP() << "the Qt formats plug-in is not built in " GLIMMORA_BIN_DIR;
    }

    PluginLoader plugins;
};

TEST_F(ConvertCommandTest, ThePanelChoosesTheLastFormatAndConvertWritesThePicture)
{
    settings.setText(QStringLiteral("FormatConvert"), QStringLiteral(".tif"), QStringLiteral(".jpg"));
    auto window = openActiveWindow();
    pressKey(*window, Qt::Key_F, 1'000'000, Qt::ControlModifier);
    ASSERT_EQ(window->displayState().taskPanel(), 12);
    ConvertPanel& panel = shownPanel<ConvertPanel>(*window);
    auto& targets = child<QComboBox>(panel, "targetFormat");
    // The stored .tif comes back preselected, and .tiff is not offered as an entry of its own.
    EXPECT_EQ(targets.currentData().toString(), QStringLiteral(".tif"));
    EXPECT_EQ(targets.findData(QStringLiteral(".tiff")), -1);
    targets.setCurrentIndex(targets.findData(QStringLiteral(".png")));

    startAndWait(*window, panel);

    EXPECT_EQ(storedSize(picture(QStringLiteral("a.png"))), QSize(800, 600));
    // Starting the run stores the chosen format in place of .tif.
    EXPECT_EQ(settings.getText(QStringLiteral("FormatConvert")), QStringLiteral(".png"));
}

TEST_F(ConvertCommandTest, ARefusedReplacementKeepsTheFileOfTheTargetsName)
{
    settings.setText(QStringLiteral("FormatConvert"), QStringLiteral(".png"), QStringLiteral(".jpg"));
    // A file already carrying the target's name, whose text content must survive the run.
    const QString existing = root.write(QStringLiteral("pictures/a.png"), "the picture already there");
    auto window = openActiveWindow();
    ASSERT_TRUE(window->runCommand(Command::ConvertFormat));
    int questions = 0;
    // The question comes from the run's thread to the window's.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&questions] {
        if (auto* dialog = qobject_cast<ReplacePictureDialog*>(QApplication::activeModalWidget())) {
            ++questions;
            dialog->reject();
        }
    });
    // Polls every 5 ms for the modal replace dialog. Each one found is counted and rejected, which
    // lets the run continue.
    answerer.start(5);

    startAndWait(*window, shownPanel<ConvertPanel>(*window));

    // Exactly one question is asked, and refusing it leaves the existing file's bytes untouched.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(contentOf(existing), QByteArray("the picture already there"));
}

TEST_F(OutputCommandsTest, SendHandsThePicturesOrTheirPreparedCopiesToTheMailProgram)
{
    auto window = openActiveWindow();
    const test::RecordingProgram mailProgram(root, 0);
    // Commands of the test's own, with a mail program that records what it was given.
    OutputCommands commands(*window, settings, formats, [](int) {},
                            std::make_unique<MailSender>(mailProgram.path(), [](const QString&) {}));
    // Wires these commands into the window, so the Ctrl+M below reaches this MailSender and its
    // recording program.
    commands.addCommandEffects();
    select(*window, {firstPicture, secondPicture});
    pressKey(*window, Qt::Key_M, 1'000'000, Qt::ControlModifier);
    ASSERT_EQ(window->displayState().taskPanel(), 2);
    auto& unchanged = child<QCheckBox>(shownPanel<MailPanel>(*window), "sendUnchanged");
    EXPECT_EQ(unchanged.text(), text(33256));
    unchanged.setChecked(true);
    // With "send unchanged" ticked, both the resize editor and the strip option are disabled.
    EXPECT_FALSE(child<ResizeParametersEditor>(shownPanel<MailPanel>(*window), "").isEnabled());
    EXPECT_FALSE(child<QCheckBox>(shownPanel<MailPanel>(*window), "stripPictureData").isEnabled());

    child<QPushButton>(shownPanel<MailPanel>(*window), "start").click();

    // The panel closes at once on start, while the mail program's arguments are polled until they
    // arrive.
    EXPECT_EQ(window->displayState().taskPanel(), 0);
    EXPECT_TRUE(settings.getBool(QStringLiteral("SendMailNoResize"), false));
    ASSERT_TRUE(test::waitUntil([&] { return !mailProgram.arguments().isEmpty(); }));
    const QString attach = QStringLiteral("--attach");
    // Each file is given as its own --attach pair, in selection order, using the originals' own
    // paths.
    EXPECT_EQ(mailProgram.arguments(), (QStringList{attach, firstPicture, attach, secondPicture}));

    // Without "Send picture unchanged" the copies are made at the record's size first.
    // The closed panel goes once its deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pressKey(*window, Qt::Key_M, 1'000'000, Qt::ControlModifier);
    child<QCheckBox>(shownPanel<MailPanel>(*window), "sendUnchanged").setChecked(false);
    startAndWait(*window, shownPanel<MailPanel>(*window));
    // The first attachment differs from the original path once the prepared copies are sent.
    ASSERT_TRUE(test::waitUntil([&] { return mailProgram.arguments().value(1) != firstPicture; }));
    const QStringList prepared = mailProgram.arguments();
    ASSERT_EQ(prepared.size(), 4);
    const QFileInfo firstCopy(prepared[1]);
    EXPECT_EQ(firstCopy.fileName(), QFileInfo(firstPicture).fileName());
    EXPECT_EQ(QFileInfo(prepared[3]).path(), firstCopy.path());
    // The prepared copies keep their file names and share one folder under the system temp path,
    // which is removed at the end.
    EXPECT_TRUE(firstCopy.path().startsWith(QDir::tempPath()));
    // The 800 × 600 picture comes out at 640 × 480, a scale of 0.8 on both sides.
    EXPECT_EQ(storedSize(firstCopy.filePath()), QSize(640, 480));
    QDir(firstCopy.path()).removeRecursively();
}

// The editor of the resize record, as the user ticks its three switches.
class ResizeParametersEditorTest : public ::testing::Test {
protected:
    // Clicks the switch as a user would, so the editor's own toggle rules run, and returns the
    // record it holds afterwards.
    ResizeParameters ticked(ResizeParametersEditor& editor, const char* name)
    {
        child<QCheckBox>(editor, name).click();
        return editor.parameters();
    }
};

TEST_F(ResizeParametersEditorTest, TwoOfTheThreeSwitchesStayOn)
{
    ResizeParameters allOn;
    allOn.fileSizeOn = true;
    // All three switches on is more than the editor accepts.
    ResizeParametersEditor editor(allOn);
    // Read as size and quality.
    EXPECT_FALSE(editor.parameters().fileSizeOn);

    struct Step {
        const char* clicked;
        bool size;
        bool quality;
        bool fileSize;
    };
    // Ticking the third turns off the one ticked longest ago; unticking one brings the third.
    const Step steps[] = {{"fileSize", false, true, true},
                          {"newSize", true, false, true},
                          {"fileSize", true, true, false},
                          {"newSize", false, true, true}};
    // Trace from size and quality: ticking fileSize drops size, the one ticked longest ago, and
    // ticking newSize then drops quality. Unticking fileSize brings quality back, and unticking
    // newSize brings fileSize back.
    for (const Step& step : steps) {
        const ResizeParameters record = ticked(editor, step.clicked);
        EXPECT_EQ((std::array{record.sizeOn, record.qualityOn, record.fileSizeOn}),
                  (std::array{step.size, step.quality, step.fileSize}))
            << "after clicking " << step.clicked;
    }
}

TEST_F(ResizeParametersEditorTest, ThePercentageShowsTheRatioAndAnEnteredOneReplacesIt)
{
    ResizeParameters third;
    third.fixedSize = false;
    third.scaleDenominator = 3;
    ResizeParametersEditor editor(third);
    auto& percentage = child<QLineEdit>(editor, "percentage");
    // A denominator of 3 is shown as 33.333, with three decimals in the editor's locale.
    EXPECT_EQ(percentage.text(), editor.locale().toString(33.333, 'f', 3));
    // The text as shown keeps the ratio it stands for.
    EXPECT_EQ(editor.parameters().scaleDenominator, 3);

    percentage.setText(QStringLiteral("150"));

    // An entered 150 % is stored reduced to 3/2, not as 150/100.
    EXPECT_EQ(editor.parameters().scaleNumerator, 3);
    EXPECT_EQ(editor.parameters().scaleDenominator, 2);
}

TEST_F(ResizeParametersEditorTest, ForInternetUseTakesTheSizeAndQualityAndGivesThemBack)
{
    // A panel built from default choices, outside any window.
    ResizePanel panel(ResizePanelChoices{});
    auto& internet = child<QCheckBox>(panel, "forInternet");
    EXPECT_FALSE(child<QCheckBox>(panel, "betterQuality").isEnabled());

    // Internet use switches the record to quality plus file size. It disables every other size
    // control, leaving only the file-size field editable.
    internet.setChecked(true);

    EXPECT_TRUE(child<QCheckBox>(panel, "betterQuality").isEnabled());
    const ResizeParameters record = panel.choices().parameters;
    EXPECT_FALSE(record.sizeOn);
    EXPECT_TRUE(record.qualityOn);
    EXPECT_TRUE(record.fileSizeOn);
    for (const char* name : {"newSize", "quality", "fileSize", "maximalWidth", "luminance"})
        EXPECT_FALSE(child<QWidget>(panel, name).isEnabled()) << name;
    EXPECT_TRUE(child<QSpinBox>(panel, "fileSizeKb").isEnabled());

    // Unticking gives back size on and file size off, and the width field is enabled again.
    internet.setChecked(false);

    EXPECT_TRUE(panel.choices().parameters.sizeOn);
    EXPECT_FALSE(panel.choices().parameters.fileSizeOn);
    EXPECT_TRUE(child<QSpinBox>(panel, "maximalWidth").isEnabled());
}

} // namespace
} // namespace glimmora
