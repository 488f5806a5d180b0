#pragma once

#include <span>

namespace glimmora {

// Keep the EXIF data of a picture in step when the picture changes. Each works in place on TIFF
// data (an EXIF payload after its six-byte "Exif" header) and changes nothing when the data are
// not as expected: a byte order mark other than "II" or "MM", a TIFF number other than 42, a
// directory that lies beyond 65535 bytes (only 16-bit offsets are followed), or no such entry.

// Writes the new size into the entries 0xA002 and 0xA003 of the EXIF directory.
void adjustExifDimensions(std::span<char> tiff, int width, int height);

// Sets the orientation of IFD0 (0x0112) to 1, "top left".
void resetExifOrientation(std::span<char> tiff);

// Writes the new size into the entries 0x1001 and 0x1002 of the Interoperability directory.
void adjustInteropDimensions(std::span<char> tiff, int width, int height);

} // namespace glimmora
