#pragma once

#include <QString>
#include <QStringList>

namespace glimmora {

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

    // The companions found, in the order they are carried along: backup, audio, preview.
    QStringList existing() const;
};

} // namespace glimmora
