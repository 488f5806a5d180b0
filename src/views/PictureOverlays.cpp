/*
 * Paints the text overlays and the zoom overview onto frame images. The information box is laid
 * out first: each line is cut to the width, and the area is measured with the value column as tab
 * stop. It is then drawn with that same tab stop over a lightened area, so the measured and drawn
 * columns agree. The comment band is one joined line centred over a lightened strip at the bottom.
 * The zoom overview picture is reduced once and framed again on each paint.
 */
#include "PictureOverlays.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace glimmora {

namespace {

// Added to each of red, green and blue: a channel of 200 becomes min(255, 300) = 255, and one of
// 50 becomes 150.
constexpr int lightening = 100;
constexpr int informationBoxMargin = 4;
constexpr int commentBandHeight = 20;
constexpr int commentBaselineAboveBottom = 16;

int lightened(int channel) { return std::min(255, channel + lightening); }

// The values after the labels' tabs line up a little right of the widest label.
int valueColumn(const QString& text, const QFontMetrics& metrics)
{
    // Lines without a tab have no label and do not count. Labels 30 and 25 pixels wide, with two
    // spaces of 8 pixels, give a column of 38.
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab >= 0)
            widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    return widest + metrics.horizontalAdvance(QStringLiteral("  "));
}

} // namespace

void lighten(QImage& frame, QRect area)
{
    // Other formats are converted so that each scan line can be read as 32-bit QRgb values; the
    // frame is replaced by its converted copy.
    if (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32)
        frame = frame.convertToFormat(QImage::Format_RGB32);
    // Only the part of the area inside the frame is touched, so an area reaching past an edge
    // never indexes outside a scan line.
    const QRect inside = area.intersected(frame.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = row[x];
            row[x] = qRgba(lightened(qRed(pixel)), lightened(qGreen(pixel)), lightened(qBlue(pixel)), qAlpha(pixel));
        }
    }
}

InformationBox layOutInformationBox(const QString& text, const QFont& font, QPoint topLeft, int widest)
{
    InformationBox box;
    if (text.isEmpty())
        return box;
    const QFontMetrics metrics(font);
    box.valueColumn = valueColumn(text, metrics);
    // The margin comes off the text's room, so text plus margin stays within widest; the width is
    // never negative.
    const int textWidth = std::max(0, widest - informationBoxMargin);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        // A line without a tab is cut as a whole. A line with a tab keeps its label and tab, and
        // only the value is cut, to the room right of the value column.
        if (tab < 0) {
            line = metrics.elidedText(line, Qt::ElideMiddle, textWidth);
            continue;
        }
        const int valueWidth = std::max(0, textWidth - box.valueColumn);
        line = line.left(tab + 1) + metrics.elidedText(line.mid(tab + 1), Qt::ElideMiddle, valueWidth);
    }
    box.text = lines.join(u'\n');
    const int flags = Qt::TextExpandTabs | Qt::TextHideMnemonic | Qt::AlignLeft | Qt::AlignTop;
    // Measured with the value column as tab stop, the same way drawInformationBox writes it, so
    // the area fits the drawn text.
    const QRect measured = metrics.boundingRect(QRect(0, 0, widest, 0), flags, box.text, box.valueColumn);
    box.area = QRect(topLeft, QSize(measured.width() + informationBoxMargin, measured.height()));
    return box;
}

void drawInformationBox(QImage& frame, const InformationBox& box, const QFont& font, QColor textColour)
{
    if (box.text.isEmpty())
        return;
    lighten(frame, box.area);
    QPainter painter(&frame);
    painter.setFont(font);
    painter.setPen(textColour);
    QTextOption layout(Qt::AlignLeft | Qt::AlignTop);
    // Tabs jump to the value column measured at layout, and no wrap keeps each line exactly as it
    // was cut.
    layout.setTabStopDistance(box.valueColumn);
    layout.setWrapMode(QTextOption::NoWrap);
    painter.drawText(QRectF(box.area.topLeft(), QSizeF(frame.size())), box.text, layout);
}

QString commentBandText(const QStringList& comments)
{
    QStringList shown;
    for (const QString& comment : comments) {
        // Empty texts are dropped before joining: {"a", "", "b"} gives "a | b", and all-empty
        // comments give an empty text, which drawCommentBand skips.
        if (!comment.isEmpty())
            shown.append(comment);
    }
    return shown.join(QStringLiteral(" | "));
}

void drawCommentBand(QImage& frame, const QString& text, const QFont& font, QColor textColour)
{
    if (text.isEmpty())
        return;
    lighten(frame, QRect(0, frame.height() - commentBandHeight, frame.width(), commentBandHeight));
    QPainter painter(&frame);
    painter.setFont(font);
    painter.setPen(textColour);
    const int x = (frame.width() - QFontMetrics(font).horizontalAdvance(text)) / 2;
    // With a 600-pixel frame and a font ascent of 12, the baseline lies at 600 − 16 + 6 = 590.
    const int baseline = frame.height() - commentBaselineAboveBottom + QFontMetrics(font).ascent() / 2;
    painter.drawText(x, baseline, text);
    painter.drawText(x + 1, baseline, text);
}

QImage zoomOverviewPicture(const QImage& zoomed, QSize fullPicture)
{
    const QRect overview = overviewRect(fullPicture);
    // No overview rectangle or no zoomed picture gives a null image, which drawZoomOverview then
    // skips.
    if (overview.isEmpty() || zoomed.isNull())
        return {};
    return zoomed.scaled(overview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawZoomOverview(QPainter& painter, const QImage& overviewPicture, QSize fullPicture, ZoomPosition position, QSize view)
{
    const QRect overview = overviewRect(fullPicture);
    if (overview.isEmpty() || overviewPicture.isNull())
        return;
    // The painter's state is restored afterwards, so the brush and pens set here do not reach the
    // caller's later drawing.
    painter.save();
    painter.drawImage(overview.topLeft(), overviewPicture);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // Shrunk by one pixel so that the one-pixel outline stays inside the rectangle.
    painter.drawRect(overview.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::red);
    painter.drawRect(overviewMarkedPart(fullPicture, position, view).adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace glimmora
