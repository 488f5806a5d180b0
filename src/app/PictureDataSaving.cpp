/*
 * Lets the user save data held in a picture: its embedded thumbnail, its audio or its colour
 * profile. The registry gives a format object for the picture, and that object extracts the data.
 * saveAs asks for a target through the supplied chooser and writes it with QSaveFile. A failed
 * write is reported as a warning, and a cancelled choice does nothing.
 */
#include "PictureDataSaving.h"

#include "catalogue/FormatRegistry.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "imaging/ThumbnailSaving.h"
#include "jpeg/IccProfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace glimmora {
namespace {

constexpr int colourProfileFilter = 32896;
constexpr int fileNotCreated = 32833;
constexpr int noColourProfile = 33478;

// Replaces the last suffix: "/pics/IMG_1.JPG" with ".wav" gives "/pics/IMG_1.wav".
QString withSuffix(const QString& picture, const QString& suffix)
{
    const QFileInfo file(picture);
    return file.path() + u'/' + file.completeBaseName() + suffix;
}

} // namespace

PictureDataSaving::PictureDataSaving(const FormatRegistry& formats, PromptService& prompts, SaveFileChooser chooseFile)
    : formats_(formats), prompts_(prompts), chooseFile_(std::move(chooseFile))
{
}

// Both checks extract the full data, so their cost equals that of saving.
bool PictureDataSaving::hasThumbnail(const QString& picture) const { return thumbnail(picture).has_value(); }

bool PictureDataSaving::hasAudio(const QString& picture) const { return audio(picture).has_value(); }

std::optional<QByteArray> PictureDataSaving::thumbnail(const QString& picture) const
{
    // When the registry has no format for the picture, the result is nullopt rather than an error.
    const std::unique_ptr<PictureFormat> format = formats_.createFor(picture);
    return format ? savableThumbnail(*format, picture) : std::nullopt;
}

std::optional<QByteArray> PictureDataSaving::audio(const QString& picture) const
{
    const std::unique_ptr<PictureFormat> format = formats_.createFor(picture);
    return format ? format->embeddedAudio(picture) : std::nullopt;
}

void PictureDataSaving::saveThumbnail(const QString& picture)
{
    const std::optional<QByteArray> jpeg = thumbnail(picture);
    // A format for a name ending in ".jpg" supplies the save filter. Without a JPEG format, or
    // without a thumbnail, nothing is offered and the user is not told.
    const std::unique_ptr<PictureFormat> jpegFormat = formats_.createFor(QStringLiteral("thumbnail.jpg"));
    if (!jpeg || !jpegFormat)
        return;
    saveAs(thumbnailFileBytes(*jpeg),
           {proposedThumbnailPath(picture), thumbnailSaveFilter(*jpegFormat), QStringLiteral("jpg")});
}

void PictureDataSaving::saveAudio(const QString& picture)
{
    const std::optional<QByteArray> sound = audio(picture);
    if (!sound)
        return;
    // The filter is built here, not taken from the string table.
    saveAs(*sound, {withSuffix(picture, QStringLiteral(".wav")), QStringLiteral("Wave audio (*.wav)|*.wav||"),
                    QStringLiteral("wav")});
}

void PictureDataSaving::saveColourProfile(const QString& picture)
{
    const std::optional<QByteArray> profile = readIccProfile(picture);
    if (!profile) {
        prompts_.inform(formatMessage(text(noColourProfile), {picture}));
        return;
    }
    // The suffix is appended to the whole name, so "a.jpg" gives "a.jpg.icm".
    saveAs(*profile, {picture + QStringLiteral(".icm"), text(colourProfileFilter), QStringLiteral("icm")});
}

void PictureDataSaving::saveAs(const QByteArray& bytes, const SaveFileRequest& request)
{
    // An empty name means the user cancelled.
    const QString target = chooseFile_(request);
    if (target.isEmpty())
        return;
    QSaveFile file(target);
    // A short write fails like an open or commit failure. QSaveFile then leaves any existing
    // target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        prompts_.warn(formatMessage(text(fileNotCreated), {target}));
}

} // namespace glimmora
