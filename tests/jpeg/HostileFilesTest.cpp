/*
 * Builds damaged or foreign files, writes each into a temporary folder and runs every reader on
 * it, then every writer. The readers must report the true file size and only segments that lie
 * inside the file, and the writers must refuse each file. Both tests take a FileState snapshot
 * before the calls and compare it afterwards, so any change to the file on disk fails the test.
 * The name of each case is used both for printing and for the test name.
 */
#include "SegmentTestFiles.h"

#include "jpeg/CommentSegment.h"
#include "jpeg/IccProfile.h"
#include "jpeg/JpegHeader.h"
#include "jpeg/JpegStructure.h"
#include "jpeg/PictureDataRemoval.h"
#include "jpeg/SegmentReader.h"

#include "support/QtPrinters.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace glimmora;
using namespace glimmora::test;

namespace {

QByteArray pictureWithExif() { return jpegWithSegments({littleExif(), segment(0xFE, "comment")}); }

QByteArray cutInsideScan()
{
    const QByteArray jpeg = pictureWithExif();
    // Keeps the first 20 bytes after the first FF DA marker, so the header is whole but the scan
    // ends abruptly.
    return jpeg.left(jpeg.indexOf("\xFF\xDA") + 20);
}

QByteArray withBadLength(int length)
{
    // Starts with FF D8, then an FF E1 marker whose two length bytes are 0 and the given value. A
    // segment length counts its own two bytes, so 0 and 1 cannot be real lengths. The picture
    // follows without its own first two bytes.
    return QByteArray("\xFF\xD8\xFF\xE1\x00", 5) + char(length) + plainJpeg().mid(2);
}

QByteArray pngPicture()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

struct HostileFile {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const HostileFile& param, std::ostream* out) { *out << param.name; }

class HostileFiles : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileFiles, AreReadWithoutHarm)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", GetParam().bytes);
    // Snapshot of the file before any reading, compared after every call below.
    const FileState before = FileState::of(path);

    const PictureDataBlocks blocks = readPictureDataBlocks(path, true, true, true, true);
    EXPECT_EQ(blocks.fileSize, GetParam().bytes.size());
    for (const JpegSegment& each : readJpegStructure(path)) {
        // The first two bytes are the start marker, so no segment can begin before offset 2, and
        // none may end beyond the file.
        EXPECT_GE(each.offset, 2);
        EXPECT_LE(each.offset + each.size, GetParam().bytes.size());
    }
    readJpegHeaderFacts(path);
    readIccProfile(path);
    (void)blocks.commentText();

    EXPECT_EQ(FileState::of(path), before);
}

TEST_P(HostileFiles, AreNeverRewritten)
{
    TempFolder folder;
    const QString path = folder.write("picture.jpg", GetParam().bytes);
    const FileState before = FileState::of(path);

    // Each writer must return a failed result; an empty comment is tried as well as a real one.
    EXPECT_FALSE(removePictureData(path).ok());
    EXPECT_FALSE(writeCommentSegment(path, QStringLiteral("comment")).ok());
    EXPECT_FALSE(writeCommentSegment(path, {}).ok());

    EXPECT_EQ(FileState::of(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFiles,
    testing::Values(HostileFile{"Empty", {}},
                    HostileFile{"StartOnly", QByteArray("\xFF\xD8", 2)},
                    HostileFile{"CutInsideScan", cutInsideScan()},
                    HostileFile{"CutInsideExif", pictureWithExif().left(40)},
                    HostileFile{"CutInsideTables", plainJpeg().left(50)},
                    HostileFile{"LengthZero", withBadLength(0)},
                    HostileFile{"LengthOne", withBadLength(1)},
                    HostileFile{"LeadingGarbage", "garbage" + pictureWithExif()},
                    HostileFile{"PngNamedJpeg", pngPicture()},
                    HostileFile{"GarbageAfterSegments",
                                QByteArray("\xFF\xD8", 2) + littleExif() + QByteArray(64, '\x5A')}),
    [](const auto& info) { return std::string(info.param.name); });
