#include "PicturePreview.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureInformation.h"
#include "imaging/pixels/PixelImageConversion.h"
#include "imaging/thumbnails/ThumbnailPicture.h"

namespace glimmora {

QPixmap picturePreview(const QString& path, const FormatRegistry& formats, QSize box)
{
    ThumbnailPicture picture;
    picture.setBox(box);
    if (!picture.load(path, formats) || !picture.isLoaded())
        return {};
    return QPixmap::fromImage(toQImage(picture.pixels()));
}

QString pictureInformation(const QString& path, const FormatRegistry& formats)
{
    const QString information = pictureInformationText(path, formats);
    const qsizetype firstLineEnd = information.indexOf(u'\n');
    return firstLineEnd < 0 ? QString() : information.mid(firstLineEnd + 1);
}

} // namespace glimmora
