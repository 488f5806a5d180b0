#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace glimmora {

// The bytes of a JPEG file as the segment readers see them: a size and reads at any offset.
// Reads are clipped to the data, so a short answer means the data ended.
class SegmentSource {
public:
    virtual ~SegmentSource() = default;

    virtual qint64 size() const = 0;
    virtual QByteArray read(qint64 offset, qint64 length) = 0;

    // The same bytes as read() without a copy where they lie in memory, for long runs such as a
    // scan; valid until the next call.
    virtual QByteArrayView piece(qint64 offset, qint64 length);

private:
    QByteArray piece_;
};

// A file, read piece by piece: picture-data segments sit at the start of files that can be
// large, so the readers never load more than they need.
class FileSegmentSource : public SegmentSource {
public:
    explicit FileSegmentSource(const QString& path);

    bool isOpen() const { return file_.isOpen(); }
    QString errorString() const { return file_.errorString(); }

    qint64 size() const override { return size_; }
    QByteArray read(qint64 offset, qint64 length) override;

private:
    QFile file_;
    qint64 size_ = 0;
};

// Bytes in memory; the source does not copy them, so they must outlive it.
class MemorySegmentSource : public SegmentSource {
public:
    explicit MemorySegmentSource(QByteArrayView bytes) : bytes_(bytes) {}

    qint64 size() const override { return bytes_.size(); }
    QByteArray read(qint64 offset, qint64 length) override;
    QByteArrayView piece(qint64 offset, qint64 length) override;

private:
    QByteArrayView bytes_;
};

} // namespace glimmora
