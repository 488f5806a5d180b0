/*
 * Carries out the file commands on pictures: deleting the selection, copying or moving pictures to
 * a folder, the direct targets and drops onto a folder. Every dialog comes through
 * FileCommandDialogs, which standard() fills with the real dialogs, and the window hears of
 * results through optional hooks. Deleting and moving name each affected folder once so its views
 * can refresh, and a move also refreshes the current list. A single picture is transferred
 * directly; several run as a task shown by the progress dialog.
 */
#include "FileCommands.h"

#include "DirectTargetDialog.h"
#include "ProgressDialog.h"
#include "ReplacePictureDialog.h"
#include "app/shared/WaitCursor.h"

#include "batch/DeleteConfirmation.h"
#include "batch/PictureDeletion.h"
#include "batch/PictureFileOperation.h"
#include "batch/PictureTransferTask.h"
#include "batch/ProgramFileUpdates.h"
#include "catalogue/PictureList.h"
#include "catalogue/PictureObservers.h"
#include "core/FileFailure.h"
#include "core/PromptService.h"
#include "core/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>

namespace glimmora {
namespace {

// Hooks are optional; an unset one is skipped.
void callIfSet(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

// Gives the folder without a trailing slash, so it can be compared with a cleanPath result.
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

} // namespace

FileCommandDialogs FileCommandDialogs::standard(QWidget* parent, SettingsStore& settings,
                                                const FormatRegistry& formats)
{
    FileCommandDialogs dialogs;
    // parent is captured as a pointer, settings and formats by reference: all must outlive the
    // returned dialogs.
    dialogs.confirmDeletion = [parent](const QString& question) {
        return DeleteConfirmationDialog::ask(question, parent);
    };
    dialogs.replaceQuestion = std::make_unique<DialogReplaceQuestion>(formats, parent);
    dialogs.runTransfer = [parent, &settings, &formats](PictureTransferTask& task) {
        ProgressDialog::run(task, settings, formats, parent);
    };
    dialogs.editDirectTarget = [parent, &settings](int number) {
        return DirectTargetDialog::ask(settings, number, parent);
    };
    dialogs.chooseDropAction = [parent](const QPoint& globalPosition) {
        return chooseDropActionWithMenu(parent, globalPosition);
    };
    return dialogs;
}

FileCommands::FileCommands(FileCommandContext context, FileCommandDialogs dialogs, FileCommandHooks hooks)
    : context_(std::move(context)), dialogs_(std::move(dialogs)), hooks_(std::move(hooks))
{
}

void FileCommands::deleteSelection(bool controlHeld)
{
    DeleteConfirmation confirmation(context_.settings);
    // Must reach the confirmation before question() is asked.
    if (controlHeld)
        confirmation.controlHeld();
    PictureList& current = context_.currentList();
    const DeletionRequest request{picturesToWorkOn(context_.actionList, context_.currentList()), !context_.actionList.entries().isEmpty(), current.kind(),
                                  current.count()};
    // With nothing to delete, neither a question nor a deletion happens.
    if (request.pictures.isEmpty())
        return;
    // No question means the confirmation chose not to ask, and deleting goes ahead directly. The
    // answer is recorded even after No, so the check box counts either way.
    if (const std::optional<QString> question = confirmation.question(request)) {
        const DeletionAnswer answer = dialogs_.confirmDeletion(*question);
        confirmation.answered(request, answer.dontDisplayAgain);
        if (!answer.confirmed)
            return;
    }
    // The wait cursor lasts only while the pictures are deleted.
    const DeletionRun run = [&] {
        const WaitCursor waiting;
        PictureDeletion deletion(context_.prompts);
        return deletePictures(request.pictures, deletion, context_.broadcaster(), current, context_.marked);
    }();
    tellFoldersOf(run.deleted);
    if (!run.failures.isEmpty())
        context_.prompts.warn(failuresText(QStringLiteral("delete %1"), run.failures));
    // When deleting emptied the current list, the folder view is shown instead.
    if (current.count() == 0)
        callIfSet(hooks_.showFolderView);
    // Cleared after every deletion that got this far, failures or not.
    context_.actionList.clear();
    context_.actionList.selection().clear();
}

void FileCommands::copySelection(const QStringList& pictures, const QString& folder)
{
    transferSelection(pictures, folder, TransferMode::Copy);
}

void FileCommands::moveSelection(const QStringList& pictures, const QString& folder)
{
    transferSelection(pictures, folder, TransferMode::Move);
}

void FileCommands::directTarget(int number)
{
    const std::optional<DirectTarget> target = dialogs_.editDirectTarget(number);
    // Cancel gives nullopt; a folder that cannot be written is dropped without a message.
    if (!target || !isWritableFolder(target->folder))
        return;
    transferSelection(context_.currentList().selectedInListOrder(), target->folder, target->mode);
}

void FileCommands::dropOnFolder(const QString& folder, const QStringList& pictures, const QPoint& globalPosition)
{
    // Only the first picture's folder is compared. Example: dropping /photos/a.jpg onto "/photos/"
    // gives "/photos" on both sides, so nothing happens.
    if (pictures.isEmpty() || folderOf(pictures.first()) == QDir::cleanPath(folder))
        return;
    if (const std::optional<TransferMode> mode = dialogs_.chooseDropAction(globalPosition))
        transferSelection(pictures, folder, *mode);
}

void FileCommands::tellFoldersOf(const QStringList& pictures) const
{
    if (!hooks_.folderChanged)
        return;
    // The set keeps each folder once: three pictures in /a and one in /b give two calls.
    QSet<QString> folders;
    for (const QString& picture : pictures)
        folders.insert(folderOf(picture));
    for (const QString& folder : std::as_const(folders))
        hooks_.folderChanged(folder);
}

void FileCommands::transferSelection(const QStringList& pictures, const QString& folder, TransferMode mode)
{
    if (pictures.isEmpty())
        return;
    // The transfer gets the folder with a trailing slash; cleanPath removes it again for the hook
    // below.
    const QString target = withTrailingSlash(folder);
    ProgramFileUpdates updates(context_.broadcaster(), context_.marked, context_.comments);
    if (pictures.size() == 1) {
        PictureFileOperation(*dialogs_.replaceQuestion, context_.prompts, updates).run(pictures.first(), target, mode);
    } else {
        PictureTransferTask task(pictures, target, mode, *dialogs_.replaceQuestion, context_.prompts);
        // Wired to the updates before it runs, so each finished picture reaches them.
        connectTransferTask(task, updates);
        dialogs_.runTransfer(task);
    }
    if (hooks_.folderChanged)
        hooks_.folderChanged(QDir::cleanPath(target));
    // A move also changes the folders the pictures came from.
    if (mode == TransferMode::Move)
        tellFoldersOf(pictures);
    if (mode == TransferMode::Move)
        callIfSet(hooks_.refreshCurrentList);
}

std::optional<TransferMode> chooseDropActionWithMenu(QWidget* parent, const QPoint& globalPosition)
{
    // The third item cancels; choosing it, or closing the menu so that exec returns null, gives
    // nullopt.
    QMenu menu(parent);
    QAction* copy = menu.addAction(text(40378));
    QAction* move = menu.addAction(text(40380));
    menu.addAction(text(40382));
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen == copy)
        return TransferMode::Copy;
    if (chosen == move)
        return TransferMode::Move;
    return std::nullopt;
}

} // namespace glimmora
