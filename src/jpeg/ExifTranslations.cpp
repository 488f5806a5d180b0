#include "ExifTranslations.h"

#include "TagDictionary.h"

#include <QFile>

#include <optional>

// Outside any namespace, as the resource system wants it; the library is static, so the
// resource is registered by hand.
static void registerExifResource() { Q_INIT_RESOURCE(exif); }

namespace glimmora {
namespace {

const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF");

// A pair "English"S"Translation": the English text ends at the first quote that is followed by
// one character and another quote, so that an English text may itself end in a quote.
std::optional<std::pair<QString, QString>> translationPair(QStringView line)
{
    if (line.size() < 5 || !line.startsWith(u'"') || !line.endsWith(u'"'))
        return std::nullopt;
    for (qsizetype close = 1; close + 2 < line.size() - 1; ++close) {
        if (line[close] == u'"' && line[close + 2] == u'"') {
            const qsizetype translationStart = close + 3;
            return std::pair(line.sliced(1, close - 1).toString(),
                line.sliced(translationStart, line.size() - 1 - translationStart).toString());
        }
    }
    return std::nullopt;
}

const QHash<QString, QString>& shippedTranslations()
{
    static const QHash<QString, QString> translations = parseTranslations(translationResource());
    return translations;
}

} // namespace

QHash<QString, QString> parseTranslations(const QByteArray& resource)
{
    QHash<QString, QString> translations;
    if (!resource.startsWith(utf8ByteOrderMark))
        return translations;
    const QString text = QString::fromUtf8(resource.sliced(utf8ByteOrderMark.size()));
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const auto pair = translationPair(line))
            translations.insert(pair->first, pair->second);
    }
    return translations;
}

QByteArray translationResource()
{
    registerExifResource();
    QFile file(QStringLiteral(":/exif/translations.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool translationsShipped()
{
    // The byte-order mark alone is three bytes.
    constexpr qsizetype leastShipped = 4;
    return translationResource().size() >= leastShipped;
}

QString translated(const QString& english)
{
    return shippedTranslations().value(english, english);
}

} // namespace glimmora
