#include "FreedesktopThumbnails.h"

#include "core/ProgramInfo.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <QBuffer>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace glimmora {
namespace {

const QString uriKey = QStringLiteral("Thumb::URI");
const QString modificationTimeKey = QStringLiteral("Thumb::MTime");
const QString fileSizeKey = QStringLiteral("Thumb::Size");
const QString softwareKey = QStringLiteral("Software");

using TextKeys = QList<std::pair<QString, QString>>;

// Absolute, with "." and ".." resolved but symbolic links kept: the form the cache names files by.
QString cleanAbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool liesInside(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

qint64 modificationSeconds(const QFileInfo& file)
{
    return file.lastModified().toSecsSinceEpoch();
}

bool matchesModificationTime(const QString& storedText, const QFileInfo& file)
{
    bool isNumber = false;
    const qint64 stored = storedText.toLongLong(&isNumber);
    return isNumber && stored == modificationSeconds(file);
}

// Thumbnails may show what the user's pictures show, so the cache folders are the user's alone.
// Folders made by other programs are left as they are.
Outcome makePrivateFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return Outcome::success();
    const QDir maker;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!maker.mkpath(QFileInfo(folder).absolutePath()) || !maker.mkdir(folder, ownerOnly))
        return Outcome::failure(QStringLiteral("Cannot create the folder \"%1\".").arg(folder));
    return Outcome::success();
}

QImage shrunkToFit(const QImage& picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    // A very long, thin picture keeps at least one pixel across.
    const QSize fitted = picture.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Other programs read the cache at any moment, so the file appears whole or not at all.
Outcome writePrivatePng(const QString& target, QImage picture, const TextKeys& texts)
{
    // Keys go on the image itself: the writer's own text list splits keys at their first ":".
    for (const auto& [key, value] : texts)
        picture.setText(key, value);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return Outcome::failure(QStringLiteral("Cannot write \"%1\": %2").arg(target, writer.errorString()));
    return writeFileWhole(target, png, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

FreedesktopThumbnails::FreedesktopThumbnails()
    : FreedesktopThumbnails(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                            + QStringLiteral("/thumbnails"))
{
}

FreedesktopThumbnails::FreedesktopThumbnails(QString cacheRoot) : cacheRoot_(std::move(cacheRoot)) {}

std::optional<QImage> FreedesktopThumbnails::find(const QString& path, ThumbnailSize size) const
{
    const QFileInfo picture(path);
    if (!picture.isFile() || holds(path))
        return std::nullopt;
    QImage thumbnail;
    if (!thumbnail.load(thumbnailPath(path, size), "png"))
        return std::nullopt;
    if (thumbnail.text(uriKey) != QString::fromLatin1(fileUri(path))
        || !matchesModificationTime(thumbnail.text(modificationTimeKey), picture))
        return std::nullopt;
    return thumbnail;
}

Outcome FreedesktopThumbnails::store(const QString& path, const QImage& thumbnail, ThumbnailSize size) const
{
    if (holds(path))
        return Outcome::failure(QStringLiteral("\"%1\" lies in the thumbnail cache.").arg(path));
    if (thumbnail.isNull())
        return Outcome::failure(QStringLiteral("There is no thumbnail of \"%1\" to store.").arg(path));
    const QFileInfo picture(path);
    if (!picture.isFile())
        return Outcome::failure(QStringLiteral("\"%1\" cannot be read.").arg(path));

    for (const QString& folder : {cacheRoot_, sizeFolder(size)}) {
        if (Outcome made = makePrivateFolder(folder); !made)
            return made;
    }
    const TextKeys texts = {
        {uriKey, QString::fromLatin1(fileUri(path))},
        {modificationTimeKey, QString::number(modificationSeconds(picture))},
        {fileSizeKey, QString::number(picture.size())},
        {softwareKey, applicationTitle()},
    };
    return writePrivatePng(thumbnailPath(path, size), shrunkToFit(thumbnail, box(size)), texts);
}

QString FreedesktopThumbnails::thumbnailPath(const QString& path, ThumbnailSize size) const
{
    const QByteArray digest = QCryptographicHash::hash(fileUri(path), QCryptographicHash::Md5).toHex();
    return sizeFolder(size) + QLatin1Char('/') + QString::fromLatin1(digest) + QStringLiteral(".png");
}

QByteArray FreedesktopThumbnails::fileUri(const QString& path)
{
    return QUrl::fromLocalFile(cleanAbsolutePath(path)).toEncoded();
}

QSize FreedesktopThumbnails::box(ThumbnailSize size)
{
    return size == ThumbnailSize::Normal ? QSize(128, 128) : QSize(256, 256);
}

QString FreedesktopThumbnails::sizeFolder(ThumbnailSize size) const
{
    return cacheRoot_ + (size == ThumbnailSize::Normal ? QStringLiteral("/normal") : QStringLiteral("/large"));
}

// Thumbnails of thumbnails would only fill the cache with itself. Both the written and the
// resolved forms are compared, so that a symbolic link into the cache is caught too.
bool FreedesktopThumbnails::holds(const QString& path) const
{
    return liesInside(cleanAbsolutePath(path), cleanAbsolutePath(cacheRoot_))
        || liesInside(QFileInfo(path).canonicalFilePath(), QFileInfo(cacheRoot_).canonicalFilePath());
}

bool freedesktopThumbnailsEnabled(SettingsStore& settings)
{
    return settings.getBool(QStringLiteral("UseSharedThumbnailCache"), true);
}

} // namespace glimmora
