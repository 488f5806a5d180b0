/*
 * Turns a list of texts into one text and back. Each item is followed by the separator, and a
 * backslash escapes the separator or a backslash inside an item.
 */
#include "EscapedList.h"

namespace glimmora {
namespace {

const QChar escape = u'\\';

} // namespace

QString joinEscaped(const QStringList& items, QChar separator)
{
    QString text;
    for (const QString& item : items) {
        for (const QChar character : item) {
            if (character == escape || character == separator)
                text += escape;
            text += character;
        }
        // Even the last item gets its separator: {"a|b", ""} with "|" gives "a\|b||".
        text += separator;
    }
    return text;
}

QStringList splitEscaped(QStringView text, QChar separator)
{
    QStringList items;
    QString item;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text[position];
        // A backslash before any other character, or at the very end, is kept as it is, so "a\b|"
        // reads back as "a\b".
        const bool escapes = character == escape && position + 1 < text.size()
            && (text[position + 1] == escape || text[position + 1] == separator);
        if (escapes) {
            item += text[++position];
        } else if (character == separator) {
            items.append(item);
            item.clear();
        } else {
            item += character;
        }
    }
    if (!item.isEmpty())
        items.append(item);
    return items;
}

} // namespace glimmora
