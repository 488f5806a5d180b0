#pragma once

#include "PathArray.h"

#include <QLocale>
#include <QString>

namespace glimmora {

// A size given in kilobytes as status lines show it: "999 KB", "1.0 MB" (from 1000 KB on,
// counted in 1024 KB), "0.95 GB" (from 1000000 KB on, counted in 1048576 KB); numbers in the
// locale's notation.
QString sizeText(qint64 kilobytes, const QLocale& locale = QLocale());

// The kilobytes begun of a byte count: 0 for none, else one more than the whole kilobytes.
qint64 kilobytesBegun(qint64 bytes);

// A file's size as every list, status line and information text shows it: the size text of its
// kilobytes begun, so that one file shows the same figure everywhere (128 500 bytes: "126 KB").
QString fileSizeText(qint64 bytes, const QLocale& locale = QLocale());

// The size of the pictures that can be read, each file's length in whole kilobytes (rounded
// down per file, as the size of a list has always been counted).
qint64 sizeInKilobytes(const PathArray& pictures);

} // namespace glimmora
