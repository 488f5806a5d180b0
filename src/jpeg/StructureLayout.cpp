/*
 * Works out where the drawing of a file's segments puts each thing, using a font's measures. It
 * also finds which row's abbreviation lies under a point. layOutStructure places the table rows at
 * fixed rowHeight steps. In the same pass it stacks every segment's pictures in one column right
 * of the table, each with a caption and a join line back to its row. linkAt relies on that fixed
 * row height to find a row by division alone.
 */
#include "StructureLayout.h"

#include "JpegMarkers.h"

#include <algorithm>

namespace glimmora {

std::optional<int> StructureLayout::linkAt(QPoint point) const
{
    // QRect::bottom() is top + height - 1, so bottom() + 1 is the first y below the table.
    if (point.y() < table.top() || point.y() >= table.bottom() + 1)
        return std::nullopt;
    // Rows are stacked at fixed steps, so the row follows by division: with topMargin 2, y = 77
    // gives (77 - 2) / 50 = row 1.
    const int row = (point.y() - table.top()) / rowHeight;
    // The scan's row keeps an empty link rectangle, which contains no point, so a click on it
    // gives nothing.
    if (row >= rows.size() || !rows[row].link.contains(point))
        return std::nullopt;
    return row;
}

QString segmentSizeText(const JpegSegment& segment)
{
    return QStringLiteral("%1 Bytes").arg(segment.size);
}

QString pictureSizeText(const QImage& picture)
{
    return QStringLiteral("(%1x%2)").arg(picture.width()).arg(picture.height());
}

StructureLayout layOutStructure(const QList<JpegSegment>& segments, const StructureFont& font)
{
    using L = StructureLayout;
    StructureLayout layout;
    // The width of this one text sets the marker column of every row, whatever each segment's own
    // marker is.
    const int markerWidth = font.textWidth(QStringLiteral("APP15  "));
    layout.table = QRect(L::leftMargin, L::topMargin, markerWidth + L::descriptionWidth,
                         int(segments.size()) * L::rowHeight);
    // The two text lines of a row sit in its middle.
    const int linesTop = std::max(0, (L::rowHeight - 2 * font.lineHeight) / 2);
    // Grows to the right edge of the widest picture or caption and becomes the drawing's width.
    int rightmost = layout.table.right() + 1;
    bool anyPicture = false;
    for (const JpegSegment& segment : segments)
        anyPicture = anyPicture || !segment.pictures.isEmpty();
    // With a marker column 60 wide the table ends at x 210, so pictures start at 230, or at 330
    // once any segment has one.
    const int pictureLeft = rightmost + L::pictureColumnGap + (anyPicture ? L::pictureColumnShift : 0);
    int pictureTop = L::topMargin;

    for (int index = 0; index < segments.size(); ++index) {
        const JpegSegment& segment = segments[index];
        const int top = L::topMargin + index * L::rowHeight;
        StructureLayout::Row row;
        row.marker = QRect(L::leftMargin, top, markerWidth, L::rowHeight);
        row.description = QRect(row.marker.right() + 1, top, L::descriptionWidth, L::rowHeight);
        row.firstLine = top + linesTop;
        if (segment.marker() != marker::startOfScan) {
            const int width = font.textWidth(markerAbbreviation(segment.marker()));
            row.link = QRect(row.marker.center().x() - width / 2, row.firstLine, width, font.lineHeight);
        }
        const int offsetWidth = font.textWidth(QString::number(segment.offset));
        // The offset's right edge sits offsetGap left of the table, so a longer offset reaches
        // further left.
        row.offset = QRect(L::leftMargin - L::offsetGap - offsetWidth, row.firstLine, offsetWidth, font.lineHeight);
        layout.rows.append(row);

        for (int picture = 0; picture < segment.pictures.size(); ++picture) {
            const QImage& image = segment.pictures[picture];
            StructureLayout::Picture placed;
            placed.segment = index;
            placed.index = picture;
            placed.rect = QRect(QPoint(pictureLeft, pictureTop), image.size());
            const int captionWidth = font.textWidth(pictureSizeText(image));
            placed.caption = QRect(placed.rect.center().x() - captionWidth / 2, placed.rect.bottom() + 1,
                                   captionWidth, font.lineHeight);
            placed.joinFrom = QPoint(layout.table.right() + 1, top + L::rowHeight / 2);
            placed.joinTo = QPoint(pictureLeft, placed.rect.center().y());
            rightmost = std::max({rightmost, placed.rect.right() + 1, placed.caption.right() + 1});
            // Each picture starts below the previous caption, across all segments, not level with
            // its own row.
            pictureTop = placed.caption.bottom() + 1 + L::pictureGap;
            layout.pictures.append(placed);
        }
    }
    const int bottom = std::max(layout.table.bottom() + 1, pictureTop);
    // The top margin is also added on the right and below.
    layout.size = QSize(rightmost + L::topMargin, bottom + L::topMargin);
    return layout;
}

} // namespace glimmora
