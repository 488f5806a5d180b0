#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace glimmora {

class FormatRegistry;

// The picture fitted into the box, as the dialogs show the pictures they are about; a null
// pixmap when the file cannot be read.
QPixmap picturePreview(const QString& path, const FormatRegistry& formats, QSize box);

// What the picture's format tells about the file, without the first line (the file's name,
// which the dialogs show elsewhere); empty for a file no format reads.
QString pictureInformation(const QString& path, const FormatRegistry& formats);

} // namespace glimmora
