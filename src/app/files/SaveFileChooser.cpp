/*
 * Turns the program's paired filter text into the dialog's filters and builds the save chooser,
 * which runs a modal platform save dialog over the window and returns the chosen path, or the
 * empty text after Cancel.
 */
#include "SaveFileChooser.h"

#include <QFileDialog>
#include <QPointer>

namespace glimmora {

SaveFileChooser saveFileDialog(QWidget* parent)
{
    return [window = QPointer<QWidget>(parent)](const SaveFileRequest& request) {
        QFileDialog dialog(window, {}, request.proposedPath);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(dialogFilters(request.filter));
        dialog.setDefaultSuffix(request.defaultSuffix);
        // The proposed path is both the starting place and the preselected name.
        dialog.selectFile(request.proposedPath);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

QStringList dialogFilters(const QString& pairedFilter)
{
    // Empty parts from the doubled bars are skipped: "A (*.x)|*.x||" splits into two parts and
    // yields the single filter "A (*.x)".
    const QStringList parts = pairedFilter.split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    // Descriptions and pattern lists alternate.
    for (qsizetype part = 0; part < parts.size(); part += 2)
        filters.append(QString(parts[part]).replace(u';', u' '));
    return filters;
}

} // namespace glimmora
