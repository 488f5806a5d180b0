#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace glimmora {

// The translations of the EXIF names and value texts ship as a resource of pairs, one a line:
// the English text in double quotes, one separator character, the translation in double quotes.
// The resource is UTF-8 and must begin with the byte-order mark; without it nothing is read.

// The pairs of such a resource, English text to translation. Lines that are not a pair are
// skipped.
QHash<QString, QString> parseTranslations(const QByteArray& resource);

// The shipped resource, as its bytes (empty when it is missing).
QByteArray translationResource();

// Whether the program ships translations: a resource that holds more than the byte-order mark.
// Without them the picture-data list does not offer to translate.
bool translationsShipped();

} // namespace glimmora
