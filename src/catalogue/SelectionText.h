#pragma once

#include "FormatRegistry.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace glimmora {

// What the status line says of the selected pictures: none, one picture with its size in the
// file (read through its format) and file size, or how many.
QString selectionText(const QStringList& selection, const FormatRegistry& formats,
                      const QLocale& locale = QLocale());

} // namespace glimmora
