#pragma once

#include "PictureTransfer.h"

#include <QString>
#include <QStringList>

namespace glimmora {

// The texts of the copy and move window.

// "Copy pictures (12 KB)": the pictures' total size in whole kilobytes, rounded up; a file that
// cannot be examined counts 0.
QString transferTitle(TransferMode mode, const QStringList& pictures);

// The status of the picture at position (from 1) of count on its way to targetFolder.
QString transferStatus(TransferMode mode, const QString& picture, int position, int count,
                       const QString& targetFolder);

// "The copy will be cancelled." or the same for a move.
QString cancellingText(TransferMode mode);

} // namespace glimmora
