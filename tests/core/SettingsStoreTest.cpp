/*
 * Tests SettingsStore, which keeps int, bool, text and binary values by name, with bit sets and
 * lists built on them, and writes them as an XML file in the personal folder. The fixture writes
 * with one store and reads with a fresh one, as the next program start would; other tests give
 * text straight to parse. Cases cover which values are stored, lenient reading of odd or broken
 * files, per-key checks through validateInt and validateText, seasonal colours that last one run
 * without being saved, change notices, and failed writes that keep the old file.
 */
#include "support/ProgramFoldersFixture.h"
#include "core/SettingsStore.h"
#include "core/TextFile.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace glimmora {
namespace {

using test::foldersIn;
using test::TempFolder;
using Validate = SettingsStore::Validate;

// Wraps the given elements in the same header, Document and Settings envelope and CRLF line ends
// that the written file has.
QString settingsFile(const QString& elements)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Document>\r\n <Settings>\r\n") + elements
        + QStringLiteral(" </Settings>\r\n</Document>\r\n");
}

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder root;
    SettingsStore store{foldersIn(root)};

    // The store as the next start of the program sees it.
    SettingsStore reread()
    {
        // Writes this store's file first; the fresh store then reads it back as a new start of the
        // program would.
        EXPECT_TRUE(store.write().ok());
        SettingsStore next(foldersIn(root));
        next.read(QDate(2026, 6, 1));
        return next;
    }
    QString writtenFile() { return readText(store.settingsFilePath()); }
};

TEST_F(SettingsStoreTest, ValuesReadBackAfterWriting)
{
    store.setText(QStringLiteral("HTMLtitle"), QStringLiteral("<b>Holiday</b> & \"more\" é"));
    store.setInt(QStringLiteral("AutoShowDelay"), 3, 10);
    store.setInt(QStringLiteral("PrinterX"), -7, 0);
    store.setBool(QStringLiteral("ExpertMode"), true, false);
    store.setBool(QStringLiteral("Orientation"), false, true);
    store.setBinary(QStringLiteral("CropRect"), QByteArray::fromHex("00010aff7f80"));
    // 8 is 1 << 3, and the file holds the int 3 for it; getBits turns that back into 8.
    store.setBits(QStringLiteral("Screen"), 8, 1);
    // The items come back trimmed and without the empty one.
    store.setList(QStringLiteral("FavoritesList"), {QStringLiteral(" /a "), QString(), QStringLiteral("/b c")},
                  QLatin1Char('|'));

    SettingsStore next = reread();
    EXPECT_EQ(next.getText(QStringLiteral("HTMLtitle")), QStringLiteral("<b>Holiday</b> & \"more\" é"));
    EXPECT_EQ(next.getInt(QStringLiteral("AutoShowDelay"), 10), 3);
    EXPECT_EQ(next.getInt(QStringLiteral("PrinterX"), 0), -7);
    EXPECT_TRUE(next.getBool(QStringLiteral("ExpertMode"), false));
    EXPECT_FALSE(next.getBool(QStringLiteral("Orientation"), true));
    EXPECT_EQ(next.getBinary(QStringLiteral("CropRect")), QByteArray::fromHex("00010aff7f80"));
    EXPECT_EQ(next.getBits(QStringLiteral("Screen"), 1), 8u);
    EXPECT_EQ(next.getList(QStringLiteral("FavoritesList"), QLatin1Char('|')),
              (QStringList{QStringLiteral("/a"), QStringLiteral("/b c")}));

    const QString file = writtenFile();
    // "<" and ">" are written as __&lt;__ and __&gt;__, while "&" and quotes are left as they are.
    EXPECT_TRUE(file.contains(QStringLiteral("__&lt;__b__&gt;__Holiday__&lt;__/b__&gt;__ & \"more\"")));
    EXPECT_TRUE(file.contains(QStringLiteral("<c Attr=\"Screen\" Type=\"int\">3</c>\r\n")));
    EXPECT_TRUE(file.contains(QStringLiteral(" <Version>1.5.8.1</Version>\r\n")));
    // The written file stays readable after the store is done with it.
    EXPECT_TRUE(QFile(store.settingsFilePath()).open(QIODevice::ReadOnly));
}

TEST_F(SettingsStoreTest, DefaultsAreNotStored)
{
    store.setBool(QStringLiteral("ExpertMode"), true, false);
    store.setBool(QStringLiteral("ExpertMode"), false, false);
    store.setInt(QStringLiteral("AutoShowDelay"), 10, 10);
    store.setText(QStringLiteral("RenameTemplate"), QStringLiteral("x"), QStringLiteral("x"));
    // An empty text counts as the default and is not stored; the getText below does not store its
    // default either.
    store.setText(QStringLiteral("SearchName"), QString());
    store.getText(QStringLiteral("HTMLtitle"), QStringLiteral("never stored"));
    // The comma operator runs reread, which writes the file, before writtenFile reads it.
    const QString file = (reread(), writtenFile());
    EXPECT_FALSE(file.contains(QStringLiteral("ExpertMode")));
    EXPECT_FALSE(file.contains(QStringLiteral("AutoShowDelay")));
    EXPECT_FALSE(file.contains(QStringLiteral("RenameTemplate")));
    EXPECT_FALSE(file.contains(QStringLiteral("HTMLtitle")));
    EXPECT_FALSE(file.contains(QStringLiteral("SearchName")));
}

TEST_F(SettingsStoreTest, ReadingANumberOrBooleanRemembersItsDefault)
{
    // Unlike getText, the first getInt or getBool of an absent key stores the default, so the file
    // gains both entries.
    EXPECT_EQ(store.getInt(QStringLiteral("FontSize"), 1), 1);
    EXPECT_TRUE(store.getBool(QStringLiteral("UseAVI"), true));
    const QString file = (reread(), writtenFile());
    EXPECT_TRUE(file.contains(QStringLiteral("<c Attr=\"FontSize\" Type=\"int\">1</c>")));
    EXPECT_TRUE(file.contains(QStringLiteral("<c Attr=\"UseAVI\" Type=\"bool\">true</c>")));
}

// One name in three kinds gives three separate entries, none overwriting another.
TEST_F(SettingsStoreTest, TheFourKindsAreIndependent)
{
    store.setInt(QStringLiteral("Same"), 5, 0);
    store.setText(QStringLiteral("Same"), QStringLiteral("five"));
    store.setBool(QStringLiteral("Same"), true, false);
    SettingsStore next = reread();
    EXPECT_EQ(next.getInt(QStringLiteral("Same"), 0), 5);
    EXPECT_EQ(next.getText(QStringLiteral("Same")), QStringLiteral("five"));
    EXPECT_TRUE(next.getBool(QStringLiteral("Same"), false));
}

TEST(SettingsFileReading, ElementsAsTheyStand)
{
    const struct {
        const char* element;
        const char* key;
        char kind; // i: int, b: bool, s: text, x: binary (hex)
        const char* expected;
    } cases[] = {
        {"<c Attr=\"PrinterX\" Type=\"int\">-1</c>", "PrinterX", 'i', "99"}, // -1 is dropped
        {"<c Attr=\"PrinterX\" Type=\"int\">42abc</c>", "PrinterX", 'i', "42"},
        {"<c Attr=\"PrinterX\" Type=\"int\">abc</c>", "PrinterX", 'i', "0"},
        {"<c Attr=\"PrinterX\" Type=\"int\">99999999999999</c>", "PrinterX", 'i', "2147483647"},
        {"<c Attr=\"Flag\" Type=\"bool\">TRUE</c>", "Flag", 'b', "false"},
        {"<c Attr=\"Flag\" Type=\"bool\">true</c>", "Flag", 'b', "true"},
        {"<c Attr=\"Blob\" Type=\"bin\">0a1b</c>", "Blob", 'x', "0a1b"},
        {"<c Attr=\"Blob\" Type=\"bin\">0A1B</c>", "Blob", 'x', "0001"},
        {"<c Attr=\"Blob\" Type=\"bin\">0a1</c>", "Blob", 'x', "0a"},
        {"<c Attr=\"Name\" Type=\"string\">a __&lt;__ b</c>", "Name", 's', "a < b"},
        {"<c Attr=\"Name\" Type=\"float\">1.5</c>", "Name", 's', ""},
        {"<c Attr=\"Name\" Type=\"string\"></c>", "Name", 's', ""},
        {"<c Type=\"string\">lost</c>", "", 's', ""},
        {"<c Attr=\"Name\" Type=\"string\">cut off", "Name", 's', ""},
        {"<c Attr=\"Name\" Type=\"string\">first<c Attr=\"Name\" Type=\"string\">second</c>", "Name", 's', "second"},
    };
    for (const auto& c : cases) {
        SettingsStore store{ProgramFolders{}};
        store.parse(settingsFile(QString::fromLatin1(c.element)));
        const QString key = QString::fromLatin1(c.key);
        QString actual;
        switch (c.kind) {
        // The default 99 tells an absent key from a stored 0: "-1" is dropped, giving 99, while
        // "abc" is stored as 0.
        case 'i': actual = QString::number(store.getInt(key, 99)); break;
        case 'b': actual = store.getBool(key, false) ? QStringLiteral("true") : QStringLiteral("false"); break;
        case 's': actual = store.getText(key); break;
        case 'x': actual = QString::fromLatin1(store.getBinary(key).toHex()); break;
        }
        EXPECT_EQ(actual, QString::fromLatin1(c.expected)) << c.element;
    }
}

// Each broken input leaves AutoShowDelay at its default 10, including a file whose only element is
// outside any Settings element.
TEST(SettingsFileReading, BrokenFilesGiveDefaults)
{
    const QString broken[] = {
        QString(),
        QStringLiteral("<Document><c Attr=\"AutoShowDelay\" Type=\"int\">3</c></Document>"), // no <Settings>
        QStringLiteral("<Settings><c Attr=\"AutoShowDelay"),
        QStringLiteral("<Settings><c Attr=\"AutoShowDelay\" Type=\"int\">"),
        QStringLiteral("<Settings>>>>\"\"\"</c></c><c <c Attr Type"),
        QString(4096, QLatin1Char('<')),
    };
    for (const QString& text : broken) {
        SettingsStore store{ProgramFolders{}};
        store.parse(text);
        EXPECT_EQ(store.getInt(QStringLiteral("AutoShowDelay"), 10), 10) << text.left(60).toStdString();
    }
}

// Elements after the closing Settings tag are still read, although a file without a Settings
// element gives none.
TEST(SettingsFileReading, ElementsAfterTheSettingsCountToo)
{
    SettingsStore store{ProgramFolders{}};
    store.parse(settingsFile(QString()) + QStringLiteral("<c Attr=\"PrinterY\" Type=\"int\">4</c>"));
    EXPECT_EQ(store.getInt(QStringLiteral("PrinterY"), 0), 4);
}

// A value out of range is replaced by a fixed fallback, not clamped: PictureCacheSize 1001 gives
// 4, not 1000. SelectionViewWidth takes 851 but not 852 once setScreenWidth(1000) is called. An
// unknown key passes its value through, while an empty key gives 0.
TEST(SettingsValidation, Numbers)
{
    SettingsStore store{ProgramFolders{}};
    store.setScreenWidth(1000);
    const struct {
        const char* key;
        int value;
        int expected;
    } cases[] = {
        {"", 5, 0},
        {"PictureCacheSize", 0, 4},           {"PictureCacheSize", 1000, 1000},  {"PictureCacheSize", 1001, 4},
        {"PreviewCacheSize", -1, 25},         {"SelectionViewWidth", 50, 200},   {"SelectionViewWidth", 851, 851},
        {"SelectionViewWidth", 852, 200},     {"SelectionViewHeight", 10001, 5000},
        {"BackgroundColor", -1, 0xFFFFFF},    {"IndexBackgroundColor", -1, 0xFFFFFF},
        {"TextColor", -1, 0},                 {"BackgroundColorFullScreen", -1, 0},
        {"TextColor", 33023, 33023},          {"TransitionsDelay", 11, 1},       {"PanoramaAutoScrollSpeed", 0, 2},
        {"AutoShowDelay", -1, 10},            {"AutoShowDelay", 0, 0},           {"LastPictureIndex", -4, 0},
        {"MonitorGammaG", 19, 100},           {"PrinterGammaB", 500, 500},       {"HTMLRowsPerPage", 0, 0},
        {"HTMLPicturesPerRow", 0, 4},         {"Interpolator", 7, 0},            {"IndexPicturesColumn", 0, 7},
        {"IndexPictureSizeX", 0, 120},        {"IndexPictureSizeY", -3, 80},     {"IndexBorderX", -1, 5},
        {"HTMLPicturesSizeY", 0, 120},        {"SearchMode", 4, 1},              {"SearchSimilarity", 101, 90},
        {"CropAspectRatioN", 0, 1},           {"HexViewDigits", 3, 3},           {"HexViewDigits", 4, 2},
        {"NoRuleForThis", -12345, -12345},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.validateInt(QString::fromLatin1(c.key), c.value), c.expected) << c.key << " " << c.value;
}

TEST(SettingsValidation, ValidatedReadsAndWrites)
{
    SettingsStore store{ProgramFolders{}};
    store.parse(settingsFile(QStringLiteral("<c Attr=\"SelectionViewWidth\" Type=\"int\">50</c>")));
    // Validate::Yes checks the stored 50 and gives 200, but the plain read after it still sees 50,
    // so a validated read does not rewrite the entry.
    EXPECT_EQ(store.getInt(QStringLiteral("SelectionViewWidth"), 200, Validate::Yes), 200);
    EXPECT_EQ(store.getInt(QStringLiteral("SelectionViewWidth"), 200), 50);
    EXPECT_EQ(store.getInt(QStringLiteral("PictureCacheSize"), -1, Validate::Yes), 4);

    store.setInt(QStringLiteral("OptionsSelection"), 0, 9);
    // A stored 0 reads back as getBits' default, 512, until setBits stores a real bit.
    EXPECT_EQ(store.getBits(QStringLiteral("OptionsSelection"), 512), 512u);
    store.setBits(QStringLiteral("OptionsSelection"), 1 << 12, 512);
    EXPECT_EQ(store.getBits(QStringLiteral("OptionsSelection"), 512), quint64(1) << 12);

    // Validating on the write turns -5 into AutoShowDelay's fallback 10, not the default 3 given
    // here.
    store.setInt(QStringLiteral("AutoShowDelay"), -5, 3, Validate::Yes);
    EXPECT_EQ(store.getInt(QStringLiteral("AutoShowDelay"), 3), 10);
}

// validateText normalizes extensions, adds a trailing slash to a non-empty target folder, fills an
// empty IndexFileName with its pattern, empties a TransferTargetDir that does not exist, and
// leaves SearchName as typed, spaces included.
TEST(SettingsValidation, Texts)
{
    TempFolder existing;
    SettingsStore store{ProgramFolders{}};
    const struct {
        const char* key;
        QString value;
        QString expected;
    } cases[] = {
        {"", QStringLiteral("x"), QString()},
        {"PictureListExtension", QStringLiteral("txt"), QStringLiteral(".txt")},
        {"PictureListExtension", QStringLiteral("."), QStringLiteral(".csv")},
        {"PictureListExtension", QString(), QStringLiteral(".csv")},
        {"PictureListExtension", QStringLiteral(".lst"), QStringLiteral(".lst")},
        {"HTMLTargetFolder", QStringLiteral("/srv/web"), QStringLiteral("/srv/web/")},
        {"IndexTargetFolder", QString(), QString()},
        {"IndexFileName", QString(), QStringLiteral("index%d.jpg")},
        {"TransferTargetDir", QStringLiteral("/no/such/folder"), QString()},
        {"TransferTargetDir", existing.path(), existing.path()},
        {"SearchName", QStringLiteral(" as typed "), QStringLiteral(" as typed ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store.validateText(QString::fromLatin1(c.key), c.value), c.expected) << c.key;

    store.setText(QStringLiteral("PictureListExtension"), QStringLiteral("lst"), {}, Validate::Yes);
    EXPECT_EQ(store.getText(QStringLiteral("PictureListExtension")), QStringLiteral(".lst"));
    // A validated read gives the pattern without storing it; the plain read after it is still
    // empty.
    EXPECT_EQ(store.getText(QStringLiteral("IndexFileName"), {}, Validate::Yes), QStringLiteral("index%d.jpg"));
    EXPECT_EQ(store.getText(QStringLiteral("IndexFileName")), QString());
}

// getList trims items and drops empty ones unless keepEmpty is set; a trailing separator never
// adds an item, even with keepEmpty.
TEST(SettingsLists, SplittingAndJoining)
{
    SettingsStore store{ProgramFolders{}};
    const struct {
        const char* stored;
        bool keepEmpty;
        QStringList items;
    } cases[] = {
        {"a|b|", false, {QStringLiteral("a"), QStringLiteral("b")}},
        {" a | b ", false, {QStringLiteral("a"), QStringLiteral("b")}},
        {"a||b|", false, {QStringLiteral("a"), QStringLiteral("b")}},
        {"a||b|", true, {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        store.setText(QStringLiteral("List"), QString::fromLatin1(c.stored));
        EXPECT_EQ(store.getList(QStringLiteral("List"), QLatin1Char('|'), c.keepEmpty), c.items) << c.stored;
        // Writing what was read gives the same items again.
        store.setList(QStringLiteral("List"), c.items, QLatin1Char('|'), c.keepEmpty);
        EXPECT_EQ(store.getList(QStringLiteral("List"), QLatin1Char('|'), c.keepEmpty), c.items) << c.stored;
    }
}

TEST_F(SettingsStoreTest, SeasonalColoursComeAndGo)
{
    store.setInt(QStringLiteral("TextColor"), 0x123456, -1);
    store.setInt(QStringLiteral("BackgroundColorFullScreen"), 0x654321, -1);
    ASSERT_TRUE(store.write().ok());

    SettingsStore halloween(foldersIn(root));
    // The seasonal read swaps in its own colours and keeps the user's text colour under
    // TextColorBackUp.
    halloween.read(QDate(2026, 10, 31));
    EXPECT_EQ(halloween.getInt(QStringLiteral("TextColor"), -1), 33023);
    EXPECT_EQ(halloween.getInt(QStringLiteral("TextColorBackUp"), -1), 0x123456);
    EXPECT_EQ(halloween.getInt(QStringLiteral("BackgroundColor"), -1), 0);
    // The user picks a new full-screen colour during the run: it stays.
    halloween.setInt(QStringLiteral("BackgroundColorFullScreen"), 0x00FF00, -1);
    ASSERT_TRUE(halloween.write().ok());
    // Written during the run, the file has the user's colours; the run keeps the seasonal ones.
    EXPECT_EQ(halloween.getInt(QStringLiteral("TextColor"), -1), 33023);

    const QString file = readText(halloween.settingsFilePath());
    // The written file has no BackUp keys, so the read after the season gets the user's text
    // colour back.
    EXPECT_FALSE(file.contains(QStringLiteral("BackUp")));
    SettingsStore after(foldersIn(root));
    after.read(QDate(2026, 11, 1));
    EXPECT_EQ(after.getInt(QStringLiteral("TextColor"), -1), 0x123456);
    // BackgroundColor was never stored, so its validated -1 gives the fallback 0xFFFFFF.
    EXPECT_EQ(after.getInt(QStringLiteral("BackgroundColor"), -1, Validate::Yes), 0xFFFFFF);
    EXPECT_EQ(after.getInt(QStringLiteral("BackgroundColorFullScreen"), -1), 0x00FF00);
}

TEST_F(SettingsStoreTest, OnlyChangesOfTheFileAreTold)
{
    store.setInt(QStringLiteral("PrinterX"), 5, 0);
    store.setText(QStringLiteral("HTMLtitle"), QStringLiteral("Holiday"));
    ASSERT_TRUE(store.write().ok());
    SettingsStore next(foldersIn(root));
    int told = 0;
    next.setChangeListener([&told] { ++told; });
    // Reading the file gives no notice, only later changes do.
    next.read(QDate(2026, 10, 31));
    EXPECT_EQ(told, 0) << "reading the file";

    struct Step {
        const char* name;
        std::function<void()> change;
        int told;
    };
    // Setting a stored key to its default removes it and counts as a change, but does nothing for
    // an absent key. Reading an absent number or boolean stores it and counts once. Reading a text
    // never counts.
    const QList<Step> steps = {
        {"same number again", [&] { next.setInt(QStringLiteral("PrinterX"), 5, 0); }, 0},
        {"new number", [&] { next.setInt(QStringLiteral("PrinterX"), 6, 0); }, 1},
        {"default removes", [&] { next.setInt(QStringLiteral("PrinterX"), 0, 0); }, 1},
        {"default of an absent key", [&] { next.setInt(QStringLiteral("PrinterX"), 0, 0); }, 0},
        {"reading an absent number stores it", [&] { next.getInt(QStringLiteral("PrinterY"), 0); }, 1},
        {"reading it again", [&] { next.getInt(QStringLiteral("PrinterY"), 0); }, 0},
        {"reading an absent boolean stores it", [&] { next.getBool(QStringLiteral("ExpertMode"), false); }, 1},
        {"same text", [&] { next.setText(QStringLiteral("HTMLtitle"), QStringLiteral("Holiday")); }, 0},
        {"reading a text", [&] { next.getText(QStringLiteral("ImageApp")); }, 0},
        {"new list", [&] { next.setList(QStringLiteral("FavoritesList"), {QStringLiteral("/a")}, u'|'); }, 1},
        {"binary", [&] { next.setBinary(QStringLiteral("CropRect"), "\x01\x02"); }, 1},
        {"same binary", [&] { next.setBinary(QStringLiteral("CropRect"), "\x01\x02"); }, 0},
    };
    for (const Step& step : steps) {
        // Reset for each step, so every expected count covers that step alone.
        told = 0;
        step.change();
        EXPECT_EQ(told, step.told) << step.name;
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    store.setInt(QStringLiteral("PrinterX"), 1, 0);
    ASSERT_TRUE(store.write().ok());
    const QByteArray before = [&] {
        QFile file(store.settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // A personal folder that does not exist makes the write fail.
    store.setPersonalFolder(root.file(QStringLiteral("no/such/folder")));
    EXPECT_FALSE(store.write().ok());

    // The superuser ignores folder permissions, so this part only runs for other users.
    if (geteuid() != 0) {
        SettingsStore again(foldersIn(root));
        again.setInt(QStringLiteral("PrinterX"), 2, 0);
        // The folder now forbids creating entries while the file itself stays writable, so the
        // failure shows the write needs a new file in the folder rather than overwriting the old
        // one in place.
        QFile::setPermissions(root.file(QStringLiteral("personal")), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(again.write().ok());
        // Write permission comes back before the ASSERT that could end the test, so the folder can
        // still be cleaned up.
        QFile::setPermissions(root.file(QStringLiteral("personal")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(again.settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

TEST(ProgramFolders, PersonalFolderIsCreatedInTheConfigurationFolder)
{
    TempFolder root;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration folder into the temporary root; the old value is put back right
    // after detect.
    qputenv("XDG_CONFIG_HOME", root.file(QStringLiteral("config")).toLocal8Bit());
    const ProgramFolders folders = ProgramFolders::detect(root.file(QStringLiteral("bin/glimmora")));
    qputenv("XDG_CONFIG_HOME", previous);

    // Both folders end with a separator; the personal folder is made inside the configuration
    // folder, and the program folder is the executable's folder.
    EXPECT_EQ(folders.personalFolder, root.file(QStringLiteral("config/glimmora/")));
    EXPECT_EQ(folders.programFolder, root.file(QStringLiteral("bin/")));
    EXPECT_TRUE(QFileInfo(folders.personalFolder).isDir());
    // The writability probe leaves nothing behind.
    EXPECT_TRUE(QDir(folders.personalFolder).isEmpty());
}

} // namespace
} // namespace glimmora
