/*
 * Exercises PictureReader against real files in two temporary folders, checking how it fills a
 * PictureList from a folder, from comma-separated list files, from personal list files, from
 * dropped paths and from command-line arguments. The fixture wires one reader to a shared
 * PictureExtensions and CommentStore, so each test can check both the list's paths and the list
 * comments the reader stored or cleared. Readable extensions are set in SetUp before any read, and
 * each test writes its files to disk before calling the reader, since the reads look at the files
 * that are really there.
 */
#include "support/QtPrinters.h"
#include "catalogue/PictureReader.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

namespace glimmora {
namespace {

using test::TempFolder;

class PictureReaderTest : public testing::Test {
protected:
    // Only these extensions count as pictures in every test; .txt and .csv are absent, so
    // notes.txt and list files are never taken as pictures themselves.
    void SetUp() override
    {
        extensions.setReadable({QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
                                QStringLiteral(".bmp"), QStringLiteral(".thm")});
    }

    // Absolute path of a file inside folder, used to build expected paths the same way the reader
    // reports them.
    QString at(const QString& relative) const { return folder.file(relative); }

    TempFolder folder;
    // A second temporary folder, for pictures and list files that lie outside the folder being
    // read, so absolute names in list files can be tested.
    TempFolder elsewhere;
    PictureExtensions extensions;
    CommentStore comments;
    // Members initialise in declaration order, so extensions and comments are constructed before
    // reader, which is built from them.
    PictureReader reader{extensions, comments};
    // The list each test reads into; most tests check its entries and its listFileEntries
    // separately.
    PictureList list;
};

// Reading folders

TEST_F(PictureReaderTest, FolderPicturesAreSortedIgnoringCase)
{
    // notes.txt has no readable extension and a.jpg.original ends in .original, so neither should
    // appear; the mixed-case names check that sorting and extension matching ignore case.
    for (const char* name : {"b.JPG", "a.jpg", "C.jpeg", "notes.txt", "a.jpg.original"})
        folder.write(QString::fromUtf8(name));
    reader.readFolder(folder.path(), false, list);
    EXPECT_EQ(list.entries().paths(), (QStringList{at("a.jpg"), at("b.JPG"), at("C.jpeg")}));
}

TEST_F(PictureReaderTest, SubfoldersSortByTheWholePath)
{
    folder.write(QStringLiteral("X/z.jpg"));
    folder.write(QStringLiteral("X/sub/a.jpg"));

    // With recursion the sort runs over whole paths, so sub/a.jpg comes before z.jpg instead of
    // the top folder's own files coming first.
    reader.readFolder(at("X"), true, list);
    EXPECT_EQ(list.entries().paths(), (QStringList{at("X/sub/a.jpg"), at("X/z.jpg")}));

    // A second read replaces the list rather than adding to it, and without recursion the
    // subfolder is skipped.
    reader.readFolder(at("X"), false, list);
    EXPECT_EQ(list.entries().paths(), QStringList{at("X/z.jpg")});
}

TEST_F(PictureReaderTest, PicturesOfAListFileFollowTheSortedPictures)
{
    const QString other = elsewhere.write(QStringLiteral("p.jpg"));
    // The list file holds an absolute path from the other folder plus a comment, ended by CRLF.
    folder.write(QStringLiteral("list.csv"), (other + QStringLiteral(",from the list\r\n")).toUtf8());
    folder.write(QStringLiteral("b.jpg"));
    folder.write(QStringLiteral("a.jpg"));

    reader.readFolder(folder.path(), false, list);
    // Folder pictures come first in sorted order, and pictures named by a list file found in the
    // folder are appended after them.
    EXPECT_EQ(list.entries().paths(), (QStringList{at("a.jpg"), at("b.jpg"), other}));
    // Pictures from list files are also recorded separately in listFileEntries.
    EXPECT_EQ(list.listFileEntries().paths(), QStringList{other});
    EXPECT_EQ(comments.listComment(other), QStringLiteral("from the list"));
}

TEST_F(PictureReaderTest, ReadingAFolderStartsAfresh)
{
    // State left from an earlier list: a list comment, an entry and a selected path.
    comments.setListComment(QStringLiteral("/old/list/x.jpg"), QStringLiteral("old comment"));
    list.entries().add(QStringLiteral("/old/list/x.jpg"));
    list.selection().add(QStringLiteral("/old/list/x.jpg"));
    folder.write(QStringLiteral("a.jpg"));

    reader.readFolder(folder.path(), false, list);
    EXPECT_EQ(list.entries().paths(), QStringList{at("a.jpg")});
    EXPECT_EQ(comments.listComment(QStringLiteral("/old/list/x.jpg")), QString());
    // Entries and list comments are reset, but the selection is left as it was, still holding the
    // old path.
    EXPECT_EQ(list.selection().count(), 1);
}

TEST_F(PictureReaderTest, EmptyFolderTextChangesNothing)
{
    list.entries().add(QStringLiteral("/kept/a.jpg"));
    // An empty folder path leaves the list untouched, even with recursion on.
    reader.readFolder(QString(), true, list);
    EXPECT_EQ(list.entries().paths(), QStringList{QStringLiteral("/kept/a.jpg")});
}

TEST_F(PictureReaderTest, FolderLinkedIntoItselfIsReadOnce)
{
    folder.write(QStringLiteral("top/a.jpg"));
    folder.write(QStringLiteral("top/sub/b.jpg"));
    // top/sub/loop links back to top, so a recursive read that followed links without checking
    // would revisit top without end.
    ASSERT_TRUE(QFile::link(at("top"), at("top/sub/loop")));
    // The trailing slash must not show up in the reported paths.
    reader.readFolder(at("top/"), true, list);
    EXPECT_EQ(list.entries().paths(), (QStringList{at("top/a.jpg"), at("top/sub/b.jpg")}));
}

TEST_F(PictureReaderTest, UnreadableFolderGivesAnEmptyList)
{
    // Permission bits don't stop the superuser, so the read would succeed and the expectation
    // below would fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may read any folder";
    folder.write(QStringLiteral("locked/a.jpg"));
    // An empty permission set: no one may list or enter the folder.
    ASSERT_TRUE(QFile::setPermissions(at("locked"), {}));
    list.entries().add(QStringLiteral("/old/a.jpg"));
    reader.readFolder(at("locked"), false, list);
    // The earlier entry is gone too, so a failed read still clears the list.
    EXPECT_EQ(list.count(), 0);
    // Restores owner access so the folder can be removed later; EXPECT_EQ doesn't end the test, so
    // this line runs even when the check fails.
    QFile::setPermissions(at("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Picture list files

struct ListLineCase {
    const char* name;
    QString line;
    QStringList expectedPictures;  // relative to the folder
    QString expectedComment;       // of the first picture

    // Lets gtest name a failing case by its name field.
    friend void PrintTo(const ListLineCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Combines the fixture with one ListLineCase per instantiated test.
class PictureListLines : public PictureReaderTest, public testing::WithParamInterface<ListLineCase> {};

TEST_P(PictureListLines, AddExistingPicturesWithTheirComments)
{
    folder.write(QStringLiteral("sample.jpg"));
    // one exists on disk, so the UnquotedNameSplitAtComma case is refused for lacking a picture
    // extension, not for a missing file.
    folder.write(QStringLiteral("one"));
    folder.write(QStringLiteral("notes.txt"));
    // Written one level down, so each case reaches the files above through ../.
    const QString file = folder.write(QStringLiteral("lists/list.csv"), GetParam().line.toUtf8());
    // Relative names are relative to the list's own folder.
    const QString sample = at(QStringLiteral("sample.jpg"));

    QStringList expected;
    for (const QString& picture : GetParam().expectedPictures)
        expected << at(picture);
    // readPictureList reports true only when it added at least one picture; NotAPicture and
    // UnquotedNameSplitAtComma expect false.
    EXPECT_EQ(reader.readPictureList(file, list, false), !expected.isEmpty());
    EXPECT_EQ(list.listFileEntries().paths(), expected);
    // With the third argument false the pictures go only into listFileEntries and entries stays
    // empty.
    EXPECT_TRUE(list.entries().isEmpty());
    // Empty where the line carries no comment or its picture was dropped.
    EXPECT_EQ(comments.listComment(sample), GetParam().expectedComment);
}

// QuotedCommentWithQuotes checks that spaces around the comma are dropped and a doubled quote
// inside quotes becomes one; MissingPictureDropsItsComment checks that lost is not carried to the
// next line; UnquotedNameSplitAtComma reads ../one as the name and sample.jpg as its comment;
// SameNameTwice keeps both entries and the later comment wins.
INSTANTIATE_TEST_SUITE_P(
    Lines, PictureListLines,
    testing::Values(
        ListLineCase{"RelativeName", QStringLiteral("../sample.jpg\n"), {QStringLiteral("sample.jpg")}, QString()},
        ListLineCase{"QuotedCommentWithQuotes", QStringLiteral("\"../sample.jpg\" , \"Say \"\"hi\"\"\"\r\n"),
                     {QStringLiteral("sample.jpg")}, QStringLiteral("Say \"hi\"")},
        ListLineCase{"MissingPictureDropsItsComment", QStringLiteral("../missing.jpg,lost\n../sample.jpg\n"),
                     {QStringLiteral("sample.jpg")}, QString()},
        ListLineCase{"NotAPicture", QStringLiteral("../notes.txt,a note\n"), {}, QString()},
        ListLineCase{"UnquotedNameSplitAtComma", QStringLiteral("../one,sample.jpg\n"), {}, QString()},
        ListLineCase{"SameNameTwice", QStringLiteral("../sample.jpg,first\n../sample.jpg,second\n"),
                     {QStringLiteral("sample.jpg"), QStringLiteral("sample.jpg")}, QStringLiteral("second")}),
    [](const testing::TestParamInfo<ListLineCase>& info) { return info.param.name; });

TEST_F(PictureReaderTest, AbsoluteNamesAndAppending)
{
    const QString picture = elsewhere.write(QStringLiteral("p.jpg"));
    const QString file = folder.write(QStringLiteral("list.csv"), picture.toUtf8() + "\n");
    list.entries().add(QStringLiteral("/first.jpg"));
    // listFileEntries already holds a path before this read.
    list.listFileEntries().add(QStringLiteral("/read/before.jpg"));

    // With the third argument true the pictures are appended to entries after what it already
    // held.
    EXPECT_TRUE(reader.readPictureList(file, list, true));
    EXPECT_EQ(list.entries().paths(), (QStringList{QStringLiteral("/first.jpg"), picture}));
}

TEST_F(PictureReaderTest, MissingListFileAddsNothing)
{
    // A missing file gives false and leaves the list empty even when appending.
    EXPECT_FALSE(reader.readPictureList(at("missing.csv"), list, true));
    EXPECT_EQ(list.count(), 0);
}

// Encodes text as UTF-16 behind a two-byte mark whose byte order follows bigEndian, then writes
// each code unit in that same order.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar unit : text) {
        char pair[2];
        if (bigEndian)
            qToBigEndian(unit.unicode(), pair);
        else
            qToLittleEndian(unit.unicode(), pair);
        bytes.append(pair, 2);
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    // A plain function pointer; the capture-less lambdas in the instantiation convert to it.
    QByteArray (*encode)(const QString& text);

    friend void PrintTo(const EncodingCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ListFileEncodings : public PictureReaderTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(ListFileEncodings, AreRecognisedByTheirMark)
{
    // The name and comment use letters outside ASCII, so a wrong choice of encoding would give a
    // path that doesn't exist or a garbled comment; all of them are in Latin-1, so NoMarkIsLatin1
    // can encode them.
    const QString picture = folder.write(QStringLiteral("caf\u00e9.jpg"));
    const QString file = folder.write(QStringLiteral("list.csv"), GetParam().encode(QStringLiteral("caf\u00e9.jpg,Gr\u00fc\u00dfe\r\n")));
    EXPECT_TRUE(reader.readPictureList(file, list, false));
    EXPECT_EQ(list.listFileEntries().paths(), QStringList{picture});
    EXPECT_EQ(comments.listComment(picture), QStringLiteral("Gr\u00fc\u00dfe"));
}

// Three cases put a mark before the text; NoMarkIsLatin1 writes plain Latin-1 bytes, which the
// reader is expected to take when no mark is found.
INSTANTIATE_TEST_SUITE_P(
    Marks, ListFileEncodings,
    testing::Values(EncodingCase{"Utf8", [](const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }},
                    EncodingCase{"Utf16LittleEndian", [](const QString& text) { return utf16(text, false); }},
                    EncodingCase{"Utf16BigEndian", [](const QString& text) { return utf16(text, true); }},
                    EncodingCase{"NoMarkIsLatin1", [](const QString& text) { return text.toLatin1(); }}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

TEST_F(PictureReaderTest, ExportedListReadsBackWithPathsAndComments)
{
    PathArray pictures;
    // Names with a comma inside a folder name, quotes, a semicolon and an equals sign check that
    // the export is written so the comma-separated reading doesn't split or unquote them.
    for (const char* name : {"Rome, day 1/a.jpg", "the \"best\".jpg", "a;b=c.jpg", "plain.jpg"})
        pictures.add(folder.write(QString::fromUtf8(name)));
    comments.setListComment(pictures.get(0), QStringLiteral("Colosseum, at dusk"));
    comments.setListComment(pictures.get(1), QStringLiteral("\"quoted\""));
    // pictures.get(2) gets no comment, so its line must read back with an empty one.
    comments.setListComment(pictures.get(3), QStringLiteral("plain"));

    // Exported into the other folder, so the written names have to lead back to folder from there.
    const QString file = elsewhere.file(QStringLiteral("export.csv"));
    ASSERT_TRUE(reader.exportList(file, pictures).ok());
    // Clears comments so the values checked below can only come from the file.
    comments.clearListComments();

    EXPECT_TRUE(reader.readPictureList(file, list, true));
    // Read back with appending on, the entries match the exported array in order.
    EXPECT_EQ(list.entries(), pictures);
    EXPECT_EQ(comments.listComment(pictures.get(0)), QStringLiteral("Colosseum, at dusk"));
    EXPECT_EQ(comments.listComment(pictures.get(1)), QStringLiteral("\"quoted\""));
    EXPECT_EQ(comments.listComment(pictures.get(2)), QString());
    EXPECT_EQ(comments.listComment(pictures.get(3)), QStringLiteral("plain"));
}

TEST_F(PictureReaderTest, ExportIntoAMissingFolderFails)
{
    PathArray pictures;
    pictures.add(QStringLiteral("/p/a.jpg"));
    // The target's folder doesn't exist, so the export reports failure.
    EXPECT_FALSE(reader.exportList(at("missing/export.csv"), pictures).ok());
}

TEST_F(PictureReaderTest, ClearForgetsListComments)
{
    comments.setListComment(QStringLiteral("/p/q/a.jpg"), QStringLiteral("comment"));
    list.entries().add(QStringLiteral("/p/q/a.jpg"));
    list.listFileEntries().add(QStringLiteral("/p/q/a.jpg"));
    // clear empties both lists and drops the list comments.
    reader.clear(list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.listFileEntries().isEmpty());
    EXPECT_EQ(comments.listComment(QStringLiteral("/p/q/a.jpg")), QString());
}

// Personal list files

TEST_F(PictureReaderTest, PersonalListKeepsExistingPicturesInOrder)
{
    // b.jpg is written first and a.jpg second, and the list holds second, missing, first, so the
    // read order can't come from sorting.
    const QString second = folder.write(QStringLiteral("b.jpg"));
    const QString first = folder.write(QStringLiteral("a.jpg"));
    const QString missing = at(QStringLiteral("gone.jpg"));
    PictureList marked(ListKind::Marked);
    for (const QString& path : {second, missing, first})
        marked.entries().add(path);
    const QString file = at(QStringLiteral("Glimmora_se.txt"));
    // All three paths are written, including the one with no file.
    ASSERT_TRUE(reader.writePersonalList(file, marked).ok());

    PictureList read(ListKind::Marked);
    // By default entries whose file is gone are left out.
    reader.readPersonalList(file, read);
    EXPECT_EQ(read.entries().paths(), (QStringList{second, first}));

    // With the existence check off the missing path is kept, and the read replaces the earlier
    // result rather than adding to it: three entries, not five.
    read.setCheckExistence(false);
    reader.readPersonalList(file, read);
    EXPECT_EQ(read.entries().paths(), (QStringList{second, missing, first}));
}

TEST_F(PictureReaderTest, PersonalListTakesLinesAsTheyAre)
{
    // A name with a comma and quotes, which a comma-separated reading would split or unquote.
    const QString picture = folder.write(QStringLiteral("a, \"b\".jpg"));
    // Empty lines, a CRLF line and a last line ending in a lone CR.
    const QString file = folder.write(QStringLiteral("Glimmora_fa.txt"),
                                      (picture + QStringLiteral("\n\n\r\n") + at("notes.txt") + QStringLiteral("\r")).toUtf8());
    // notes.txt exists before the read, so it is dropped for its extension, not for being missing.
    folder.write(QStringLiteral("notes.txt"));
    reader.readPersonalList(file, list);
    EXPECT_EQ(list.entries().paths(), QStringList{picture});
}

TEST_F(PictureReaderTest, EmptyPersonalListDeletesTheFile)
{
    // The file starts out with one path, so its deletion can be seen.
    const QString file = folder.write(QStringLiteral("Glimmora_se.txt"), "/p/a.jpg\r\n");
    PictureList marked(ListKind::Marked);
    // An empty list deletes the file and still reports success.
    EXPECT_TRUE(reader.writePersonalList(file, marked).ok());
    EXPECT_FALSE(QFile::exists(file));
    // Writing an empty list when the file is already gone succeeds as well.
    EXPECT_TRUE(reader.writePersonalList(file, marked).ok());
}

TEST_F(PictureReaderTest, PersonalListThatCannotBeWrittenFails)
{
    PictureList marked(ListKind::Marked);
    marked.entries().add(QStringLiteral("/p/a.jpg"));
    // The folder for the file doesn't exist, so writing fails.
    EXPECT_FALSE(reader.writePersonalList(at("missing/Glimmora_se.txt"), marked).ok());
}

// Dropped paths and command-line arguments

TEST_F(PictureReaderTest, DroppedFolderAndPicture)
{
    folder.write(QStringLiteral("dropped/b.jpg"));
    folder.write(QStringLiteral("dropped/sub/a.jpg"));
    const QString picture = elsewhere.write(QStringLiteral("z.jpg"));
    const QString listed = elsewhere.write(QStringLiteral("listed.jpg"));
    // list.csv names listed.jpg relative to elsewhere, the folder the list lies in.
    const QString listFile = elsewhere.write(QStringLiteral("list.csv"), "listed.jpg\n");
    // notes.txt names a picture but isn't a list file, so its line must not add z.jpg a second
    // time.
    elsewhere.write(QStringLiteral("notes.txt"), "z.jpg\n");

    const PictureList dropped =
        reader.readDropped({at("dropped"), picture, elsewhere.file(QStringLiteral("notes.txt")), listFile});
    EXPECT_EQ(dropped.kind(), ListKind::DragAndDrop);
    // The folder is read with its subfolders and sorted by whole path, and the rest follow in the
    // order dropped; notes.txt adds nothing.
    EXPECT_EQ(dropped.entries().paths(), (QStringList{at("dropped/b.jpg"), at("dropped/sub/a.jpg"), picture, listed}));
}

TEST_F(PictureReaderTest, PictureArgumentsAreListedOnce)
{
    const QString picture = folder.write(QStringLiteral("a.jpg"));
    PictureList commandLine(ListKind::CommandLine);
    EXPECT_TRUE(reader.addArgument(picture, false, commandLine));
    // A second call for the same picture still returns true but doesn't add it again.
    EXPECT_TRUE(reader.addArgument(picture, false, commandLine));
    EXPECT_EQ(commandLine.entries().paths(), QStringList{picture});
}

TEST_F(PictureReaderTest, ArgumentsThatNameNothingAreIgnored)
{
    PictureList commandLine(ListKind::CommandLine);
    // A path that doesn't exist returns false.
    EXPECT_FALSE(reader.addArgument(at("missing.jpg"), false, commandLine));
    // An existing file that isn't a picture returns true yet adds nothing.
    EXPECT_TRUE(reader.addArgument(folder.write(QStringLiteral("notes.txt"), "a.jpg\n"), false, commandLine));
    folder.write(QStringLiteral("a.jpg"));
    EXPECT_TRUE(commandLine.entries().isEmpty());
}

TEST_F(PictureReaderTest, ListFileArgumentAddsItsPictures)
{
    const QString first = folder.write(QStringLiteral("a.jpg"));
    const QString second = folder.write(QStringLiteral("b.jpg"));
    // Upper-case .CSV still marks a list file, and its relative names resolve against its own
    // folder.
    const QString listFile = folder.write(QStringLiteral("list.CSV"), "b.jpg\na.jpg\n");
    PictureList commandLine(ListKind::CommandLine);
    EXPECT_TRUE(reader.addArgument(listFile, false, commandLine));
    // The order follows the lines of the file, not sorting.
    EXPECT_EQ(commandLine.entries().paths(), (QStringList{second, first}));
}

TEST_F(PictureReaderTest, FolderArgumentAddsPicturesNotYetListed)
{
    const QString listed = folder.write(QStringLiteral("b.jpg"));
    folder.write(QStringLiteral("a.jpg"));
    folder.write(QStringLiteral("sub/c.jpg"));
    PictureList commandLine(ListKind::CommandLine);
    // b.jpg is listed before the folder is added.
    ASSERT_TRUE(reader.addArgument(listed, false, commandLine));

    EXPECT_TRUE(reader.addArgument(folder.path(), false, commandLine));
    // Adding the folder brings only a.jpg, after what was there; b.jpg isn't repeated and sub/ is
    // skipped without recursion.
    EXPECT_EQ(commandLine.entries().paths(), (QStringList{listed, at("a.jpg")}));
    EXPECT_TRUE(reader.addArgument(folder.path(), true, commandLine));
    // With recursion the same folder adds only sub/c.jpg.
    EXPECT_EQ(commandLine.entries().paths(), (QStringList{listed, at("a.jpg"), at("sub/c.jpg")}));
}

TEST_F(PictureReaderTest, FolderArgumentKeepsListCommentsReadBefore)
{
    const QString picture = folder.write(QStringLiteral("a.jpg"));
    const QString listFile = elsewhere.write(QStringLiteral("list.csv"), (picture + QStringLiteral(",kept\n")).toUtf8());
    PictureList commandLine(ListKind::CommandLine);
    // The list file stores kept for the picture, then the folder holding that picture is added.
    reader.addArgument(listFile, false, commandLine);
    reader.addArgument(folder.path(), false, commandLine);
    // Unlike readFolder, adding a folder argument leaves list comments read before it in place.
    EXPECT_EQ(comments.listComment(picture), QStringLiteral("kept"));
}

} // namespace
} // namespace glimmora
