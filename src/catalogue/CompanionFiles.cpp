#include "CompanionFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace glimmora {
namespace {

// The extension is the file name's text from its last "."; a name without one gets the new
// extension added.
QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot >= nameStart ? path.left(dot) : path) + extension;
}

} // namespace

QString originalBackupPath(const QString& picture) { return picture + QStringLiteral(".original"); }

QString audioCompanionPath(const QString& picture)
{
    const QString audio = withExtension(picture, QStringLiteral(".wav"));
    if (QFileInfo::exists(audio))
        return audio;
    const qsizetype nameStart = audio.lastIndexOf(u'/') + 1;
    if (QStringView(audio).sliced(nameStart).startsWith(u"IMG_", Qt::CaseInsensitive))
        return {};
    const QString soundOnly = QString(audio).replace(nameStart, 4, QStringLiteral("SND_"));
    return QFileInfo::exists(soundOnly) ? soundOnly : QString();
}

QString previewCompanionPath(const QString& picture)
{
    return withExtension(picture, QStringLiteral(".thm"));
}

bool isWriteProtected(const QString& path)
{
    const QFileInfo info(path);
    return !info.isFile() || !info.isWritable();
}

Outcome keepOriginal(const QString& picture)
{
    const QString backup = originalBackupPath(picture);
    if (QFileInfo::exists(backup))
        return Outcome::success();
    if (isWriteProtected(picture))
        return Outcome::failure(QStringLiteral("\"%1\" is write protected.").arg(picture));
    QFile source(picture);
    if (!source.copy(backup))
        return Outcome::failure(source.errorString());
    return Outcome::success();
}

Outcome restoreOriginal(const QString& picture)
{
    const QString backup = originalBackupPath(picture);
    if (!QFileInfo::exists(backup))
        return Outcome::failure(QStringLiteral("There is no original of \"%1\".").arg(picture));
    // rename replaces the picture in one step. When it is refused there is no second try of
    // copying the backup over the picture: pictures are never rewritten in place.
    if (std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(picture).constData()) != 0)
        return Outcome::failure(qt_error_string(errno));
    return Outcome::success();
}

} // namespace glimmora
