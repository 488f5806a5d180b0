/*
 * Gathers a JPEG file's picture-data blocks and flags (EXIF, XMP, IPTC, APP12, comment, audio,
 * colour profile) into a PictureDataBlocks record, either by walking segment headers in a file or
 * from segments a decoder already saved. FileBlockCollector and MarkerListCollector each get one
 * segment per take call and return whether the walk goes on. Both keep only the first block of
 * each kind, and a caller that wants nothing but EXIF lets the walk end at the first EXIF block.
 * The file collector keeps whole segments, the list collector payloads, which is why their TIFF
 * data start at different offsets.
 */
#include "SegmentReader.h"

#include "JpegMarkers.h"
#include "PictureDataSignatures.h"
#include "SegmentWalk.h"

namespace glimmora {

namespace {

constexpr qsizetype segmentExifTiffStart = 10;  // FF E1, length, "Exif" 0 0
constexpr qsizetype payloadExifTiffStart = 6;   // "Exif" 0 0

struct FileWishes {
    bool audio = false;
    bool iptc = false;
    bool comment = false;
    bool app12 = false;

    // True when the caller wants only the EXIF block, which lets takeApplication1 end the walk
    // early.
    bool onlyExif() const { return !audio && !iptc && !comment && !app12; }
};

// Takes the blocks out of the segments of a file, one segment header at a time.
class FileBlockCollector {
public:
    FileBlockCollector(SegmentSource& source, FileWishes wishes) : source_(source), wishes_(wishes)
    {
        blocks_.fileSize = source.size();
    }

    // Returns false when the walk should end here.
    bool take(const SegmentHeader& header)
    {
        if (!header.isMarker())
            return false;
        if (!isPictureDataMarker(header.marker)) {
            // The first segment other than APP or COM marks the end of the block region; after it
            // only between-table takes happen.
            pastTables_ = true;
            return looksBetweenTables(header);
        }
        // Some cameras write their IPTC segment between the tables, and editors then put their
        // XMP segment beside it; the EXIF, comment and audio blocks are taken only where they
        // belong, before the first table.
        if (pastTables_) {
            takeBetweenTables(header);
            return looksBetweenTables(header);
        }
        switch (header.marker) {
        case marker::application1:
            return takeApplication1(header);
        case marker::application2:
            takeAudio(header);
            return true;
        case marker::application12:
            takeApplication12(header);
            return true;
        case marker::application13:
            takeIptc(header);
            return true;
        case marker::comment:
            // Only the first COM segment is kept, and only when wanted.
            if (wishes_.comment && blocks_.comment.isEmpty())
                blocks_.comment = payloadOf(header);
            return true;
        default:
            return true;
        }
    }

    PictureDataBlocks result() const { return blocks_; }

private:
    bool endsInsideFile(const SegmentHeader& header) const { return header.end() < source_.size(); }

    QByteArray whole(const SegmentHeader& header)
    {
        const QByteArray bytes = source_.read(header.offset, header.size());
        // A short read yields an empty array rather than a partial segment.
        return bytes.size() == header.size() ? bytes : QByteArray();
    }

    QByteArray payloadOf(const SegmentHeader& header)
    {
        // The length field counts its own two bytes, so below 3 there is no payload.
        if (header.length < 3 || !endsInsideFile(header))
            return {};
        const QByteArray bytes = source_.read(header.payloadOffset(), header.payloadLength());
        return bytes.size() == header.payloadLength() ? bytes : QByteArray();
    }

    bool takeApplication1(const SegmentHeader& header)
    {
        if (holdsApplication1(header))
            keepApplication1(whole(header));
        // With nothing but EXIF wanted the walk ends once an EXIF block is held; an XMP APP1 met
        // first does not end it.
        return !(wishes_.onlyExif() && !blocks_.exif.isEmpty());
    }

    // Every length the field can hold: cameras fill the segment up to 65535.
    bool holdsApplication1(const SegmentHeader& header) const { return header.length >= 7 && endsInsideFile(header); }

    // True when the segment is XMP; the first one is kept.
    bool takeXmp(const QByteArray& segment)
    {
        // sliced(4) skips the marker and length of the whole segment so that the signature is
        // checked on the payload.
        if (segment.isEmpty() || !isXmpPayload(QByteArrayView(segment).sliced(4)))
            return false;
        if (!blocks_.hasXmp) {
            blocks_.xmp = segment;
            blocks_.hasXmp = true;
        }
        return true;
    }

    // An XMP segment is never taken for the EXIF block, not even a second one.
    void keepApplication1(const QByteArray& segment)
    {
        // An empty segment, unreadable or short, is dropped without being taken as EXIF.
        if (segment.isEmpty() || takeXmp(segment))
            return;
        if (blocks_.exif.isEmpty()) {
            blocks_.exif = segment;
            blocks_.exifTiffStart = segmentExifTiffStart;
            // The byte order is taken from the TIFF data at that same start offset.
            blocks_.littleEndian = isLittleEndianTiff(segment, segmentExifTiffStart);
        }
    }

    void takeAudio(const SegmentHeader& header)
    {
        // APP2 segments are read until one holds an audio stream.
        if (wishes_.audio && !blocks_.hasAudio && endsInsideFile(header))
            blocks_.hasAudio = holdsAudioStream(whole(header));
    }

    // The readers of IPTC and APP12 data look at every APP segment before the first scan.
    bool looksBetweenTables(const SegmentHeader& header) const
    {
        // Past the tables the walk goes on only while IPTC or APP12 data are wanted, and never
        // beyond SOS or EOI.
        return (wishes_.iptc || wishes_.app12) && header.marker != marker::startOfScan
            && header.marker != marker::endOfPicture;
    }

    void takeBetweenTables(const SegmentHeader& header)
    {
        switch (header.marker) {
        case marker::application1:
            // Between the tables an APP1 can only supply XMP; it is never taken as EXIF.
            if (!blocks_.hasXmp && holdsApplication1(header))
                takeXmp(whole(header));
            return;
        case marker::application12:
            takeApplication12(header);
            return;
        case marker::application13:
            takeIptc(header);
            return;
        default:
            return;
        }
    }

    void takeApplication12(const SegmentHeader& header)
    {
        if (wishes_.app12 && blocks_.app12.isEmpty())
            blocks_.app12 = payloadOf(header);
    }

    void takeIptc(const SegmentHeader& header)
    {
        if (!wishes_.iptc)
            return;
        // hasIptc is set for every wanted APP13, even one whose payload cannot be read; only the
        // first payload is stored.
        blocks_.hasIptc = true;
        if (blocks_.iptc.isEmpty())
            blocks_.iptc = payloadOf(header);
    }

    SegmentSource& source_;
    FileWishes wishes_;
    PictureDataBlocks blocks_;
    bool pastTables_ = false;
};

// Takes the blocks out of the segments a decoder saved.
class MarkerListCollector {
public:
    MarkerListCollector(bool wantAudio, bool wantXmpIptc, bool wantIcc)
        : wantAudio_(wantAudio), wantXmpIptc_(wantXmpIptc), wantIcc_(wantIcc)
    {
        // A saved payload starts after the length, so its TIFF data lie 6 bytes in.
        blocks_.exifTiffStart = payloadExifTiffStart;
    }

    // Returns false when the walk should end here.
    bool take(const SavedMarker& saved)
    {
        switch (saved.marker) {
        case marker::application1:
            return takeApplication1(saved.payload);
        case marker::application2:
            takeApplication2(saved.payload);
            return true;
        case marker::application13:
            if (wantXmpIptc_) {
                blocks_.hasIptc = true;
                if (blocks_.iptc.isEmpty())
                    blocks_.iptc = saved.payload;
            }
            return true;
        case marker::comment:
            if (blocks_.comment.isEmpty())
                blocks_.comment = saved.payload;
            return true;
        default:
            return true;
        }
    }

    PictureDataBlocks result() const { return blocks_; }

private:
    bool takeApplication1(const QByteArray& payload)
    {
        if (isXmpPayload(payload)) {
            // XMP payloads are not stored here; hasXmp is raised only when XMP and IPTC are
            // wanted.
            blocks_.hasXmp = blocks_.hasXmp || wantXmpIptc_;
        } else if (blocks_.exif.isEmpty()) {
            blocks_.exif = payload;
            blocks_.littleEndian = isLittleEndianTiff(payload, payloadExifTiffStart);
        }
        const bool wantsNothingElse = !wantAudio_ && !wantXmpIptc_ && !wantIcc_;
        // The list walk ends at the first EXIF block only when audio, XMP/IPTC and ICC are all
        // unwanted.
        return !(wantsNothingElse && !blocks_.exif.isEmpty());
    }

    void takeApplication2(const QByteArray& payload)
    {
        // Every APP2 is checked for an ICC chunk, but audio is looked for only until it is found.
        if (wantIcc_ && isIccProfileChunk(payload))
            blocks_.hasIccProfile = true;
        if (wantAudio_ && !blocks_.hasAudio)
            blocks_.hasAudio = holdsAudioStream(payload);
    }

    bool wantAudio_;
    bool wantXmpIptc_;
    bool wantIcc_;
    PictureDataBlocks blocks_;
};

} // namespace

PictureDataBlocks readPictureDataBlocks(const QString& path, bool wantAudio, bool wantIptc,
                                        bool wantComment, bool wantApp12)
{
    FileSegmentSource source(path);
    if (!source.isOpen())
        return {};
    return collectPictureDataBlocks(source, wantAudio, wantIptc, wantComment, wantApp12);
}

PictureDataBlocks collectPictureDataBlocks(SegmentSource& source, bool wantAudio, bool wantIptc,
                                           bool wantComment, bool wantApp12)
{
    FileBlockCollector collector(source, {wantAudio, wantIptc, wantComment, wantApp12});
    walkSegments(source, [&collector](const SegmentHeader& header) { return collector.take(header); });
    return collector.result();
}

PictureDataBlocks collectFromMarkerList(const QList<SavedMarker>& markers, bool wantAudio,
                                        bool wantXmpIptc, bool wantIcc)
{
    MarkerListCollector collector(wantAudio, wantXmpIptc, wantIcc);
    for (const SavedMarker& saved : markers) {
        // A false from take ends the loop, so later markers are not looked at.
        if (!collector.take(saved))
            break;
    }
    return collector.result();
}

} // namespace glimmora
