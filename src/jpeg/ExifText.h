#pragma once

#include <QString>

namespace glimmora {

class TiffReader;
struct ExifEntry;

// The camera model (0x0110) as one line: the text ends at its terminating zero, other control
// characters become blanks, and for UNDEFINED data stored in the entry itself the numbers 0-9
// stand for the digits.
QString modelText(const TiffReader& reader, const ExifEntry& entry);

// What becomes of characters below 32 in a text of 16-bit characters.
enum class ControlCharacters { Dropped, AsBlanks };

// 16-bit characters in the given byte order, up to the first zero character.
QString sixteenBitText(QByteArrayView bytes, bool littleEndian, ControlCharacters controls);

// The user comment (0x9286): eight bytes name the character code ("ASCII", "JIS", "UNICODE" or
// none), the text follows. JIS text is Shift-JIS; Unicode text is UTF-16 in the byte order of the
// TIFF data, as the EXIF standard has it. Control characters are dropped, and blanks around the
// text removed.
QString userCommentText(const TiffReader& reader, const ExifEntry& entry);

} // namespace glimmora
