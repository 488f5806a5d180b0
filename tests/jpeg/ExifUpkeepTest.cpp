/*
 * Checks three edits made in place on raw TIFF data. adjustExifDimensions and
 * adjustInteropDimensions rewrite the width and height entries of the Exif and Interoperability
 * directories, and resetExifOrientation sets the first orientation to 1. Each parameterized test
 * runs in both byte orders and reads the edited data back through readEntryTree to check type,
 * count and value. Other tests compare bytes to show that the data is left unchanged when an edit
 * does not apply: offsets above 65535, a cut entry, a missing directory, a one-entry Exif
 * directory or a bad header.
 */
#include "jpeg/ExifEntry.h"
#include "jpeg/ExifReader.h"
#include "jpeg/ExifUpkeep.h"
#include "jpeg/TiffReader.h"
#include "support/JpegFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace glimmora;
using glimmora::test::TiffBuilder;

namespace {

// IFD0 → EXIF (width and height) → Interoperability (width and height), and an orientation.
TiffBuilder pictureData(bool littleEndian)
{
    TiffBuilder tiff(littleEndian);
    const int exif = tiff.addDirectory();
    const int interoperability = tiff.addDirectory();
    // The orientation is added twice so that a reset can be seen to touch only the first one.
    tiff.addShort(0, 0x0112, 6);
    tiff.addShort(0, 0x0112, 6);
    tiff.addPointer(0, 0x8769, exif);
    tiff.addShort(exif, 0xA002, 640);
    tiff.addLong(exif, 0xA003, 480);
    tiff.addPointer(exif, 0xA005, interoperability);
    tiff.addAscii(interoperability, 0x0001, "R98");
    tiff.addShort(interoperability, 0x1001, 640);
    tiff.addShort(interoperability, 0x1002, 480);
    return tiff;
}

// The entries of the tree, found by tag; ordinal counts equal tags.
const ExifEntry& entry(const QList<ExifEntry>& entries, quint16 tag, int ordinal = 0)
{
    for (const ExifEntry& each : entries) {
        // The post-decrement skips the first ordinal matches, so ordinal 1 returns the second
        // entry with the tag.
        if (each.tag == tag && ordinal-- == 0)
            return each;
    }
    // With no match the test is marked failed but still gets an empty entry back, so the caller
    // can carry on.
    static const ExifEntry none;
    ADD_FAILURE() << "no entry " << tag;
    return none;
}

// Reads plain TIFF data from offset 0, with no "Exif\0\0" prefix.
QList<ExifEntry> treeOf(const QByteArray& tiff) { return readEntryTree(TiffReader(tiff, 0)); }

class ExifUpkeep : public testing::TestWithParam<bool> {
protected:
    bool littleEndian() const { return GetParam(); }
};

TEST_P(ExifUpkeep, AdjustsTheExifDimensions)
{
    QByteArray tiff = pictureData(littleEndian()).build();
    const QByteArray before = tiff;
    adjustExifDimensions(tiff, 480, 70000);
    const QList<ExifEntry> exif = entry(treeOf(tiff), 0x8769).children;
    // The SHORT width is rewritten as a LONG of count 1 within the same 12 bytes, so the data's
    // size does not change.
    EXPECT_EQ(entry(exif, 0xA002).type, tiff::Long);
    EXPECT_EQ(entry(exif, 0xA002).count, 1u);
    EXPECT_EQ(entry(exif, 0xA002).value, 480u);
    // 70000 - 65536 = 4464 is what comes back.
    EXPECT_EQ(entry(exif, 0xA003).value, quint32(70000 & 0xFFFF));  // 16 bits are written
    // The Interoperability copy of the width keeps 640.
    EXPECT_EQ(entry(entry(exif, 0xA005).children, 0x1001).value, 640u);
    EXPECT_EQ(tiff.size(), before.size());
}

TEST_P(ExifUpkeep, AdjustsTheInteroperabilityDimensions)
{
    QByteArray tiff = pictureData(littleEndian()).build();
    adjustInteropDimensions(tiff, 300, 400);
    const QList<ExifEntry> exif = entry(treeOf(tiff), 0x8769).children;
    const QList<ExifEntry> interoperability = entry(exif, 0xA005).children;
    EXPECT_EQ(entry(interoperability, 0x1001).type, tiff::Long);
    EXPECT_EQ(entry(interoperability, 0x1001).value, 300u);
    EXPECT_EQ(entry(interoperability, 0x1002).value, 400u);
    EXPECT_EQ(entry(exif, 0xA002).value, 640u);
}

TEST_P(ExifUpkeep, ResetsTheFirstOrientation)
{
    QByteArray tiff = pictureData(littleEndian()).build();
    resetExifOrientation(tiff);
    const QList<ExifEntry> tree = treeOf(tiff);
    EXPECT_EQ(entry(tree, 0x0112).value, 1u);
    EXPECT_EQ(entry(tree, 0x0112).type, tiff::Short);
    EXPECT_EQ(entry(tree, 0x0112, 1).value, 6u);
    // IFD0's first entry starts after the 8-byte header and the 2-byte count, and its value field
    // lies 8 bytes further in, at 18.
    const qsizetype field = 8 + 2 + 8;
    // A SHORT 1 fills the first two bytes of the field in the data's order, and the other two
    // bytes are zero.
    EXPECT_EQ(tiff.mid(field, 4), littleEndian() ? QByteArray("\x01\0\0\0", 4) : QByteArray("\0\x01\0\0", 4));
}

TEST_P(ExifUpkeep, NoInteroperabilityDirectoryNoChange)
{
    TiffBuilder builder(littleEndian());
    const int exif = builder.addDirectory();
    builder.addPointer(0, 0x8769, exif);
    builder.addShort(exif, 0xA002, 640);
    builder.addShort(exif, 0x1001, 640);
    QByteArray tiff = builder.build();
    const QByteArray before = tiff;
    // Without a 0xA005 pointer, the 0x1001 entry in the Exif directory is not touched.
    adjustInteropDimensions(tiff, 1, 2);
    EXPECT_EQ(tiff, before);
}

TEST_P(ExifUpkeep, AnExifDirectoryOfOneEntryIsLeftAlone)
{
    TiffBuilder builder(littleEndian());
    const int exif = builder.addDirectory();
    builder.addPointer(0, 0x8769, exif);
    builder.addShort(exif, 0xA002, 640);
    QByteArray tiff = builder.build();
    const QByteArray before = tiff;
    adjustExifDimensions(tiff, 1, 2);
    EXPECT_EQ(tiff, before);
}

// A directory of SHORT entries (tag, value) as it lies in TIFF data.
QByteArray directoryBytes(const TiffBuilder& order, const QList<std::pair<quint16, quint16>>& entries)
{
    QByteArray bytes = order.shortBytes(quint16(entries.size()));
    for (const auto& [tag, value] : entries)
        bytes += order.shortBytes(tag) + order.shortBytes(tiff::Short) + order.longBytes(1) + order.shortBytes(value)
                 + QByteArray(2, '\0');
    return bytes + QByteArray(4, '\0');
}

TEST_P(ExifUpkeep, OffsetsBeyond65535AreNotFollowed)
{
    TiffBuilder builder(littleEndian());
    builder.addShort(0, 0x0112, 6);
    // An Exif pointer to 0x10008, above 65535, with the directory placed there by growing the
    // data.
    builder.addRaw(0, 0x8769, tiff::Long, 1, 0x00010008);
    QByteArray tiff = builder.build();
    tiff.resize(0x10008);
    tiff += directoryBytes(builder, {{0xA002, 640}, {0xA003, 480}});
    // The reader does follow this pointer; only the edit leaves it alone.
    ASSERT_EQ(entry(entry(treeOf(tiff), 0x8769).children, 0xA002).value, 640u);
    const QByteArray before = tiff;
    adjustExifDimensions(tiff, 1, 2);
    EXPECT_EQ(tiff, before);
}

TEST_P(ExifUpkeep, Ifd0Beyond65535IsLeftAlone)
{
    const TiffBuilder order(littleEndian());
    // A hand-made header whose IFD0 offset is 0x10008.
    QByteArray tiff = QByteArray(littleEndian() ? "II" : "MM") + order.shortBytes(42) + order.longBytes(0x10008);
    tiff.resize(0x10008);
    tiff += directoryBytes(order, {{0x0112, 6}});
    ASSERT_EQ(entry(treeOf(tiff), 0x0112).value, 6u);
    const QByteArray before = tiff;
    resetExifOrientation(tiff);
    EXPECT_EQ(tiff, before);
}

TEST_P(ExifUpkeep, AnEntryCutByTheEndIsNotWritten)
{
    TiffBuilder builder(littleEndian());
    builder.addShort(0, 0x0128, 2);
    builder.addShort(0, 0x0112, 6);
    const QByteArray whole = builder.build();
    // The header, the count and the first entry are whole; the orientation entry lacks its last
    // byte.
    QByteArray tiff = whole.left(8 + 2 + 12 + 11);
    const QByteArray before = tiff;
    resetExifOrientation(tiff);
    EXPECT_EQ(tiff, before);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, ExifUpkeep, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Intel" : "Motorola"; });

TEST(ExifUpkeepHeader, OnlyIntelOrMotorolaWith42)
{
    const QByteArray good = pictureData(true).build();
    // An unknown order mark, 43 instead of 42, 42 in the wrong byte order, and "MM" over
    // little-endian data.
    const QList<QByteArray> headers = {QByteArray("XX\x2A\0", 4), QByteArray("II\x2B\0", 4), QByteArray("II\0\x2A", 4),
                                       QByteArray("MM\x2A\0", 4)};
    for (const QByteArray& header : headers) {
        QByteArray tiff = header + good.mid(4);
        const QByteArray before = tiff;
        resetExifOrientation(tiff);
        adjustExifDimensions(tiff, 1, 2);
        adjustInteropDimensions(tiff, 1, 2);
        EXPECT_EQ(tiff, before) << header.toHex().toStdString();
    }
    // Eleven bytes hold the header and the count but not one whole entry.
    QByteArray tooShort = good.left(11);
    resetExifOrientation(tooShort);
    EXPECT_EQ(tooShort, good.left(11));
    resetExifOrientation({});
}

} // namespace
