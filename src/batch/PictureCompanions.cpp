#include "PictureCompanions.h"

#include "catalogue/CompanionFiles.h"
#include "core/FileReplacement.h"

#include <QDir>
#include <QFileInfo>

namespace glimmora {
namespace {

QString fileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// The names expected beside the picture, by the naming rules of the exact-case helpers.
struct ExpectedNames {
    QString backup;
    QString audio;
    QString soundOnly;  // empty when the audio name has no such alternative
    QString preview;
};

ExpectedNames expectedNames(const QString& picture)
{
    ExpectedNames names;
    names.backup = fileName(originalBackupPath(picture));
    names.preview = fileName(previewCompanionPath(picture));
    names.audio = names.preview.chopped(4) + QStringLiteral(".wav");
    if (!names.audio.startsWith(u"IMG_", Qt::CaseInsensitive))
        names.soundOnly = QString(names.audio).replace(0, 4, QStringLiteral("SND_"));
    return names;
}

// The entry spelled exactly as expected, else the first spelled otherwise; never the picture.
QString findIgnoringCase(const QStringList& entries, const QString& expected, const QString& pictureName)
{
    if (expected.isEmpty())
        return {};
    QString found;
    for (const QString& entry : entries) {
        if (entry == pictureName || entry.compare(expected, Qt::CaseInsensitive) != 0)
            continue;
        if (entry == expected)
            return entry;
        if (found.isEmpty())
            found = entry;
    }
    return found;
}

} // namespace

PictureCompanions PictureCompanions::of(const QString& picture)
{
    const QFileInfo pictureInfo(picture);
    const QDir folder = pictureInfo.dir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    const QString pictureName = pictureInfo.fileName();
    const ExpectedNames names = expectedNames(picture);
    const auto pathOf = [&folder](const QString& name) { return name.isEmpty() ? name : folder.filePath(name); };

    PictureCompanions companions;
    companions.backup = pathOf(findIgnoringCase(entries, names.backup, pictureName));
    QString audio = findIgnoringCase(entries, names.audio, pictureName);
    if (audio.isEmpty())
        audio = findIgnoringCase(entries, names.soundOnly, pictureName);
    companions.audio = pathOf(audio);
    companions.preview = pathOf(findIgnoringCase(entries, names.preview, pictureName));
    return companions;
}

QStringList PictureCompanions::existing() const
{
    QStringList found;
    for (const QString& path : {backup, audio, preview}) {
        if (!path.isEmpty())
            found.append(path);
    }
    return found;
}

} // namespace glimmora
