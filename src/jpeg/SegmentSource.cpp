/*
 * Gives the segment readers the bytes of a file or of memory, with every read clipped to the data.
 * piece() on the base class copies through read() into piece_; the memory source instead returns
 * views of its bytes without copying.
 */
#include "SegmentSource.h"

namespace glimmora {

QByteArrayView SegmentSource::piece(qint64 offset, qint64 length)
{
    // Keeping the copy in piece_ keeps the returned view valid; the next call overwrites it.
    piece_ = read(offset, length);
    return piece_;
}

FileSegmentSource::FileSegmentSource(const QString& path) : file_(path)
{
    if (file_.open(QIODevice::ReadOnly))
        size_ = file_.size();
}

QByteArray FileSegmentSource::read(qint64 offset, qint64 length)
{
    // A file that failed to open keeps size_ at 0, so each read then returns empty.
    if (offset < 0 || length <= 0 || offset >= size_ || !file_.seek(offset))
        return {};
    return file_.read(qMin(length, size_ - offset));
}

QByteArray MemorySegmentSource::read(qint64 offset, qint64 length) { return piece(offset, length).toByteArray(); }

QByteArrayView MemorySegmentSource::piece(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= bytes_.size())
        return {};
    return bytes_.sliced(offset, qMin(length, bytes_.size() - offset));
}

} // namespace glimmora
