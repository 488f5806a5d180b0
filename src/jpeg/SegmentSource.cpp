#include "SegmentSource.h"

namespace glimmora {

FileSegmentSource::FileSegmentSource(const QString& path) : file_(path)
{
    if (file_.open(QIODevice::ReadOnly))
        size_ = file_.size();
}

QByteArray FileSegmentSource::read(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= size_ || !file_.seek(offset))
        return {};
    return file_.read(qMin(length, size_ - offset));
}

QByteArray MemorySegmentSource::read(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= bytes_.size())
        return {};
    return bytes_.sliced(offset, qMin(length, bytes_.size() - offset)).toByteArray();
}

} // namespace glimmora
