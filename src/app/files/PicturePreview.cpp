#include "PicturePreview.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureInformation.h"
#include "imaging/thumbnails/PreviewWorker.h"

namespace glimmora {

QPixmap picturePreview(const QString& path, const FormatRegistry& formats, QSize box)
{
    return QPixmap::fromImage(previewImage(path, formats, box));
}

QString pictureInformation(const QString& path, const FormatRegistry& formats)
{
    const QString information = pictureInformationText(path, formats);
    const qsizetype firstLineEnd = information.indexOf(u'\n');
    return firstLineEnd < 0 ? QString() : information.mid(firstLineEnd + 1);
}

} // namespace glimmora
