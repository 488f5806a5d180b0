#include "DeadPixels.h"

#include "PixelOperations.h"

#include "core/SettingsStore.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <utility>

namespace glimmora {
namespace {

const QString listKey = QStringLiteral("CCDList");
// An older spelling of the key; its entries are taken over into the list.
const QString legacyListKey = QStringLiteral("CCDlist");
const QString inUseKey = QStringLiteral("UseCCDlist");

// A channel showing a value this close to the listed one (either way, exclusive) is the dead one.
constexpr int valueTolerance = 25;
// A dark frame with more bright pixels than this was not taken with the lens cap on.
constexpr int mostDarkFramePixels = 250;
constexpr int brightChannel = 64;

bool isColourValue(int value) { return value >= -1 && value <= 255; }

// Seven whole numbers, each followed by "," (the last one may do without it).
std::optional<DeadPixel> parseEntry(const QString& entry)
{
    QStringList numbers = entry.split(QLatin1Char(','));
    if (numbers.last().trimmed().isEmpty())
        numbers.removeLast();
    if (numbers.size() != 7)
        return std::nullopt;
    std::array<int, 7> values{};
    for (int index = 0; index < 7; ++index) {
        bool ok = false;
        values[index] = numbers[index].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const DeadPixel pixel{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
    if (!isValidDeadPixel(pixel))
        return std::nullopt;
    return pixel;
}

// Where an entry's pixel lies in a picture of this full size: as listed, transposed when the
// picture is turned, or nowhere when the entry belongs to another camera.
std::optional<QPoint> positionInPicture(const DeadPixel& pixel, QSize fullSize)
{
    if (fullSize == QSize(pixel.pictureWidth, pixel.pictureHeight))
        return QPoint(pixel.x, pixel.y);
    if (fullSize == QSize(pixel.pictureHeight, pixel.pictureWidth))
        return QPoint(pixel.y, pixel.x);
    return std::nullopt;
}

bool showsDeadValue(int value, int listedValue)
{
    return listedValue == -1 || (value > listedValue - valueTolerance && value < listedValue + valueTolerance);
}

// The weighted mean of one channel of the pixels around (x, y): edge neighbours weigh 2,
// diagonal ones 1. Nothing when the pixel has no neighbours.
std::optional<uchar> neighbourMean(const PixelImage& picture, int x, int y, int channel)
{
    int sum = 0;
    int weights = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height)
                continue;
            const int weight = dx == 0 || dy == 0 ? 2 : 1;
            sum += weight * pixelAt(picture, nx, ny)[channel];
            weights += weight;
        }
    }
    if (weights == 0)
        return std::nullopt;
    return uchar(sum / weights);
}

// Repairs the pixel at a full-resolution position in a picture that may be decoded smaller.
void repairPixel(PixelImage& picture, QSize fullSize, QPoint fullPosition, const DeadPixel& listed)
{
    const qint64 x = qint64(fullPosition.x()) * picture.width / fullSize.width();
    const qint64 y = qint64(fullPosition.y()) * picture.height / fullSize.height();
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return;
    const ChannelOffsets channels = channelOffsets(picture.layout);
    const std::array<std::pair<int, int>, 3> channelValues{
        {{channels.red, listed.red}, {channels.green, listed.green}, {channels.blue, listed.blue}}};
    for (const auto& [channel, listedValue] : channelValues) {
        const uchar value = pixelAt(std::as_const(picture), int(x), int(y))[channel];
        if (!showsDeadValue(value, listedValue))
            continue;
        if (const std::optional<uchar> mean = neighbourMean(picture, int(x), int(y), channel))
            pixelAt(picture, int(x), int(y))[channel] = *mean;
    }
}

} // namespace

bool isValidDeadPixel(const DeadPixel& pixel)
{
    return pixel.pictureWidth >= 1 && pixel.pictureHeight >= 1 && pixel.x >= 0
           && pixel.x < pixel.pictureWidth && pixel.y >= 0 && pixel.y < pixel.pictureHeight
           && isColourValue(pixel.red) && isColourValue(pixel.green) && isColourValue(pixel.blue);
}

void addDeadPixels(QList<DeadPixel>& pixels, const QList<DeadPixel>& more)
{
    for (const DeadPixel& pixel : more) {
        if (!pixels.contains(pixel))
            pixels.append(pixel);
    }
}

QList<DeadPixel> parseDeadPixelList(const QString& text)
{
    QStringList entries = text.split(QLatin1Char(';'));
    entries.removeLast();  // what follows the last ";" is no entry
    QList<DeadPixel> pixels;
    for (const QString& entry : entries) {
        if (const std::optional<DeadPixel> pixel = parseEntry(entry))
            addDeadPixels(pixels, {*pixel});
    }
    return pixels;
}

QString deadPixelListText(const QList<DeadPixel>& pixels)
{
    QString text;
    for (const DeadPixel& pixel : pixels) {
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,;")
                    .arg(pixel.pictureWidth)
                    .arg(pixel.pictureHeight)
                    .arg(pixel.x)
                    .arg(pixel.y)
                    .arg(pixel.red)
                    .arg(pixel.green)
                    .arg(pixel.blue);
    }
    return text;
}

QList<DeadPixel> readDeadPixelList(SettingsStore& settings)
{
    QList<DeadPixel> pixels = parseDeadPixelList(settings.getText(listKey));
    addDeadPixels(pixels, parseDeadPixelList(settings.getText(legacyListKey)));
    storeDeadPixelList(settings, pixels);
    return pixels;
}

void storeDeadPixelList(SettingsStore& settings, const QList<DeadPixel>& pixels)
{
    settings.setText(listKey, deadPixelListText(pixels));
    settings.setText(legacyListKey, QString());
}

bool deadPixelListInUse(SettingsStore& settings) { return settings.getBool(inUseKey, false); }

void setDeadPixelListInUse(SettingsStore& settings, bool inUse) { settings.setBool(inUseKey, inUse, false); }

QList<DeadPixel> deadPixelsToRepair(SettingsStore& settings)
{
    if (!deadPixelListInUse(settings))
        return {};
    return readDeadPixelList(settings);
}

void repairDeadPixels(PixelImage& picture, QSize fullSize, const QList<DeadPixel>& deadPixels)
{
    if (fullSize.isEmpty() || picture.width <= 0 || picture.height <= 0)
        return;
    for (const DeadPixel& listed : deadPixels) {
        const std::optional<QPoint> position = positionInPicture(listed, fullSize);
        if (!position)
            continue;
        const int mirroredX = fullSize.width() - 1 - position->x();
        const int mirroredY = fullSize.height() - 1 - position->y();
        for (const QPoint at : {*position, QPoint(mirroredX, position->y()), QPoint(position->x(), mirroredY),
                                QPoint(mirroredX, mirroredY)})
            repairPixel(picture, fullSize, at, listed);
    }
}

std::optional<QList<DeadPixel>> deadPixelsFromDarkFrame(const PixelImage& picture)
{
    const ChannelOffsets channels = channelOffsets(picture.layout);
    QList<DeadPixel> found;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uchar* pixel = pixelAt(picture, x, y);
            if (std::max({pixel[0], pixel[1], pixel[2]}) < brightChannel)
                continue;
            if (found.size() == mostDarkFramePixels)
                return std::nullopt;
            found.append({picture.width, picture.height, x, y, pixel[channels.red],
                          pixel[channels.green], pixel[channels.blue]});
        }
    }
    return found;
}

} // namespace glimmora
