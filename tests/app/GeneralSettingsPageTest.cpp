/*
 * Tests the general settings page and the list of options it is built from. Each test gets a
 * temporary program folder with a settings store and scripted prompts that answer questions
 * without a dialog. It also gets a record of every key the page reports as stored. Helpers find an
 * editor by the object name equal to its key, or a check box by its string table label, and commit
 * a line edit with Return. Tests edit through the widgets, then check the reported keys, the
 * written file, a fresh store read from it, the confirmation prompt, the help box and wheel
 * handling.
 */
#include "app/settings/GeneralSettingItems.h"
#include "app/settings/GeneralSettingsPage.h"
#include "app/window/ScreenValues.h"
#include "app/settings/SettingItemsView.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "core/TextFile.h"

#include "support/ProgramFoldersFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

namespace glimmora {
namespace {

using test::ScriptedPrompts;
using test::TempFolder;

// The editor of the option with this key.
template <typename Editor>
Editor& editorOf(const QWidget& page, const char* key)
{
    // Editors carry their option key as object name; throwing makes a missing editor fail the test
    // instead of dereferencing null.
    auto* editor = page.findChild<Editor*>(QString::fromLatin1(key));
    if (!editor)
        throw std::runtime_error(std::string("no editor for ") + key);
    return *editor;
}

// Compares each box's shown text with the string table text for this id; the first match wins.
QCheckBox& checkBoxLabelled(const QWidget& page, int label)
{
    for (QCheckBox* box : page.findChildren<QCheckBox*>()) {
        if (box->text() == text(label))
            return *box;
    }
    throw std::runtime_error("no check box " + std::to_string(label));
}

// Typing is done: Return ends the edit.
void pressReturn(QLineEdit& edit)
{
    // Sent straight to the edit, so it is handled at once without an event loop.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edit, &press);
}

class GeneralSettingsPageTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so root exists before folders are placed in it, and
    // folders exist before the store that uses them.
    GeneralSettingsPageTest() : folders(test::foldersIn(root)), settings(folders) {}

    // The page as the main window shows it.
    std::unique_ptr<GeneralSettingsPage> openPage(SettingsStore& store)
    {
        auto page = std::make_unique<GeneralSettingsPage>(store, prompts);
        // Records each key in the order the page stores it, so tests check which edits stored, in
        // what order, and that none stored twice.
        QObject::connect(page.get(), &GeneralSettingsPage::settingStored,
                         [this](const QString& key) { storedKeys.append(key); });
        page->activate(ScreenValue::Settings);
        return page;
    }

    QString writtenFile()
    {
        // Writes the store to disk and returns the file's text. A failed write reports its error
        // but still reads whatever file is there.
        const Outcome written = settings.write();
        EXPECT_TRUE(written.ok()) << written.error().toStdString();
        return readText(settings.settingsFilePath());
    }

    TempFolder root;
    ProgramFolders folders;
    SettingsStore settings;
    ScriptedPrompts prompts;
    QStringList storedKeys;
};

TEST(GeneralSettingItems, EveryOptionOnceInTheOrderOfItsGroup)
{
    const QStringList expected = {
        QStringLiteral("33649: FontSize Orientation PreviewTooltip AutoShowDelay AutoShowButtons Transitions "
                       "TransitionsDelay TransitionsMask PanoramaAutoScroll PanoramaAutoScrollSpeed"),
        QStringLiteral("33070: TextColor BackgroundColor BackgroundColorFullScreen"),
        QStringLiteral("33651: TransformModifyExifImage TransformMakeCopy SetOrientationFlag ResetOrientationFlag"),
        QStringLiteral("33652: Interpolator"),
        QStringLiteral("33076: CopyOriginal PicturesWithAudio PreviewCacheSize PictureCacheSize PictureListExtension "
                       "ShowSplitLines ShellTreeJpegInfo ShowHiddenFolders ControlButtonsInFullscreen UserSelect "
                       "PicturetextInFullscreen UseImageApp ImageApp UseWorkingFolder WorkingFolder"),
    };
    QList<int> groups;
    QList<QStringList> keys;
    // Items are grouped by runs of equal groupText. A group whose items were split apart would
    // appear twice and fail the comparison, so this checks order and contiguity together.
    for (const SettingItem& item : generalSettingItems()) {
        if (groups.isEmpty() || groups.constLast() != item.groupText) {
            groups.append(item.groupText);
            keys.append(QStringList());
        }
        keys.last().append(item.key);
        // Every text the page shows exists.
        EXPECT_FALSE(text(item.labelText).isEmpty()) << item.key.toStdString();
        // A help id of 0 means the option has no help; any other id must name a text.
        if (item.helpText != 0) {
            EXPECT_FALSE(text(item.helpText).isEmpty()) << item.key.toStdString();
        }
    }
    QStringList actual;
    for (qsizetype group = 0; group < groups.size(); ++group)
        actual.append(QString::number(groups[group]) + QStringLiteral(": ") + keys[group].join(QLatin1Char(' ')));
    // Compared as joined strings so a failure prints the whole layout.
    EXPECT_EQ(actual.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST_F(GeneralSettingsPageTest, EditedValuesAreStoredWrittenAndShownAgain)
{
    auto page = openPage(settings);
    editorOf<QCheckBox>(*page, "PicturesWithAudio").click();
    editorOf<QSpinBox>(*page, "AutoShowDelay").setValue(25);
    // Index 2 reads back below as Lanczos once the settings have been written and read again.
    editorOf<QComboBox>(*page, "Interpolator").setCurrentIndex(2);
    // Clearing bit 6, worth 64, makes the stored mask 65471, which is 65535 less 64, as the file
    // check below shows.
    checkBoxLabelled(*page, 33676).click();  // "Random pattern", bit 6
    auto& extension = editorOf<QLineEdit>(*page, "PictureListExtension");
    extension.setText(QStringLiteral("txt"));
    pressReturn(extension);

    EXPECT_EQ(storedKeys, QStringList({QStringLiteral("PicturesWithAudio"), QStringLiteral("AutoShowDelay"),
                                       QStringLiteral("Interpolator"), QStringLiteral("TransitionsMask"),
                                       QStringLiteral("PictureListExtension")}));
    // The field shows the extension as the store keeps it.
    EXPECT_EQ(extension.text(), QStringLiteral(".txt"));

    const QString file = writtenFile();
    for (const char* line : {R"(<c Attr="PicturesWithAudio" Type="bool">false</c>)",
                             R"(<c Attr="AutoShowDelay" Type="int">25</c>)",
                             R"(<c Attr="Interpolator" Type="int">2</c>)",
                             R"(<c Attr="TransitionsMask" Type="int">65471</c>)",
                             R"(<c Attr="PictureListExtension" Type="string">.txt</c>)"})
        EXPECT_TRUE(file.contains(QString::fromLatin1(line))) << line;

    // A fresh store on the same folders reads the written file back, as after a restart.
    SettingsStore restarted(folders);
    restarted.read();
    // As the main window reads it: switched off stays off.
    EXPECT_FALSE(restarted.getBool(QStringLiteral("PicturesWithAudio"), true));
    auto again = openPage(restarted);
    EXPECT_FALSE(editorOf<QCheckBox>(*again, "PicturesWithAudio").isChecked());
    EXPECT_EQ(editorOf<QSpinBox>(*again, "AutoShowDelay").value(), 25);
    EXPECT_EQ(editorOf<QComboBox>(*again, "Interpolator").currentText(), QStringLiteral("Lanczos"));
    EXPECT_FALSE(checkBoxLabelled(*again, 33676).isChecked());
    // The neighbouring box 33675 stays checked, so only the clicked bit changed.
    EXPECT_TRUE(checkBoxLabelled(*again, 33675).isChecked());
    EXPECT_EQ(editorOf<QLineEdit>(*again, "PictureListExtension").text(), QStringLiteral(".txt"));
}

TEST_F(GeneralSettingsPageTest, TheOriginalCopyIsSwitchedOffOnlyWhenConfirmed)
{
    // No keeps the box checked with nothing stored; Yes switches it off and stores the key once.
    const struct {
        PromptAnswer answer;
        bool on;
    } cases[] = {{PromptAnswer::No, true}, {PromptAnswer::Yes, false}};
    for (const auto& c : cases) {
        SettingsStore store(folders);
        // Fresh prompts and an empty key list for each case, so asked() and storedKeys hold only
        // this case's click.
        prompts = ScriptedPrompts();
        prompts.answerWith(c.answer);
        storedKeys.clear();
        auto page = openPage(store);
        auto& box = editorOf<QCheckBox>(*page, "CopyOriginal");

        box.click();
        ASSERT_EQ(prompts.asked().size(), 1);
        const PromptRequest& question = prompts.asked().constFirst();
        EXPECT_EQ(question.text, text(33125));
        EXPECT_EQ(question.icon, PromptIcon::Question);
        EXPECT_EQ(question.buttons, PromptButtons::YesNo);
        // The question defaults to No, so dismissing it keeps the copy.
        EXPECT_EQ(question.defaultAnswer, PromptAnswer::No);
        EXPECT_EQ(box.isChecked(), c.on);
        EXPECT_EQ(store.getBool(QStringLiteral("CopyOriginal"), true), c.on);
        EXPECT_EQ(storedKeys, c.on ? QStringList() : QStringList{QStringLiteral("CopyOriginal")});
    }

    // Switching it on again asks nothing.
    settings.setBool(QStringLiteral("CopyOriginal"), false, true);
    prompts = ScriptedPrompts();
    auto page = openPage(settings);
    editorOf<QCheckBox>(*page, "CopyOriginal").click();
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(settings.getBool(QStringLiteral("CopyOriginal"), true));
}

TEST_F(GeneralSettingsPageTest, AValueBackAtItsDefaultLeavesNoLineInTheFile)
{
    auto page = openPage(settings);
    auto& orientation = editorOf<QCheckBox>(*page, "Orientation");
    // Two clicks return the box to its start, checked, and 25 then 10 returns the delay to 10, the
    // value the wheel test also starts from. Neither value leaves a line in the file.
    orientation.click();
    orientation.click();
    auto& delay = editorOf<QSpinBox>(*page, "AutoShowDelay");
    delay.setValue(25);
    delay.setValue(10);

    EXPECT_TRUE(orientation.isChecked());
    const QString file = writtenFile();
    EXPECT_FALSE(file.contains(QStringLiteral("\"Orientation\"")));
    EXPECT_FALSE(file.contains(QStringLiteral("\"AutoShowDelay\"")));
}

TEST_F(GeneralSettingsPageTest, TheHelpBoxExplainsTheOptionWithTheFocus)
{
    auto page = openPage(settings);
    page->show();
    QApplication::setActiveWindow(page.get());
    const struct {
        const char* key;
        int help;
    } cases[] = {
        {"Orientation", 40405},
        {"AutoShowDelay", 40065},  // a spin box with its unit
        {"AutoShowButtons", 0},    // an option without help
        {"BackgroundColor", 40510},
        {"ImageApp", 40055},
    };
    for (const auto& c : cases) {
        // processEvents delivers the focus change so the help box can follow it; an id of 0
        // expects an empty help box.
        editorOf<QWidget>(*page, c.key).setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(page->items().shownHelp(), c.help != 0 ? text(c.help) : QString()) << c.key;
    }
}

// Scrolling the page with the wheel passes over spin boxes and drop-down lists without changing
// them; once clicked into, an editor takes the wheel.
TEST_F(GeneralSettingsPageTest, TheWheelChangesOnlyTheEditorClickedInto)
{
    auto page = openPage(settings);
    page->resize(800, 400);
    page->show();
    page->activateWindow();
    // Activation arrives through the window system, so events are processed in turns of up to 10
    // ms, at most 100, until the page is active.
    for (int turn = 0; turn < 100 && !page->isActiveWindow(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    auto& interpolator = editorOf<QComboBox>(*page, "Interpolator");
    auto& delay = editorOf<QSpinBox>(*page, "AutoShowDelay");
    // A wheel delta of -120 is one step downward, sent at the centre of the editor.
    const auto turnWheel = [](QWidget& over) {
        const QPoint centre = over.rect().center();
        QWheelEvent wheel(centre, over.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
    };
    turnWheel(interpolator);
    turnWheel(delay);
    // Neither unfocused editor changed and nothing was stored.
    EXPECT_EQ(interpolator.currentIndex(), 0);
    EXPECT_EQ(delay.value(), 10);
    EXPECT_TRUE(storedKeys.isEmpty());

    // Once focused the spin box takes the step: 10 goes to 9.
    delay.setFocus();
    turnWheel(delay);
    EXPECT_EQ(delay.value(), 9);
}

} // namespace
} // namespace glimmora
