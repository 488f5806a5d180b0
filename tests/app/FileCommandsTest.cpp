/*
 * Checks FileCommands, which deletes, copies, moves and drops pictures of the current list, and
 * the dialogs it uses. The fixture builds the lists, broadcaster, comments, settings and scripted
 * prompts. It hands FileCommands callbacks for the deletion question, drop menu and direct-target
 * editor; these record what was asked and return answers set by the test. The transfer and replace
 * questions use real dialogs, so tests schedule whenShown before the call and answer from inside
 * the dialog's modal loop. Each test then checks the files on disk, the lists and the counters the
 * hooks raise.
 */
#include "app/files/DirectTargetDialog.h"
#include "app/files/FileCommands.h"
#include "app/files/ProgressDialog.h"
#include "app/files/ReplacePictureDialog.h"
#include "app/TemporaryHome.h"
#include "batch/BatchFixtures.h"

#include "batch/PictureTransferTask.h"
#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureExtensions.h"
#include "catalogue/PictureObservers.h"
#include "core/SettingsStore.h"
#include "support/JpegFixture.h"
#include "support/ProgramFoldersFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedTask.h"
#include "support/TempFolder.h"
#include "views/FolderTreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace glimmora {
namespace {

using test::contentOf;
using test::TempFolder;

// Does the action to the dialog of that type once it is shown (a modal dialog runs its own
// event loop, in which the timer fires).
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> action, int attemptsLeft = 500)
{
    // Each attempt waits 5 ms on a single-shot timer, so it runs once control reaches an event
    // loop, normally the modal dialog's own.
    QTimer::singleShot(5, [action, attemptsLeft] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The first visible top-level dialog of the type gets the action once; hidden ones are
            // passed over.
            if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
                action(*dialog);
                return;
            }
        }
        // With none shown yet it schedules itself again, about 500 × 5 ms of polling in all. After
        // that it stops silently and the test's own expectations fail.
        if (attemptsLeft > 0)
            whenShown<Dialog>(action, attemptsLeft - 1);
    });
}

// The visible buttons of the dialog by their texts, in the order they were made.
QStringList visibleButtons(const QDialog& dialog)
{
    QStringList texts;
    // findChildren lists buttons in creation order. Skipping hidden ones lets a test see which
    // answers a dialog offers.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isVisible())
            texts.append(button->text());
    }
    return texts;
}

void clickVisible(const QDialog& dialog, const QString& buttonText)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // Only the first visible button with exactly this text is clicked, including its &
        // mnemonic.
        if (button->isVisible() && button->text() == buttonText) {
            button->click();
            return;
        }
    }
    // Records a failure but lets the test run on.
    ADD_FAILURE() << "no visible button " << buttonText.toStdString();
}

// Pictures in a folder "from" of a temporary home, the window's lists and the questions
// answered by the test.
class FileCommandsTest : public testing::Test {
protected:
    FileCommandsTest()
    {
        // Only .jpg is registered as readable.
        extensions.setReadable({QStringLiteral(".jpg")});
        // The trash of the temporary home.
        home.folder().makeFolder(QStringLiteral("data"));
    }

    // Writes a plain JPEG under from/, adds it to the current list and, by default, selects it.
    // Returns the full path.
    QString addPicture(const QString& name, bool selected = true)
    {
        const QString path = root.write(QStringLiteral("from/") + name, test::plainJpeg());
        current.entries().add(path);
        if (selected)
            current.selection().add(path);
        return path;
    }

    FileCommands& commands()
    {
        // Built on first use, so a test can set settings first. The callbacks read fixture members
        // when called, so answers changed later still take effect.
        if (!commands_) {
            FileCommandDialogs dialogs;
            // Each question is recorded and answered with deletionAnswer.
            dialogs.confirmDeletion = [this](const QString& question) {
                deleteQuestions.append(question);
                return deletionAnswer;
            };
            // The real replace dialog, answered in tests through whenShown.
            dialogs.replaceQuestion = std::make_unique<DialogReplaceQuestion>(formats, nullptr);
            // Each transfer counts one window and runs the real ProgressDialog.
            dialogs.runTransfer = [this](PictureTransferTask& task) {
                ++transferWindows;
                ProgressDialog::run(task, settings, formats, nullptr);
            };
            // While directTargetAnswer is unset, nothing is moved, as the direct-target test
            // shows.
            dialogs.editDirectTarget = [this](int) { return directTargetAnswer; };
            // Counts each showing of the menu. An unset dropAction copies nothing.
            dialogs.chooseDropAction = [this](const QPoint&) {
                ++dropMenus;
                return dropAction;
            };
            // Count folder-view showings and refreshes, and record each changed folder in order.
            FileCommandHooks hooks{[this] { ++folderViewsShown; }, [this] { ++refreshes; },
                                   [this](const QString& folder) { changedFolders.append(folder); }};
            // The current list and broadcaster are passed as getters, called at each use.
            commands_.emplace(FileCommandContext{[this]() -> PictureList& { return current; },
                                                 [this]() -> PictureBroadcaster& { return broadcaster; }, marked,
                                                 actionList, comments, settings, prompts},
                              std::move(dialogs), std::move(hooks));
        }
        return *commands_;
    }

    // Members start in declaration order. root must come before source, target and settings, which
    // are built inside it.
    test::TemporaryHome home;
    TempFolder root;
    QString source = root.makeFolder(QStringLiteral("from"));
    QString target = root.makeFolder(QStringLiteral("to"));
    SettingsStore settings{test::foldersIn(root)};
    PictureList current{ListKind::Folder};
    PictureList marked{ListKind::Marked};
    PictureList actionList{ListKind::Marked};
    PictureExtensions extensions;
    PictureObserverTable observers;
    // Refers to current and marked, so it must stay declared after them.
    PictureBroadcaster broadcaster{current, marked, extensions, observers};
    CommentStore comments;
    FormatRegistry formats;
    test::ScriptedPrompts prompts;

    QStringList deleteQuestions;
    // By default a deletion is confirmed without asking to stop showing the question.
    DeletionAnswer deletionAnswer{true, false};
    std::optional<TransferMode> dropAction;
    std::optional<DirectTarget> directTargetAnswer;
    int transferWindows = 0;
    int dropMenus = 0;
    int folderViewsShown = 0;
    int refreshes = 0;
    QStringList changedFolders;

private:
    // Optional so construction waits for commands().
    std::optional<FileCommands> commands_;
};

TEST_F(FileCommandsTest, TheActionListIsAlwaysConfirmedAndEmptiedAfterwards)
{
    // The question is still asked once, since the pictures come from the action list.
    settings.setBool(QStringLiteral("SkipDeleteDlg"), true, false);
    const QString first = addPicture(QStringLiteral("a.jpg"), false);
    const QString second = addPicture(QStringLiteral("b.jpg"), false);
    const QString kept = addPicture(QStringLiteral("c.jpg"));
    actionList.entries().add(first);
    actionList.entries().add(second);

    // Nothing selected in a.jpg or b.jpg but both listed for action: those two go, the selected
    // c.jpg stays, and the action list empties.
    commands().deleteSelection(false);

    EXPECT_EQ(deleteQuestions.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(current.entries().paths(), QStringList{kept});
    EXPECT_TRUE(actionList.entries().isEmpty());
    // A picture remains, so the folder view is not brought back.
    EXPECT_EQ(folderViewsShown, 0);
}

TEST_F(FileCommandsTest, ControlBringsTheConfirmationBack)
{
    const QString first = addPicture(QStringLiteral("a.jpg"));
    // Confirmed with the don't-ask box ticked, so the next plain delete asks nothing.
    deletionAnswer = {true, true};
    commands().deleteSelection(false);
    ASSERT_EQ(deleteQuestions.size(), 1);

    addPicture(QStringLiteral("b.jpg"));
    commands().deleteSelection(false);
    EXPECT_EQ(deleteQuestions.size(), 1);

    addPicture(QStringLiteral("c.jpg"));
    deletionAnswer = {false, false};
    // Passing true asks again despite the stored choice; the answer is no, so c.jpg stays.
    commands().deleteSelection(true);
    EXPECT_EQ(deleteQuestions.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(root.file(QStringLiteral("from/c.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(first));
}

TEST_F(FileCommandsTest, TheQuestionNamesTheFolderOnlyWhenEveryPictureGoes)
{
    // Every answer is no, so nothing is deleted and both questions can be compared.
    deletionAnswer = {false, false};
    for (int number = 1; number <= 12; ++number)
        addPicture(QStringLiteral("IMG_%1.jpg").arg(number));

    commands().deleteSelection(false);
    // Deselecting the first picture turns the whole-folder wording into a count of 11.
    current.selection().removeAll(current.entries().get(0));
    commands().deleteSelection(false);

    ASSERT_EQ(deleteQuestions.size(), 2);
    EXPECT_EQ(deleteQuestions[0], QStringLiteral("Are you sure to delete all pictures of the folder \"%1\"?\n"
                                                 "If possible, all pictures will be moved to the trash.")
                                      .arg(source));
    EXPECT_EQ(deleteQuestions[1], QStringLiteral("Are you sure to delete the 11 pictures?\n"
                                                 "If possible, the pictures will be moved to the trash."));
    EXPECT_EQ(current.count(), 12);
}

TEST_F(FileCommandsTest, AnEmptiedListShowsTheFolderViewAgain)
{
    const QString first = addPicture(QStringLiteral("a.jpg"));
    addPicture(QStringLiteral("b.jpg"));
    // Also marked, so deleting it must clear the marked list.
    marked.entries().add(first);

    commands().deleteSelection(false);

    EXPECT_EQ(current.count(), 0);
    EXPECT_TRUE(marked.entries().isEmpty());
    // The list is now empty, so the folder-view hook runs once.
    EXPECT_EQ(folderViewsShown, 1);
    EXPECT_TRUE(QDir(source).isEmpty());
    // The folder tree counts the folder's pictures again.
    EXPECT_EQ(changedFolders, QStringList{QDir::cleanPath(source)});
}

TEST(DeleteConfirmationDialogTest, NoIsTheDefaultAndTheCheckBoxIsReported)
{
    QString title, defaultButton;
    // Runs inside ask's modal loop: reads the title and default button, ticks the box and answers
    // yes.
    whenShown<DeleteConfirmationDialog>([&](DeleteConfirmationDialog& dialog) {
        title = dialog.windowTitle();
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault())
                defaultButton = button->text();
        }
        dialog.findChild<QCheckBox*>()->setChecked(true);
        clickVisible(dialog, QStringLiteral("&Yes"));
    });

    // The answer carries both the yes and the check box state.
    const DeletionAnswer answer = DeleteConfirmationDialog::ask(QStringLiteral("Delete?"), nullptr);

    EXPECT_EQ(title, QStringLiteral("Delete picture selection"));
    EXPECT_EQ(defaultButton, QStringLiteral("&No"));
    EXPECT_TRUE(answer.confirmed);
    EXPECT_TRUE(answer.dontDisplayAgain);
}

TEST_F(FileCommandsTest, TwoPicturesMoveThroughTheWindowWithTheirCompanions)
{
    const QString first = addPicture(QStringLiteral("IMG_1.jpg"));
    const QString second = addPicture(QStringLiteral("IMG_2.jpg"));
    const QString stays = addPicture(QStringLiteral("IMG_3.jpg"), false);
    // Files named after IMG_1 travel with it to the target.
    root.write(QStringLiteral("from/IMG_1.jpg.original"), "backup");
    root.write(QStringLiteral("from/IMG_1.wav"), "sound");
    marked.entries().add(second);
    comments.setComment(first, QStringLiteral("harbour"));

    // Both pictures go through one transfer window; IMG_3 is not passed and stays.
    commands().moveSelection({first, second}, target);

    EXPECT_EQ(transferWindows, 1);
    EXPECT_EQ(QDir(target).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("IMG_1.jpg"), QStringLiteral("IMG_1.jpg.original"),
                           QStringLiteral("IMG_1.wav"), QStringLiteral("IMG_2.jpg")}));
    EXPECT_EQ(QDir(source).entryList(QDir::Files), QStringList{QStringLiteral("IMG_3.jpg")});
    EXPECT_EQ(current.entries().paths(), QStringList{stays});
    // The marked entry is renamed to the moved picture's new path.
    EXPECT_EQ(marked.entries().paths(), QStringList{target + QStringLiteral("IMG_2.jpg")});
    // The comment follows IMG_1 to its new path.
    EXPECT_EQ(comments.getComment(target + QStringLiteral("IMG_1.jpg")), QStringLiteral("harbour"));
    EXPECT_EQ(refreshes, 1);
    // Both folders are reported in cleaned form, target first.
    EXPECT_EQ(changedFolders, (QStringList{QDir::cleanPath(target), QDir::cleanPath(source)}));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(FileCommandsTest, NoToTheReplaceQuestionKeepsBothPictures)
{
    const QString picture = addPicture(QStringLiteral("IMG_1.jpg"));
    // A file already at the target name brings up the replace dialog; with one picture it offers
    // only Yes and No.
    const QString existing = root.write(QStringLiteral("to/IMG_1.jpg"), "existing");
    QStringList offered;
    whenShown<ReplacePictureDialog>([&offered](ReplacePictureDialog& dialog) {
        offered = visibleButtons(dialog);
        clickVisible(dialog, QStringLiteral("No"));
    });

    commands().copySelection({picture}, target);

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(contentOf(existing), QByteArray("existing"));
    EXPECT_EQ(contentOf(picture), test::plainJpeg());
    // No skips the copy before any transfer window opens, so both files keep their content.
    EXPECT_EQ(transferWindows, 0);
}

TEST_F(FileCommandsTest, SeveralPicturesAreOfferedEveryAnswer)
{
    const QStringList pictures{addPicture(QStringLiteral("a.jpg")), addPicture(QStringLiteral("b.jpg"))};
    root.write(QStringLiteral("to/a.jpg"), "existing");
    QStringList offered;
    whenShown<ReplacePictureDialog>([&offered](ReplacePictureDialog& dialog) {
        offered = visibleButtons(dialog);
        // Cancel ends the whole copy: a.jpg keeps its content and b.jpg, which had no clash, is
        // not copied either.
        clickVisible(dialog, QStringLiteral("Cancel"));
    });

    commands().copySelection(pictures, target);

    EXPECT_EQ(offered, (QStringList{QStringLiteral("Yes"), QStringLiteral("Yes to All"), QStringLiteral("No"),
                                    QStringLiteral("Cancel")}));
    EXPECT_EQ(contentOf(target + QStringLiteral("a.jpg")), QByteArray("existing"));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("b.jpg")));
}

TEST_F(FileCommandsTest, OnlyADropOnAnotherFolderOpensTheMenu)
{
    const QStringList pictures{addPicture(QStringLiteral("a.jpg")), addPicture(QStringLiteral("b.jpg"))};

    // A drop on the pictures' own folder shows no menu and does nothing.
    commands().dropOnFolder(QDir::cleanPath(source), pictures, {});
    EXPECT_EQ(dropMenus, 0);

    // On another folder the menu appears, but with dropAction unset nothing is copied.
    commands().dropOnFolder(QDir::cleanPath(target), pictures, {});
    EXPECT_EQ(dropMenus, 1);
    EXPECT_TRUE(QDir(target).isEmpty());

    dropAction = TransferMode::Copy;
    commands().dropOnFolder(QDir::cleanPath(target), pictures, {});
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
}

TEST_F(FileCommandsTest, TheFolderTreeTellsOfFilesDroppedOnAFolder)
{
    const QString picture = addPicture(QStringLiteral("a.jpg"));
    FolderTreeView tree(settings, extensions, prompts,
                        {FolderRoot{QStringLiteral("root"), QDir::cleanPath(root.path()), FolderIcon::Folder}});
    tree.resize(300, 400);
    // The tree is shown, expanded and scrolled so the target folder has a visible rectangle to
    // drop on.
    tree.show();
    const QModelIndex targetNode = tree.folderModel().findFolder(QDir::cleanPath(target));
    ASSERT_TRUE(targetNode.isValid());
    tree.expand(targetNode.parent());
    tree.scrollTo(targetNode);
    // Lets the layout settle before the rectangle is read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(tree.visualRect(targetNode).isEmpty());
    QStringList dropped;
    QObject::connect(&tree, &FolderTreeView::picturesDropped,
                     [&dropped](const QString& folder, const QStringList& paths, const QPoint&) {
                         // The signal gives the folder followed by the dropped paths.
                         dropped = QStringList{folder} + paths;
                     });

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    const QPoint onTarget = tree.visualRect(targetNode).center();
    // The drag enters before it drops: the application hands the drop to the widget that took it.
    QDragEnterEvent enter(onTarget, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &enter);
    QDropEvent drop(onTarget, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &drop);

    EXPECT_TRUE(drop.isAccepted());
    // The signal may come after sendEvent returns, so the test waits for it.
    ASSERT_TRUE(test::processEventsUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(dropped, (QStringList{QDir::cleanPath(target), picture}));
}

TEST_F(FileCommandsTest, ADirectTargetTakesTheSelectionAfterOk)
{
    const QString chosen = addPicture(QStringLiteral("a.jpg"));
    const QString other = addPicture(QStringLiteral("b.jpg"), false);

    // With no answer set the editor counts as cancelled and nothing moves.
    commands().directTarget(1);
    EXPECT_TRUE(QDir(target).isEmpty());

    // A Move answer moves the selected a.jpg and drops it from the list; the unselected b.jpg
    // stays.
    directTargetAnswer = DirectTarget{QStringLiteral("Archive"), QDir::cleanPath(target), TransferMode::Move};
    commands().directTarget(1);

    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_EQ(current.entries().paths(), QStringList{other});
}

TEST_F(FileCommandsTest, TheDirectTargetDialogStoresTheSwitchedTarget)
{
    const QString pictures = home.folder().makeFolder(QStringLiteral("Pictures"));
    // Stored as name|folder|mode with a folder that does not exist. The dialog shows the home's
    // Pictures folder instead, and mode 2 reads as copy.
    settings.setText(QStringLiteral("DirectCopy2"), QStringLiteral("Old|%1|2").arg(root.file(QStringLiteral("gone"))));
    DirectTargetDialog dialog(settings, 2);
    auto* description = dialog.findChild<QTextBrowser*>();

    EXPECT_TRUE(description->toPlainText().contains(QDir::cleanPath(pictures))) << description->toPlainText().toStdString();
    EXPECT_TRUE(description->toPlainText().contains(QStringLiteral("Copy to the folder")));

    // The mode link switches copy to move. accept then stores the new name, the shown folder and
    // mode 1.
    emit description->anchorClicked(QUrl(QStringLiteral("mode")));
    dialog.findChild<QLineEdit*>()->setText(QStringLiteral("Holiday"));
    dialog.accept();

    EXPECT_TRUE(description->toPlainText().contains(QStringLiteral("Move to the folder")));
    EXPECT_EQ(settings.getText(QStringLiteral("DirectCopy2")),
              QStringLiteral("Holiday|%1|1").arg(QDir::cleanPath(pictures)));
}

TEST_F(FileCommandsTest, ACancelledDirectTargetStoresNothing)
{
    settings.setText(QStringLiteral("DirectCopy1"), QStringLiteral("Old|%1|2").arg(QDir::cleanPath(target)));
    DirectTargetDialog dialog(settings, 1);

    emit dialog.findChild<QTextBrowser*>()->anchorClicked(QUrl(QStringLiteral("mode")));
    // The mode was switched, but rejecting stores nothing, so the text stays as written.
    dialog.reject();

    EXPECT_EQ(settings.getText(QStringLiteral("DirectCopy1")), QStringLiteral("Old|%1|2").arg(QDir::cleanPath(target)));
}

} // namespace
} // namespace glimmora
