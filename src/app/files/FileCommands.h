#pragma once

#include "DeleteConfirmationDialog.h"

#include "batch/DirectTarget.h"
#include "batch/PictureTransfer.h"
#include "batch/ReplaceQuestion.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace glimmora {

class CommentStore;
class FormatRegistry;
class PictureBroadcaster;
class PictureList;
class PictureTransferTask;
class PromptService;
class SettingsStore;

// What the file commands work on, as the window holds it.
struct FileCommandContext {
    std::function<PictureList&()> currentList;
    // The window makes a new broadcaster for each current list, so it is asked for each time.
    std::function<PictureBroadcaster&()> broadcaster;
    PictureList& marked;
    PictureList& actionList;
    CommentStore& comments;
    SettingsStore& settings;
    PromptService& prompts;
};

// The questions the commands ask: the program's dialogs, or a test's answers.
struct FileCommandDialogs {
    // "Delete picture selection" with the question given.
    std::function<DeletionAnswer(const QString& question)> confirmDeletion;
    // Whether a picture may replace the file of its name in the target folder.
    std::unique_ptr<ReplaceQuestion> replaceQuestion;
    // The copy and move window, shown until the task has ended.
    std::function<void(PictureTransferTask& task)> runTransfer;
    // "Direct copy/move" for the target; the target as OK stored it, nothing after Cancel.
    std::function<std::optional<DirectTarget>(int number)> editDirectTarget;
    // The menu at a drop on the folder tree: copy, move, or nothing ("Cancel").
    std::function<std::optional<TransferMode>(const QPoint& globalPosition)> chooseDropAction;

    // The dialogs of the program, over parent.
    static FileCommandDialogs standard(QWidget* parent, SettingsStore& settings, const FormatRegistry& formats);
};

// What the window does after a command; each may be left empty.
struct FileCommandHooks {
    // A delete left the current list without pictures.
    std::function<void()> showFolderView;
    // A move ended: the window reads its current list again.
    std::function<void()> refreshCurrentList;
    // Pictures arrived in or left the folder.
    std::function<void(const QString& folder)> folderChanged;
};

// Copying, moving and deleting the pictures the user works on, with the questions they ask and
// the program's lists and views kept in step.
class FileCommands {
public:
    FileCommands(FileCommandContext context, FileCommandDialogs dialogs, FileCommandHooks hooks = {});

    // Deletes the action list when it holds pictures, else the selection of the current list,
    // after the confirmation the setting SkipDeleteDlg allows; Ctrl brings the confirmation back.
    // The action list is empty afterwards.
    void deleteSelection(bool controlHeld);
    // Into the folder: one picture directly, several in the copy and move window.
    void copySelection(const QStringList& pictures, const QString& folder);
    void moveSelection(const QStringList& pictures, const QString& folder);
    // Ctrl+1 to Ctrl+4: the selection of the current list to the target, after its dialog.
    void directTarget(int number);
    // Pictures dragged onto a folder of the folder tree: the menu at the drop point decides,
    // unless the pictures come from that folder.
    void dropOnFolder(const QString& folder, const QStringList& pictures, const QPoint& globalPosition);

private:
    // The folders the pictures were in gained or lost pictures.
    void tellFoldersOf(const QStringList& pictures) const;
    void transferSelection(const QStringList& pictures, const QString& folder, TransferMode mode);

    FileCommandContext context_;
    FileCommandDialogs dialogs_;
    FileCommandHooks hooks_;
};

// The menu at a drop: "&Copy", "&Move" and "C&ancel".
std::optional<TransferMode> chooseDropActionWithMenu(QWidget* parent, const QPoint& globalPosition);

} // namespace glimmora
