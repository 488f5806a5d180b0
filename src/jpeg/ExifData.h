#pragma once

#include "ExifEntry.h"
#include "ExifThumbnail.h"
#include "IptcReader.h"
#include "PictureDataBlocks.h"
#include "XmpReader.h"

#include <QList>
#include <QStringList>

namespace glimmora {

// How an ExifData is built; the options beyond the audio search are kept for those who turn the
// entries into names and texts.
struct ExifReadOptions {
    bool searchAudio = false;
    bool appendUnits = false;          // " px" after the picture width and height
    bool rebuildDictionaries = false;  // build the tag names anew
    bool translate = false;
};

// Everything read from the picture-data segments of a JPEG file, with the EXIF entries as a tree.
struct ExifData : PictureDataBlocks {
    // The entries of IFD0, then those of IFD1, in file order; pointer entries hold the entries of
    // the directories they point to.
    QList<ExifEntry> entries;
    ExifReadOptions options;
    ThumbnailLocation thumbnail;
    // What the IPTC, XMP and APP12 blocks hold.
    IptcRecord iptcRecord;
    QList<XmpItem> xmpItems;
    QStringList app12Lines;
};

} // namespace glimmora
