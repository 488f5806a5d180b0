#include "ThumbnailTile.h"

#include "imaging/pixels/PixelImageConversion.h"
#include "PlaceholderPictures.h"

#include <QPainter>

namespace glimmora {
namespace {

// Where a picture of this size starts in its tile. The offsets count from the tile's bottom left
// corner, as the rows of the display layout do; a side that fills the tile starts at its edge.
QPoint placeInTile(QSize picture)
{
    const int left = picture.width() < tileSide ? (tileSide - picture.width()) / 2 : 0;
    const int bottom = picture.height() < tileSide ? (tileSide - picture.height()) / 2 : 0;
    return {left, tileSide - bottom - picture.height()};
}

QImage makeBlankTile()
{
    QImage tile(tileSide, tileSide, QImage::Format_RGB888);
    tile.fill(QColor::fromRgb(tileBackground));
    return tile;
}

} // namespace

const QImage& blankTile()
{
    static const QImage tile = makeBlankTile();
    return tile;
}

const QImage& failedTile() { return failedTileSign(); }

const QImage* audioSymbol(AudioMarker marker)
{
    switch (marker) {
    case AudioMarker::Embedded:
        return &embeddedAudioSymbol();
    case AudioMarker::Companion:
        return &companionAudioSymbol();
    case AudioMarker::None:
        break;
    }
    return nullptr;
}

void paintTile(QPainter& painter, QPoint topLeft, const QImage& thumbnail, AudioMarker marker, bool showAudio)
{
    painter.fillRect(QRect(topLeft, QSize(tileSide, tileSide)), QColor::fromRgb(tileBackground));
    if (!thumbnail.isNull())
        painter.drawImage(topLeft + placeInTile(thumbnail.size()), thumbnail);
    const QImage* symbol = showAudio ? audioSymbol(marker) : nullptr;
    if (symbol)
        painter.drawImage(topLeft + QPoint(tileSide - symbol->width(), tileSide - symbol->height()), *symbol);
}

QImage composeTile(const ViewPicture& picture, AudioMarker marker, bool showAudio)
{
    if (!picture.isLoaded())
        return {};
    QImage tile = blankTile();
    QPainter painter(&tile);
    paintTile(painter, QPoint(0, 0), toQImage(picture.pixels()), marker, showAudio);
    return tile;
}

} // namespace glimmora
