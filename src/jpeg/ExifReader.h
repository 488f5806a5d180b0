#pragma once

#include "ExifData.h"

#include <QByteArray>
#include <QString>

namespace glimmora {

class TiffReader;

// Reads all picture data of a JPEG file: the blocks, the EXIF entry tree, the thumbnail's place
// and what the IPTC, XMP and APP12 blocks hold. An unreadable file or block gives empty values.
ExifData readExifData(const QString& path, const ExifReadOptions& options = {});

// Reads the entry tree and the thumbnail's place from an APP1 payload ("Exif", two zero bytes,
// the TIFF data); the data keep a copy of the payload as their EXIF block.
ExifData readExifData(const QByteArray& payload, const ExifReadOptions& options = {});

// The entries of IFD0 and IFD1, each with the entries of the directories it points to.
QList<ExifEntry> readEntryTree(const TiffReader& reader);

// The first entry with the tag, searched depth first in file order.
const ExifEntry* findEntry(const QList<ExifEntry>& entries, quint16 tag);

} // namespace glimmora
