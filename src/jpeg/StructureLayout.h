#pragma once

#include "JpegStructure.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace glimmora {

// How wide a text is and how high a line, in the font the drawing uses.
struct StructureFont {
    std::function<int(const QString&)> textWidth;
    int lineHeight = 0;
};

// Where the drawing of a file's segments puts each thing: a table with one row per segment
// (the offset left of it, the marker and its description in two columns) and to its right a
// column of the pictures found inside the segments, each joined to its segment's row.
struct StructureLayout {
    static constexpr int topMargin = 2;
    static constexpr int leftMargin = 50;
    static constexpr int rowHeight = 50;
    static constexpr int descriptionWidth = 100;
    static constexpr int pictureColumnGap = 20;
    // The picture column moves this much further right once there is any picture.
    static constexpr int pictureColumnShift = 100;
    static constexpr int pictureGap = 20;
    // The offset stands this far left of the table.
    static constexpr int offsetGap = 2;

    struct Row {
        QRect marker;       // the marker's column
        QRect description;  // the description's column
        QRect link;         // the abbreviation, where a click opens the segment's bytes; empty for the scan
        QRect offset;       // the offset's text, right-aligned against the table
        int firstLine = 0;  // top of the first text line; the second follows lineHeight lower
    };
    struct Picture {
        int segment = 0;  // index of the segment and of the picture inside it
        int index = 0;
        QRect rect;       // the picture at its own size
        QRect caption;    // "(width x height)" below it
        QPoint joinFrom;  // the line from the table's right edge at half the row's height...
        QPoint joinTo;    // ...to the picture
    };

    QList<Row> rows;
    QList<Picture> pictures;
    QRect table;
    QSize size;  // what the whole drawing covers

    // The segment whose abbreviation lies under the point; never the scan.
    std::optional<int> linkAt(QPoint point) const;
};

// The text below a segment's description.
QString segmentSizeText(const JpegSegment& segment);
// The caption of a picture found inside a segment.
QString pictureSizeText(const QImage& picture);

StructureLayout layOutStructure(const QList<JpegSegment>& segments, const StructureFont& font);

} // namespace glimmora
