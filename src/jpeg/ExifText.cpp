/*
 * Turns the bytes of text entries into display strings: the camera model, the user comment and
 * texts of 16-bit characters. modelText and userCommentText read at most 1023 bytes of an entry
 * through entryBytes. userCommentText chooses its decoder by the eight-byte code at the start and
 * hands the rest to a Shift-JIS, UTF-16 or Latin-1 path. Control characters are either dropped or
 * turned into blanks along the way.
 */
#include "ExifText.h"

#include "ExifEntry.h"
#include "TiffReader.h"

#include <QStringDecoder>

#include <algorithm>

namespace glimmora {
namespace {

// The longest text the summary keeps of the model and the user comment.
constexpr quint32 maximumSummaryText = 1023;
// Length of the character-code field at the start of a user comment; a comment shorter than this
// is all code, and its text is empty.
constexpr qsizetype characterCodeLength = 8;

// Strips every character up to 32 from both ends, blanks as well as controls; a text of only such
// characters gives the empty string.
QString trimmedOfControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= 32)
        ++first;
    while (end > first && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(first, end - first);
}

// Drops control bytes wherever they lie, zeros included, so the padding of the code field
// vanishes: "ASCII" followed by three zeros becomes "ASCII".
QByteArray printableBytes(QByteArrayView bytes)
{
    QByteArray kept;
    for (const char byte : bytes) {
        if (quint8(byte) >= 32)
            kept.append(byte);
    }
    return kept;
}

// Each byte one character.
QString printableLatin1(QByteArrayView bytes) { return QString::fromLatin1(printableBytes(bytes)); }

QString shiftJisText(QByteArrayView bytes)
{
    // A Qt built without ICU knows no Shift-JIS; the bytes then stand for themselves.
    QStringDecoder decoder("Shift_JIS");
    return decoder.isValid() ? decoder.decode(printableBytes(bytes)) : printableLatin1(bytes);
}

} // namespace

QString sixteenBitText(QByteArrayView bytes, bool littleEndian, ControlCharacters controls)
{
    QString text;
    // The test at + 1 < size ignores an odd trailing byte: five bytes give at most two characters.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const char16_t first = quint8(bytes[at]);
        const char16_t second = quint8(bytes[at + 1]);
        // Bytes 41 00 give U+0041 in little-endian order and U+4100 in big-endian order.
        const char16_t character = littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second);
        if (character == 0)
            break;
        if (character >= 32)
            text.append(QChar(character));
        else if (controls == ControlCharacters::AsBlanks)
            text.append(QChar(u' '));
    }
    return text;
}

QString modelText(const TiffReader& reader, const ExifEntry& entry)
{
    // Inline UNDEFINED bytes 0 to 9 become digits, so a zero there is the digit 0 and does not end
    // the text: bytes 0 2 2 0 read "0220".
    const bool digitsInline = entry.type == tiff::Undefined && !entry.dataAtOffset();
    QString text;
    for (const char byte : entryBytes(reader, entry, maximumSummaryText)) {
        const quint8 code = quint8(byte);
        if (digitsInline && code < 10)
            text.append(QChar(u'0' + code));
        else if (code == 0)
            break;
        else
            text.append(code < 32 ? QChar(u' ') : QChar(code));
    }
    return text;
}

QString userCommentText(const TiffReader& reader, const ExifEntry& entry)
{
    const QByteArray bytes = entryBytes(reader, entry, maximumSummaryText);
    // The code is read as Latin-1 without controls and then trimmed, so "UNICODE" followed by a
    // zero matches "unicode" regardless of case.
    const QString code = trimmedOfControls(printableLatin1(bytes.first(std::min(bytes.size(), characterCodeLength))));
    const QByteArrayView text = QByteArrayView(bytes).sliced(std::min(bytes.size(), characterCodeLength));
    if (code.compare(u"jis", Qt::CaseInsensitive) == 0)
        return trimmedOfControls(shiftJisText(text));
    if (code.compare(u"unicode", Qt::CaseInsensitive) == 0)
        return trimmedOfControls(sixteenBitText(text, reader.littleEndian(), ControlCharacters::Dropped));
    // Any other code, ASCII or an all-blank one included, is read as Latin-1.
    return trimmedOfControls(printableLatin1(text));
}

} // namespace glimmora
