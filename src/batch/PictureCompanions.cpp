/*
 * Finds a picture's backup, audio and preview files by building their expected names and looking
 * them up in a listing of the picture's folder, ignoring letter case. FolderNames groups a listing
 * by case-folded name, and among matches one picture against such a listing. CompanionFinder
 * caches one listing per folder path, so pictures in the same folder share a single directory
 * read.
 */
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
    // The preview name's last four characters are replaced by ".wav". For example, "MVI_0001.THM"
    // gives "MVI_0001.wav".
    names.audio = names.preview.chopped(4) + QStringLiteral(".wav");
    // A name not starting with IMG_ gets an alternative with SND_ as its first four characters, as
    // MVI_0001.wav gives SND_0001.wav. IMG_ names get none.
    if (!names.audio.startsWith(u"IMG_", Qt::CaseInsensitive))
        names.soundOnly = QString(names.audio).replace(0, 4, QStringLiteral("SND_"));
    return names;
}

// The name spelled exactly as expected, else the first spelled otherwise; never the picture.
QString findIgnoringCase(const FolderNames& names, const QString& expected, const QString& pictureName)
{
    if (expected.isEmpty())
        return {};
    QString found;
    for (const QString& spelling : names.spellingsOf(expected)) {
        // Skipping the picture's own name keeps an expected name that folds to it from returning
        // the picture as its own companion.
        if (spelling == pictureName)
            continue;
        if (spelling == expected)
            return spelling;
        // Among several other spellings, the first in listing order wins.
        if (found.isEmpty())
            found = spelling;
    }
    return found;
}

FolderNames namesIn(const QDir& folder)
{
    // Hidden and system files are listed too. NoSort keeps the directory's own order, which
    // decides which spelling comes first.
    return FolderNames(folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort));
}

} // namespace

PictureCompanions PictureCompanions::of(const QString& picture)
{
    return among(picture, namesIn(QFileInfo(picture).dir()));
}

PictureCompanions PictureCompanions::among(const QString& picture, const FolderNames& folderNames)
{
    const QFileInfo pictureInfo(picture);
    const QDir folder = pictureInfo.dir();
    const QString pictureName = pictureInfo.fileName();
    const ExpectedNames names = expectedNames(picture);
    // A name that was not found stays empty instead of becoming the folder's path.
    const auto pathOf = [&folder](const QString& name) { return name.isEmpty() ? name : folder.filePath(name); };

    PictureCompanions companions;
    companions.backup = pathOf(findIgnoringCase(folderNames, names.backup, pictureName));
    QString audio = findIgnoringCase(folderNames, names.audio, pictureName);
    // The SND_ name is tried only when no file matches the first audio name.
    if (audio.isEmpty())
        audio = findIgnoringCase(folderNames, names.soundOnly, pictureName);
    companions.audio = pathOf(audio);
    companions.preview = pathOf(findIgnoringCase(folderNames, names.preview, pictureName));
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

FolderNames::FolderNames(const QStringList& entries)
{
    for (const QString& entry : entries)
        byFoldedName_[entry.toCaseFolded()].append(entry);
}

QStringList FolderNames::spellingsOf(const QString& name) const { return byFoldedName_.value(name.toCaseFolded()); }

PictureCompanions CompanionFinder::of(const QString& picture)
{
    const QDir folder = QFileInfo(picture).dir();
    // Listings are keyed by folder path and are never read again once cached.
    auto names = folders_.constFind(folder.path());
    if (names == folders_.cend())
        names = folders_.insert(folder.path(), namesIn(folder));
    return PictureCompanions::among(picture, *names);
}

} // namespace glimmora
