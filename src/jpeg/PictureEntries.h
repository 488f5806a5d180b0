#pragma once

#include <QtGlobal>

#include <functional>

namespace glimmora {

class TiffReader;
struct ExifEntry;

// What a visit says after each entry.
enum class Visit { Continue, Stop };

// Visits the entries that describe the picture: those of IFD0 in file order, and where an entry
// points to the EXIF directory (0x8769), the entries there before the next one of IFD0. With
// followChain the directories chained after IFD0 (IFD1 and any behind it) follow, and so do the
// EXIF directories they point to. Every entry comes with its position in the TIFF data.
void visitPictureEntries(const TiffReader& reader, bool followChain,
                         const std::function<Visit(const ExifEntry& entry, qint64 position)>& visit);

} // namespace glimmora
