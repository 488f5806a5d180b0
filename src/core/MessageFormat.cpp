#include "MessageFormat.h"

#include <optional>

namespace glimmora {
namespace {

constexpr QStringView flagCharacters = u"-+ 0#";
constexpr QStringView conversionLetters = u"diucsxXfeEgG";
// Longest first, so that "ll" is not read as "l" followed by an unknown letter.
constexpr QStringView lengthModifiers[] = {u"I64", u"ll", u"l", u"h"};

// One conversion in the manner of printf: flags, width, precision and the conversion letter.
struct Conversion {
    QString flags;
    std::optional<int> width;
    std::optional<int> precision;
    QChar letter = u's';
};

struct ParsedConversion {
    Conversion conversion;
    qsizetype length = 0;
};

bool takePrefix(QStringView& rest, QStringView prefix)
{
    if (!rest.startsWith(prefix))
        return false;
    rest = rest.sliced(prefix.size());
    return true;
}

bool isAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

std::optional<int> takeNumber(QStringView& rest, qsizetype maximumDigits)
{
    int number = 0;
    qsizetype digits = 0;
    while (digits < maximumDigits && digits < rest.size() && isAsciiDigit(rest[digits])) {
        number = number * 10 + (rest[digits].unicode() - u'0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    rest = rest.sliced(digits);
    return number;
}

// No message needs a wider width or precision, and a runaway one must not make a huge text.
constexpr qsizetype widthDigits = 3;
constexpr qsizetype positionDigits = 2;

// Reads "[flags][width][.precision][length]letter" at the start of the text. Length modifiers
// are accepted for the templates that carry them but change nothing: every argument keeps its
// full value instead of being cut to the C type they name.
std::optional<ParsedConversion> parseConversion(QStringView text)
{
    QStringView rest = text;
    Conversion conversion;
    while (!rest.isEmpty() && flagCharacters.contains(rest.front())) {
        conversion.flags += rest.front();
        rest = rest.sliced(1);
    }
    conversion.width = takeNumber(rest, widthDigits);
    if (takePrefix(rest, u"."))
        conversion.precision = takeNumber(rest, widthDigits).value_or(0);
    for (const QStringView modifier : lengthModifiers) {
        if (takePrefix(rest, modifier))
            break;
    }
    if (rest.isEmpty() || !conversionLetters.contains(rest.front()))
        return std::nullopt;
    conversion.letter = rest.front();
    return ParsedConversion{conversion, text.size() - rest.size() + 1};
}

// The conversion as a printf template for a 64-bit integer ("ll") or a double (no modifier).
QByteArray printfTemplate(const Conversion& conversion, const char* lengthModifier)
{
    QString result = QLatin1Char('%') + conversion.flags;
    if (conversion.width)
        result += QString::number(*conversion.width);
    if (conversion.precision)
        result += QLatin1Char('.') + QString::number(*conversion.precision);
    return result.toLatin1() + lengthModifier + conversion.letter.toLatin1();
}

// The template is built here from parsed, known-good parts, never taken from the message.
template <typename Number>
std::optional<QString> printfFormatted(const Conversion& conversion, const char* lengthModifier,
                                       std::optional<Number> value)
{
    if (!value)
        return std::nullopt;
    return QString::asprintf(printfTemplate(conversion, lengthModifier).constData(), *value);
}

// The argument converted by a QVariant member such as toLongLong; nothing when it does not convert.
template <typename Number>
std::optional<Number> convertedValue(const QVariant& argument, Number (QVariant::*convert)(bool*) const)
{
    bool converted = false;
    const Number value = (argument.*convert)(&converted);
    return converted ? std::optional(value) : std::nullopt;
}

QString padded(const QString& text, const Conversion& conversion)
{
    const int width = conversion.width.value_or(0);
    return conversion.flags.contains(QLatin1Char('-')) ? text.leftJustified(width) : text.rightJustified(width);
}

// At most the precision's number of units, never half of a surrogate pair.
QString truncated(const QString& text, std::optional<int> precision)
{
    if (!precision || *precision >= text.size())
        return text;
    qsizetype length = *precision;
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

std::optional<QString> characterText(const QVariant& argument)
{
    const auto codePoint = convertedValue(argument, &QVariant::toUInt);
    if (!codePoint || *codePoint > QChar::LastValidCodePoint)
        return std::nullopt;
    const char32_t character = *codePoint;
    return QString::fromUcs4(&character, 1);
}

std::optional<QString> formatArgument(const Conversion& conversion, const QVariant& argument)
{
    switch (conversion.letter.unicode()) {
    case u'd':
    case u'i':
        return printfFormatted(conversion, "ll", convertedValue(argument, &QVariant::toLongLong));
    case u'u':
    case u'x':
    case u'X':
        return printfFormatted(conversion, "ll", convertedValue(argument, &QVariant::toULongLong));
    case u'c': {
        const auto character = characterText(argument);
        return character ? std::optional(padded(*character, conversion)) : std::nullopt;
    }
    case u's':
        return padded(truncated(argument.toString(), conversion.precision), conversion);
    default:
        return printfFormatted(conversion, "", convertedValue(argument, &QVariant::toDouble));
    }
}

struct Expansion {
    QString text;
    qsizetype length = 0; // characters of the template it replaces, after the "%"
};

// "%N" or "%N!conversion!" with N from 1 to 99. Without a well-formed conversion the exclamation
// mark is ordinary text ("Done with %1!").
std::optional<Expansion> expandPositional(QStringView placeholder, const QVariantList& arguments)
{
    QStringView rest = placeholder;
    const auto number = takeNumber(rest, positionDigits);
    if (!number || *number == 0 || *number > arguments.size())
        return std::nullopt;

    Conversion conversion;
    if (rest.startsWith(u'!')) {
        const qsizetype closing = rest.indexOf(u'!', 1);
        const QStringView inside = closing > 0 ? rest.sliced(1, closing - 1) : QStringView();
        const auto parsed = parseConversion(inside);
        if (parsed && parsed->length == inside.size()) {
            conversion = parsed->conversion;
            rest = rest.sliced(closing + 1);
        }
    }
    const auto text = formatArgument(conversion, arguments[*number - 1]);
    if (!text)
        return std::nullopt;
    return Expansion{*text, placeholder.size() - rest.size()};
}

// A printf conversion takes the next argument in order. An argument that does not suit the
// conversion is still used up, so that the ones after it stay in their places.
std::optional<Expansion> expandSequential(const ParsedConversion& parsed, const QVariantList& arguments,
                                          qsizetype& nextArgument)
{
    if (nextArgument >= arguments.size())
        return std::nullopt;
    const auto text = formatArgument(parsed.conversion, arguments[nextArgument++]);
    if (!text)
        return std::nullopt;
    return Expansion{*text, parsed.length};
}

std::optional<Expansion> expand(QStringView placeholder, const QVariantList& arguments, qsizetype& nextArgument)
{
    if (placeholder.startsWith(u'%'))
        return Expansion{QStringLiteral("%"), 1};
    // A number right before a conversion letter is a width ("%5d"); otherwise it names an argument.
    if (const auto parsed = parseConversion(placeholder))
        return expandSequential(*parsed, arguments, nextArgument);
    return expandPositional(placeholder, arguments);
}

} // namespace

QString formatMessage(const QString& format, const QVariantList& arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype nextArgument = 0;
    qsizetype position = 0;
    while (position < format.size()) {
        const qsizetype percent = format.indexOf(QLatin1Char('%'), position);
        if (percent < 0) {
            result += QStringView(format).sliced(position);
            break;
        }
        result += QStringView(format).sliced(position, percent - position);
        const auto expansion = expand(QStringView(format).sliced(percent + 1), arguments, nextArgument);
        if (expansion) {
            result += expansion->text;
            position = percent + 1 + expansion->length;
        } else {
            // Not understood or without argument: the "%" stays, and the rest reads as plain text.
            result += QLatin1Char('%');
            position = percent + 1;
        }
    }
    return result;
}

} // namespace glimmora
