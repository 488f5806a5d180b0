#pragma once

#include "SegmentSource.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace glimmora {

// Whether FF followed by this byte is a marker the byte view marks: the frame headers, tables,
// restart markers, SOI, EOI, the scan, the application segments, JPG0, TEM, JPG13 and COM.
// FF 00 in coded data is no marker.
bool isMarkedMarkerByte(quint8 second);

// A run of bytes of a file or block, read where a view shows them, with the bytes that belong
// to a marker pair (the FF and the byte after it).
struct ByteWindow {
    qint64 first = 0;
    QByteArray bytes;
    QList<bool> marked;  // one per byte; all false unless markers are marked

    bool isMarked(qint64 offset) const;
};

// Reads up to count bytes from first; a byte just outside the window decides whether a pair
// that the window's edge cuts is a marker. Only the window is read, whatever the size of the data.
ByteWindow readByteWindow(SegmentSource& source, qint64 first, qint64 count, bool markMarkers);

// The rows of the byte view: how many bytes fit in a row, which byte a row starts with.
struct ByteRows {
    // Cell sizes measured in the view's font.
    int digitWidth = 4;
    int letterWidth = 4;
    int lineHeight = 4;

    // Bytes per row for a view of this width, at least 1: eleven cells of address and a gap,
    // then per byte a blank and its digits, then the text column.
    int bytesPerRow(int width, int digits) const;
    int rowsIn(int height) const;
};

// The first byte to show so that the last rows are not left empty once the data end within
// the view; never below 0.
qint64 firstShownByte(qint64 firstByte, qint64 length, int bytesPerRow, int rows);

// A byte as two lower-case hexadecimal, three decimal or eight binary digits.
QString byteDigits(quint8 byte, int digits);
// An address in eight hexadecimal or decimal digits.
QString addressText(qint64 address, bool hexadecimal);
// The character of a byte in the text column; with asciiOnly, a full stop for what is not ASCII.
QChar byteCharacter(quint8 byte, bool asciiOnly);
// 2, 3, 8, then 2 again.
int nextDigitCount(int digits);

} // namespace glimmora
