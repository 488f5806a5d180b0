#pragma once

#include <QDialog>
#include <QString>

namespace glimmora {

class FormatRegistry;

// "Folder:\t\t<folder>" and a blank line, then the information text the picture's format builds
// from the file; the folder line alone for a file of no format.
QString picturePropertiesText(const QString& path, const FormatRegistry& registry);

// The properties of one picture: its folder and its information text, in bold.
class PicturePropertiesDialog : public QDialog {
    Q_OBJECT

public:
    PicturePropertiesDialog(const QString& path, const FormatRegistry& registry, QWidget* parent = nullptr);
};

} // namespace glimmora
