#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace glimmora {

class TiffReader;

// The directory an entry stands in; it selects the names and value texts shown for the entry.
enum class DirectoryKind : int {
    None = 0,
    Ifd0 = 3,
    Exif = 4,  // also SubIFDs (0x014A) and the directories of 0xC36E and 0xC36F
    Gps = 5,
    Ifd1 = 6,
    WindowsText = 7,  // the text tags 0x9C9B-0x9C9F of any directory
    Interoperability = 8,
    CanonMakerNote = 10,
    CanonCameraSettings = 11,
    CanonShotInfo = 12,
    CanonCustomFunctions = 13,
    NikonMakerNote = 14,
    NikonTiffMakerNote = 15,
    OlympusMakerNote = 16,
    CasioMakerNote = 17,
    FujiMakerNote = 18,
    // 19 is the kind of the rows of unknown tags in the picture-data list; the maker notes' later
    // directories go on from 20.
    // Olympus notes keep these parts of their settings in directories of their own.
    OlympusEquipment = 20,
    OlympusCameraSettings = 21,
    OlympusRawDevelopment = 22,
    OlympusRawDevelopment2 = 23,
    OlympusImageProcessing = 24,
    OlympusFocusInfo = 25,
    // Casio's later note, which starts with "QVC" 0 and numbers its tags anew.
    CasioSecondMakerNote = 26,
    // The directory of the preview picture in Nikon's note, with the standard tags.
    NikonPreview = 27,
};

// The kinds of the directories inside maker notes: Canon's through Fuji's, and the later ones.
constexpr bool isMakerNoteKind(int kind)
{
    return (kind >= int(DirectoryKind::CanonMakerNote) && kind <= int(DirectoryKind::FujiMakerNote))
        || (kind >= int(DirectoryKind::OlympusEquipment) && kind <= int(DirectoryKind::NikonPreview));
}

namespace tiff {

enum Type : quint16 {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    SignedByte = 6,
    Undefined = 7,
    SignedShort = 8,
    SignedLong = 9,
    SignedRational = 10,
    Float = 11,
    Double = 12,
    Ifd = 13,  // a LONG that holds a directory's offset
};

constexpr qint64 entrySize = 12;

// Types outside 1-13 are read as BYTE.
constexpr quint16 knownType(quint16 type) { return type >= Byte && type <= Ifd ? type : quint16(Byte); }

constexpr qint64 unitSize(quint16 type)
{
    switch (knownType(type)) {
    case Short:
    case SignedShort:
        return 2;
    case Long:
    case SignedLong:
    case Float:
    case Ifd:
        return 4;
    case Rational:
    case SignedRational:
    case Double:
        return 8;
    default:
        return 1;
    }
}

} // namespace tiff

// One entry of a TIFF directory, with the entries of the directory it points to.
struct ExifEntry {
    quint16 tag = 0;
    quint16 type = tiff::Byte;  // after tiff::knownType
    quint32 count = 0;
    // The value itself when it fits into four bytes, else the TIFF offset of the data.
    quint32 value = 0;
    DirectoryKind kind = DirectoryKind::None;
    QList<ExifEntry> children;
    // The byte order of the data at the offset when it is not the file's: maker notes with an
    // order of their own.
    std::optional<bool> dataLittleEndian;
    // The data lie at an offset nobody can tell: a maker note an editor moved in a way that
    // leaves no consistent base. The entry is shown without its value.
    bool valueUnreadable = false;

    qint64 dataSize() const { return qint64(count) * tiff::unitSize(type); }
    bool dataAtOffset() const { return dataSize() > 4; }
};

// The kind of directory an entry with the tag points to: EXIF (also SubIFDs, 0xC36E, 0xC36F),
// GPS, Interoperability; nothing for tags that hold no directory offset.
std::optional<DirectoryKind> pointedDirectoryKind(quint16 tag);

// The reader for the entry's data: in the entry's own byte order when it has one.
TiffReader dataReader(const TiffReader& reader, const ExifEntry& entry);

// Reads the 12-byte entry at a TIFF offset. A value that fits into four bytes is decoded: bytes
// folded most significant first whatever the byte order, one SHORT sign-extended, two SHORTs as
// first × 65536 + second, one LONG; any other inline form gives 0.
ExifEntry readEntry(const TiffReader& reader, qint64 position, DirectoryKind kind);

// The value field read as one unsigned number of the entry's own width (BYTE, SHORT, or LONG for
// every wider type); for offsets and lengths whatever type the camera gave them.
quint32 unsignedValueAt(const TiffReader& reader, qint64 position);

// The data of at most maximumCount elements of an entry: from its offset, or the inline value
// most significant byte first (the file's order for one-byte types). Data from an offset end
// where the block ends.
QByteArray entryBytes(const TiffReader& reader, const ExifEntry& entry, quint32 maximumCount);

} // namespace glimmora
