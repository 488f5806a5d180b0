// The drawing of a file's segments: where the rows, links and pictures go.

#include "jpeg/JpegStructure.h"
#include "jpeg/StructureLayout.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace glimmora;

namespace {

// Six pixels a character, ten a line: easy sums.
StructureFont evenFont() { return {[](const QString& text) { return int(text.size()) * 6; }, 10}; }

// An APP1 carrying a small JPEG picture, then a comment, then the picture's own segments.
QList<JpegSegment> structureWithThumbnail(test::TempFolder& folder)
{
    // The 8×6 size comes back in the pictures test as the unscaled picture rectangle and as the
    // "(8x6)" caption.
    QImage thumbnail(8, 6, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkCyan);
    // A six-byte name with its closing zero comes before the encoded thumbnail inside the APP1
    // payload; the reader is expected to find exactly that one picture there.
    const QByteArray app1 = test::segment(0xE1, QByteArray("Maker\0", 6) + test::encodeJpeg(thumbnail));
    // Segment 0 is this APP1 and segment 1 the comment, whose size text is expected as 9 Bytes,
    // four more than the five of "hello".
    const QByteArray jpeg = test::jpegWithSegments({app1, test::segment(0xFE, "hello")});
    return readJpegStructure(folder.write(QStringLiteral("with-thumbnail.jpg"), jpeg));
}

} // namespace

TEST(StructureLayout, RowsStackUnderEachOtherWithTheMarkerAndDescriptionColumns)
{
    test::TempFolder folder;
    const QList<JpegSegment> segments = structureWithThumbnail(folder);
    ASSERT_GE(segments.size(), 5);
    const StructureLayout layout = layOutStructure(segments, evenFont());

    const int markerWidth = 7 * 6;  // "APP15  "
    // Rows start 50 px from the left, leaving that margin to the offset text, and 2 px from the
    // top; each row is 50 px high and the description column 100 px wide.
    EXPECT_EQ(layout.table, QRect(50, 2, markerWidth + 100, int(segments.size()) * 50));
    ASSERT_EQ(layout.rows.size(), segments.size());
    for (int index = 0; index < segments.size(); ++index) {
        const StructureLayout::Row& row = layout.rows[index];
        EXPECT_EQ(row.marker, QRect(50, 2 + 50 * index, markerWidth, 50)) << index;
        EXPECT_EQ(row.description, QRect(50 + markerWidth, 2 + 50 * index, 100, 50)) << index;
        // Offsets are right-aligned and end at 47, leaving a 2 px gap before the table at 50, so
        // only their width varies with the digit count.
        EXPECT_EQ(row.offset.right(), 50 - 2 - 1) << index;
        EXPECT_EQ(row.offset.width(), QString::number(segments[index].offset).size() * 6) << index;
    }
    // "APP1" centred in the marker column, on the first text line.
    const StructureLayout::Row& first = layout.rows[0];
    EXPECT_EQ(first.link.width(), 4 * 6);
    // Centring a 24 px text in a 42 px column may round either way, so one pixel of slack is
    // allowed.
    EXPECT_LE(std::abs(first.link.center().x() - first.marker.center().x()), 1);
    EXPECT_EQ(first.link.top(), first.firstLine);
    EXPECT_EQ(segmentSizeText(segments[1]), QStringLiteral("9 Bytes"));
}

TEST(StructureLayout, OnlyTheAbbreviationOnItsLineIsALinkAndNeverTheScan)
{
    test::TempFolder folder;
    const QList<JpegSegment> segments = structureWithThumbnail(folder);
    const StructureLayout layout = layOutStructure(segments, evenFont());
    const StructureLayout::Row& comment = layout.rows[1];
    const StructureLayout::Row& scan = layout.rows.last();
    ASSERT_EQ(segments.last().marker(), 0xDA);

    struct Case {
        QPoint point;
        std::optional<int> segment;
    };
    // A link covers only the abbreviation's text box: one 10 px line lower is the size line, one
    // pixel left is outside, the scan row's marker is never a link, and points below or above the
    // table hit nothing.
    const Case cases[] = {
        {comment.link.center(), 1},
        {comment.link.topLeft(), 1},
        {comment.link.center() + QPoint(0, 10), std::nullopt},             // the size line
        {QPoint(comment.link.left() - 1, comment.link.top()), std::nullopt},  // beside the text
        {comment.description.center(), std::nullopt},
        {QPoint(scan.marker.center().x(), scan.firstLine + 2), std::nullopt},
        {QPoint(comment.link.center().x(), layout.table.bottom() + 5), std::nullopt},
        {QPoint(comment.link.center().x(), 0), std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(layout.linkAt(each.point), each.segment) << each.point.x() << ", " << each.point.y();
}

TEST(StructureLayout, PicturesStandInAColumnRightOfTheTableJoinedToTheirRows)
{
    test::TempFolder folder;
    const QList<JpegSegment> segments = structureWithThumbnail(folder);
    ASSERT_EQ(segments[0].pictures.size(), 1);
    const StructureLayout layout = layOutStructure(segments, evenFont());

    ASSERT_EQ(layout.pictures.size(), 1);
    const StructureLayout::Picture& picture = layout.pictures[0];
    EXPECT_EQ(picture.segment, 0);
    // QRect::right() is one less than left plus width, so adding 1 gives the first column past the
    // table.
    const int tableRight = layout.table.right() + 1;
    // Expected 120 px right of the table, a 20 px gap plus 100, level with the first row's top at
    // y 2, at the thumbnail's own size.
    EXPECT_EQ(picture.rect, QRect(tableRight + 20 + 100, 2, 8, 6));
    EXPECT_EQ(picture.caption.top(), picture.rect.bottom() + 1);
    EXPECT_EQ(picture.caption.width(), pictureSizeText(segments[0].pictures[0]).size() * 6);
    EXPECT_EQ(pictureSizeText(segments[0].pictures[0]), QStringLiteral("(8x6)"));
    // The join leaves the table's right edge halfway down the first 50 px row: 2 + 25 = 27.
    EXPECT_EQ(picture.joinFrom, QPoint(tableRight, 2 + 25));
    EXPECT_EQ(picture.joinTo.x(), picture.rect.left());
    EXPECT_TRUE(QRect(QPoint(0, 0), layout.size).contains(picture.caption));
    EXPECT_TRUE(QRect(QPoint(0, 0), layout.size).contains(layout.table));
}

TEST(StructureLayout, WithoutPicturesTheDrawingEndsBesideTheTable)
{
    test::TempFolder folder;
    const QList<JpegSegment> segments
        = readJpegStructure(folder.write(QStringLiteral("plain.jpg"), test::plainJpeg()));
    const StructureLayout layout = layOutStructure(segments, evenFont());
    EXPECT_TRUE(layout.pictures.isEmpty());
    // Without pictures only a 2 px margin is added to the right of and below the table.
    EXPECT_EQ(layout.size.width(), layout.table.right() + 1 + 2);
    EXPECT_EQ(layout.size.height(), layout.table.bottom() + 1 + 2);
    // An empty segment list must still lay out, with no rows.
    EXPECT_EQ(layOutStructure({}, evenFont()).rows.size(), 0);
}
