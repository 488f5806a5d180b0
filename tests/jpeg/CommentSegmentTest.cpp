/*
 * Checks writeCommentSegment and commentPayload on small JPEGs built by test helpers. The writer
 * must put the text, as UTF-8 with a trailing zero byte, into a COM segment that replaces the
 * first comment or is added after the application segments. It must remove that comment for empty
 * text, set the given modification time or keep the file's own, and refuse text too long for one
 * segment without touching the file. Results are compared byte for byte with expected files and
 * read back through readPictureDataBlocks and QImage.
 */
#include "SegmentTestFiles.h"

#include "jpeg/CommentSegment.h"
#include "jpeg/SegmentReader.h"

#include "support/QtPrinters.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

// Only the third flag is set, which is enough to get the comment for commentText.
QString commentOf(const QString& path) { return readPictureDataBlocks(path, false, false, true).commentText(); }

// Walks the segments from just after SOI up to SOS, and the data must hold an SOS to end the walk.
// The length field counts its own two bytes, so the payload starts at offset + 4 with length − 2
// bytes, and the next marker is at offset + length + 2. A COM holding "new" and its zero has
// length 6, so the next segment is 8 bytes on.
QList<QByteArray> commentPayloads(const QByteArray& jpeg)
{
    QList<QByteArray> payloads;
    qsizetype offset = 2;
    while (quint8(jpeg[offset + 1]) != 0xDA) {
        const int length = segmentLengthAt(jpeg, offset);
        if (quint8(jpeg[offset + 1]) == 0xFE)
            payloads.append(jpeg.mid(offset + 4, length - 2));
        offset += length + 2;
    }
    return payloads;
}

} // namespace

TEST(WriteCommentSegment, PutsTheCommentAfterTheApplicationSegments)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", jpegWithSegments({littleExif(), xmpSegment()}));

    ASSERT_TRUE(writeCommentSegment(path, QStringLiteral("Beach, 2004")).ok());

    const QByteArray written = fileBytes(path);
    // The new comment comes after both application segments and carries a zero byte that the given
    // text lacks.
    EXPECT_EQ(written, jpegWithSegments({littleExif(), xmpSegment(), segment(0xFE, QByteArray("Beach, 2004\0", 12))}));
    EXPECT_EQ(commentOf(path), "Beach, 2004");
    EXPECT_EQ(QImage(path).size(), QSize(16, 8));
    // Hidden files are listed too, so any temporary or backup file left beside the picture fails
    // this check.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.jpg"});
}

TEST(WriteCommentSegment, ReplacesOnlyTheFirstComment)
{
    TempFolder folder;
    const QString path = folder.write(
        "picture.jpg", jpegWithSegments({littleExif(), segment(0xFE, "old"), segment(0xFE, "later")}));
    ASSERT_TRUE(writeCommentSegment(path, QStringLiteral("new")).ok());
    // The second comment keeps its bytes as written, with no zero byte added.
    EXPECT_EQ(commentPayloads(fileBytes(path)), (QList<QByteArray>{QByteArray("new\0", 4), "later"}));
}

TEST(WriteCommentSegment, ReplacesACommentBeforeTheApplicationSegments)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", jpegWithSegments({segment(0xFE, "old"), littleExif()}));
    ASSERT_TRUE(writeCommentSegment(path, QStringLiteral("new")).ok());
    // A comment standing before the APP1 is replaced where it stands, not moved behind it.
    EXPECT_EQ(fileBytes(path), jpegWithSegments({segment(0xFE, QByteArray("new\0", 4)), littleExif()}));
}

struct CommentEncoding {
    const char* name;
    QString text;
    // The exact COM payload expected, with its closing zero byte.
    QByteArray payload;
};

void PrintTo(const CommentEncoding& param, std::ostream* out) { *out << param.name; }

class WrittenCommentEncoding : public testing::TestWithParam<CommentEncoding> {};

TEST_P(WrittenCommentEncoding, IsUtf8AndReadsBack)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", jpegWithSegments({littleExif()}));
    ASSERT_TRUE(writeCommentSegment(path, GetParam().text).ok());
    EXPECT_EQ(commentPayloads(fileBytes(path)), QList<QByteArray>{GetParam().payload});
    EXPECT_EQ(commentOf(path), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenCommentEncoding,
    testing::Values(
        // ASCII stays one byte per character, as it always was.
        CommentEncoding{"Ascii", QStringLiteral("Beach, 2004"), QByteArray("Beach, 2004\0", 12)},
        CommentEncoding{"Umlauts", QString::fromUtf8("\xC3\xA4\xC3\xB6\xC3\xBC"),
                        QByteArray("\xC3\xA4\xC3\xB6\xC3\xBC\0", 7)},
        CommentEncoding{"Latin1", QString::fromLatin1("Caf\xE9"), QByteArray("Caf\xC3\xA9\0", 6)},
        CommentEncoding{"BeyondLatin1", QString::fromUtf8("Z\xC3\xBCrich \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC"),
                        QByteArray("Z\xC3\xBCrich \xE2\x80\x93 \xE6\x97\xA5\xE6\x9C\xAC\0", 19)},
        CommentEncoding{"OutsideTheBasicPlane", QString::fromUtf8("Sun \xF0\x9F\x8C\x85"),
                        QByteArray("Sun \xF0\x9F\x8C\x85\0", 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteCommentSegment, RemovesTheFirstCommentForAnEmptyText)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", jpegWithSegments({littleExif(), segment(0xFE, "old")}));
    // Empty text removes the segment rather than writing a lone zero byte.
    ASSERT_TRUE(writeCommentSegment(path, {}).ok());
    EXPECT_EQ(fileBytes(path), jpegWithSegments({littleExif()}));
}

TEST(WriteCommentSegment, SetsTheGivenTimeOrKeepsTheFilesOwn)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", plainJpeg());
    const QDateTime pictureDate(QDate(2003, 2, 1), QTime(12, 0));
    ASSERT_TRUE(writeCommentSegment(path, "dated", pictureDate).ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), pictureDate);
    // Without a time the modification time set by the earlier call stays; the write does not move
    // it to now.
    ASSERT_TRUE(writeCommentSegment(path, "kept").ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), pictureDate);
}

struct CommentLength {
    const char* name;
    QString text;
    bool fits;
};

void PrintTo(const CommentLength& param, std::ostream* out) { *out << param.name; }

class CommentPayload : public testing::TestWithParam<CommentLength> {};

TEST_P(CommentPayload, FitsIntoOneSegment)
{
    const std::optional<QByteArray> payload = commentPayload(GetParam().text);
    ASSERT_EQ(payload.has_value(), GetParam().fits);
    if (payload) {
        // The two length bytes must fit with the payload into the 16-bit length field. LongestUtf8
        // gives 21844 × 3 + 1 = 65533 bytes, and adding 2 reaches exactly 0xFFFF. The ASCII rows
        // put the cut between 65520 and 65521 characters, below that byte bound.
        EXPECT_LE(payload->size() + 2, 0xFFFF);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, CommentPayload,
    testing::Values(CommentLength{"LongestAscii", QString(65520, QLatin1Char('a')), true},
                    CommentLength{"TooLongAscii", QString(65521, QLatin1Char('a')), false},
                    // Three bytes each in UTF-8.
                    CommentLength{"LongestUtf8", QString(21844, QChar(0x263A)), true},
                    CommentLength{"TooLongUtf8", QString(21845, QChar(0x263A)), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteCommentSegment, RefusesATooLongCommentWithoutTouchingTheFile)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", plainJpeg());
    const FileState before = FileState::of(path);
    // 30000 three-byte characters need about 90000 bytes. Equal FileState values before and after
    // show that nothing was written.
    EXPECT_FALSE(writeCommentSegment(path, QString(30000, QChar(0x263A))).ok());
    EXPECT_EQ(FileState::of(path), before);
}
