/*
 * Builds catalogue test inputs: a path array filled from a string list, and picture extensions
 * with the three JPEG suffixes set readable.
 */
#pragma once

#include "catalogue/PathArray.h"
#include "catalogue/PictureExtensions.h"

#include <QStringList>

namespace glimmora::test {

inline PathArray arrayOf(const QStringList& paths)
{
    PathArray array;
    // Each path goes through add in list order; an empty list gives an untouched array.
    for (const QString& path : paths)
        array.add(path);
    return array;
}

// The extensions of JPEG pictures, readable.
inline PictureExtensions jpegExtensions()
{
    PictureExtensions extensions;
    extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe")});
    return extensions;
}

} // namespace glimmora::test
