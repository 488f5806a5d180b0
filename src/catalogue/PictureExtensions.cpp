/*
 * Tests names by their endings, ignoring letter case, so "photo.JPG" counts as a picture when
 * ".jpg" is readable. An empty readable list makes no name a picture, and an empty list extension
 * makes no name a list file.
 */
#include "PictureExtensions.h"

#include "core/ListExtension.h"

#include <algorithm>

namespace glimmora {

void PictureExtensions::setReadable(const QStringList& extensions) { readable_ = extensions; }

bool PictureExtensions::hasPictureExtension(QStringView name) const
{
    return std::any_of(readable_.cbegin(), readable_.cend(), [name](const QString& extension) {
        return name.endsWith(extension, Qt::CaseInsensitive);
    });
}

void PictureExtensions::setPictureListExtension(const QString& extension)
{
    listExtension_ = normalizedListExtension(extension);
}

bool PictureExtensions::isPictureListFile(QStringView name) const
{
    return !listExtension_.isEmpty() && name.endsWith(listExtension_, Qt::CaseInsensitive);
}

} // namespace glimmora
