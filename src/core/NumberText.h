#pragma once

#include <QStringView>

namespace glimmora {

// The whole number at the start of a text, read as the C library's atoi reads it (blanks, a sign,
// decimal digits; anything after them is ignored; no digits give 0), held to the range of an int.
int leadingDecimal(QStringView text);

// The whole number at the start of a text, read as strtol with automatic base reads it: "0x"
// hexadecimal, a leading "0" octal, else decimal. Held to the range of an int.
int leadingNumberAnyBase(QStringView text);

} // namespace glimmora
