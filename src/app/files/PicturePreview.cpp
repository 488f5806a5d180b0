/*
 * Builds the preview pixmap and the information text that dialogs show for a picture file, both
 * through the format registry.
 */
#include "PicturePreview.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureFormat.h"
#include "imaging/thumbnails/PreviewWorker.h"
#include "jpeg/PictureDate.h"

#include <QFileInfo>

#include <memory>

namespace glimmora {

QPixmap picturePreview(const QString& path, const FormatRegistry& formats, QSize box)
{
    // A null image from previewImage becomes a null pixmap.
    return QPixmap::fromImage(previewImage(path, formats, box));
}

QString pictureInformation(const QString& path, const FormatRegistry& formats)
{
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    if (!format)
        return {};
    const QFileInfo file(path);
    const QString information =
        format->informationText(path, file.size(), pictureDateTexts(file.lastModified()).shortText);
    // Text without a line break has nothing after its first line and gives the empty text;
    // "name\nsize\ndate" gives "size\ndate".
    const qsizetype firstLineEnd = information.indexOf(u'\n');
    return firstLineEnd < 0 ? QString() : information.mid(firstLineEnd + 1);
}

} // namespace glimmora
