#include "TextFile.h"

#include "MessageFormat.h"
#include "StringTable.h"

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <optional>

namespace glimmora {
namespace {

constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView utf16LittleEndianMark("\xFF\xFE");
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF");

// "The file \"%s\" could not be created."
constexpr int fileNotCreatedText = 32833;

enum class ByteOrder { LittleEndian, BigEndian };

QString decodeUtf16(QByteArrayView bytes, ByteOrder order)
{
    // An odd last byte is half a unit: dropped.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char* unit = bytes.data() + 2 * index;
        text[index] = QChar(order == ByteOrder::BigEndian ? qFromBigEndian<char16_t>(unit)
                                                          : qFromLittleEndian<char16_t>(unit));
    }
    return text;
}

bool isContinuationByte(uchar byte) { return (byte & 0xC0) == 0x80; }

// How many bytes a UTF-8 sequence starting with this byte has; 0 when the byte cannot start one
// (a continuation byte, or a lead byte that only ever starts overlong or out-of-range forms).
int utf8SequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The smallest code point a sequence of the given length may carry; smaller ones are overlong.
char32_t smallestCodePoint(int sequenceLength)
{
    switch (sequenceLength) {
    case 2: return 0x80;
    case 3: return 0x800;
    case 4: return 0x10000;
    default: return 0;
    }
}

// The code point of the well-formed sequence of the given length at the start of the bytes, or
// nothing when it is incomplete, overlong or beyond Unicode. Three-byte sequences may carry a
// surrogate unit: files of earlier versions wrote each half of a surrogate pair that way, and the
// halves pair up again in the decoded text.
std::optional<char32_t> decodeUtf8Sequence(QByteArrayView bytes, int sequenceLength)
{
    if (bytes.size() < sequenceLength)
        return std::nullopt;
    const uchar lead = uchar(bytes[0]);
    char32_t codePoint = sequenceLength == 1 ? lead : lead & (0x7F >> sequenceLength);
    for (int index = 1; index < sequenceLength; ++index) {
        const uchar continuation = uchar(bytes[index]);
        if (!isContinuationByte(continuation))
            return std::nullopt;
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    if (codePoint < smallestCodePoint(sequenceLength) || codePoint > QChar::LastValidCodePoint)
        return std::nullopt;
    return codePoint;
}

// Bytes that do not form a sequence are dropped one at a time, so that a broken sequence costs
// only itself and the text after it still reads.
QString decodeUtf8(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype position = 0;
    while (position < bytes.size()) {
        const int sequenceLength = utf8SequenceLength(uchar(bytes[position]));
        const auto codePoint =
            sequenceLength == 0 ? std::nullopt : decodeUtf8Sequence(bytes.sliced(position), sequenceLength);
        if (!codePoint) {
            ++position;
            continue;
        }
        text += QChar::fromUcs4(*codePoint);
        position += sequenceLength;
    }
    return text;
}

Outcome writeFailure(const QString& path, const QString& reason)
{
    return Outcome::failure(formatMessage(text(fileNotCreatedText), {path}) + QLatin1Char('\n') + reason);
}

} // namespace

QString decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith(utf16LittleEndianMark))
        return decodeUtf16(QByteArrayView(bytes).sliced(utf16LittleEndianMark.size()), ByteOrder::LittleEndian);
    if (bytes.startsWith(utf16BigEndianMark))
        return decodeUtf16(QByteArrayView(bytes).sliced(utf16BigEndianMark.size()), ByteOrder::BigEndian);
    if (bytes.startsWith(utf8Mark))
        return decodeUtf8(QByteArrayView(bytes).sliced(utf8Mark.size()));
    return QString::fromLatin1(bytes);
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeText(file.readAll());
}

QByteArray encodeText(const QString& text)
{
    // Surrogate pairs become one four-byte sequence, as every other program expects.
    return utf8Mark.toByteArray() + text.toUtf8();
}

Outcome writeText(const QString& path, const QString& text)
{
    return writeFileWhole(path, encodeText(text));
}

Outcome writeFileWhole(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    if (file.write(bytes) != bytes.size() || (permissions && !file.setPermissions(*permissions))) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return Outcome::success();
}

} // namespace glimmora
