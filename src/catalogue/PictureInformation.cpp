/*
 * Asks the format that claims the path to build its information text, passing the file's size and
 * short modification-date text; a path no format claims gives empty text.
 */
#include "PictureInformation.h"

#include "FormatRegistry.h"
#include "PictureFormat.h"

#include "jpeg/PictureDate.h"

#include <QFileInfo>

#include <memory>

namespace glimmora {

QString pictureInformationText(const QString& path, const FormatRegistry& formats)
{
    const std::unique_ptr<PictureFormat> format = formats.createFor(path);
    if (!format)
        return {};
    const QFileInfo file(path);
    return format->informationText(path, file.size(), pictureDateTexts(file.lastModified()).shortText);
}

} // namespace glimmora
