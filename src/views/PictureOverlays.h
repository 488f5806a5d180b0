#pragma once

#include "ZoomGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace glimmora {

// Brightens the frame inside the area: each colour byte becomes min(255, byte + 100).
void lighten(QImage& frame, QRect area);

// The picture information as the frame shows it: the text with each value cut in the middle
// with an ellipsis so that no line is wider than the width given, the column where the values
// after the labels' tabs start, and the rectangle the box lightens, 4 pixels wider than the text.
struct InformationBox {
    QString text;
    int valueColumn = 0;
    QRect area;
};
InformationBox layOutInformationBox(const QString& text, const QFont& font, QPoint topLeft, int widest);

// The picture information over the frame: the box's rectangle lightened, its text written on it.
void drawInformationBox(QImage& frame, const InformationBox& box, const QFont& font, QColor textColour);

// The non-empty comment texts joined by " | ", in their order.
QString commentBandText(const QStringList& comments);
// The comment over the bottom of the frame: a lightened band 20 pixels high, the text centred
// 16 pixels above the bottom edge, written twice a pixel apart so that it stands out.
void drawCommentBand(QImage& frame, const QString& text, const QFont& font, QColor textColour);

// The zoomed picture reduced to the overview's size; the same at every zoom level.
QImage zoomOverviewPicture(const QImage& zoomed, QSize fullPicture);
// The overview of the whole picture in the view's upper left corner, framed, with a frame
// around the part of the picture the view shows.
void drawZoomOverview(QPainter& painter, const QImage& overview, QSize fullPicture, ZoomPosition position, QSize view);

} // namespace glimmora
