/*
 * Classifies JPEG marker bytes and names them for display. The private frame-header and restart
 * tests and the APP range are checked before each switch, so only the markers they leave reach the
 * named cases and the fallback.
 */
#include "JpegMarkers.h"

namespace glimmora {

namespace {

bool isFrameHeader(quint8 marker)
{
    // C4, C8 and CC lie in the frame-header range but are DHT, JPG and DAC, so they are excluded
    // here and named in the switch.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isRestart(quint8 marker) { return marker >= 0xD0 && marker <= 0xD7; }

} // namespace

bool isApplicationMarker(quint8 marker)
{
    return marker >= marker::application0 && marker <= marker::application15;
}

bool isPictureDataMarker(quint8 marker)
{
    return isApplicationMarker(marker) || marker == marker::comment;
}

bool isCodingMarker(quint8 marker)
{
    // Restart markers D0–D7 and SOI/EOI are left out, since no length follows them.
    return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xDA && marker <= 0xDF)
           || (marker >= 0xF0 && marker <= 0xFD);
}

QString markerAbbreviation(quint8 marker)
{
    if (isFrameHeader(marker))
        return QStringLiteral("SOF%1").arg(marker - 0xC0);
    if (isRestart(marker))
        return QStringLiteral("RST%1").arg(marker - 0xD0);
    if (isApplicationMarker(marker))
        return QStringLiteral("APP%1").arg(marker - marker::application0);
    switch (marker) {
    case 0x01: return QStringLiteral("TEM");
    case 0xC4: return QStringLiteral("DHT");
    case 0xC8: return QStringLiteral("JPG");
    case 0xCC: return QStringLiteral("DAC");
    case 0xDA: return QStringLiteral("SOS");
    case 0xDB: return QStringLiteral("DQT");
    case 0xDC: return QStringLiteral("DNL");
    case 0xDD: return QStringLiteral("DRI");
    case 0xDE: return QStringLiteral("DHP");
    case 0xDF: return QStringLiteral("EXP");
    case 0xF0: return QStringLiteral("JPG0");
    case 0xFD: return QStringLiteral("JPG13");
    case 0xFE: return QStringLiteral("COM");
    // Any other byte prints as two lowercase hex digits, so 0x05 gives "0x05".
    default: return QStringLiteral("0x%1").arg(marker, 2, 16, QLatin1Char('0'));
    }
}

QString markerDescription(quint8 marker)
{
    if (isFrameHeader(marker))
        return QStringLiteral("Frame Header");
    if (isRestart(marker))
        return QStringLiteral("Restart Marker");
    if (isApplicationMarker(marker))
        return QStringLiteral("Application Marker");
    switch (marker) {
    case 0x01: case 0xC8: case 0xCC: case 0xDC: case 0xDE: case 0xDF: case 0xF0: case 0xFD:
        // Reserved or rarely used markers get an empty description, unlike bytes with no case
        // here, which read "Unknown Marker".
        return {};
    case 0xC4: return QStringLiteral("Huffman Table");
    case 0xDA: return QStringLiteral("Start of stream");
    case 0xDB: return QStringLiteral("Quantization table");
    case 0xDD: return QStringLiteral("Restart Interval");
    case 0xFE: return QStringLiteral("Comment Marker");
    default: return QStringLiteral("Unknown Marker");
    }
}

} // namespace glimmora
