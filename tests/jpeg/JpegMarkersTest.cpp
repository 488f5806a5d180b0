/*
 * Checks the abbreviation and description given for every kind of marker byte, and the predicates
 * that sort markers into picture data, application and coding markers.
 */
#include "support/QtPrinters.h"

#include "jpeg/JpegMarkers.h"

#include <gtest/gtest.h>

using namespace glimmora;

struct MarkerName {
    quint8 marker;
    const char* abbreviation;
    const char* description;
};

class MarkerNames : public testing::TestWithParam<MarkerName> {};

TEST_P(MarkerNames, NameEveryMarkerByte)
{
    EXPECT_EQ(markerAbbreviation(GetParam().marker), QLatin1String(GetParam().abbreviation));
    EXPECT_EQ(markerDescription(GetParam().marker), QLatin1String(GetParam().description));
}

// Numbered names count from the first marker of their family: 0xCF is SOF15, 0xD7 is RST7 and 0xEF
// is APP15. The start and end markers 0xD8 and 0xD9, and bytes outside the named ranges, show as
// lowercase hex with "Unknown Marker", and several named markers have an empty description.
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerNames,
    testing::Values(MarkerName{0x01, "TEM", ""}, MarkerName{0xC0, "SOF0", "Frame Header"},
                    MarkerName{0xC2, "SOF2", "Frame Header"}, MarkerName{0xCF, "SOF15", "Frame Header"},
                    MarkerName{0xC4, "DHT", "Huffman Table"}, MarkerName{0xC8, "JPG", ""},
                    MarkerName{0xCC, "DAC", ""}, MarkerName{0xD0, "RST0", "Restart Marker"},
                    MarkerName{0xD7, "RST7", "Restart Marker"}, MarkerName{0xD8, "0xd8", "Unknown Marker"},
                    MarkerName{0xD9, "0xd9", "Unknown Marker"}, MarkerName{0xDA, "SOS", "Start of stream"},
                    MarkerName{0xDB, "DQT", "Quantization table"}, MarkerName{0xDC, "DNL", ""},
                    MarkerName{0xDD, "DRI", "Restart Interval"}, MarkerName{0xDE, "DHP", ""},
                    MarkerName{0xDF, "EXP", ""}, MarkerName{0xE0, "APP0", "Application Marker"},
                    MarkerName{0xEF, "APP15", "Application Marker"}, MarkerName{0xF0, "JPG0", ""},
                    MarkerName{0xF1, "0xf1", "Unknown Marker"}, MarkerName{0xFD, "JPG13", ""},
                    MarkerName{0xFE, "COM", "Comment Marker"}, MarkerName{0x00, "0x00", "Unknown Marker"},
                    MarkerName{0xFF, "0xff", "Unknown Marker"}));

TEST(MarkerKinds, TellPictureDataFromTheCodedPicture)
{
    EXPECT_TRUE(isPictureDataMarker(0xE0));
    EXPECT_TRUE(isPictureDataMarker(0xFE));
    EXPECT_FALSE(isApplicationMarker(0xFE));
    EXPECT_FALSE(isPictureDataMarker(0xDB));
    // Frames, tables, the scan, the restart interval, 0xCC and 0xF7 count as coding markers;
    // restart markers, start and end of picture, application and comment markers, and the bytes
    // 0x00, 0x01 and 0xFF do not.
    for (const quint8 coding : {0xC0, 0xC4, 0xCC, 0xDA, 0xDB, 0xDD, 0xF7})
        EXPECT_TRUE(isCodingMarker(coding)) << int(coding);
    for (const quint8 other : {0x00, 0x01, 0xD0, 0xD8, 0xD9, 0xE1, 0xFE, 0xFF})
        EXPECT_FALSE(isCodingMarker(other)) << int(other);
}
