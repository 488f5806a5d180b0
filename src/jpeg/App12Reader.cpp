/*
 * Turns an APP12 payload into text lines: a Ducky record is walked field by field, and any other
 * payload is cut into printable Latin-1 lines at carriage returns. app12Row then splits one line
 * at its first '=' and rewrites a numeric timedate value as an asctime-style UTC time.
 */
#include "App12Reader.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QtEndian>

namespace glimmora {
namespace {

// The signature includes its terminating zero byte, so the first field starts at offset 6.
constexpr QByteArrayView duckySignature("Ducky\0", 6);
constexpr qsizetype duckyFieldHeaderSize = 4;  // 16-bit tag and length, high byte first
constexpr quint16 duckyEnd = 0;
constexpr quint16 duckyQuality = 1;
constexpr quint16 duckyComment = 2;
constexpr quint16 duckyCopyright = 3;
constexpr qsizetype duckyTextCountSize = 4;  // the number of 16-bit characters before a text

// Bytes below 32 are dropped, and the rest map one to one to Latin-1 characters.
QString printableBytes(QByteArrayView data)
{
    QString text;
    for (const char byte : data) {
        if (quint8(byte) >= 32)
            text.append(QChar(quint8(byte)));
    }
    return text;
}

// A Ducky text: its character count, then 16-bit characters high byte first.
QString duckyText(QByteArrayView data)
{
    // The 4-byte character count is skipped, not used. The text runs to the end of the field's
    // data, and zero characters are removed.
    if (data.size() < duckyTextCountSize)
        return {};
    QStringDecoder utf16(QStringDecoder::Utf16BE);
    return QString(utf16.decode(data.sliced(duckyTextCountSize))).remove(QChar(0));
}

QString duckyLine(quint16 tag, QByteArrayView data)
{
    // A quality field of any length other than 4 falls through to the last line as "=" plus its
    // printable bytes.
    if (tag == duckyQuality && data.size() == 4)
        return QStringLiteral("Quality=%1").arg(qFromBigEndian<quint32>(data.data()));
    if (tag == duckyComment)
        return QStringLiteral("Comment=") + duckyText(data);
    if (tag == duckyCopyright)
        return QStringLiteral("Copyright=") + duckyText(data);
    return QLatin1Char('=') + printableBytes(data);
}

QStringList duckyLines(QByteArrayView payload)
{
    QStringList lines{QStringLiteral("Adobe (Ducky)=")};
    qsizetype at = duckySignature.size();
    // Tag 1 with length 4 at offset 6, for example, has its data at 10 to 13 and the next field at
    // 14. The walk stops at tag 0, at a length that would run past the payload, or when fewer than
    // four bytes are left.
    while (payload.size() - at >= duckyFieldHeaderSize) {
        const quint16 tag = qFromBigEndian<quint16>(payload.data() + at);
        const qsizetype length = qFromBigEndian<quint16>(payload.data() + at + 2);
        const qsizetype dataAt = at + duckyFieldHeaderSize;
        if (tag == duckyEnd || length > payload.size() - dataAt)
            break;
        lines.append(duckyLine(tag, payload.sliced(dataAt, length)));
        at = dataAt + length;
    }
    return lines;
}

QStringList textLines(QByteArrayView payload)
{
    QStringList lines;
    QByteArray line;
    // A line ends at '\r' or at the last byte. A '\n' is dropped as a control byte, so "A\r\nB"
    // gives "A" and "B". Empty lines are never added.
    for (qsizetype at = 0; at < payload.size(); ++at) {
        const char byte = payload[at];
        if (quint8(byte) >= 32)
            line.append(byte);
        if ((byte == '\r' || at + 1 == payload.size()) && !line.isEmpty()) {
            lines.append(QString::fromLatin1(line));
            line.clear();
        }
    }
    const auto isSection = [](const QString& text) { return text.startsWith(QLatin1Char('[')); };
    // Once the first line starting with '[' is seen, every later line that is not a section line
    // is indented.
    bool inSection = false;
    for (QString& text : lines) {
        if (isSection(text))
            inSection = true;
        else if (inSection)
            text.prepend(QStringLiteral("  "));
    }
    return lines;
}

// The C library's asctime form without its line end, in English whatever the locale.
QString asciiTime(const QDateTime& time)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = time.date();
    const QTime clock = time.time();
    // dayOfWeek counts Monday as 1, and "%3d" pads the day to three places, so 1 January 1970
    // gives "Thu Jan  1 00:00:00 1970".
    return QString::asprintf("%s %s%3d %.2d:%.2d:%.2d %d", days[date.dayOfWeek() - 1], months[date.month() - 1],
                             date.day(), clock.hour(), clock.minute(), clock.second(), date.year());
}

} // namespace

QStringList readApp12(QByteArrayView payload)
{
    return payload.startsWith(duckySignature) ? duckyLines(payload) : textLines(payload);
}

App12Row app12Row(const QString& line)
{
    // Without '=', the whole line is the name and the value is empty.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    App12Row row{line.left(equals < 0 ? line.size() : equals).trimmed(),
                 equals < 0 ? QString() : line.mid(equals + 1).trimmed()};
    if (row.name.compare(QLatin1String("timedate"), Qt::CaseInsensitive) != 0)
        return row;
    bool isNumber = false;
    const qlonglong seconds = row.value.toLongLong(&isNumber);
    // Only a number that prints back as it stands: no plus sign, blanks or leading zeros around it.
    if (isNumber && QString::number(seconds) == row.value) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        // A time that QDateTime cannot represent leaves the value as it was.
        if (time.isValid())
            row.value = asciiTime(time);
    }
    return row;
}

} // namespace glimmora
