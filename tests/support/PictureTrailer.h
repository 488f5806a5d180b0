#pragma once

#include "support/JpegFixture.h"

#include "jpeg/SegmentSource.h"
#include "jpeg/SegmentWalk.h"
#include "jpeg/TurboJpeg.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace glimmora::test {

// What cameras and phones put after a picture's end marker, a few KB of it: a maker's preview
// (a small JPEG, FF D8 ... FF D9 of its own), then bytes that are no JPEG: the start of an MP4
// video as a motion photo appends it, stray FF D8 and FF D9 pairs, zeros.
inline QByteArray pictureTrailer()
{
    QByteArray trailer = plainJpeg(16, 16);
    trailer += QByteArray("\x00\x00\x00\x18" "ftypmp42\x00\x00\x00\x00" "isommp42", 24);
    for (int index = 0; index < 3000; ++index)
        trailer += char(index * 37 % 251);
    trailer += QByteArray("\xFF\xD9\xFF\xD8\xFF\xE1\x00\x02\xFF\xD9", 10);
    trailer += QByteArray(100, '\0');
    return trailer;
}

// Bytes after the end marker with no structure at all, ending with a lone FF.
inline QByteArray garbageTrailer()
{
    QRandomGenerator random(11);
    QByteArray trailer(997, Qt::Uninitialized);
    for (char& byte : trailer)
        byte = char(random.bounded(256));
    return trailer + QByteArray("\xFF", 1);
}

// Whether a written file is a picture that ends and decodes, followed by the trailer byte for
// byte.
inline testing::AssertionResult keepsTrailer(const QByteArray& file, const QByteArray& trailer)
{
    MemorySegmentSource source(file);
    const std::optional<qint64> end = findPictureEnd(source);
    if (!end)
        return testing::AssertionFailure() << "the picture of the " << file.size() << " bytes does not end";
    if (file.size() - *end != trailer.size())
        return testing::AssertionFailure() << file.size() - *end << " bytes follow the picture, not "
                                           << trailer.size();
    if (file.sliced(*end) != trailer)
        return testing::AssertionFailure() << "the bytes after the picture differ from the trailer";
    if (!decodesCompletely(file.first(*end)))
        return testing::AssertionFailure() << "the picture does not decode";
    return testing::AssertionSuccess();
}

} // namespace glimmora::test
