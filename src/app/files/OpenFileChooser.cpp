/*
 * Builds the open-file chooser as a function that, on each call, runs a modal platform file dialog
 * over the window and returns the chosen path, or the empty text after Cancel.
 */
#include "OpenFileChooser.h"

#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace glimmora {

OpenFileChooser openFileDialog(QWidget* parent)
{
    // The window is held through QPointer, so a chooser called after the window was destroyed gets
    // a null parent instead of a dangling one.
    return [window = QPointer<QWidget>(parent)](const OpenFileRequest& request) {
        const QFileInfo proposed(request.proposedPath);
        QFileDialog dialog(window, {}, proposed.absolutePath());
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(dialogFilters(request.filter));
        // Only an existing file is preselected; otherwise the dialog just opens in the proposed
        // path's folder with no name filled in.
        if (proposed.isFile())
            dialog.selectFile(request.proposedPath);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

} // namespace glimmora
