#include "MakerNotes.h"

#include "DirectoryWalk.h"
#include "TiffReader.h"

#include <algorithm>
#include <optional>
#include <span>

namespace glimmora {
namespace {

enum class MakeMatch { Prefix, WholeText };

// What the first bytes of the note must hold for a layout to apply.
enum class Signature { None, Nikon, NikonWithTiffHeader, NotNikon, OlympusWithTiffHeader, CasioSecond };

enum class ByteOrder { File, LittleEndian, BigEndian, NoteTiffHeader };

// How one maker lays out its note. The directory starts at offset + directoryShift, or, when the
// note holds a pointer to it, at the base + the LONG at offset + pointerShift. Notes with a TIFF
// header of their own keep it at offset + tiffHeaderShift.
struct MakerNoteLayout {
    const char* make;
    MakeMatch match;
    Signature signature;
    DirectoryKind kind;
    ByteOrder byteOrder;
    std::optional<qint64> baseShift;  // offsets in the note count from offset + baseShift
    qint64 directoryShift;
    std::optional<qint64> pointerShift;
    qint64 tiffHeaderShift = 0;
};

// The first layout whose make and signature fit is read.
constexpr MakerNoteLayout makerNoteLayouts[] = {
    {"Canon", MakeMatch::Prefix, Signature::None, DirectoryKind::CanonMakerNote, ByteOrder::File, {}, 0, {}},
    {"NIKON", MakeMatch::Prefix, Signature::NikonWithTiffHeader, DirectoryKind::NikonTiffMakerNote,
        ByteOrder::NoteTiffHeader, 10, 0, 14, 10},
    {"NIKON", MakeMatch::Prefix, Signature::Nikon, DirectoryKind::NikonMakerNote, ByteOrder::File, {}, 8, {}},
    {"NIKON", MakeMatch::Prefix, Signature::NotNikon, DirectoryKind::NikonTiffMakerNote, ByteOrder::File, {}, 0, {}},
    // "OLYMPUS" 0, then "II" or "MM" and a version; offsets count from the start of the note.
    {"OLYMPUS", MakeMatch::Prefix, Signature::OlympusWithTiffHeader, DirectoryKind::OlympusMakerNote,
        ByteOrder::NoteTiffHeader, 0, 12, {}, 8},
    {"OLYMPUS", MakeMatch::Prefix, Signature::None, DirectoryKind::OlympusMakerNote, ByteOrder::File, {}, 8, {}},
    // "QVC" 0, two bytes, then the directory; always big-endian.
    {"CASIO", MakeMatch::Prefix, Signature::CasioSecond, DirectoryKind::CasioSecondMakerNote, ByteOrder::BigEndian,
        {}, 6, {}},
    {"CASIO", MakeMatch::WholeText, Signature::None, DirectoryKind::CasioMakerNote, ByteOrder::File, {}, 0, {}},
    {"FUJI", MakeMatch::Prefix, Signature::None, DirectoryKind::FujiMakerNote, ByteOrder::LittleEndian, 0, 0, 8},
};

// Where the Nikon and Olympus notes that are TIFF data of their own keep their header.
constexpr qint64 nikonTiffHeaderShift = 10;
constexpr qint64 olympusTiffHeaderShift = 8;

bool makeFits(const MakerNoteLayout& layout, const QByteArray& make)
{
    return layout.match == MakeMatch::Prefix ? make.startsWith(layout.make) : make == layout.make;
}

bool startsWith(const TiffReader& reader, qint64 offset, QByteArrayView signature)
{
    return reader.bytesAt(offset, signature.size()) == signature;
}

bool startsWithNikon(const TiffReader& reader, qint64 offset) { return startsWith(reader, offset, "Nikon"); }

std::optional<bool> tiffHeaderByteOrder(const TiffReader& reader, qint64 header)
{
    const QByteArrayView mark = reader.bytesAt(header, 2);
    if (mark == QByteArrayView("II"))
        return true;
    if (mark == QByteArrayView("MM"))
        return false;
    return std::nullopt;
}

bool signatureFits(Signature signature, const TiffReader& reader, qint64 offset)
{
    switch (signature) {
    case Signature::None:
        return true;
    case Signature::NotNikon:
        return !startsWithNikon(reader, offset);
    case Signature::Nikon:
        return startsWithNikon(reader, offset);
    case Signature::NikonWithTiffHeader:
        return startsWithNikon(reader, offset) && tiffHeaderByteOrder(reader, offset + nikonTiffHeaderShift);
    case Signature::OlympusWithTiffHeader:
        return startsWith(reader, offset, QByteArrayView("OLYMPUS\0", 8))
            && tiffHeaderByteOrder(reader, offset + olympusTiffHeaderShift);
    case Signature::CasioSecond:
        return startsWith(reader, offset, QByteArrayView("QVC\0", 4));
    }
    return false;
}

const MakerNoteLayout* layoutOf(const TiffReader& reader, const QByteArray& make, qint64 offset)
{
    const auto fits = [&](const MakerNoteLayout& layout) {
        return makeFits(layout, make) && signatureFits(layout.signature, reader, offset);
    };
    const auto found = std::ranges::find_if(makerNoteLayouts, fits);
    return found == std::end(makerNoteLayouts) ? nullptr : &*found;
}

TiffReader noteReader(const TiffReader& reader, const MakerNoteLayout& layout, qint64 offset)
{
    switch (layout.byteOrder) {
    case ByteOrder::File:
        return reader;
    case ByteOrder::LittleEndian:
        return reader.withByteOrder(true);
    case ByteOrder::BigEndian:
        return reader.withByteOrder(false);
    case ByteOrder::NoteTiffHeader:
        return reader.withByteOrder(tiffHeaderByteOrder(reader, offset + layout.tiffHeaderShift).value_or(false));
    }
    return reader;
}

// The parts of the Canon note whose value points to an array of SHORTs, and the kind of the
// array's entries.
std::optional<DirectoryKind> canonArrayKind(quint16 tag)
{
    switch (tag) {
    case 0x0001:
        return DirectoryKind::CanonCameraSettings;
    case 0x0004:
        return DirectoryKind::CanonShotInfo;
    case 0x000F:
        return DirectoryKind::CanonCustomFunctions;
    default:
        return std::nullopt;
    }
}

// Element index (from 1) of a Canon array as an entry of its own.
ExifEntry canonArrayEntry(const TiffReader& reader, qint64 array, qint64 index, DirectoryKind kind)
{
    const qint64 element = array + 2 * index;
    ExifEntry entry;
    entry.type = tiff::Short;
    entry.count = 1;
    entry.kind = kind;
    if (kind == DirectoryKind::CanonCustomFunctions) {
        // Each custom function is one byte for its number and one for its setting.
        entry.tag = reader.byteAt(element + 1);
        entry.value = reader.byteAt(element);
    } else {
        entry.tag = quint16(index);
        entry.value = quint32(qint32(qint16(reader.shortAt(element))));
    }
    return entry;
}

// The entries of a note whose value is a directory of its own, and the kind of its entries:
// Olympus's settings, Nikon's preview picture.
std::optional<DirectoryKind> noteDirectoryKind(DirectoryKind noteKind, quint16 tag)
{
    if (noteKind == DirectoryKind::NikonTiffMakerNote)
        return tag == 0x0011 ? std::optional(DirectoryKind::NikonPreview) : std::nullopt;
    if (noteKind != DirectoryKind::OlympusMakerNote)
        return std::nullopt;
    switch (tag) {
    case 0x2010:
        return DirectoryKind::OlympusEquipment;
    case 0x2020:
        return DirectoryKind::OlympusCameraSettings;
    case 0x2030:
        return DirectoryKind::OlympusRawDevelopment;
    case 0x2031:
        return DirectoryKind::OlympusRawDevelopment2;
    case 0x2040:
        return DirectoryKind::OlympusImageProcessing;
    case 0x2050:
        return DirectoryKind::OlympusFocusInfo;
    default:
        return std::nullopt;
    }
}

// Where the data of a directory's entries lie, from the first byte to the end of the last.
struct ValueArea {
    qint64 begin = 0;
    qint64 end = 0;
};

std::optional<ValueArea> valueArea(const TiffReader& reader, qint64 directory, qint64 entryCount)
{
    std::optional<ValueArea> area;
    for (qint64 index = 0; index < entryCount; ++index) {
        const ExifEntry entry = readEntry(reader, directory + 2 + tiff::entrySize * index, DirectoryKind::None);
        if (!entry.dataAtOffset())
            continue;
        const ValueArea data{entry.value, entry.value + entry.dataSize()};
        area = area ? ValueArea{std::min(area->begin, data.begin), std::max(area->end, data.end)} : data;
    }
    return area;
}

// Notes whose offsets count from the file's TIFF header break when an editor moves them: the
// offsets still tell where the data lay in the camera's file. The data of a note follow its
// directory and lie inside the note, so where they must begin shows how far the note moved.
// Returns the shift to add to the offsets; nothing when no shift puts all data inside the note.
std::optional<qint64> movedNoteShift(const TiffReader& reader, qint64 directory, qint64 noteEnd)
{
    const qint64 entryCount = std::min<qint64>(reader.shortAt(directory), (noteEnd - directory - 2) / tiff::entrySize);
    const std::optional<ValueArea> area = valueArea(reader, directory, std::max<qint64>(0, entryCount));
    if (!area)
        return 0;
    const qint64 directoryEnd = directory + 2 + tiff::entrySize * entryCount;
    const auto fitsTheNote = [&](qint64 shift) {
        return area->begin + shift >= directoryEnd && area->end + shift <= noteEnd;
    };
    // After the entries most makers write a next-directory offset of 0, some nothing. Data that
    // begin right there did not move, even if they run past a note whose length is wrong.
    const qint64 afterPointer = directoryEnd + 4;
    if (area->begin == directoryEnd || area->begin == afterPointer || fitsTheNote(0))
        return 0;
    for (const qint64 shift : {afterPointer - area->begin, directoryEnd - area->begin}) {
        if (fitsTheNote(shift))
            return shift;
    }
    return std::nullopt;
}

class MakerNoteReader {
public:
    MakerNoteReader(const TiffReader& reader, const MakerNoteLayout& layout, const ExifEntry& note)
        : reader_(noteReader(reader, layout, note.value)), layout_(layout), offset_(note.value),
          base_(layout.baseShift ? offset_ + *layout.baseShift : 0), walk_(reader_),
          arrayEntriesLeft_(std::max<qint64>(0, reader.tiffLength()) / 2)
    {
        if (countsFromTheFileHeader()) {
            const qint64 noteEnd = std::min(offset_ + qint64(note.count), reader_.tiffLength());
            const std::optional<qint64> shift = movedNoteShift(reader_, directoryOffset(), noteEnd);
            base_ = shift ? std::optional(*base_ + *shift) : std::nullopt;
        }
    }

    void read(QList<ExifEntry>& target) { readDirectory(directoryOffset(), layout_.kind, target); }

private:
    bool countsFromTheFileHeader() const { return !layout_.baseShift && !layout_.pointerShift; }

    qint64 directoryOffset() const
    {
        if (layout_.pointerShift)
            return *base_ + reader_.longAt(offset_ + *layout_.pointerShift);
        return offset_ + layout_.directoryShift;
    }

    void readDirectory(qint64 offset, DirectoryKind kind, QList<ExifEntry>& target)
    {
        walk_.enter(offset, [&](const TiffDirectory& directory) { readEntries(directory, kind, target); }, base_);
    }

    void readEntries(const TiffDirectory& directory, DirectoryKind kind, QList<ExifEntry>& target)
    {
        for (int index = 0; index < directory.entryCount; ++index) {
            ExifEntry entry = readEntry(reader_, directory.entryPosition(index), kind);
            if (entry.dataAtOffset()) {
                if (base_)
                    entry.value = quint32(*base_ + entry.value);
                else
                    entry.valueUnreadable = true;
            }
            entry.dataLittleEndian = reader_.littleEndian();
            readNoteDirectory(entry);
            const std::optional<DirectoryKind> arrayKind =
                kind == DirectoryKind::CanonMakerNote ? canonArrayKind(entry.tag) : std::nullopt;
            target.append(entry);
            if (arrayKind && entry.dataAtOffset() && !entry.valueUnreadable)
                readCanonArray(entry, *arrayKind, target);
        }
    }

    // Newer notes store the directory's offset, as an IFD or a LONG; older Olympus notes the
    // directory itself as the entry's data.
    void readNoteDirectory(ExifEntry& entry)
    {
        const std::optional<DirectoryKind> kind = noteDirectoryKind(entry.kind, entry.tag);
        if (!kind || !base_)
            return;
        if ((entry.type == tiff::Ifd || entry.type == tiff::Long) && entry.count == 1)
            readDirectory(*base_ + entry.value, *kind, entry.children);
        else if (entry.type == tiff::Undefined && entry.dataAtOffset())
            readDirectory(entry.value, *kind, entry.children);
    }

    // The first SHORT of the array gives its length in bytes; the elements after it are the
    // settings, their index the tag. The length is trusted only as far as the entry's count.
    void readCanonArray(const ExifEntry& array, DirectoryKind kind, QList<ExifEntry>& target)
    {
        const qint64 declared = reader_.shortAt(array.value);
        const qint64 end = std::min(declared, qint64(array.count));
        for (qint64 index = 1; index < end && arrayEntriesLeft_ > 0; ++index, --arrayEntriesLeft_) {
            if (!reader_.contains(qint64(array.value) + 2 * index, 2))
                return;
            target.append(canonArrayEntry(reader_, array.value, index, kind));
        }
    }

    const TiffReader reader_;
    const MakerNoteLayout& layout_;
    const qint64 offset_;
    // Where the offsets in the note count from; nothing when the note moved and no consistent
    // base was found, and its entries are shown without the data they point to.
    std::optional<qint64> base_;
    DirectoryWalk walk_;
    // Hostile notes may point every array entry at the same long array: the arrays hold no more
    // SHORTs in all than the block does.
    qint64 arrayEntriesLeft_;
};

} // namespace

bool readMakerNote(const TiffReader& reader, const QByteArray& make, const ExifEntry& note, QList<ExifEntry>& target)
{
    if (!note.dataAtOffset())
        return false;
    const MakerNoteLayout* layout = layoutOf(reader, make, note.value);
    if (!layout)
        return false;
    MakerNoteReader(reader, *layout, note).read(target);
    return true;
}

} // namespace glimmora
