/*
 * Reads a whole number from the start of a text as atoi and strtol do, through one shared scanner:
 * leadingDecimal() fixes base 10, and leadingNumberAnyBase() passes 0 so the prefix decides.
 * Results saturate at the int limits.
 */
#include "NumberText.h"

#include <algorithm>
#include <climits>

namespace glimmora {
namespace {

// Letters count as digits 10 to 35 in either case; anything else gives INT_MAX, which is never
// below a base and so ends the digit loop.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return INT_MAX;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

// base 0 picks the base from the prefix, as strtol does.
int leadingNumber(QStringView text, int base)
{
    qsizetype position = 0;
    while (position < text.size() && isBlank(text[position]))
        ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == QLatin1Char('-') || text[position] == QLatin1Char('+')))
        negative = text[position++] == QLatin1Char('-');
    if (base == 0) {
        const bool zeroFirst = position < text.size() && text[position] == QLatin1Char('0');
        // The "0x" counts only when a hex digit follows it, so "0x" alone or "0xg" reads as octal
        // 0 and stops at the "x".
        const bool hexPrefix = zeroFirst && position + 2 < text.size()
            && (text[position + 1] == QLatin1Char('x') || text[position + 1] == QLatin1Char('X'))
            && digitValue(text[position + 2]) < 16;
        base = hexPrefix ? 16 : zeroFirst ? 8 : 10;
        if (hexPrefix)
            position += 2;
    }
    // Capping at INT_MAX + 1 keeps value from overflowing and lets "-2147483648" reach INT_MIN
    // exactly, while "99999999999" clamps to INT_MAX.
    constexpr qint64 limit = qint64(INT_MAX) + 1;
    qint64 value = 0;
    for (; position < text.size() && digitValue(text[position]) < base; ++position)
        value = std::min<qint64>(value * base + digitValue(text[position]), limit);
    return int(std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX));
}

} // namespace

int leadingDecimal(QStringView text) { return leadingNumber(text, 10); }

int leadingNumberAnyBase(QStringView text) { return leadingNumber(text, 0); }

} // namespace glimmora
