/*
 * Tests TiffReader, which reads TIFF data in a byte block from a given header offset, and the
 * entry helpers built on it. The reader takes its byte order from the header's first two bytes,
 * counts offsets from the header and reads zero outside the block; readEntry, entryRealNumbers and
 * entryBytes use it to decode a directory entry and the data it points to. The blocks are built by
 * hand so each expected value can be traced byte by byte.
 */
#include "jpeg/EntryElements.h"
#include "jpeg/ExifEntry.h"
#include "jpeg/TiffReader.h"

#include <QtEndian>

#include <bit>

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// "Exif" 0 0, then TIFF data.
const QByteArray payload("Exif\0\0II\x2A\0\x08\0\0\0\x01\x02\x03\x04", 18);

TEST(TiffReader, ReadsInTheByteOrderOfTheHeader)
{
    // Offset 6 skips the six-byte Exif prefix, so offset 0 is the II mark; the four bytes at 8
    // read low byte first as 0x04030201.
    const TiffReader little(payload, 6);
    EXPECT_TRUE(little.littleEndian());
    EXPECT_EQ(little.shortAt(2), 42);
    EXPECT_EQ(little.firstDirectoryOffset(), 8u);
    EXPECT_EQ(little.longAt(8), 0x04030201u);

    const QByteArray motorola("MM\0\x2A\0\0\0\x08\x01\x02\x03\x04", 12);
    const TiffReader big(motorola, 0);
    EXPECT_FALSE(big.littleEndian());
    EXPECT_EQ(big.shortAt(2), 42);
    EXPECT_EQ(big.longAt(8), 0x01020304u);
}

TEST(TiffReader, AnyMarkOtherThanIntelIsBigEndian)
{
    const QByteArray garbage("XY\0\x2A\0\0\0\x08", 8);
    EXPECT_FALSE(TiffReader(garbage, 0).littleEndian());
    EXPECT_EQ(TiffReader(garbage, 0).firstDirectoryOffset(), 8u);
    // Only an exact II selects Intel order; a mixed-case mark or an empty block reads as Motorola.
    EXPECT_FALSE(TiffReader(QByteArray("Ii"), 0).littleEndian());
    EXPECT_FALSE(TiffReader(QByteArray(), 0).littleEndian());
}

TEST(TiffReader, ReadsOutsideTheBlockGiveZero)
{
    const TiffReader reader(payload, 6);
    // The block holds 12 TIFF bytes (18 minus 6), so 11 is the last byte, 0x04.
    EXPECT_EQ(reader.byteAt(11), 4);
    EXPECT_EQ(reader.byteAt(12), 0);
    EXPECT_EQ(reader.shortAt(11), 0);  // one byte in, one out
    EXPECT_EQ(reader.longAt(9), 0u);
    // Offsets far past the end, or negative beyond the block's start, also read 0 rather than
    // wrapping round.
    EXPECT_EQ(reader.longAt(0xFFFFFFFF), 0u);
    EXPECT_EQ(reader.longAt(-0x7FFFFFFFLL), 0u);
    // bytesAt gives all or nothing: two bytes remain at 10, so asking for four gives an empty view
    // while asking for two gives both.
    EXPECT_TRUE(reader.bytesAt(10, 4).isEmpty());
    EXPECT_EQ(reader.bytesAt(10, 2), QByteArrayView("\x03\x04", 2));
}

TEST(TiffReader, TheBytesBeforeTheHeaderBelongToTheBlock)
{
    const TiffReader reader(payload, 6);
    // Negative offsets reach the prefix before the header, down to the block's first byte at -6;
    // one further is outside.
    EXPECT_EQ(reader.byteAt(-6), 'E');
    EXPECT_EQ(reader.byteAt(-7), 0);
    EXPECT_TRUE(reader.contains(-6, 18));
    EXPECT_FALSE(reader.contains(-6, 19));
    EXPECT_EQ(reader.tiffLength(), 12);
}

struct InlineCase {
    const char* name;
    bool littleEndian;
    quint16 type;
    quint32 count;
    QByteArray field;
    quint16 expectedType;
    quint32 expectedValue;
};

class InlineValue : public testing::TestWithParam<InlineCase> {};

// Builds a header whose first directory is at 8, then the entry's tag, type and count in the
// case's byte order, then the four value bytes exactly as given.
QByteArray entryBlock(const InlineCase& test)
{
    QByteArray block(test.littleEndian ? "II\x2A\0\x08\0\0\0" : "MM\0\x2A\0\0\0\x08", 8);
    const auto put = [&block, &test](quint32 value, int size) {
        for (int index = 0; index < size; ++index) {
            // Intel order writes the low byte first, Motorola the high byte first.
            const int shift = test.littleEndian ? 8 * index : 8 * (size - 1 - index);
            block.append(char(value >> shift));
        }
    };
    put(0x0110, 2);
    put(test.type, 2);
    put(test.count, 4);
    return block + test.field;
}

TEST_P(InlineValue, IsDecodedByTypeAndCount)
{
    const InlineCase& test = GetParam();
    const QByteArray block = entryBlock(test);
    const ExifEntry entry = readEntry(TiffReader(block, 0), 8, DirectoryKind::Ifd0);
    EXPECT_EQ(entry.tag, 0x0110);
    EXPECT_EQ(entry.type, test.expectedType);
    EXPECT_EQ(entry.count, test.count);
    EXPECT_EQ(entry.value, test.expectedValue);
    EXPECT_EQ(entry.kind, DirectoryKind::Ifd0);
}

// Bytes are folded most significant first whatever the byte order.
const InlineCase inlineCases[] = {
    {"OneByte", true, tiff::Byte, 1, QByteArray("\x41\x42\x43\x44", 4), tiff::Byte, 0x41},
    {"FourBytesIntel", true, tiff::Ascii, 4, QByteArray("E90\0", 4), tiff::Ascii, 0x45393000},
    {"FourBytesMotorola", false, tiff::Undefined, 4, QByteArray("0220", 4), tiff::Undefined, 0x30323230},
    {"ShortIsSignExtended", true, tiff::Short, 1, QByteArray("\xFE\xFF\0\0", 4), tiff::Short, 0xFFFFFFFE},
    {"SignedShortMotorola", false, tiff::SignedShort, 1, QByteArray("\x00\x07\0\0", 4), tiff::SignedShort, 7},
    {"TwoShorts", true, tiff::Short, 2, QByteArray("\x02\0\x01\0", 4), tiff::Short, 0x00020001},
    {"TwoShortsMotorola", false, tiff::Short, 2, QByteArray("\0\x02\0\x02", 4), tiff::Short, 0x00020002},
    {"Long", false, tiff::Long, 1, QByteArray("\x01\x02\x03\x04", 4), tiff::Long, 0x01020304},
    {"NoElements", true, tiff::Long, 0, QByteArray("\x01\x02\x03\x04", 4), tiff::Long, 0},
    {"ThreeShortsLieAtAnOffset", true, tiff::Short, 3, QByteArray("\x40\0\0\0", 4), tiff::Short, 0x40},
    {"RationalLiesAtAnOffset", false, tiff::Rational, 1, QByteArray("\0\0\x01\x00", 4), tiff::Rational, 0x100},
    {"FloatIsFourBytes", true, tiff::Float, 1, QByteArray("\x06\0\0\0", 4), tiff::Float, 6},
    {"DoublesLieAtAnOffset", true, tiff::Double, 2, QByteArray("\x01\x02\0\0", 4), tiff::Double, 0x0201},
    {"IfdIsALong", false, tiff::Ifd, 1, QByteArray("\0\0\x01\x20", 4), tiff::Ifd, 0x0120},
    {"UnknownTypeIsByte", true, 14, 1, QByteArray("\x09\0\0\0", 4), tiff::Byte, 9},
    {"TypeZeroIsByte", true, 0, 1, QByteArray("\x09\0\0\0", 4), tiff::Byte, 9},
    {"FiveBytesLieAtAnOffset", true, tiff::Byte, 5, QByteArray("\x20\0\0\0", 4), tiff::Byte, 0x20},
};

// Worked cases: FE FF as a little-endian SHORT is 0xFFFE, sign-extended to 0xFFFFFFFE; SHORTs 2
// and 1 fold to 0x00020001; three SHORTs, five BYTEs, a RATIONAL or two DOUBLEs need more than
// four bytes, so the field is read as an offset (0x40, 0x20, 0x100, 0x0201) in the header's order;
// types 0 and 14 fall back to BYTE. The name field becomes the test name.
INSTANTIATE_TEST_SUITE_P(Entries, InlineValue, testing::ValuesIn(inlineCases),
                         [](const testing::TestParamInfo<InlineCase>& info) { return std::string(info.param.name); });

// 0xFFFFFFFF RATIONALs need 8 bytes each; the size is computed in 64 bits, so it cannot wrap to a
// small number that would seem to fit in the field.
TEST(ExifEntry, CountsThatOverflowThirtyTwoBitsStillLieAtAnOffset)
{
    ExifEntry entry;
    entry.type = tiff::Rational;
    entry.count = 0xFFFFFFFF;
    EXPECT_EQ(entry.dataSize(), 0xFFFFFFFFLL * 8);
    EXPECT_TRUE(entry.dataAtOffset());
}

// FLOAT and DOUBLE, which Olympus writes in its notes, are real numbers in the file's order.
TEST(ExifEntry, RealNumbers)
{
    QByteArray block("MM\0\x2A\0\0\0\x08", 8);
    block.resize(24);
    qToBigEndian(std::bit_cast<quint32>(1.5f), block.data() + 8);
    qToBigEndian(std::bit_cast<quint32>(-0.25f), block.data() + 12);
    qToBigEndian(std::bit_cast<quint64>(3.25), block.data() + 16);
    const TiffReader reader(block, 0);
    ExifEntry floats;
    floats.type = tiff::Float;
    floats.count = 2;
    // Two floats are 8 bytes, more than the field holds, so value is the offset 8 where they were
    // written.
    floats.value = 8;
    EXPECT_EQ(entryRealNumbers(reader, floats, 10), (QList<double>{1.5, -0.25}));
    ExifEntry single = floats;
    single.count = 1;
    // 0x3FC00000 is the IEEE single-precision bit pattern of 1.5.
    single.value = 0x3FC00000;  // inline
    EXPECT_EQ(entryRealNumbers(reader, single, 10), (QList<double>{1.5}));
    ExifEntry wide;
    wide.type = tiff::Double;
    wide.count = 1;
    wide.value = 16;
    EXPECT_EQ(entryRealNumbers(reader, wide, 10), (QList<double>{3.25}));
}

// A count may promise megabytes the block does not hold: only what is there is read.
TEST(ExifEntry, DataEndWhereTheBlockEnds)
{
    const QByteArray block("II\x2A\0\x08\0\0\0" "ab", 10);
    ExifEntry entry;
    entry.type = tiff::Ascii;
    entry.count = 6;
    entry.value = 8;
    // Six ASCII bytes lie at offset 8 but only two exist, so both are returned; the last argument
    // caps the result, giving one byte when it is 1.
    EXPECT_EQ(entryBytes(TiffReader(block, 0), entry, 1023), QByteArray("ab"));
    EXPECT_EQ(entryBytes(TiffReader(block, 0), entry, 1), QByteArray("a"));
    entry.count = 0xFFFFFFFF;
    entry.value = 0xFFFFFFF0;
    // An offset near the 32-bit limit with a huge count lies wholly outside the block and gives
    // nothing.
    EXPECT_TRUE(entryBytes(TiffReader(block, 0), entry, 0xFFFFFFFF).isEmpty());
}

} // namespace
