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
enum class Signature { None, Nikon, NikonWithTiffHeader, NotNikon };

enum class ByteOrder { File, LittleEndian, NoteTiffHeader };

// How one maker lays out its note. The directory starts at offset + directoryShift, or, when the
// note holds a pointer to it, at the base + the LONG at offset + pointerShift.
struct MakerNoteLayout {
    const char* make;
    MakeMatch match;
    Signature signature;
    DirectoryKind kind;
    ByteOrder byteOrder;
    std::optional<qint64> baseShift;  // offsets in the note count from offset + baseShift
    qint64 directoryShift;
    std::optional<qint64> pointerShift;
};

// The first layout whose make and signature fit is read.
constexpr MakerNoteLayout makerNoteLayouts[] = {
    {"Canon", MakeMatch::Prefix, Signature::None, DirectoryKind::CanonMakerNote, ByteOrder::File, {}, 0, {}},
    {"NIKON", MakeMatch::Prefix, Signature::NikonWithTiffHeader, DirectoryKind::NikonTiffMakerNote,
        ByteOrder::NoteTiffHeader, 10, 0, 14},
    {"NIKON", MakeMatch::Prefix, Signature::Nikon, DirectoryKind::NikonMakerNote, ByteOrder::File, {}, 8, {}},
    {"NIKON", MakeMatch::Prefix, Signature::NotNikon, DirectoryKind::NikonTiffMakerNote, ByteOrder::File, {}, 0, {}},
    {"OLYMPUS", MakeMatch::Prefix, Signature::None, DirectoryKind::OlympusMakerNote, ByteOrder::File, {}, 8, {}},
    {"CASIO", MakeMatch::WholeText, Signature::None, DirectoryKind::CasioMakerNote, ByteOrder::File, {}, 0, {}},
    {"FUJI", MakeMatch::Prefix, Signature::None, DirectoryKind::FujiMakerNote, ByteOrder::LittleEndian, 0, 0, 8},
};

// Where the Nikon notes that are TIFF data of their own keep their header.
constexpr qint64 nikonTiffHeaderShift = 10;

bool makeFits(const MakerNoteLayout& layout, const QByteArray& make)
{
    return layout.match == MakeMatch::Prefix ? make.startsWith(layout.make) : make == layout.make;
}

bool startsWithNikon(const TiffReader& reader, qint64 offset)
{
    return reader.bytesAt(offset, 5) == QByteArrayView("Nikon");
}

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
    case ByteOrder::NoteTiffHeader:
        return reader.withByteOrder(tiffHeaderByteOrder(reader, offset + nikonTiffHeaderShift).value_or(false));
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

class MakerNoteReader {
public:
    MakerNoteReader(const TiffReader& reader, const MakerNoteLayout& layout, qint64 offset)
        : reader_(noteReader(reader, layout, offset)), layout_(layout), offset_(offset),
          base_(layout.baseShift ? offset + *layout.baseShift : 0),
          arrayEntriesLeft_(std::max<qint64>(0, reader.tiffLength()) / 2)
    {
    }

    void read(QList<ExifEntry>& target)
    {
        DirectoryWalk walk(reader_);
        walk.enter(directoryOffset(), [&](const TiffDirectory& directory) { readEntries(directory, target); });
    }

private:
    qint64 directoryOffset() const
    {
        if (layout_.pointerShift)
            return base_ + reader_.longAt(offset_ + *layout_.pointerShift);
        return offset_ + layout_.directoryShift;
    }

    void readEntries(const TiffDirectory& directory, QList<ExifEntry>& target)
    {
        for (int index = 0; index < directory.entryCount; ++index) {
            ExifEntry entry = readEntry(reader_, directory.entryPosition(index), layout_.kind);
            if (entry.dataAtOffset())
                entry.value = quint32(base_ + entry.value);
            entry.dataLittleEndian = reader_.littleEndian();
            const std::optional<DirectoryKind> arrayKind =
                layout_.kind == DirectoryKind::CanonMakerNote ? canonArrayKind(entry.tag) : std::nullopt;
            target.append(entry);
            if (arrayKind && entry.dataAtOffset())
                readCanonArray(entry, *arrayKind, target);
        }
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
    const qint64 base_;
    // Hostile notes may point every array entry at the same long array: the arrays hold no more
    // SHORTs in all than the block does.
    qint64 arrayEntriesLeft_;
};

} // namespace

bool readMakerNote(const TiffReader& reader, const QByteArray& make, const ExifEntry& note, QList<ExifEntry>& target)
{
    if (!note.dataAtOffset())
        return false;
    const qint64 offset = note.value;
    const MakerNoteLayout* layout = layoutOf(reader, make, offset);
    if (!layout)
        return false;
    MakerNoteReader(reader, *layout, offset).read(target);
    return true;
}

} // namespace glimmora
