/*
 * Draws the placeholder signs and audio markers with QPainter into fixed-size RGB888 images. Each
 * accessor builds its image in a function-local static on its first call and returns a reference
 * to it; C++ runs that initialisation once, even when first callers race.
 */
#include "PlaceholderPictures.h"

#include "ThumbnailTile.h"

#include <QPainter>

namespace glimmora {
namespace {

const QColor signYellow(255, 230, 0);
const QColor signRed(210, 0, 0);

// A ring with a bar from its top left to its bottom right, in the square given.
void drawProhibitionSign(QPainter& painter, const QRectF& square)
{
    // The stroke is an eighth of the square: 50 gives 6.25 and 60 gives 7.5.
    const qreal stroke = square.width() / 8;
    // The pen straddles the path, so an inset of half the stroke keeps the ring's outer edge on
    // the square.
    const QRectF ring = square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(signRed, stroke, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    // The bar runs at 45 degrees through the centre and ends at the ring.
    const qreal reach = ring.width() / 2 * 0.7071;
    const QPointF centre = ring.center();
    painter.drawLine(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    painter.restore();
}

QImage filledImage(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

QImage makeUnreadablePictureSign()
{
    QImage sign = filledImage(99, 66, signYellow);
    QPainter painter(&sign);
    painter.setPen(QPen(signRed, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A 2-pixel pen centred on a rectangle running from 1 to 98 across and from 1 to 65 down
    // covers the outermost two pixels of the 99 × 66 image.
    painter.drawRect(QRectF(1, 1, 97, 64));
    // An x of 24.5 centres the 50-wide sign across the 99-wide image: 24.5 + 25 = 49.5.
    drawProhibitionSign(painter, QRectF(24.5, 8, 50, 50));
    return sign;
}

QImage makeFailedTileSign()
{
    QImage sign = filledImage(80, 80, signYellow);
    QPainter painter(&sign);
    drawProhibitionSign(painter, QRectF(10, 10, 60, 60));
    return sign;
}

// A box with a cone, and two sound waves to its right.
QImage makeLoudspeaker(const QColor& colour)
{
    // RGB888 has no alpha, so the field is painted in the tile's own colour to blend in.
    QImage symbol = filledImage(13, 15, QColor::fromRgb(tileBackground));
    QPainter painter(&symbol);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPolygon boxAndCone({QPoint(0, 5), QPoint(3, 5), QPoint(7, 1), QPoint(7, 14), QPoint(3, 10), QPoint(0, 10)});
    painter.drawPolygon(boxAndCone);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // Qt measures angles in sixteenths of a degree, so each arc spans 120 degrees centred on three
    // o'clock and opens to the right.
    painter.drawArc(QRect(5, 5, 5, 5), -60 * 16, 120 * 16);
    painter.drawArc(QRect(4, 3, 8, 9), -60 * 16, 120 * 16);
    return symbol;
}

} // namespace

const QImage& unreadablePictureSign()
{
    static const QImage sign = makeUnreadablePictureSign();
    return sign;
}

const QImage& failedTileSign()
{
    static const QImage sign = makeFailedTileSign();
    return sign;
}

const QImage& embeddedAudioSymbol()
{
    static const QImage symbol = makeLoudspeaker(QColor(0, 0, 230));
    return symbol;
}

const QImage& companionAudioSymbol()
{
    static const QImage symbol = makeLoudspeaker(QColor(0, 160, 0));
    return symbol;
}

} // namespace glimmora
