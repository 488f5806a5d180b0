/*
 * Tests the picture transform commands through a main-window fixture: turns started by key or by
 * command, the confirmation dialog shown in expert mode with its stored toggles, the panel for
 * several pictures, setting the orientation flag, restoring originals and reporting failures. Each
 * test writes a.jpg and b.jpg afresh. Results are judged by the stored pixel size, the raw bytes,
 * the ".original" backup left beside a changed picture, and a ChangeRecorder that collects change
 * notices. Modal dialogs are answered by a zero-delay timer that fires inside the dialog's loop,
 * and prompts go to a ScriptedPrompts object instead of the screen.
 */
#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/transform/OrientationDialog.h"
#include "app/transform/TransformConfirmationDialog.h"
#include "app/transform/TransformPanel.h"

#include "catalogue/PictureFormat.h"
#include "catalogue/PictureObservers.h"
#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace glimmora {
namespace {

namespace S = ScreenValue;

// A view that records the changed pictures it is told of.
class ChangeRecorder : public PictureObserver {
public:
    // Attached to the process-wide observer table; tests create it after opening the window, so it
    // records only what the command under test reports.
    ChangeRecorder() : PictureObserver(&PictureObserverTable::process()) {}
    // Notices are appended in arrival order, duplicates included, so tests compare the whole list.
    void pictureChanged(const QString& path, quint32 flags) override { changed.append({path, flags}); }
    QList<std::pair<QString, quint32>> changed;
};

QSize storedSize(const QString& path)
{
    QImageReader reader(path);
    // Auto transform is off, so this is the size of the stored pixels; a turn made only by the
    // flag leaves it at 32×16.
    reader.setAutoTransform(false);
    return reader.size();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TransformCommandsTest : public test::MainWindowFixture {
protected:
    TransformCommandsTest()
    {
        // 32 × 16 with 4:2:0 sampling: whole iMCUs, so that a turn drops nothing.
        root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg(32, 16));
        root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg(32, 16));
        // The copy toggle starts off, so a turn changes the picture itself rather than a copy.
        settings.setBool(QStringLiteral("TransformMakeCopy"), false, true);
    }

    std::unique_ptr<MainWindow> openActiveWindow()
    {
        auto window = openWindow();
        // Activated so that key presses sent with pressKey reach the window.
        activate(*window);
        return window;
    }

    // Runs answer on the modal dialog as soon as the command opens it.
    template <typename Dialog>
    static void answerDialog(std::function<void(Dialog&)> answer, bool& answered)
    {
        // Queued before the command runs, so it fires in the modal loop the command opens; a
        // failing ASSERT only leaves the lambda, so answered lets the test check afterwards that
        // the answer ran.
        QTimer::singleShot(0, [answer, &answered] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answered = true;
            answer(*dialog);
        });
    }

    // Reads the orientation value through the format handler chosen for the path.
    int orientationOf(const QString& path) { return formats.createFor(path)->readOrientation(path); }
};

TEST_F(TransformCommandsTest, AltTwoTurnsTheOneSelectedPictureAndTellsTheViews)
{
    auto window = openActiveWindow();
    ChangeRecorder recorder;
    ASSERT_EQ(window->currentList().selectedInListOrder(), QStringList{firstPicture});

    // With one picture selected, Alt+2 turns it at once: 32×16 becomes 16×32, the old file stays
    // as .original, b.jpg is untouched and one ContentChanged notice goes out.
    pressKey(*window, Qt::Key_2, 1'000'000, Qt::AltModifier);

    EXPECT_EQ(storedSize(firstPicture), QSize(16, 32));
    EXPECT_EQ(storedSize(firstPicture + QStringLiteral(".original")), QSize(32, 16));
    EXPECT_EQ(storedSize(secondPicture), QSize(32, 16));
    const QList<std::pair<QString, quint32>> told{{firstPicture, PictureChange::ContentChanged}};
    EXPECT_EQ(recorder.changed, told);
}

TEST_F(TransformCommandsTest, TheViewsMirrorButtonActsOnTheShownPictureOnlyInTheStandardView)
{
    auto window = openActiveWindow();
    window->setScreen(ScreenValue::OverviewPage);
    // Outside the standard view the view's mirror command is refused.
    EXPECT_FALSE(window->runCommand(Command::ViewMirrorTopBottom));
    window->setScreen(ScreenValue::StandardView);
    window->currentList().selection().clear();

    // Works on the shown first entry even with the selection empty; a top-to-bottom mirror keeps
    // 32×16, so only the backup shows that it ran.
    ASSERT_TRUE(window->runCommand(Command::ViewMirrorTopBottom));
    EXPECT_TRUE(QFile::exists(window->currentList().entries().get(0) + QStringLiteral(".original")));
    EXPECT_EQ(storedSize(window->currentList().entries().get(0)), QSize(32, 16));
}

TEST_F(TransformCommandsTest, TheConfirmationInAdvancedModeCancelsOrStoresItsToggles)
{
    // Expert mode makes the turn commands ask first.
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    auto window = openActiveWindow();
    const QByteArray before = contentOf(firstPicture);

    bool answered = false;
    // Copy is ticked, then the dialog is cancelled: the picture stays byte for byte and the stored
    // copy toggle stays false.
    answerDialog<TransformConfirmationDialog>(
        [](TransformConfirmationDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rotate right"));
            // A picture without an orientation flag cannot be turned by it.
            EXPECT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("orientationFlag"))->isHidden());
            dialog.findChild<QCheckBox*>(QStringLiteral("makeCopy"))->setChecked(true);
            dialog.reject();
        },
        answered);
    ASSERT_TRUE(window->runCommand(Command::RotateRight));
    ASSERT_TRUE(answered);
    EXPECT_EQ(contentOf(firstPicture), before);
    EXPECT_FALSE(settings.getBool(QStringLiteral("TransformMakeCopy"), true));

    answered = false;
    // OK stores both toggles; with copy on, a turned "Copy of a.jpg" joins the list while a.jpg
    // keeps its bytes.
    answerDialog<TransformConfirmationDialog>(
        [](TransformConfirmationDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("makeCopy"))->setChecked(true);
            dialog.findChild<QCheckBox*>(QStringLiteral("modifyThumbnails"))->setChecked(false);
            dialog.okButton().click();
        },
        answered);
    ASSERT_TRUE(window->runCommand(Command::RotateRight));
    ASSERT_TRUE(answered);
    EXPECT_TRUE(settings.getBool(QStringLiteral("TransformMakeCopy"), false));
    // The modifyThumbnails box is stored under TransformModifyExifImage.
    EXPECT_FALSE(settings.getBool(QStringLiteral("TransformModifyExifImage"), true));
    // The copy is turned and joins the list; the picture stays as it was.
    const QString copy = pictures + QStringLiteral("/Copy of a.jpg");
    EXPECT_EQ(contentOf(firstPicture), before);
    EXPECT_EQ(storedSize(copy), QSize(16, 32));
    EXPECT_GE(window->currentList().entries().find(copy), 0);
}

TEST_F(TransformCommandsTest, TheOrientationToggleTurnsByTheFlagAlone)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    // a.jpg now carries an orientation value, so the dialog shows the flag box.
    root.write(QStringLiteral("pictures/a.jpg"), test::withOrientation(test::plainJpeg(32, 16), 6));
    auto window = openActiveWindow();

    bool answered = false;
    answerDialog<TransformConfirmationDialog>(
        [](TransformConfirmationDialog& dialog) {
            auto* flag = dialog.findChild<QCheckBox*>(QStringLiteral("orientationFlag"));
            EXPECT_FALSE(flag->isHidden());
            flag->setChecked(true);
            // Choosing the flag greys out the copy and thumbnail boxes.
            EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("makeCopy"))->isEnabled());
            EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("modifyThumbnails"))->isEnabled());
            dialog.okButton().click();
        },
        answered);
    ASSERT_TRUE(window->runCommand(Command::RotateRight));
    ASSERT_TRUE(answered);
    // Only the flag changes, 6 to 3: the pixels stay 32×16 and no backup is made.
    EXPECT_EQ(orientationOf(firstPicture), 3);
    EXPECT_EQ(storedSize(firstPicture), QSize(32, 16));
    EXPECT_FALSE(QFile::exists(firstPicture + QStringLiteral(".original")));
}

TEST_F(TransformCommandsTest, SeveralSelectedPicturesOpenThePanelWhoseChangeTurnsThemAll)
{
    auto window = openActiveWindow();
    ChangeRecorder recorder;
    select(*window, {firstPicture, secondPicture});

    // With two pictures selected, the command opens a task panel instead of acting; clicking
    // change closes it and hands the work to tasks, which are polled for up to 10 seconds, 5 ms at
    // a time, while events run.
    ASSERT_TRUE(window->runCommand(Command::RotateLeft));
    EXPECT_EQ(window->displayState().taskPanel(), 18);
    auto* panel = window->findChild<TransformPanel*>();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QPushButton*>(QStringLiteral("change"))->click();
    EXPECT_EQ(window->displayState().taskPanel(), 0);
    QElapsedTimer waited;
    waited.start();
    while (window->tasks().taskCount() > 0 && waited.elapsed() < 10'000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_EQ(window->tasks().taskCount(), 0);

    EXPECT_EQ(storedSize(firstPicture), QSize(16, 32));
    EXPECT_EQ(storedSize(secondPicture), QSize(16, 32));

    // The same command again closes the panel it opened.
    ASSERT_TRUE(window->runCommand(Command::RotateLeft));
    ASSERT_EQ(window->displayState().taskPanel(), 18);
    ASSERT_TRUE(window->runCommand(Command::RotateLeft));
    EXPECT_EQ(window->displayState().taskPanel(), 0);
}

TEST_F(TransformCommandsTest, RotatingAPictureGoneBehindTheProgramsBackSaysWhichAndWhy)
{
    auto window = openActiveWindow();
    test::ScriptedPrompts prompts;
    window->setPrompts(prompts);
    // Removed after the window has listed it, so the command finds a listed picture that is gone.
    ASSERT_TRUE(QFile::remove(firstPicture));

    pressKey(*window, Qt::Key_2, 1'000'000, Qt::AltModifier);

    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].icon, PromptIcon::Warning);
    // One warning names the file and the reason, and no backup is made for a missing picture.
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Could not rotate a.jpg: the picture no longer exists."));
    EXPECT_FALSE(QFile::exists(firstPicture + QStringLiteral(".original")));
}

TEST_F(TransformCommandsTest, ThePanelsRunTellsThePicturesItCouldNotChangeOnceAtTheEnd)
{
    const QString third = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg(32, 16));
    auto window = openActiveWindow();
    test::ScriptedPrompts prompts;
    window->setPrompts(prompts);
    select(*window, {firstPicture, secondPicture, third});
    ASSERT_TRUE(QFile::remove(firstPicture));
    ASSERT_TRUE(QFile::remove(third));

    ASSERT_TRUE(window->runCommand(Command::Greyscale));
    window->findChild<TransformPanel*>()->findChild<QPushButton*>(QStringLiteral("change"))->click();
    // Waited for because the report appears only once the tasks are done.
    ASSERT_TRUE(test::waitUntil([&] { return window->tasks().taskCount() == 0 && !prompts.asked().isEmpty(); }));

    ASSERT_EQ(prompts.asked().size(), 1);
    // Both failures come in one report with a count and a line per picture, not one prompt each.
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Could not turn 2 pictures grey:\n"
                                                      "a.jpg: the picture no longer exists.\n"
                                                      "c.jpg: the picture no longer exists."));
    EXPECT_TRUE(QFile::exists(secondPicture + QStringLiteral(".original"))) << "the picture that is there changed";
}

TEST_F(TransformCommandsTest, APictureThatCannotTakeItsOriginalBackIsNamed)
{
    // An 8×8 backup for a.jpg, which restore would put in its place.
    root.write(QStringLiteral("pictures/a.jpg.original"), test::plainJpeg(8, 8));
    auto window = openActiveWindow();
    test::ScriptedPrompts prompts;
    window->setPrompts(prompts);
    // The backup cannot take the picture's place while a folder stands there.
    ASSERT_TRUE(QFile::remove(firstPicture));
    // A folder with content now stands where a.jpg was.
    root.makeFolder(QStringLiteral("pictures/a.jpg/inside"));

    select(*window, {firstPicture, secondPicture});

    ASSERT_TRUE(window->runCommand(Command::RestoreOriginal));

    // b.jpg has no original to put back.
    ASSERT_EQ(prompts.asked().size(), 1);
    // Only a.jpg fails, and the prompt names the picture and the step that failed.
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Could not restore the original of a.jpg: the original could not be put back."));
    // The backup stays when it could not be put back.
    EXPECT_TRUE(QFile::exists(firstPicture + QStringLiteral(".original")));
}

TEST_F(TransformCommandsTest, CtrlWPutsTheOriginalBack)
{
    const QByteArray original = test::plainJpeg(8, 8);
    root.write(QStringLiteral("pictures/a.jpg.original"), original);
    auto window = openActiveWindow();
    ChangeRecorder recorder;

    // Ctrl+W puts the backup's bytes back in place, removes the backup and sends one
    // ContentChanged notice.
    pressKey(*window, Qt::Key_W, 1'000'000, Qt::ControlModifier);

    EXPECT_EQ(contentOf(firstPicture), original);
    EXPECT_FALSE(QFile::exists(firstPicture + QStringLiteral(".original")));
    const QList<std::pair<QString, quint32>> told{{firstPicture, PictureChange::ContentChanged}};
    EXPECT_EQ(recorder.changed, told);
}

TEST_F(TransformCommandsTest, SetOrientationWritesTheValueChosenByKey)
{
    root.write(QStringLiteral("pictures/a.jpg"), test::withOrientation(test::plainJpeg(32, 16), 6));
    auto window = openActiveWindow();
    ChangeRecorder recorder;

    bool answered = false;
    answerDialog<OrientationDialog>(
        [](OrientationDialog& dialog) {
            // The dialog opens on the picture's own value.
            EXPECT_EQ(dialog.chosenValue(), 6);
            const auto press = [&dialog](int key, Qt::KeyboardModifiers modifiers) {
                QKeyEvent event(QEvent::KeyPress, key, modifiers);
                // Wherever the focus stands in the dialog.
                QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &event);
            };
            // A keypad digit chooses that value; the digits 9 and 0 leave the choice as it was.
            press(Qt::Key_3, Qt::KeypadModifier);
            EXPECT_EQ(dialog.chosenValue(), 3);
            press(Qt::Key_9, Qt::NoModifier);
            press(Qt::Key_0, Qt::NoModifier);
            EXPECT_EQ(dialog.chosenValue(), 3);
            dialog.accept();
        },
        answered);
    ASSERT_TRUE(window->runCommand(Command::SetOrientation));
    ASSERT_TRUE(answered);
    EXPECT_EQ(orientationOf(firstPicture), 3);
    const QList<std::pair<QString, quint32>> told{{firstPicture, PictureChange::ContentChanged}};
    EXPECT_EQ(recorder.changed, told);
}

TEST_F(TransformCommandsTest, SetOrientationPassesOverPicturesThatHaveTheValueOrNoFlag)
{
    // Four pictures with values 1, 6 and 2, and one without a flag; the dialog opens on 1.
    root.write(QStringLiteral("pictures/a.jpg"), test::withOrientation(test::plainJpeg(32, 16), 1));
    root.write(QStringLiteral("pictures/b.jpg"), test::withOrientation(test::plainJpeg(32, 16), 6));
    const QString third = root.write(QStringLiteral("pictures/c.jpg"), test::withOrientation(test::plainJpeg(32, 16), 2));
    const QString noFlag = root.write(QStringLiteral("pictures/d.jpg"), test::plainJpeg(32, 16));
    auto window = openActiveWindow();
    select(*window, {firstPicture, secondPicture, third, noFlag});
    ChangeRecorder recorder;

    bool answered = false;
    answerDialog<OrientationDialog>(
        [](OrientationDialog& dialog) {
            EXPECT_EQ(dialog.chosenValue(), 1);
            dialog.choose(6);
            dialog.accept();
        },
        answered);
    ASSERT_TRUE(window->runCommand(Command::SetOrientation));
    ASSERT_TRUE(answered);
    const QList<std::pair<QString, quint32>> told{{firstPicture, PictureChange::ContentChanged},
                                                  {third, PictureChange::ContentChanged}};
    // Choosing 6 changes only a.jpg and c.jpg: b.jpg already has 6 and d.jpg has no flag, so
    // neither gets a notice.
    EXPECT_EQ(recorder.changed, told);
    EXPECT_EQ(orientationOf(third), 6);
    // A picture with no flag keeps its bytes; no flag is added to it.
    EXPECT_EQ(contentOf(noFlag), test::plainJpeg(32, 16));
}

TEST(OrientationDialogTest, ACellIsChosenInsideItsGreyBackgroundOnly)
{
    // Points inside each cell's grey background, and points just outside it, where no value is
    // chosen.
    const struct {
        QPoint point;
        std::optional<int> value;
    } cases[] = {
        {{35, 21}, 1},  {{28, 12}, 1},  {{41, 29}, 1},       {{42, 21}, std::nullopt}, {{35, 30}, std::nullopt},
        {{35, 11}, std::nullopt}, {{127, 21}, 5}, {{127, 14}, 5}, {{127, 13}, std::nullopt}, {{196, 27}, 8},
        {{206, 21}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orientationAt(c.point), c.value) << c.point.x() << "," << c.point.y();
}

TEST(OrientationDialogTest, AReleaseOnACellChoosesIt)
{
    // Made with 0, the dialog starts on value 1.
    OrientationDialog dialog(0);
    EXPECT_EQ(dialog.chosenValue(), 1);
    auto* cells = dialog.findChild<QWidget*>(QStringLiteral("orientationCells"));
    ASSERT_NE(cells, nullptr);
    const QPoint onSeven = orientationCell(7).glyphCentre;
    // A release alone, with no press before it, at cell 7's glyph centre is enough to choose 7.
    QMouseEvent release(QEvent::MouseButtonRelease, onSeven, cells->mapToGlobal(onSeven), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &release);
    EXPECT_EQ(dialog.chosenValue(), 7);
}

} // namespace
} // namespace glimmora
