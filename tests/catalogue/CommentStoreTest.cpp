/*
 * Tests CommentStore, which keeps picture comments under a key made of the last two path
 * components. Paths in different folders with the same folder and file name therefore share one
 * comment. The fixture writes the list file Glimmora.txt into a temporary folder and loads it.
 * Tests then set, append, copy and move comments, save, and reload in a fresh store to see what
 * persisted. Along the way they cover the list grammar, lower-case keys from older lists, list
 * comments that are never saved, deleting an empty list, refusing to overwrite an unreadable list,
 * change notices, and searching comments back into full paths.
 */
#include "support/QtPrinters.h"
#include "catalogue/CommentStore.h"
#include "core/StringTable.h"
#include "core/TextFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;
using testing::UnorderedElementsAre;

struct KeyCase {
    QString path;
    QString expectedKey;
    QString expectedFolder;

    // Only the first 60 characters are printed, so the very long path cases stay readable in test
    // names.
    friend void PrintTo(const KeyCase& testCase, std::ostream* out) { *out << testCase.path.left(60).toStdString(); }
};

class CommentKey : public testing::TestWithParam<KeyCase> {};

TEST_P(CommentKey, IsTheLastTwoComponentsInTheirOwnCase)
{
    // From the table: /a.jpg keeps its leading slash in the key, a relative path has an empty
    // folder, and /a/b yields a folder but no key.
    EXPECT_EQ(CommentStore::commentKey(GetParam().path), GetParam().expectedKey);
    EXPECT_EQ(CommentStore::commentFolder(GetParam().path), GetParam().expectedFolder);
}

// With "a.jpg" the longest path that has a key.
const QString longFolderName = QString(CommentStore::longestPath - 7, u'x');
// longestPath - 7 x's, two slashes and the five characters of "a.jpg" add up to exactly
// longestPath characters; "ab.jpg" makes the path one longer, so its key is empty while the folder
// is still returned.
const QString longFolder = u'/' + longFolderName + u'/';

INSTANTIATE_TEST_SUITE_P(
    Paths, CommentKey,
    testing::Values(
        KeyCase{QStringLiteral("/photos/2004/IMG_0001.JPG"), QStringLiteral("2004/IMG_0001.JPG"), QStringLiteral("/photos/2004/")},
        KeyCase{QStringLiteral("/media/card/DCIM/100CANON/IMG_0001.JPG"), QStringLiteral("100CANON/IMG_0001.JPG"),
                QStringLiteral("/media/card/DCIM/100CANON/")},
        KeyCase{QStringLiteral("/Top/a.jpg"), QStringLiteral("Top/a.jpg"), QStringLiteral("/Top/")},
        KeyCase{QStringLiteral("/a.jpg"), QStringLiteral("/a.jpg"), QStringLiteral("/")},
        KeyCase{QStringLiteral("/\u00c9T\u00c9/B.JPG"), QStringLiteral("\u00c9T\u00c9/B.JPG"), QStringLiteral("/\u00c9T\u00c9/")},
        KeyCase{QStringLiteral("2004/a.jpg"), QStringLiteral("2004/a.jpg"), QString()},
        KeyCase{QStringLiteral("/a/b"), QString(), QStringLiteral("/a/")},
        KeyCase{longFolder + QStringLiteral("a.jpg"), longFolderName + QStringLiteral("/a.jpg"), longFolder},
        KeyCase{longFolder + QStringLiteral("ab.jpg"), QString(), longFolder}));

class CommentStoreTest : public testing::Test {
protected:
    // A store loaded from a list file with these contents (none: no file).
    void loadFrom(const QByteArray& contents)
    {
        // loadFrom writes Glimmora.txt and then loads listFile, so it relies on listFileIn naming
        // that same file.
        folder.write(QStringLiteral("Glimmora.txt"), contents);
        comments.load(listFile);
    }

    TempFolder folder;
    const QString listFile = CommentStore::listFileIn(folder.path());
    CommentStore comments;
};

TEST_F(CommentStoreTest, PathsSharingAKeyShareTheComment)
{
    comments.setComment(QStringLiteral("/photos/2004/IMG_0001.JPG"), QStringLiteral("  Beach  "));
    // Leading and trailing blanks are trimmed, and any path ending in 2004/IMG_0001.JPG gets the
    // comment; a 2005 folder gives another key.
    EXPECT_EQ(comments.getComment(QStringLiteral("/backup/2004/IMG_0001.JPG")), QStringLiteral("Beach"));
    EXPECT_EQ(comments.getComment(QStringLiteral("/photos/2005/IMG_0001.JPG")), QString());
}

TEST_F(CommentStoreTest, NamesDifferingInCaseKeepTheirOwnComments)
{
    const QString upper = folder.write(QStringLiteral("2004/IMG.jpg"), "upper");
    const QString lower = folder.write(QStringLiteral("2004/img.jpg"), "lower");
    // Both files exist on disk before loading, so the folder holds two names that differ only in
    // case.
    comments.load(listFile);
    comments.setComment(lower, QStringLiteral("Dunes"));
    // The other file's key differs only in case, but it is that file's own.
    EXPECT_EQ(comments.getComment(upper), QString());
    comments.setComment(upper, QStringLiteral("Beach"));
    EXPECT_EQ(comments.getComment(lower), QStringLiteral("Dunes"));
    EXPECT_EQ(comments.getComment(upper), QStringLiteral("Beach"));
    // Clearing the upper-case file's comment must not touch the comment of the lower-case file.
    comments.setComment(upper, QString());
    EXPECT_EQ(comments.getComment(lower), QStringLiteral("Dunes"));
    ASSERT_TRUE(comments.save().ok());

    CommentStore nextRun;
    nextRun.load(listFile);
    EXPECT_EQ(nextRun.getComment(lower), QStringLiteral("Dunes"));
    // After save and reload, only the lower-case file's comment has survived.
    EXPECT_EQ(nextRun.getComment(upper), QString());
}

// One old-list case; its name is also used, through the lambda below, as the test instance name.
struct OldKeyCase {
    const char* name;
    QByteArray list;         // the comment list an earlier version wrote
    QStringList besides;     // files beside the picture
    QString expected;        // the comment of /2004/IMG_0001.JPG in the temporary folder
};

void PrintTo(const OldKeyCase& testCase, std::ostream* out) { *out << testCase.name; }

class CommentStoreOldKeys : public testing::TestWithParam<OldKeyCase> {};

TEST_P(CommentStoreOldKeys, AreFoundWhenTheyNameOnlyThisPicture)
{
    const TempFolder root;
    const QString picture = root.write(QStringLiteral("2004/IMG_0001.JPG"), "picture");
    for (const QString& name : GetParam().besides)
        root.write(QStringLiteral("2004/") + name, "other");
    // The list file is written into the same root as the picture, so listFileIn(root.path()) finds
    // it.
    root.write(QStringLiteral("Glimmora.txt"), GetParam().list);
    CommentStore store;
    store.load(CommentStore::listFileIn(root.path()));
    EXPECT_EQ(store.getComment(picture), GetParam().expected);
}

// A lower-case key is found when it is the only match, and an exact-case key wins over it. Two
// keys differing only in case find nothing. A real file on disk with the lower-case name keeps
// that key for itself, and another folder never matches.
INSTANTIATE_TEST_SUITE_P(
    Lists, CommentStoreOldKeys,
    testing::Values(OldKeyCase{"LowerCaseKey", "\"2004/img_0001.jpg\",\"Beach\"\r\n", {}, QStringLiteral("Beach")},
                    OldKeyCase{"ExactKeyFirst", "\"2004/img_0001.jpg\",\"Old\"\r\n\"2004/IMG_0001.JPG\",\"New\"\r\n", {},
                               QStringLiteral("New")},
                    OldKeyCase{"TwoKeysDifferingInCase",
                               "\"2004/img_0001.jpg\",\"One\"\r\n\"2004/Img_0001.jpg\",\"Two\"\r\n", {}, QString()},
                    OldKeyCase{"KeyOfAnotherFileBeside", "\"2004/img_0001.jpg\",\"Beach\"\r\n",
                               {QStringLiteral("img_0001.jpg")}, QString()},
                    OldKeyCase{"KeyOfAnotherFolder", "\"2005/img_0001.jpg\",\"Beach\"\r\n", {}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentStoreTest, AnOldLowerCaseCommentIsReplacedAndRemovedThroughThePicture)
{
    const QString picture = folder.write(QStringLiteral("2004/IMG_0001.JPG"), "picture");
    loadFrom("\"2004/img_0001.jpg\",\"Beach\"\r\n");
    // The old lower-case comment becomes the base for appending, giving "Beach" + " " + "at dawn".
    comments.appendComment(picture, QStringLiteral("at dawn"));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("Beach at dawn"));

    comments.setComment(picture, QString());
    EXPECT_EQ(comments.getComment(picture), QString());
    ASSERT_TRUE(comments.save().ok());
    // With no comment left, save deletes the list file instead of writing an empty one.
    EXPECT_FALSE(QFileInfo::exists(listFile));
}

TEST_F(CommentStoreTest, AStoredCommentComesBeforeTheListComment)
{
    const QString picture = QStringLiteral("/photos/2004/a.jpg");
    // A list comment is shown only while no stored comment exists; a stored comment of blanks and
    // tabs counts as none, so the list comment shows again.
    comments.setListComment(picture, QStringLiteral("from the list"));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("from the list"));
    comments.setComment(picture, QStringLiteral("stored"));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("stored"));
    comments.setComment(picture, QStringLiteral(" \t "));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("from the list"));
}

TEST_F(CommentStoreTest, AppendingPutsABlankBetween)
{
    const QString picture = QStringLiteral("/photos/2004/a.jpg");
    comments.appendComment(picture, QStringLiteral("old"));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("old"));
    comments.appendComment(picture, QStringLiteral("new"));
    // An addition of blanks only is ignored, so no trailing blank is added.
    comments.appendComment(picture, QStringLiteral("  "));
    EXPECT_EQ(comments.getComment(picture), QStringLiteral("old new"));
}

TEST_F(CommentStoreTest, CopiesAndMovesTakeTheStoredComment)
{
    const QString original = QStringLiteral("/photos/2004/a.jpg");
    comments.setComment(original, QStringLiteral("Beach"));
    comments.setListComment(QStringLiteral("/lists/x/only.jpg"), QStringLiteral("listed"));

    // Copy and move carry the stored comment and a move removes it from the source, but a
    // list-only comment is not carried to the copy.
    comments.copyComment(original, QStringLiteral("/copies/c/a.jpg"));
    comments.moveComment(original, QStringLiteral("/moved/m/a.jpg"));
    comments.copyComment(QStringLiteral("/lists/x/only.jpg"), QStringLiteral("/copies/c/only.jpg"));
    EXPECT_EQ(comments.getComment(QStringLiteral("/copies/c/a.jpg")), QStringLiteral("Beach"));
    EXPECT_EQ(comments.getComment(QStringLiteral("/moved/m/a.jpg")), QStringLiteral("Beach"));
    EXPECT_EQ(comments.getComment(original), QString());
    EXPECT_EQ(comments.getComment(QStringLiteral("/copies/c/only.jpg")), QString());

    // A move to a folder of the same name keeps the key, and with it the comment.
    comments.moveComment(QStringLiteral("/moved/m/a.jpg"), QStringLiteral("/elsewhere/m/a.jpg"));
    // /moved/m/a.jpg and /elsewhere/m/a.jpg share the key m/a.jpg, so the old path still reads
    // Beach after this move.
    EXPECT_EQ(comments.getComment(QStringLiteral("/moved/m/a.jpg")), QStringLiteral("Beach"));
}

TEST_F(CommentStoreTest, ListIsWrittenAsQuotedLinesThenFolders)
{
    comments.load(listFile);
    comments.setComment(QStringLiteral("/photos/2004/IMG_0001.JPG"), QStringLiteral("Beach, \"Sunset\""));
    comments.setComment(QStringLiteral("/photos/Rome, 2005/b.jpg"), QStringLiteral("Forum"));
    ASSERT_TRUE(comments.save().ok());

    QFile written(listFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Comment lines come first, with key and comment quoted, a comma between them, inner quotes
    // doubled and CRLF endings. Then come the folders of commented pictures, quoted here only for
    // the one with a comma. encodeText gives the bytes as they are on disk.
    EXPECT_EQ(written.readAll(), encodeText(QStringLiteral("\"2004/IMG_0001.JPG\",\"Beach, \"\"Sunset\"\"\"\r\n"
                                                           "\"Rome, 2005/b.jpg\",\"Forum\"\r\n"
                                                           "/photos/2004/\r\n"
                                                           "\"/photos/Rome, 2005/\"\r\n")));

    CommentStore reloaded;
    reloaded.load(listFile);
    // After reloading, any path whose key matches gets the comment back, with the doubled quotes
    // undone.
    EXPECT_EQ(reloaded.getComment(QStringLiteral("/x/2004/IMG_0001.JPG")), QStringLiteral("Beach, \"Sunset\""));
    // The search pattern "forum" matches "Forum", and the key is turned into a full path through
    // the saved folder line.
    EXPECT_THAT(reloaded.findByComment(QRegularExpression(QStringLiteral("forum"))),
                UnorderedElementsAre(QStringLiteral("/photos/Rome, 2005/b.jpg")));
}

TEST_F(CommentStoreTest, ReadingFollowsTheListGrammar)
{
    // The reader accepts leading blanks, ';' or '=' instead of ',', an unquoted comment running to
    // the line end with trailing blanks trimmed, LF-only endings, and backslashes as separators in
    // keys and folder lines.
    loadFrom("\"2004/a.jpg\",\"say \"\"hi\"\"\"\r\n"
             "  \"2004/blank.jpg\" ; \"   \"\r\n"
             "2004/plain.jpg= unquoted, with a comma  \n"
             "\"2004\\IMG_9.JPG\",\"from elsewhere\"\r\n"
             "\\media\\card\\2004\\\r\n");
    // The backslash key and the backslash folder line combine into a forward-slash path.
    EXPECT_THAT(comments.findByComment(QRegularExpression(QStringLiteral("elsewhere"))),
                UnorderedElementsAre(QStringLiteral("/media/card/2004/IMG_9.JPG")));
    EXPECT_EQ(comments.getComment(QStringLiteral("/p/2004/a.jpg")), QStringLiteral("say \"hi\""));
    // A quoted comment of only blanks counts as no comment.
    EXPECT_EQ(comments.getComment(QStringLiteral("/p/2004/blank.jpg")), QString());
    EXPECT_EQ(comments.getComment(QStringLiteral("/p/2004/plain.jpg")), QStringLiteral("unquoted, with a comma"));
    EXPECT_EQ(comments.getComment(QStringLiteral("/p/2004/IMG_9.JPG")), QStringLiteral("from elsewhere"));
}

TEST_F(CommentStoreTest, AListWithoutCommentsIsDeletedAtSave)
{
    loadFrom("/photos/2004/\r\n/photos/2005/\r\n");
    // Folder lines alone give nothing to find, so saving must remove the file.
    EXPECT_EQ(comments.findByComment(QRegularExpression(QStringLiteral("."))), QStringList());
    ASSERT_TRUE(comments.save().ok());
    EXPECT_FALSE(QFileInfo::exists(listFile));
}

TEST_F(CommentStoreTest, RemovingTheLastCommentDeletesTheList)
{
    loadFrom("\"2004/a.jpg\",\"Beach\"\r\n/photos/2004/\r\n");
    comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QString());
    ASSERT_TRUE(comments.save().ok());
    EXPECT_FALSE(QFileInfo::exists(listFile));

    CommentStore nextRun;
    nextRun.load(listFile);
    // Because the file was deleted, a fresh store finds no comment at all.
    EXPECT_EQ(nextRun.getComment(QStringLiteral("/photos/2004/a.jpg")), QString());
}

TEST_F(CommentStoreTest, ListCommentsAreNeverSaved)
{
    comments.load(listFile);
    comments.setListComment(QStringLiteral("/lists/2004/listed.jpg"), QStringLiteral("listed"));
    comments.setComment(QStringLiteral("/photos/2004/kept.jpg"), QStringLiteral("kept"));
    ASSERT_TRUE(comments.save().ok());

    CommentStore nextRun;
    nextRun.load(listFile);
    // A comment set with setListComment exists only in memory and is not written to the file.
    EXPECT_EQ(nextRun.getComment(QStringLiteral("/lists/2004/listed.jpg")), QString());
    EXPECT_EQ(nextRun.getComment(QStringLiteral("/photos/2004/kept.jpg")), QStringLiteral("kept"));
}

TEST_F(CommentStoreTest, AListThatCouldNotBeReadIsNeverWrittenOver)
{
    // The superuser ignores file permissions, so the unreadable setup below would not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may read any file";
    const QByteArray contents = encodeText(QStringLiteral("\"2004/a.jpg\",\"Beach\"\r\n"));
    folder.write(QStringLiteral("Glimmora.txt"), contents);
    // Write-only permission makes load fail to read the file while save could still write it,
    // which is the case under test.
    ASSERT_TRUE(QFile::setPermissions(listFile, QFile::WriteOwner));
    comments.load(listFile);
    comments.setComment(QStringLiteral("/photos/2004/b.jpg"), QStringLiteral("Dunes"));

    const Outcome saved = comments.save();
    EXPECT_FALSE(saved.ok());
    // The error begins with the part of string-table entry 32902 before its first double quote and
    // names the list file.
    EXPECT_TRUE(saved.error().startsWith(text(32902).section(u'"', 0, 0)));
    EXPECT_TRUE(saved.error().contains(listFile));
    ASSERT_TRUE(QFile::setPermissions(listFile, QFile::ReadOwner | QFile::WriteOwner));
    QFile kept(listFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file on disk keeps its original bytes; the unsaved new comment did not replace them.
    EXPECT_EQ(kept.readAll(), contents);
}

TEST_F(CommentStoreTest, OnlyChangesOfTheListAreTold)
{
    loadFrom("\"2004/a.jpg\",\"Beach\"\r\n/photos/2004/\r\n");
    int told = 0;
    // tellsAfter resets the counter, runs one change and returns how many notices it caused.
    comments.setChangeListener([&told] { ++told; });
    const auto tellsAfter = [&](const std::function<void()>& change) {
        told = 0;
        change();
        return told;
    };
    EXPECT_EQ(tellsAfter([&] { comments.getComment(QStringLiteral("/photos/2004/a.jpg")); }), 0);
    // A folder of a picture with a comment is written to the list too.
    EXPECT_EQ(tellsAfter([&] { comments.getComment(QStringLiteral("/backup/2004/a.jpg")); }), 1);
    // Setting the comment it already has causes no notice.
    EXPECT_EQ(tellsAfter([&] { comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("Beach")); }), 0);
    EXPECT_EQ(tellsAfter([&] { comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("Dunes")); }), 1);
    EXPECT_EQ(tellsAfter([&] { comments.appendComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("too")); }), 1);
    // List comments, and copying a comment that exists only as a list comment, never reach the
    // saved list, so nothing is told.
    EXPECT_EQ(tellsAfter([&] { comments.setListComment(QStringLiteral("/l/2004/b.jpg"), QStringLiteral("listed")); }), 0);
    EXPECT_EQ(tellsAfter([&] { comments.copyComment(QStringLiteral("/l/2004/b.jpg"), QStringLiteral("/c/2004/b.jpg")); }), 0);
    EXPECT_EQ(tellsAfter([&] { comments.moveComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("/m/2005/a.jpg")); }), 1);
    // Clearing a comment that never existed changes nothing and causes no notice.
    EXPECT_EQ(tellsAfter([&] { comments.setComment(QStringLiteral("/photos/2004/gone.jpg"), QString()); }), 0);
}

TEST_F(CommentStoreTest, SearchTurnsKeysIntoPathsThroughKnownFolders)
{
    comments.setComment(QStringLiteral("/media/Card/DCIM/IMG_1.JPG"), QStringLiteral("Beach at dawn"));
    comments.setComment(QStringLiteral("/media/Card/DCIM/IMG_3.JPG"), QStringLiteral("Mountains"));
    // The same key from a list: the picture is found once.
    comments.setListComment(QStringLiteral("/lists/DCIM/IMG_1.JPG"), QStringLiteral("BEACH"));
    // A key of another case finds the folder all the same.
    comments.setListComment(QStringLiteral("/lists/dcim/img_2.jpg"), QStringLiteral("beach again"));
    // No picture with a stored comment was ever seen in a folder named 2005.
    comments.setListComment(QStringLiteral("/net/share/2005/c.jpg"), QStringLiteral("beach"));

    // IMG_1 is found once although both its stored and list comments match, and img_2.jpg is
    // resolved through the known folder /media/Card/DCIM/ while keeping its own name. The 2005 key
    // has no known folder and is dropped, and the match is case-insensitive.
    EXPECT_THAT(comments.findByComment(QRegularExpression(QStringLiteral("beach"))),
                UnorderedElementsAre(QStringLiteral("/media/Card/DCIM/IMG_1.JPG"), QStringLiteral("/media/Card/DCIM/img_2.jpg")));
    // An invalid pattern gives an empty result rather than an error.
    EXPECT_EQ(comments.findByComment(QRegularExpression(QStringLiteral("("))), QStringList());
}

} // namespace
} // namespace glimmora
