/*
 * Builds the texts shown for a JPEG picture from a plugin picture summary and the file facts: the
 * multi-line information text and the single columns of the detail view. Labels and formats of the
 * information text come from the string table by number. The column texts use fixed formats.
 * Exposure, panorama and sampling share small helpers so both views word them alike.
 */
#include "InformationText.h"

#include "PictureDate.h"
#include "PictureSummaryReader.h"
#include "core/FileReplacement.h"
#include "core/MessageFormat.h"
#include "core/StringTable.h"

#include <QFileInfo>
#include <QStringList>

namespace glimmora {
namespace {

namespace number {
constexpr int pictureName = 32918;      // "Picture name:\t%1"
constexpr int fileFacts = 32919;        // "File size:\t%1 (%2!d! Bytes)\nModified on:\t%3"
constexpr int createdOn = 32922;        // "Created on:\t%1"
constexpr int pictureSize = 32924;      // "Picture size:\t%1!d!x%2!d! pixel"
constexpr int shutterFraction = 32965;  // "Shutter speed:\t1/%d s"
constexpr int aperture = 32966;         // "Aperture:\tF%.1f"
constexpr int shutterSeconds = 32967;   // "Shutter speed:\t%.1f s"
constexpr int audio = 33166;
constexpr int panorama = 33167;
constexpr int writeProtected = 33220;
constexpr int writeProtectedNote = 33221;  // "(Write protected)"
constexpr int colourProfile = 33479;
} // namespace number

// Codes below 0 count tenths of a second, 1 is a whole second, larger codes are fractions.
QString exposureWith(int code, const QString& secondsFormat, const QString& fractionFormat)
{
    // Worked: code -25 gives 2.5 in the seconds format, code 1 gives 1.0, and code 350 goes to the
    // fraction format as 1/350.
    if (code < 0)
        return formatMessage(secondsFormat, {-0.1 * code});
    if (code == 1)
        return formatMessage(secondsFormat, {1.0});
    return formatMessage(fractionFormat, {code});
}

bool isPanorama(const plugin::PictureSummary& summary)
{
    if (summary.width <= 0 || summary.height <= 0)
        return false;
    // Integer division means one side must be at least twice the other. 1920x900 (quotient 2) is a
    // panorama; 1600x900 (quotient 1) is not.
    return summary.width / summary.height > 1 || summary.height / summary.width > 1;
}

// Names the chroma subsampling from the MCU size in pixels; any other size gets no suffix.
QString samplingName(int mcuWidth, int mcuHeight)
{
    if (mcuWidth == 16 && mcuHeight == 8)
        return QStringLiteral(" (4:2:2)");
    if (mcuWidth == 16 && mcuHeight == 16)
        return QStringLiteral(" (4:2:0)");
    if (mcuWidth == 8 && mcuHeight == 8)
        return QStringLiteral(" (4:4:4)");
    if (mcuWidth == 8 && mcuHeight == 16)
        return QStringLiteral(" (4:1:1)");
    return {};
}

} // namespace

// Lines come in a fixed order and are left out when their value is missing: no size unless both
// sides are positive, no shutter speed for code 0, no aperture unless positive, and no date when
// its long text is empty.
QString informationText(const QString& path, const plugin::PictureSummary& summary, const FileFacts& file)
{
    QString name = formatMessage(text(number::pictureName), {QFileInfo(path).fileName()});
    if (isWriteProtected(path))
        name += u' ' + text(number::writeProtectedNote);
    QStringList lines{name};
    if (summary.width > 0 && summary.height > 0)
        lines << formatMessage(text(number::pictureSize), {summary.width, summary.height});
    if (const int code = exposureCode(summary); code != 0)
        lines << exposureWith(code, text(number::shutterSeconds), text(number::shutterFraction));
    if (const float aperture = listAperture(summary); aperture > 0)
        lines << formatMessage(text(number::aperture), {aperture});
    lines << formatMessage(text(number::fileFacts), {file.sizeText, file.size, file.modified});
    if (const QString taken = pictureDateTexts(dateTaken(summary)).longText; !taken.isEmpty())
        lines << formatMessage(text(number::createdOn), {taken});
    return lines.join(u'\n');
}

QString pictureSizeText(const plugin::PictureSummary& summary)
{
    return formatMessage(QStringLiteral("%d x %d"), {summary.width, summary.height});
}

QString exposureText(int exposureCode)
{
    return exposureWith(exposureCode, QStringLiteral("%.1f s"), QStringLiteral("1/%d s"));
}

QString apertureText(float aperture) { return formatMessage(QStringLiteral("F%.1f"), {aperture}); }

QString samplingText(const plugin::PictureSummary& summary)
{
    // The block size is counted in 8-pixel units, so a 16x8 block reads as "2x1 (4:2:2)".
    return formatMessage(QStringLiteral("%dx%d"), {summary.blockWidth / 8, summary.blockHeight / 8})
           + samplingName(summary.blockWidth, summary.blockHeight);
}

// The properties come in a fixed order, joined with commas; the text is empty when none applies.
QString propertiesText(const plugin::PictureSummary& summary, bool writeProtected)
{
    QStringList properties;
    if (summary.hasAudio)
        properties << text(number::audio);
    if (summary.hasIptc)
        properties << QStringLiteral("IPTC");
    if (summary.hasXmp)
        properties << QStringLiteral("XMP");
    if (summary.hasColourProfile)
        properties << text(number::colourProfile);
    if (isPanorama(summary))
        properties << text(number::panorama);
    if (writeProtected)
        properties << text(number::writeProtected);
    return properties.join(QStringLiteral(", "));
}

} // namespace glimmora
