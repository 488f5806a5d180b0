/*
 * Pulls the embedded thumbnail, the embedded sound or the ICC colour profile out of a picture and
 * writes each through saveAs, which asks the chooser for a target and writes the bytes with
 * QSaveFile. The format registry is asked afresh on every call, so nothing is kept between the
 * menu's has-checks and the save that follows. Mailing the sound writes it into a folder from
 * makeMailFolder and hands it to the mail sender, whose failure signal is turned into a warning.
 */
#include "PictureDataSaving.h"

#include "batch/MailPreparation.h"
#include "catalogue/FormatRegistry.h"
#include "core/MessageFormat.h"
#include "core/PromptService.h"
#include "core/StringTable.h"
#include "imaging/thumbnails/ThumbnailSaving.h"
#include "jpeg/IccProfile.h"
#include "platform/MailSender.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace glimmora {
namespace {

constexpr int colourProfileFilter = 32896;
constexpr int fileNotCreated = 32833;
constexpr int noColourProfile = 33478;

// Same folder and base name, new suffix: "/a/b/img.tar.jpg" with ".wav" gives "/a/b/img.tar.wav",
// since completeBaseName drops only the last extension.
QString withSuffix(const QString& picture, const QString& suffix)
{
    const QFileInfo file(picture);
    return file.path() + u'/' + file.completeBaseName() + suffix;
}

// Writes the bytes as the whole of the file; false when any step failed.
bool writeWhole(const QString& target, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed or
    // short write leaves any earlier file as it was.
    QSaveFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

PictureDataSaving::PictureDataSaving(const FormatRegistry& formats, PromptService& prompts, SaveFileChooser chooseFile)
    : PictureDataSaving(formats, prompts, std::move(chooseFile), std::make_unique<MailSender>())
{
}

PictureDataSaving::PictureDataSaving(const FormatRegistry& formats, PromptService& prompts, SaveFileChooser chooseFile,
                                     std::unique_ptr<MailSender> mailSender)
    : formats_(formats), prompts_(prompts), chooseFile_(std::move(chooseFile)), mailSender_(std::move(mailSender))
{
    // The sender is the connection's context, so the connection ends with the sender this object
    // owns; prompts is captured by reference and must outlive this object.
    QObject::connect(mailSender_.get(), &MailSender::failed, mailSender_.get(),
                     [&prompts](const QString& message) { prompts.warn(message); });
}

PictureDataSaving::~PictureDataSaving() = default;

// Each check reads the data in full, so a menu that checks and then saves reads the picture twice.
bool PictureDataSaving::hasThumbnail(const QString& picture) const { return thumbnail(picture).has_value(); }

bool PictureDataSaving::hasAudio(const QString& picture) const { return audio(picture).has_value(); }

std::optional<QByteArray> PictureDataSaving::thumbnail(const QString& picture) const
{
    // A file no format reads has nothing to offer, so it yields nothing rather than an error.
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
    // A format made for an invented .jpg name supplies the save dialog's filter; without one the
    // thumbnail is not saved at all.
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
    saveAs(*sound, {withSuffix(picture, QStringLiteral(".wav")), QStringLiteral("Wave audio (*.wav)|*.wav||"),
                    QStringLiteral("wav")});
}

void PictureDataSaving::mailAudio(const QString& picture)
{
    const std::optional<QByteArray> sound = audio(picture);
    if (!sound)
        return;
    const QString fileName = QFileInfo(withSuffix(picture, QStringLiteral(".wav"))).fileName();
    // An empty folder means the mail folder could not be made; the warning then names a file in
    // the temporary folder that was never written.
    const QString folder = makeMailFolder();
    const QString target = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(fileName);
    if (folder.isEmpty() || !writeWhole(target, *sound)) {
        prompts_.warn(formatMessage(text(fileNotCreated), {target}));
        return;
    }
    // Failures of the mail program arrive later through the connection made in the constructor.
    mailSender_->send({target}, folder);
}

void PictureDataSaving::saveColourProfile(const QString& picture)
{
    const std::optional<QByteArray> profile = readIccProfile(picture);
    // Unlike a failed write, a missing profile is told as information, and no save dialog appears.
    if (!profile) {
        prompts_.inform(formatMessage(text(noColourProfile), {picture}));
        return;
    }
    // The proposed name keeps the picture's full name: "img.jpg" becomes "img.jpg.icm", while the
    // sound of the same picture is proposed as "img.wav".
    saveAs(*profile, {picture + QStringLiteral(".icm"), text(colourProfileFilter), QStringLiteral("icm")});
}

void PictureDataSaving::saveAs(const QByteArray& bytes, const SaveFileRequest& request)
{
    const QString target = chooseFile_(request);
    // The empty text is the chooser's Cancel, so nothing is written and nothing is told.
    if (target.isEmpty())
        return;
    if (!writeWhole(target, bytes))
        prompts_.warn(formatMessage(text(fileNotCreated), {target}));
}

} // namespace glimmora
