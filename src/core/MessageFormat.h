#pragma once

#include <QString>
#include <QVariant>

namespace glimmora {

// Fills a message template with arguments. Two placeholder styles are understood:
//  - positional: "%1" .. "%99", optionally with a conversion between exclamation marks
//    ("%1!d!", "%2!s!", "%3!.1f!"), taking the numbered argument;
//  - C-style: "%d", "%i", "%u", "%s", "%c", "%x", "%X", "%f", "%e", "%g" with flags "-+ 0#",
//    width and precision (also "*" is not supported), and the length modifiers "l", "ll",
//    "h", "I64"; each takes the next argument in order. A number right before a conversion
//    letter is a width ("%5d" pads the next argument), not a positional argument.
// "%%" is a percent sign. A placeholder with no argument, or one that is not understood, is
// copied as it stands. The arguments are never interpreted as templates themselves, so text a
// user typed can safely be an argument. Numbers are formatted in the C locale.
QString formatMessage(const QString& format, const QVariantList& arguments = {});

} // namespace glimmora
