#pragma once

#include <QString>

namespace glimmora {

// Marker bytes of the JPEG format that the segment code treats specially.
namespace marker {
constexpr quint8 startOfPicture = 0xD8;  // SOI
constexpr quint8 endOfPicture = 0xD9;    // EOI
constexpr quint8 startOfScan = 0xDA;     // SOS
constexpr quint8 quantizationTable = 0xDB;
constexpr quint8 application0 = 0xE0;
constexpr quint8 application1 = 0xE1;
constexpr quint8 application2 = 0xE2;
constexpr quint8 application12 = 0xEC;
constexpr quint8 application13 = 0xED;
constexpr quint8 application15 = 0xEF;
constexpr quint8 comment = 0xFE;  // COM
} // namespace marker

// APP0 to APP15.
bool isApplicationMarker(quint8 marker);
// APP0 to APP15 and COM: the segments that hold picture data rather than the picture.
bool isPictureDataMarker(quint8 marker);
// The markers of the coded picture itself (frame headers, tables, scan, restart interval and
// the reserved extensions), all followed by a length. A walk over the picture-data segments
// that ends anywhere else did not end in a JPEG structure.
bool isCodingMarker(quint8 marker);

// "SOF0", "DHT", "APP1", "COM"...; unknown markers as "0x%02x".
QString markerAbbreviation(quint8 marker);
// "Frame Header", "Huffman Table"...; empty for markers without a description.
QString markerDescription(quint8 marker);

} // namespace glimmora
