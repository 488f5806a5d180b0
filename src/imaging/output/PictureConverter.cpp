/*
 * Turns a loaded picture into the bytes of a target file and writes them. The constructor
 * configures the OutputPicture, and load must succeed before write. Write picks the segment
 * source, builds a PictureEncoder for the target, lets encodeAll choose between a single encoding
 * and one of two size searches, and writes the result through writeReplacement. The encoder's
 * count of encodings is copied out after every write that gets as far as encoding.
 */
#include "PictureConverter.h"

#include "OutputScaling.h"
#include "PictureEncoder.h"

#include "core/FileReplacement.h"
#include "jpeg/PictureDate.h"
#include "jpeg/TargetSizeSearch.h"


namespace glimmora {
namespace {

// Takes the image's sides and bytes as they are, so the pixels stay in the decoded layout.
RgbPixels rgbPixelsOf(const PixelImage& image) { return RgbPixels{image.width, image.height, image.bytes}; }

// With qualities off, -1 leaves the choice to the format's defaults.
int qualityOrDefault(const ResizeParameters& parameters, int quality) { return parameters.qualityOn ? quality : -1; }

} // namespace

PictureConverter::PictureConverter(const FormatRegistry& formats, ConverterSettings settings)
    : formats_(formats), settings_(std::move(settings)), picture_(settings_.parameters.interpolatorKind())
{
    const ResizeParameters& parameters = settings_.parameters;
    // A fixed size fits the picture into the maximal box; otherwise, when size is on, it is scaled
    // by the record's ratio; when size is off, neither is set.
    if (parameters.sizeOn && parameters.fixedSize)
        picture_.setBox(QSize(parameters.maximalWidth, parameters.maximalHeight));
    else if (parameters.sizeOn)
        picture_.setScale(ScaleRatio{parameters.scaleNumerator, parameters.scaleDenominator});
    // With file size and quality both on, searchPictureSize does the scaling on each trial, so the
    // load must keep the decoded size.
    picture_.setKeepsDecodedSize(parameters.fileSizeOn && parameters.qualityOn);
    picture_.setHonoursOrientation(settings_.turnsUpright);
    picture_.setCacheCapacity(0);
}

bool PictureConverter::load(const QString& path) { return picture_.load(path, formats_); }

Outcome PictureConverter::write(const QString& path, const QString& segmentSource)
{
    // Reset first so that a write failing before any encoding reports 0.
    encodings_ = 0;
    const auto failure = [&path] { return Outcome::failure(QStringLiteral("Cannot write \"%1\".").arg(path)); };
    if (!picture_.isLoaded() || picture_.scalingFailed())
        return failure();
    // No source at all when picture data is stripped; otherwise the given source, or the file
    // already at the target path, whose date is also kept.
    const QString source = settings_.stripsPictureData ? QString() : segmentSource.isEmpty() ? path : segmentSource;
    // Any orientation other than 1 means the pixels were turned, so a JPEG target has its
    // orientation reset.
    const bool turned = picture_.orientation() != 1;
    std::optional<PictureEncoder> encoder =
        PictureEncoder::forTarget(formats_, path, source, turned, settings_.withJfifThumbnail);
    if (!encoder)
        return failure();
    const std::optional<QByteArray> bytes = encodeAll(*encoder);
    encodings_ = encoder->encodings();
    if (!bytes)
        return failure();
    return writeReplacement(path, *bytes, source.isEmpty() ? std::nullopt : pictureDateToKeep(source));
}

std::optional<QByteArray> PictureConverter::encodeAll(PictureEncoder& encoder) const
{
    const ResizeParameters& parameters = settings_.parameters;
    const int luminance = qualityOrDefault(parameters, parameters.luminanceQuality);
    const int chrominance = qualityOrDefault(parameters, parameters.chrominanceQuality);
    // File size off: a single encoding. Quality off: a quality search when the format supports
    // one, else a picture size search at 90 and 90. Quality on with size off: a picture size
    // search at the record's qualities.
    if (!parameters.fileSizeOn)
        return encoder.encode(rgbPixelsOf(picture_.pixels()), luminance, chrominance);
    if (!parameters.qualityOn)
        return encoder.usesQualities() ? searchQualities(encoder) : searchPictureSize(encoder, 90, 90);
    if (!parameters.sizeOn)
        return searchPictureSize(encoder, luminance, chrominance);
    // All three switches on: a record the panels never let through.
    return std::nullopt;
}

std::optional<QByteArray> PictureConverter::searchQualities(PictureEncoder& encoder) const
{
    const RgbPixels pixels = rgbPixelsOf(picture_.pixels());
    const auto encode = [&](int luminance, int chrominance) { return encoder.encode(pixels, luminance, chrominance); };
    const std::optional<QualitySearchResult> found =
        searchQualityForSize(encode, settings_.parameters.fileSizeBytes(), true);
    return found ? std::optional<QByteArray>(found->encoding) : std::nullopt;
}

std::optional<QByteArray> PictureConverter::searchPictureSize(PictureEncoder& encoder, int luminance,
                                                              int chrominance) const
{
    // Each trial scales the loaded pixels to the given percentage with the Rothstein resampler; a
    // trial whose scaling fails yields nothing.
    const auto encodeAtPercent = [&](int percent) -> std::optional<QByteArray> {
        const std::optional<PixelImage> scaled =
            scaleForOutput(InterpolatorKind::Rothstein, picture_.pixels(), ScaleRatio{percent, 100});
        if (!scaled)
            return std::nullopt;
        return encoder.encode(rgbPixelsOf(*scaled), luminance, chrominance);
    };
    const std::optional<HalvingResult> found = halvingSearch(encodeAtPercent, settings_.parameters.fileSizeBytes());
    return found ? std::optional<QByteArray>(found->encoding) : std::nullopt;
}

} // namespace glimmora
