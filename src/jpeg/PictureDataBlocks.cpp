#include "PictureDataBlocks.h"

#include <QStringDecoder>

namespace glimmora {

namespace {

constexpr qsizetype maximumCommentCharacters = 1023;

bool endsInTwoZeroBytes(const QByteArray& bytes)
{
    return bytes.size() > 2 && bytes.endsWith(QByteArrayView("\0\0", 2));
}

// Comments in 16-bit characters, low byte first, as the program writes them for texts that do
// not fit into one byte per character.
QString sixteenBitText(const QByteArray& bytes)
{
    QString text;
    for (qsizetype at = 0; at + 1 < bytes.size() && text.size() < maximumCommentCharacters; at += 2) {
        const char16_t character = char16_t(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
        if (character == 0)
            break;
        text.append(QChar(character));
    }
    return text;
}

QString eightBitText(const QByteArray& bytes)
{
    const qsizetype terminator = bytes.indexOf('\0');
    return utf8OrLatin1Text(terminator < 0 ? bytes : bytes.left(terminator)).left(maximumCommentCharacters);
}

} // namespace

QString PictureDataBlocks::commentText() const
{
    return endsInTwoZeroBytes(comment) ? sixteenBitText(comment) : eightBitText(comment);
}

// Cameras and other programs write texts in some 8-bit encoding without saying which. UTF-8
// is taken when the bytes are valid UTF-8 (plain ASCII is both); anything else is read as
// ISO 8859-1, in which every byte is a character, so nothing is ever lost or refused.
QString utf8OrLatin1Text(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

} // namespace glimmora
