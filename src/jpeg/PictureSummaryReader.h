#pragma once

#include <glimmora/PluginInterface.h>

#include <QDateTime>
#include <QString>

namespace glimmora {

struct PictureDataBlocks;

// The quick summary of a JPEG file for the lists and the information text: the picture size
// from the frame header, the camera's exposure, aperture, orientation, date, model and user
// comment from IFD0 and the EXIF directory, the comment, and which kinds of picture data the file
// holds. Not valid when libjpeg cannot read the header.
plugin::PictureSummary readPictureSummary(const QString& path);

// The EXIF and picture-data parts of the summary, from the blocks of a file.
void summarisePictureData(const PictureDataBlocks& blocks, plugin::PictureSummary& summary);

// The exposure as the lists keep it: 0 unknown; N ≥ 2 stands for 1/N s; 1 for 1 s; -T for T
// tenths of a second.
int exposureCode(const plugin::PictureSummary& summary);

// The aperture as the lists show it: the APEX aperture when known, else the f-number.
float listAperture(const plugin::PictureSummary& summary);

// The date the picture was taken; invalid when unknown.
QDateTime dateTaken(const plugin::PictureSummary& summary);

} // namespace glimmora
