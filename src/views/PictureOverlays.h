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

// The picture information in the frame's upper left corner: the text, tabs expanded, on a
// lightened rectangle 4 pixels wider than the text.
void drawInformationBox(QImage& frame, const QString& text, const QFont& font, QColor textColour);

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
