#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace glimmora {

// The file names of a folder, looked up without regard to letter case.
class FolderNames {
public:
    explicit FolderNames(const QStringList& entries);

    // The names that equal name when letter case is ignored, in the order they were listed.
    QStringList spellingsOf(const QString& name) const;

private:
    QHash<QString, QStringList> byFoldedName_;
};

// The companion files of a picture that exist beside it: the backup of the original
// (IMG_1.JPG.original), the sound the camera recorded (IMG_1.wav, or SND_0001.wav for
// MVI_0001.AVI) and the camera preview (MVI_0001.THM). Cameras and other systems write the
// names in either case, so they are found without regard to letter case; a name in exactly the
// expected case wins over other spellings.
struct PictureCompanions {
    QString backup;
    QString audio;
    QString preview;

    static PictureCompanions of(const QString& picture);
    // The same among the names of the picture's folder, listed before.
    static PictureCompanions among(const QString& picture, const FolderNames& names);

    // The companions found, in the order they are carried along: backup, audio, preview.
    QStringList existing() const;
};

// Finds the companions of many pictures, listing each folder once: a run over the pictures of a
// folder would otherwise read the whole folder for each of them. The lists are not read again, so
// a file that left a folder during the run may still be named (carrying it then fails without a
// report, as for any companion); the run does not look for the companions of pictures in its
// target folder, the only folder it adds files to.
class CompanionFinder {
public:
    PictureCompanions of(const QString& picture);

private:
    QHash<QString, FolderNames> folders_;
};

} // namespace glimmora
