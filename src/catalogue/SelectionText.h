#pragma once

#include "FormatRegistry.h"
#include "PathArray.h"

#include <QLocale>
#include <QString>

namespace glimmora {

// The kilobytes begun of a file, as the selection text counts them: 0 for an empty file, else
// one more than the whole kilobytes.
qint64 kilobytesBegun(qint64 bytes);

// What the status line says of the selection: none, one picture with its size in the file (read
// through its format) and file size, or how many.
QString selectionText(const PathArray& selection, const FormatRegistry& formats,
                      const QLocale& locale = QLocale());

} // namespace glimmora
