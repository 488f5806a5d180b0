#pragma once

#include "jpeg/JpegMarkers.h"
#include "jpeg/SavedMarker.h"
#include "jpeg/SegmentWalk.h"
#include "jpeg/TurboJpeg.h"
#include "support/JpegFixture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <stdexcept>

namespace glimmora::test {

constexpr quint8 app0 = 0xE0;
constexpr quint8 app1 = 0xE1;
constexpr quint8 app2 = 0xE2;

// The APP and COM segments of JPEG data before the scan, in file order.
inline QList<SavedMarker> pictureDataSegments(QByteArrayView jpeg)
{
    QList<SavedMarker> segments;
    MemorySegmentSource source(jpeg);
    walkSegments(source, [&](const SegmentHeader& header) {
        if (!header.isMarker() || header.marker == marker::startOfScan || header.end() > jpeg.size())
            return false;
        if (isPictureDataMarker(header.marker))
            segments.append({header.marker, jpeg.sliced(header.payloadOffset(), header.payloadLength()).toByteArray()});
        return true;
    });
    return segments;
}

inline QByteArray segmentPayload(QByteArrayView jpeg, quint8 marker)
{
    for (const SavedMarker& segment : pictureDataSegments(jpeg)) {
        if (segment.marker == marker)
            return segment.payload;
    }
    throw std::runtime_error("no such segment");
}

// The size in the frame header; invalid when the data are no JPEG.
inline QSize frameSize(QByteArrayView jpeg)
{
    const std::optional<JpegFrame> frame = readJpegFrame(jpeg);
    return frame ? frame->size() : QSize();
}

// Random pixels written with Huffman tables made for them: turned with the standard tables,
// such a picture needs more bytes than before.
inline QByteArray noiseJpeg(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setOptimizedWrite(true);
    if (!writer.write(picture))
        throw std::runtime_error("cannot encode a noise picture");
    return buffer.data();
}

} // namespace glimmora::test
