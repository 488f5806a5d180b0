/*
 * Reads the part of a file that a byte view shows and flags the bytes of marker pairs. It also
 * does the view's layout arithmetic (bytes per row, rows, the first byte so the end fills the
 * view) and formats digits, addresses and characters.
 */
#include "ByteWindow.h"

#include <algorithm>

namespace glimmora {

bool isMarkedMarkerByte(quint8 second)
{
    // 00 is in none of these ranges, so the stuffed FF 00 of coded data is never marked.
    return (second >= 0xC0 && second <= 0xF0) || second == 0x01 || second == 0xFD || second == 0xFE;
}

bool ByteWindow::isMarked(qint64 offset) const
{
    const qint64 index = offset - first;
    // Offsets outside the window are reported as unmarked.
    return index >= 0 && index < marked.size() && marked[index];
}

ByteWindow readByteWindow(SegmentSource& source, qint64 first, qint64 count, bool markMarkers)
{
    ByteWindow window;
    // With a size of 100, first 90 and count 50 give a window of 10 bytes at 90. A negative first
    // or count clamps to 0.
    window.first = std::clamp<qint64>(first, 0, source.size());
    const qint64 length = std::clamp<qint64>(count, 0, source.size() - window.first);
    // One byte before and one after the window, for the pairs its edges cut.
    const qint64 before = window.first > 0 ? 1 : 0;
    const QByteArray around = source.read(window.first - before, length + before + 1);
    window.bytes = around.mid(before, length);
    window.marked.fill(false, window.bytes.size());
    if (!markMarkers)
        return window;
    // Both bytes of a pair are marked only where they fall inside the window. FF just before the
    // window with D8 as the window's first byte marks only that first byte.
    for (qint64 index = 0; index + 1 < around.size(); ++index) {
        if (quint8(around[index]) != 0xFF || !isMarkedMarkerByte(quint8(around[index + 1])))
            continue;
        for (qint64 pair = index; pair <= index + 1; ++pair) {
            const qint64 shown = pair - before;
            if (shown >= 0 && shown < window.marked.size())
                window.marked[shown] = true;
        }
    }
    return window;
}

int ByteRows::bytesPerRow(int width, int digits) const
{
    // Thirteen digit cells are kept for the address and gap, and each byte takes digits+1 cells
    // plus one letter. With cells of 8 and 2 digits, a width of 600 gives (600−104)/32 = 15 bytes.
    const int perByte = digitWidth * (digits + 1) + letterWidth;
    return std::max(1, (width - 13 * digitWidth) / perByte);
}

int ByteRows::rowsIn(int height) const { return std::max(0, height / lineHeight); }

qint64 firstShownByte(qint64 firstByte, qint64 length, int bytesPerRow, int rows)
{
    // When the bytes from firstByte cannot fill all rows, the start moves back to a row boundary.
    // With length 100, 16 per row and 5 rows, firstByte 50 becomes 100−64−4 = 32, leaving 4 bytes
    // in the last row.
    if (length - qint64(bytesPerRow) * rows < firstByte)
        firstByte = length - qint64(bytesPerRow) * (rows - 1) - length % bytesPerRow;
    // Data shorter than the view would give a negative start, which becomes 0.
    return std::max<qint64>(0, firstByte);
}

QString byteDigits(quint8 byte, int digits)
{
    switch (digits) {
    case 3:
        return QStringLiteral("%1").arg(uint(byte), 3, 10, QLatin1Char('0'));
    case 8:
        return QStringLiteral("%1").arg(uint(byte), 8, 2, QLatin1Char('0'));
    default:
        // Any count other than 3 or 8 gives two hexadecimal digits.
        return QStringLiteral("%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
}

QString addressText(qint64 address, bool hexadecimal)
{
    // Addresses longer than eight digits are printed in full, without truncation.
    return QStringLiteral("%1").arg(address, 8, hexadecimal ? 16 : 10, QLatin1Char('0'));
}

QChar byteCharacter(quint8 byte, bool asciiOnly)
{
    if (asciiOnly && (byte < 32 || byte > 127))
        return QLatin1Char('.');
    // Without asciiOnly, every byte shows as its Latin-1 character.
    return QChar::fromLatin1(char(byte));
}

int nextDigitCount(int digits)
{
    switch (digits) {
    case 2:
        return 3;
    case 3:
        return 8;
    default:
        return 2;
    }
}

} // namespace glimmora
