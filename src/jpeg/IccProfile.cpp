/*
 * Gathers an ICC colour profile from saved APP2 segments and joins its chunks by sequence number.
 * IccChunks keeps views of each chunk's bytes past its header. The segments' payloads must
 * therefore outlive it until joined() has copied them. The first contradiction stops the read.
 */
#include "IccProfile.h"

#include "JpegHeader.h"
#include "JpegMarkers.h"
#include "PictureDataSignatures.h"

#include <array>

namespace glimmora {

namespace {

// The chunks by sequence number; a chunk count of 0 means none was seen.
class IccChunks {
public:
    // False when the chunk contradicts the ones before it.
    bool add(QByteArrayView payload)
    {
        // Bytes 12 and 13 are the chunk's sequence number and the chunk count. The caller passes
        // only payloads that passed isIccProfileChunk.
        const int sequence = quint8(payload[12]);
        const int count = quint8(payload[13]);
        if ((count_ != 0 && count != count_) || sequence == 0 || sequence > count
            || present_[sequence])
            return false;
        count_ = count;
        present_[sequence] = true;
        chunks_[sequence] = payload.sliced(iccProfileChunkHeaderSize);
        return true;
    }

    // Segments 2/2 then 1/2 still give chunk 1 followed by chunk 2. With no chunk seen, the count
    // stays 0, the loop is skipped and the empty result gives nothing.
    std::optional<QByteArray> joined() const
    {
        QByteArray profile;
        for (int sequence = 1; sequence <= count_; ++sequence) {
            if (!present_[sequence])
                return std::nullopt;
            profile += chunks_[sequence];
        }
        if (profile.isEmpty())
            return std::nullopt;
        return profile;
    }

private:
    int count_ = 0;
    std::array<bool, 256> present_{};
    std::array<QByteArrayView, 256> chunks_{};
};

} // namespace

std::optional<QByteArray> readIccProfile(const QList<SavedMarker>& markers)
{
    IccChunks chunks;
    for (const SavedMarker& saved : markers) {
        if (saved.marker == marker::application2 && isIccProfileChunk(saved.payload)
            && !chunks.add(saved.payload))
            return std::nullopt;
    }
    return chunks.joined();
}

std::optional<QByteArray> readIccProfile(const QString& path)
{
    const std::optional<QList<SavedMarker>> markers = readSavedMarkers(path, marker::application2);
    return markers ? readIccProfile(*markers) : std::nullopt;
}

} // namespace glimmora
