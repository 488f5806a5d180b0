#include "CompanionFiles.h"

#include <QFile>
#include <QFileInfo>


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

} // namespace glimmora
