#pragma once

#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "core/FileFailure.h"
#include "core/SettingsStore.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glimmora {

// Task panel 6 in the lower part of the selection view: writes a comment to the comment list
// and into the picture files of the selected pictures. The list edit box is "listComment", the
// file edit box "fileComment".
class CommentPanel : public QWidget {
    Q_OBJECT

public:
    // pictureChanged hears of every picture whose comment was written.
    CommentPanel(CommentStore& comments, const FormatRegistry& formats, SettingsStore& settings,
                 std::function<void(const QString& path)> pictureChanged, QWidget* parent = nullptr);

    // The selected pictures of the current list, in list order; called when the panel opens and
    // on every change of the selection. With exactly one picture the boxes show its comments;
    // with several they keep what they hold.
    void selectionChanged(const QStringList& selected);

    // Stores the choices of the check boxes and writes the comments to the selected pictures.
    void apply();

signals:
    // OK (after applying) or Cancel.
    void closeRequested();
    // Applying left these pictures without the comment asked for.
    void commentsNotWritten(const QList<FileFailure>& failures);

protected:
    // The panel opens with the focus in the first edit box that will be written.
    void showEvent(QShowEvent* event) override;

private:
    void showCommentsOf(const QString& path);
    void updateControls();

    CommentStore& comments_;
    const FormatRegistry& formats_;
    SettingsStore& settings_;
    std::function<void(const QString& path)> pictureChanged_;

    QStringList selected_;
    // Whether the picture's format can keep a comment; always so for several pictures.
    bool fileCommentPossible_ = true;

    QLabel* caption_;
    QCheckBox* listBox_;
    QLineEdit* listEdit_;
    QCheckBox* fileBox_;
    QLineEdit* fileEdit_;
    QCheckBox* addBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* applyButton_;
};

} // namespace glimmora
