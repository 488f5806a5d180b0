#pragma once

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

namespace glimmora::test {

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + path.toStdString());
    return file.readAll();
}

// What a write could change about a file and its folder: tests of refused writes compare the
// state before and after.
struct FileState {
    QByteArray bytes;
    QDateTime lastWrite;
    QStringList folderEntries;

    static FileState of(const QString& path)
    {
        const QFileInfo info(path);
        return {fileBytes(path), info.lastModified(),
                info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)};
    }

    bool operator==(const FileState&) const = default;
};

// The length field of the segment at an offset of JPEG data.
inline int segmentLengthAt(const QByteArray& jpeg, qsizetype offset)
{
    return (quint8(jpeg[offset + 2]) << 8) | quint8(jpeg[offset + 3]);
}

// A plain JPEG with segments put after its first segment (the quantization table).
inline QByteArray jpegWithSegmentsAfterTables(const QList<QByteArray>& segments)
{
    const QByteArray plain = plainJpeg();
    const qsizetype afterTable = 2 + segmentLengthAt(plain, 2) + 2;
    QByteArray jpeg = plain.left(afterTable);
    for (const QByteArray& each : segments)
        jpeg += each;
    return jpeg + plain.mid(afterTable);
}

inline QByteArray xmpSegment(const QByteArray& packet = "<x:xmpmeta/>")
{
    return segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + packet);
}

inline QByteArray littleExif()
{
    TiffBuilder tiff;
    tiff.addShort(0, 0x0112, 1);
    return exifSegment(tiff.build());
}

} // namespace glimmora::test
