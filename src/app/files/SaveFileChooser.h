#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace glimmora {

// What the save dialog offers: the proposed file, the filter in the program's paired form
// ("Color profile (*.icm;*.icc)|*.icm;*.icc||") and the extension added to a name without one.
struct SaveFileRequest {
    QString proposedPath;
    QString filter;
    QString defaultSuffix;
};

// The file the user chose to write, or the empty text when they cancelled. Tests choose for the
// user.
using SaveFileChooser = std::function<QString(const SaveFileRequest& request)>;

// The platform's save dialog over the window; it asks before a file is replaced.
SaveFileChooser saveFileDialog(QWidget* parent);

// The dialog's filters from the paired form: the descriptions, with the patterns they name
// separated by blanks ("Color profile (*.icm *.icc)").
QStringList dialogFilters(const QString& pairedFilter);

} // namespace glimmora
