/*
 * Adapts a plug-in's format object to the program's PictureFormat interface. Strings go out as
 * UTF-16 pointers held by a temporary Utf16 and come back through fromPlugin. Results whose size
 * the plug-in decides come back through callback objects: PixelCollector allocates the RGB buffer
 * the plug-in fills, ByteCollector copies a byte block, and each turns the plug-in's success flag
 * plus what it collected into an optional. The same geometry_ and options_ members go to the
 * header, decode, thumbnail and panorama calls, so whatever one call leaves in them is what the
 * next call receives.
 */
#include "PluginFormat.h"


#include <limits>

namespace glimmora {
namespace {

// Texts cross the interface as zero-terminated UTF-16.
class Utf16 {
public:
    // The copy keeps the pointer valid while the object lives; a Utf16 built in a call's argument
    // list lasts until that call returns.
    explicit Utf16(const QString& text) : text_(text) {}
    operator const char16_t*() const { return reinterpret_cast<const char16_t*>(text_.utf16()); }

private:
    QString text_;
};

// A null pointer from the plug-in becomes an empty QString instead of being read.
QString fromPlugin(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

// Collects the pixels a plug-in decodes.
class PixelCollector final : public plugin::PixelTarget {
public:
    std::uint8_t* allocate(int width, int height) override
    {
        // Rejects sizes whose three bytes a pixel pass the int range: 30000 by 30000 needs 2.7
        // billion bytes, above 2147483647, so the plug-in gets nullptr and no buffer.
        constexpr qint64 largest = std::numeric_limits<int>::max();
        if (width <= 0 || height <= 0 || qint64(width) * height * 3 > largest)
            return nullptr;
        pixels_.width = width;
        pixels_.height = height;
        // Left uninitialized because the plug-in writes the pixels; a second allocate replaces the
        // first buffer.
        pixels_.bytes = QByteArray(qsizetype(width) * height * 3, Qt::Uninitialized);
        return reinterpret_cast<std::uint8_t*>(pixels_.bytes.data());
    }

    std::optional<RgbPixels> result(bool decoded) const
    {
        // Both the plug-in's flag and an allocated buffer are needed; a plug-in that reports
        // success without asking for a buffer yields nothing.
        return decoded && !pixels_.bytes.isEmpty() ? std::optional(pixels_) : std::nullopt;
    }

private:
    RgbPixels pixels_;
};

class ByteCollector final : public plugin::ByteTarget {
public:
    void assign(const std::uint8_t* bytes, std::size_t length) override
    {
        // Copies the plug-in's bytes, so the plug-in may free its block after the call; a later
        // assign replaces earlier bytes.
        bytes_ = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(length));
    }
    // When found is false, bytes the plug-in assigned anyway are discarded.
    std::optional<QByteArray> result(bool found) const { return found ? std::optional(bytes_) : std::nullopt; }

private:
    QByteArray bytes_;
};

} // namespace

QString PluginFormat::extensions() const { return fromPlugin(format_->extensions()); }

QString PluginFormat::name() const { return fromPlugin(format_->name()); }

QString PluginFormat::description() const { return fromPlugin(format_->description()); }

quint32 PluginFormat::capabilities() const { return format_->capabilities(); }

void PluginFormat::setProperties(const QString& properties) { format_->setProperties(Utf16(properties)); }

QString PluginFormat::properties() const { return fromPlugin(format_->properties()); }

bool PluginFormat::propertyDialog(QWidget* parent) { return format_->propertyDialog(parent); }

bool PluginFormat::isPanorama() const { return format_->isPanorama(geometry_, options_); }

QString PluginFormat::informationText(const QString& path, qint64 fileSize, const QString& modified)
{
    return fromPlugin(format_->informationText(Utf16(path), fileSize, Utf16(modified)));
}

QString PluginFormat::readInformation(const QString& path) { return fromPlugin(format_->readInformation(Utf16(path))); }

QString PluginFormat::textQuery(const QString& first, const QString& second)
{
    return fromPlugin(format_->textQuery(Utf16(first), Utf16(second)));
}

std::optional<PictureSummary> PluginFormat::readSummary(const QString& path)
{
    PictureSummary summary;
    // The summary is returned only when the plug-in reports success; otherwise whatever it wrote
    // is dropped.
    return format_->readSummary(Utf16(path), summary) ? std::optional(summary) : std::nullopt;
}

bool PluginFormat::readHeader(const QString& path) { return format_->readHeader(Utf16(path), geometry_); }

std::optional<QByteArray> PluginFormat::embeddedAudio(const QString& path)
{
    ByteCollector audio;
    // The plug-in call runs as the argument, so the collector is filled before result reads it.
    return audio.result(format_->embeddedAudio(Utf16(path), audio));
}

std::optional<QByteArray> PluginFormat::colourProfile(const QString& path)
{
    ByteCollector profile;
    return profile.result(format_->colourProfile(Utf16(path), profile));
}

bool PluginFormat::writeComment(const QString& path, const QString& comment)
{
    return format_->writeComment(Utf16(path), Utf16(comment));
}

std::optional<RgbPixels> PluginFormat::decodeFile(const QString& path, QSize box, DecodeScale scale, bool enlarge)
{
    PixelCollector pixels;
    const bool decoded = format_->decodeFile(Utf16(path), box.width(), box.height(), scale.numerator,
                                             scale.denominator, enlarge, options_, pixels, geometry_);
    return pixels.result(decoded);
}

std::optional<EmbeddedThumbnail> PluginFormat::embeddedThumbnail(const QString& path, bool checkAudio)
{
    PixelCollector pixels;
    const bool found = format_->embeddedThumbnail(Utf16(path), checkAudio, pixels, geometry_);
    std::optional<RgbPixels> thumbnail = pixels.result(found);
    if (!thumbnail)
        return std::nullopt;
    // Only values 1 to 8 are passed on; anything else, 0 included, becomes -1.
    const int orientation = geometry_.orientation >= 1 && geometry_.orientation <= 8 ? geometry_.orientation : -1;
    return EmbeddedThumbnail{{}, std::move(thumbnail), orientation, false};
}

std::optional<RgbPixels> PluginFormat::decodeMemory(const QByteArray& bytes, QSize box, DecodeScale scale,
                                                    bool enlarge)
{
    PixelCollector pixels;
    // The plug-in gets a pointer into the caller's array, valid only for the length of the call.
    const bool decoded = format_->decodeMemory(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               std::size_t(bytes.size()), box.width(), box.height(), scale.numerator,
                                               scale.denominator, enlarge, options_, pixels, geometry_);
    return pixels.result(decoded);
}

bool PluginFormat::writeFile(const QString& path, const RgbPixels& pixels, int luminanceQuality,
                             int chrominanceQuality, bool flag)
{
    // Refuses a buffer shorter than three bytes per pixel for width by height; a longer one is
    // accepted.
    if (pixels.bytes.size() < qsizetype(pixels.width) * pixels.height * 3)
        return false;
    const plugin::PixelSource source{reinterpret_cast<const std::uint8_t*>(pixels.bytes.constData()), pixels.width,
                                     pixels.height};
    return format_->writeFile(Utf16(path), source, luminanceQuality, chrominanceQuality, flag);
}

bool PluginFormat::rotateRight(const QString& path, int options) { return format_->rotateRight(Utf16(path), options); }

bool PluginFormat::rotateLeft(const QString& path, int options) { return format_->rotateLeft(Utf16(path), options); }

bool PluginFormat::mirrorLeftRight(const QString& path, int options)
{
    return format_->mirrorLeftRight(Utf16(path), options);
}

bool PluginFormat::mirrorTopBottom(const QString& path, int options)
{
    return format_->mirrorTopBottom(Utf16(path), options);
}

bool PluginFormat::mirrorMainDiagonal(const QString& path, int options)
{
    return format_->mirrorMainDiagonal(Utf16(path), options);
}

bool PluginFormat::mirrorSubDiagonal(const QString& path, int options)
{
    return format_->mirrorSubDiagonal(Utf16(path), options);
}

bool PluginFormat::makeGreyscale(const QString& path, int options)
{
    return format_->makeGreyscale(Utf16(path), options);
}

bool PluginFormat::removePictureData(const QString& path, int options)
{
    return format_->removePictureData(Utf16(path), options);
}

int PluginFormat::writeOrientation(const QString& path, int value)
{
    return format_->writeOrientation(Utf16(path), value);
}

int PluginFormat::readOrientation(const QString& path) { return format_->readOrientation(Utf16(path)); }

bool PluginFormat::losslessCopy(const QString& source, const QString& target, QRect area, int options)
{
    // The rectangle is passed as x, y, width and height.
    return format_->losslessCopy(Utf16(source), Utf16(target), {area.x(), area.y(), area.width(), area.height()},
                                 options);
}

bool PluginFormat::losslessTransform(const QString& path, int kind, int options)
{
    // Kind and options travel to the plug-in together as one value.
    return format_->losslessTransform(Utf16(path), {kind, options});
}

} // namespace glimmora
