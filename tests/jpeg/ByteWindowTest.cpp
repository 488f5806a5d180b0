// The byte view's logic: windows of bytes read where they are shown, the marker pairs among
// them, and the rows and digits of the view.

#include "jpeg/ByteWindow.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// Counts what is read through it, so a test can tell a window from the whole file.
class CountingByteSource : public SegmentSource {
public:
    // Wraps a FileSegmentSource and adds up the size of every read it returns.
    explicit CountingByteSource(const QString& path) : file_(path) {}
    qint64 size() const override { return file_.size(); }
    QByteArray read(qint64 offset, qint64 length) override
    {
        QByteArray bytes = file_.read(offset, length);
        bytesRead += bytes.size();
        return bytes;
    }
    qint64 bytesRead = 0;

private:
    FileSegmentSource file_;
};

QList<bool> markedOf(const ByteWindow& window)
{
    QList<bool> marks;
    // Gives one flag per byte, from window.first up to the window's end.
    for (qint64 offset = window.first; offset < window.first + window.bytes.size(); ++offset)
        marks.append(window.isMarked(offset));
    return marks;
}

} // namespace

TEST(ByteWindow, MarksMarkerPairsButNotStuffedOrFillBytes)
{
    const QByteArray bytes("\xFF\xD8\xFF\xE1\x12\xFF\x00\x34\xFF\xFF\xD9\xFF\x01\xFF\xFE\xFF\xF1\xFF", 18);
    MemorySegmentSource source(bytes);
    // The last argument turns marking on. The window asks for 100 bytes and gets the 18 there are.
    const ByteWindow window = readByteWindow(source, 0, 100, true);
    EXPECT_EQ(window.bytes, bytes);
    const QList<bool> expected = {true,  true,  true,  true, false, false, false, false, false,
                                  true,  true,  true,  true, true,  true,  false, false, false};
    EXPECT_EQ(markedOf(window), expected);

    const ByteWindow plain = readByteWindow(source, 0, 100, false);
    // With marking off, no byte is marked.
    EXPECT_EQ(markedOf(plain), QList<bool>(bytes.size(), false));
}

TEST(ByteWindow, PairsCutByTheWindowsEdgesAreMarkedOnBothSides)
{
    const QByteArray bytes("\x00\xFF\xDB\x00\x00\xFF\xC4\x00", 8);
    MemorySegmentSource source(bytes);
    struct Case {
        qint64 first;
        qint64 count;
        QList<bool> marks;
    };
    const Case cases[] = {
        {2, 3, {true, false, false}},          // starts at the marker byte
        {3, 3, {false, false, true}},          // ends at an FF whose marker lies outside
        {6, 10, {true, false}},                // clipped at the data's end
        {8, 4, {}},                            // nothing left
    };
    for (const Case& each : cases) {
        // The expected marks depend on bytes just outside the window. In the second case, the last
        // byte is marked because of its partner one past the edge.
        const ByteWindow window = readByteWindow(source, each.first, each.count, true);
        EXPECT_EQ(window.first, each.first);
        EXPECT_EQ(window.bytes, bytes.mid(each.first, each.count)) << each.first;
        EXPECT_EQ(markedOf(window), each.marks) << each.first;
    }
}

TEST(ByteWindow, ReadsOnlyTheWindowOfAFileOfSeveralGigabytes)
{
    test::TempFolder folder;
    const QString path = folder.file(QStringLiteral("video.mp4"));
    constexpr qint64 size = 3'000'000'000;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));  // sparse: no space taken
        ASSERT_TRUE(file.seek(size - 100));
        ASSERT_EQ(file.write("\xFF\xD9tail", 6), 6);
    }
    CountingByteSource source(path);
    ASSERT_EQ(source.size(), size);
    // Asks for 512 bytes starting 128 before the end, so the window is clipped to the 128 bytes
    // there are.
    const ByteWindow window = readByteWindow(source, size - 128, 512, true);
    EXPECT_EQ(window.first, size - 128);
    EXPECT_EQ(window.bytes.size(), 128);
    // The bytes written at size - 100 sit 28 bytes into the window.
    EXPECT_EQ(window.bytes.mid(28, 6), QByteArray("\xFF\xD9tail", 6));
    EXPECT_TRUE(window.isMarked(size - 100));
    EXPECT_TRUE(window.isMarked(size - 99));
    EXPECT_FALSE(window.isMarked(size - 98));
    // At most one byte more than the window itself is read, not the gigabytes in front of it.
    EXPECT_LE(source.bytesRead, 129);
}

TEST(ByteRows, BytesPerRowFollowTheWidthAndTheDigits)
{
    // Going by the cases, a width of 13 × 8 plus 4 × (8 × (digits + 1) + 10) holds exactly four
    // bytes at that digit count. One pixel less holds three, and a width too narrow for any byte
    // still gives one.
    const ByteRows rows{8, 10, 12};
    struct Case {
        int width;
        int digits;
        int bytes;
    };
    const Case cases[] = {
        {13 * 8 + 4 * (8 * 3 + 10), 2, 4},
        {13 * 8 + 4 * (8 * 3 + 10) - 1, 2, 3},
        {13 * 8 + 4 * (8 * 4 + 10), 3, 4},
        {13 * 8 + 4 * (8 * 9 + 10), 8, 4},
        {20, 2, 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(rows.bytesPerRow(each.width, each.digits), each.bytes) << each.width << " " << each.digits;
    // A height of 71 pixels holds five rows of 12; the 11 left over do not make a sixth.
    EXPECT_EQ(rows.rowsIn(12 * 5 + 11), 5);
}

TEST(ByteRows, TheFirstByteKeepsTheViewFullAtTheEndOfTheData)
{
    struct Case {
        qint64 firstByte;
        qint64 length;
        int bytesPerRow;
        int rows;
        qint64 shown;
    };
    // The view starts rows − 1 rows above the row that holds the data's end. For 1000 bytes at 16
    // per row that row begins at 992, and 992 − 9 × 16 = 848. 3'000'000'000 is a multiple of 16,
    // so its remainder term is 0.
    const Case cases[] = {
        {0, 10, 16, 30, 0},          // fewer bytes than a row: one row from the start
        {160, 1000, 16, 10, 160},    // room enough below
        {992, 1000, 16, 10, 848},    // the last rows: the view ends with the data
        {3'000'000'000 - 16, 3'000'000'000, 16, 40, 3'000'000'000 - 16 * 39 - 3'000'000'000 % 16},
    };
    for (const Case& each : cases)
        EXPECT_EQ(firstShownByte(each.firstByte, each.length, each.bytesPerRow, each.rows), each.shown)
            << each.firstByte;
}

TEST(ByteRows, DigitsAddressesAndCharacters)
{
    // Two digits give hexadecimal and eight give binary, as 0xAB and 0x81 show, and short values
    // are padded with zeros.
    EXPECT_EQ(byteDigits(0xAB, 2), QStringLiteral("ab"));
    EXPECT_EQ(byteDigits(7, 3), QStringLiteral("007"));
    EXPECT_EQ(byteDigits(0x81, 8), QStringLiteral("10000001"));
    // The same value, 8000, is shown once in hexadecimal and once in decimal, each padded to eight
    // places.
    EXPECT_EQ(addressText(0x1F40, true), QStringLiteral("00001f40"));
    EXPECT_EQ(addressText(8000, false), QStringLiteral("00008000"));
    // 3'000'000'000 is 0xB2D05E00, which still needs only eight hexadecimal digits.
    EXPECT_EQ(addressText(3'000'000'000, true), QStringLiteral("b2d05e00"));
    EXPECT_EQ(byteCharacter('A', true), QLatin1Char('A'));
    // With the flag set, control codes and bytes above 127 become a dot. Without it, 0xE9 is shown
    // as the character with that code.
    EXPECT_EQ(byteCharacter(0x0A, true), QLatin1Char('.'));
    EXPECT_EQ(byteCharacter(0xE9, true), QLatin1Char('.'));
    EXPECT_EQ(byteCharacter(0xE9, false), QChar(0xE9));
    // Three steps return to two hexadecimal digits.
    EXPECT_EQ(nextDigitCount(nextDigitCount(nextDigitCount(2))), 2);
    EXPECT_EQ(nextDigitCount(2), 3);
    // The digit counts cycle 2, 3, 8 and back to 2.
    EXPECT_EQ(nextDigitCount(3), 8);
}
