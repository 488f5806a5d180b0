/*
 * Tests writeComments, which puts a comment into the comment list and, where the picture's format
 * can hold one, into the picture file itself. Before a file is changed, a copy of the original is
 * kept at originalBackupPath. The fixture registers a JPEG format that reads and writes the
 * comment segment, and a BMP format with no room for a comment, so the registry can tell by
 * extension which files can be written. picture() builds a JPEG under 2004/, and write() calls
 * writeComments with the fixture's store and registry. It records every path reported as changed
 * so the tests can compare that list with the per-picture results.
 */
#include "support/QtPrinters.h"
#include "catalogue/CommentWriting.h"
#include "core/FileReplacement.h"
#include "jpeg/CommentSegment.h"
#include "jpeg/SegmentReader.h"
#include "support/JpegFixture.h"
#include "support/ProgramFoldersFixture.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;

// JPEG pictures keep their comment in the comment segment, as the program's JPEG format does.
class CommentedJpegFormat : public PictureFormat {
public:
    QString extensions() const override { return QStringLiteral(".jpg"); }
    QString name() const override { return QStringLiteral("Jpeg"); }
    QString description() const override { return {}; }
    // StoresComment is what allows the file itself to be written; the BMP format lacks it and so
    // gets NotSupported.
    quint32 capabilities() const override { return FormatCapability::CanRead | FormatCapability::StoresComment; }
    QString readInformation(const QString& path) override { return fileComment(path); }
    bool writeComment(const QString& path, const QString& comment) override
    {
        return writeCommentSegment(path, comment).ok();
    }

    static QString fileComment(const QString& path)
    {
        // Reads the comment straight from the file, independent of the CommentStore, so the tests
        // see what was actually written.
        return readPictureDataBlocks(path, false, false, true, false).commentText();
    }
};

// A format that has no place for a comment.
class UncommentedFormat : public PictureFormat {
public:
    QString extensions() const override { return QStringLiteral(".bmp"); }
    QString name() const override { return QStringLiteral("BMP"); }
    QString description() const override { return {}; }
    quint32 capabilities() const override { return FormatCapability::CanRead; }
};

class CommentWritingTest : public testing::Test {
protected:
    CommentWritingTest()
    {
        formats.registerFormat([] { return std::make_unique<CommentedJpegFormat>(); }, false, settings);
        formats.registerFormat([] { return std::make_unique<UncommentedFormat>(); }, false, settings);
    }

    QString picture(const QString& name, const QString& comment = {}) const
    {
        // With no comment a plain JPEG is written; otherwise one 0xFE comment segment holds the
        // comment's Latin-1 bytes.
        const QByteArray jpeg = comment.isEmpty()
                                    ? test::plainJpeg()
                                    : test::jpegWithSegments({test::segment(0xFE, comment.toLatin1())});
        return folder.write(QStringLiteral("2004/") + name, jpeg);
    }

    QList<PictureCommentResult> write(const QStringList& pictures, const CommentRequest& request)
    {
        // Each path the callback reports is appended in call order, so tests can compare order as
        // well as contents.
        return writeComments(pictures, request, comments, formats, [this](const QString& path) { changed.append(path); });
    }

    TempFolder folder;
    TempFolder root;
    SettingsStore settings{test::foldersIn(root)};
    FormatRegistry formats;
    CommentStore comments;
    QStringList changed;
};

TEST_F(CommentWritingTest, WritesListAndFileAndKeepsTheOriginal)
{
    const QString first = picture(QStringLiteral("a.jpg"), QStringLiteral("camera"));
    const QString second = picture(QStringLiteral("b.jpg"));
    const QByteArray firstBefore = [&] {
        QFile file(first);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The list text and the file text differ here, to show that each goes only to its own place.
    const auto results = write({first, second}, {QStringLiteral("Beach"), QStringLiteral("Dunes"), true, true, false, true});

    ASSERT_EQ(results.size(), 2);
    for (const PictureCommentResult& result : results) {
        EXPECT_EQ(result.file, FileComment::Written) << result.path.toStdString();
        EXPECT_EQ(comments.getComment(result.path), QStringLiteral("Beach"));
        EXPECT_EQ(CommentedJpegFormat::fileComment(result.path), QStringLiteral("Dunes"));
    }
    EXPECT_EQ(changed, (QStringList{first, second}));
    // The original kept beside the first picture must hold the bytes read before the comment was
    // written.
    QFile kept(originalBackupPath(first));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), firstBefore);
}

TEST_F(CommentWritingTest, AddingJoinsTheListWithABlankAndTheFileWithout)
{
    const QString path = picture(QStringLiteral("a.jpg"), QStringLiteral("old"));
    comments.setComment(path, QStringLiteral("old"));

    write({path}, {QStringLiteral("new"), QStringLiteral("new"), true, true, true, false});

    EXPECT_EQ(comments.getComment(path), QStringLiteral("old new"));
    // In the file the addition is joined without a blank, giving "old" + "new" = "oldnew", while
    // the list gets "old new".
    EXPECT_EQ(CommentedJpegFormat::fileComment(path), QStringLiteral("oldnew"));
    // No original is kept in this request, even though the file changed.
    EXPECT_FALSE(QFileInfo::exists(originalBackupPath(path)));
}

TEST_F(CommentWritingTest, OnlyAFileAboutToChangeKeepsItsOriginal)
{
    const QString listed = picture(QStringLiteral("listed.jpg"));
    const QString bitmap = folder.write(QStringLiteral("2004/c.bmp"), "BM");

    const auto listOnly = write({listed}, {QStringLiteral("Beach"), QString(), true, false, false, true});
    const auto toFile = write({bitmap}, {QStringLiteral("Dunes"), QStringLiteral("Dunes"), true, true, false, true});

    // Only-list gives NotAsked and a format without comments gives NotSupported; both still get
    // their list comment and no original copy, and both are reported as changed.
    EXPECT_EQ(listOnly.front().file, FileComment::NotAsked);
    EXPECT_EQ(toFile.front().file, FileComment::NotSupported);
    EXPECT_EQ(comments.getComment(listed), QStringLiteral("Beach"));
    EXPECT_EQ(comments.getComment(bitmap), QStringLiteral("Dunes"));
    EXPECT_FALSE(QFileInfo::exists(originalBackupPath(listed)));
    EXPECT_FALSE(QFileInfo::exists(originalBackupPath(bitmap)));
    EXPECT_EQ(changed, (QStringList{listed, bitmap}));
}

TEST_F(CommentWritingTest, APictureWhoseOriginalCannotBeKeptIsSkipped)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    const QString locked = picture(QStringLiteral("locked.jpg"), QStringLiteral("camera"));
    const QString open = picture(QStringLiteral("open.jpg"));
    // A read-only picture cannot be changed, so it is skipped entirely: no list comment, its file
    // comment unchanged and no original kept, while the next picture is still written.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));

    const auto results = write({locked, open}, {QStringLiteral("Beach"), QStringLiteral("Dunes"), true, true, false, true});

    EXPECT_EQ(results.front().file, FileComment::Skipped);
    EXPECT_EQ(comments.getComment(locked), QString());
    EXPECT_EQ(CommentedJpegFormat::fileComment(locked), QStringLiteral("camera"));
    EXPECT_FALSE(QFileInfo::exists(originalBackupPath(locked)));
    EXPECT_EQ(results.back().file, FileComment::Written);
    EXPECT_EQ(changed, QStringList{open});
}

TEST_F(CommentWritingTest, NothingHappensWithoutAPlaceToWrite)
{
    const QString path = picture(QStringLiteral("a.jpg"));
    // With neither place requested, no result is returned and nothing is stored or reported.
    EXPECT_TRUE(write({path}, {QStringLiteral("Beach"), QStringLiteral("Dunes"), false, false, false, true}).isEmpty());
    EXPECT_EQ(comments.getComment(path), QString());
    EXPECT_TRUE(changed.isEmpty());
}

} // namespace
} // namespace glimmora
