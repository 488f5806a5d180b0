/*
 * Prepares mail attachments one picture at a time. A converter loads the picture, a copy is made
 * under a free name in the mail's folder, and the converted picture is written over that copy. The
 * task wrapper runs this over a list and collects the copies.
 */
#include "MailPreparation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace glimmora {
namespace {

// The path for a file of that name in the folder that no file has yet.
QString freePath(const QDir& folder, const QString& fileName)
{
    // A dot at position 0 is not treated as the start of an extension. So ".hidden" becomes
    // ".hidden (2)", while "IMG.JPG" becomes "IMG (2).JPG".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    QString path = folder.filePath(fileName);
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = folder.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(counter).arg(extension));
    return path;
}

} // namespace

QString makeMailFolder()
{
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("glimmora-mail-XXXXXX")));
    if (!folder.isValid())
        return {};
    // Without this, the QTemporaryDir destructor would delete the folder as the function returns.
    folder.setAutoRemove(false);
    return folder.path();
}

MailPreparation::MailPreparation(const FormatRegistry& formats, ConverterSettings settings, QString folder)
    : formats_(formats), settings_(std::move(settings)), folder_(std::move(folder))
{
}

OutputStep MailPreparation::prepare(const QString& picture) const
{
    PictureConverter converter(formats_, settings_);
    // Loading comes before copying, so an unreadable picture leaves no file behind.
    if (!converter.load(picture))
        return notDone(readFailure(picture));
    const QString copy = freePath(QDir(folder_), QFileInfo(picture).fileName());
    if (!QFile::copy(picture, copy))
        return notDone(copyFailure(picture, folder_, QStringLiteral("no copy could be made")));
    if (!converter.write(copy)) {
        // The copy is removed after a failed write, so the folder holds only finished attachments.
        QFile::remove(copy);
        return notDone({picture, QStringLiteral("its copy could not be written")});
    }
    return {OutputStep::State::Written, copy, false, {}};
}

std::unique_ptr<PictureOutputTask> makeMailPreparationTask(MailPreparation preparation, QStringList pictures)
{
    return std::make_unique<PictureOutputTask>(
        TaskKind::SendAsMail, std::move(pictures),
        [preparation = std::move(preparation)](const QString& picture) { return preparation.prepare(picture); },
        [](const OutputStep&) { return false; }, WrittenFiles::Unannounced);
}

} // namespace glimmora
