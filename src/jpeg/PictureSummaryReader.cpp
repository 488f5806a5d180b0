/*
 * Builds the quick PictureSummary of a JPEG file. readPictureSummary has the header reader save
 * every APP and COM segment, fills the size and block size from the frame facts, and passes the
 * saved segments to summarisePictureData. That function walks IFD0 and its EXIF directory through
 * takeEntry and copies the comment and the presence flags. exposureCode, listAperture and
 * dateTaken turn the stored fields back into what the lists show.
 */
#include "PictureSummaryReader.h"

#include "ExifEntry.h"
#include "ExifText.h"
#include "JpegHeader.h"
#include "JpegMarkers.h"
#include "PictureDate.h"
#include "PictureEntries.h"
#include "Rational.h"
#include "SegmentReader.h"
#include "TiffReader.h"


#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmora {
namespace {

// √2 as a single-precision number holds it: the apertures the program has always shown were
// computed with this value.
constexpr double squareRootOfTwo = 1.4142135381698608;
constexpr double largestFNumber = 50;

void copyText(const QString& text, char16_t (&target)[plugin::summaryTextLength])
{
    // Text longer than summaryTextLength − 1 UTF-16 units is cut there; the target always ends in
    // a zero.
    const qsizetype length = std::min<qsizetype>(text.size(), plugin::summaryTextLength - 1);
    std::copy_n(text.utf16(), length, target);
    target[length] = 0;
}

std::optional<double> rationalValue(const TiffReader& reader, const ExifEntry& entry)
{
    const std::optional<Rational> rational = readRational(reader, entry);
    return rational ? rational->value() : std::nullopt;
}

std::optional<float> asFloat(std::optional<double> number)
{
    // Non-finite values and those beyond float's range are refused, so the conversion below is
    // defined.
    if (!number || !std::isfinite(*number) || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*number);
}

// The shutter speed (APEX value v, the exposure is 2^-v s) as an exposure code.
int shutterCode(double speed)
{
    // Exposures of 1/4 s or shorter become the rounded reciprocal: v = 7 gives 2^7 = 128.
    if (speed >= 2)
        return clampedToInt(std::floor(std::pow(2.0, speed) + 0.5));
    // Longer ones become negative tenths: v = 1 gives 0.5 s, (0.5 + 0.06) · 10 = 5.6, truncated to
    // 5, so −5.
    return clampedToInt(-std::trunc((std::pow(2.0, -speed) + 0.06) * 10));
}

void takeEntry(const TiffReader& reader, const ExifEntry& entry, qint64 position, plugin::PictureSummary& summary)
{
    switch (entry.tag) {
    case 0x9201:  // ShutterSpeedValue
        if (const std::optional<double> speed = rationalValue(reader, entry))
            summary.shutterCode = shutterCode(*speed);
        break;
    case 0x829A:  // ExposureTime
        if (const std::optional<float> exposure = asFloat(rationalValue(reader, entry)))
            summary.exposure = *exposure;
        break;
    case 0x9202:  // ApertureValue
        if (const std::optional<double> value = rationalValue(reader, entry)) {
            if (const std::optional<float> aperture = asFloat(std::pow(squareRootOfTwo, *value)))
                summary.aperture = *aperture;
        }
        break;
    case 0x829D: {  // FNumber
        const std::optional<double> fNumber = rationalValue(reader, entry);
        if (fNumber && *fNumber > 0 && *fNumber < largestFNumber)
            summary.fNumber = float(*fNumber);
        break;
    }
    case 0x0112:  // Orientation
        // The value field starts 8 bytes into the 12-byte entry; its first SHORT is read there
        // whatever the entry's type and count.
        summary.orientation = reader.shortAt(position + 8);
        break;
    case 0x9003:  // DateTimeOriginal
        if (const std::optional<QDateTime> date = dateTimeOriginal(reader, entry))
            summary.dateTaken = date->toSecsSinceEpoch();
        break;
    case 0x0110:  // Model
        copyText(modelText(reader, entry), summary.model);
        break;
    case 0x9286:  // UserComment
        copyText(userCommentText(reader, entry), summary.userComment);
        break;
    default:
        break;
    }
}

// Every APP and COM segment: the summary reads the picture data from them.
QList<quint8> pictureDataMarkers()
{
    QList<quint8> markers;
    for (int marker = marker::application0; marker <= marker::application15; ++marker)
        markers.append(quint8(marker));
    markers.append(marker::comment);
    return markers;
}

} // namespace

plugin::PictureSummary readPictureSummary(const QString& path)
{
    plugin::PictureSummary summary;
    const std::optional<JpegHeaderRead> header = readJpegHeader(path, pictureDataMarkers());
    if (!header)
        return summary;
    summary.width = header->facts.width;
    summary.height = header->facts.height;
    summary.blockWidth = header->facts.mcuWidth;
    summary.blockHeight = header->facts.mcuHeight;
    summary.valid = summary.width > 0 && summary.height > 0;
    // All kinds are wanted, so the marker list is not cut short at the EXIF block and every flag
    // can be set.
    summarisePictureData(collectFromMarkerList(header->markers, true, true, true), summary);
    return summary;
}

void summarisePictureData(const PictureDataBlocks& blocks, plugin::PictureSummary& summary)
{
    const TiffReader reader(blocks.exif, blocks.exifTiffStart);
    // Without the chain only IFD0 and its EXIF directory are read; a tag met twice keeps the later
    // value.
    visitPictureEntries(reader, false, [&](const ExifEntry& entry, qint64 position) {
        takeEntry(reader, entry, position, summary);
        return Visit::Continue;
    });
    copyText(blocks.commentText(), summary.comment);
    summary.hasAudio = blocks.hasAudio;
    summary.hasIptc = blocks.hasIptc;
    summary.hasXmp = blocks.hasXmp;
    summary.hasColourProfile = blocks.hasIccProfile;
}

int exposureCode(const plugin::PictureSummary& summary)
{
    const double exposure = summary.exposure;
    if (exposure == 0)
        return summary.shutterCode;
    // For 0.008 s the reciprocal is round(125) = 125.
    const int perSecond = clampedToInt(std::round(1 / exposure));
    if (exposure <= 0.25)
        return perSecond;
    // Longer exposures are coded as negative tenths: 0.5 s gives (0.5 + 0.06) · 10 = 5.6,
    // truncated, so −5.
    const int tenths = clampedToInt(-std::trunc((exposure + 0.06) * 10));
    return tenths != 0 ? tenths : perSecond;
}

float listAperture(const plugin::PictureSummary& summary)
{
    return summary.aperture != 0 ? summary.aperture : summary.fNumber;
}

QDateTime dateTaken(const plugin::PictureSummary& summary)
{
    return summary.dateTaken != 0 ? QDateTime::fromSecsSinceEpoch(summary.dateTaken) : QDateTime();
}

} // namespace glimmora
