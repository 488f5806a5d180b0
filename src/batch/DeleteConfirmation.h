#pragma once

#include "catalogue/PictureList.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace glimmora {

class SettingsStore;

// The pictures a delete command is about to remove, and where they come from.
struct DeletionRequest {
    QStringList pictures;
    // Pictures of the action list are always confirmed.
    bool fromActionList = false;
    // The kind and length of the current list: deleting all pictures of a folder list names the
    // folder.
    ListKind listKind = ListKind::Folder;
    int picturesInList = 0;
};

// The confirmation before pictures are deleted: dialog 336 with its "Don't display this dialog
// again" check box, which the setting SkipDeleteDlg remembers.
class DeleteConfirmation {
public:
    static inline const QString dontDisplayAgainText = QStringLiteral("Don't display this dialog again");

    explicit DeleteConfirmation(SettingsStore& settings);

    // Ctrl held with the delete command brings the question back.
    void controlHeld();

    // The question to ask, or nothing when the user chose not to be asked.
    std::optional<QString> question(const DeletionRequest& request) const;
    // The dialog's title.
    static QString title();
    static QString questionText(const DeletionRequest& request);

    // After the dialog (whichever the answer): a ticked check box means no questions from now
    // on, except for the action list.
    void answered(const DeletionRequest& request, bool dontDisplayAgain);

private:
    SettingsStore& settings_;
};

} // namespace glimmora
