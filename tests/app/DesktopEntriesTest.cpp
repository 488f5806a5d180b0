/*
 * Checks how the start-up code builds the program's desktop entry and writes it out. Most tests
 * build a DesktopEntry with programDesktopEntry and render it with desktopEntryText. The rendered
 * text is then read back through keysOf, or written with writeDesktopEntry into a TemporaryHome
 * and reread with fileText. execArgument and mimeTypesOfExtensions are checked on their own
 * against tables of inputs and expected outputs. The last test compares the entry installed by the
 * build with what the code produces from the built-in formats and the loaded plug-ins.
 */
#include "app/startup/DesktopEntries.h"
#include "app/TemporaryHome.h"
#include "support/QtPrinters.h"

#include "catalogue/FormatRegistry.h"
#include "catalogue/PluginLoader.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TemporaryHome;

// The keys of a desktop entry file and their values as written, escapes and all.
QHash<QString, QString> keysOf(const QString& entryText)
{
    // A later line with the same key replaces the earlier value, because QHash::insert overwrites.
    QHash<QString, QString> keys;
    for (const QString& line : entryText.split(u'\n', Qt::SkipEmptyParts)) {
        // The value keeps everything after the first '=', so "Exec=a=b" gives key Exec and value
        // "a=b".
        const qsizetype equals = line.indexOf(u'=');
        // A position above 0 drops the group header, blank text and any line starting with '='.
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

QString fileText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, so the comparison fails instead of the
    // test aborting.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(DesktopEntries, ExecArgumentsAreQuotedWhereTheRulesNeedIt)
{
    // Plain paths stay bare. A space, quote, dollar, backquote, backslash or parenthesis wraps the
    // argument in double quotes, and inside them dollar, double quote, backquote and backslash
    // gain a backslash. A single quote only causes quoting. A percent sign is doubled whether or
    // not the argument is quoted, so "/opt/100%/glimmora" stays bare as "100%%".
    const struct {
        const char16_t* argument;
        const char16_t* exec;
    } cases[] = {
        {u"/usr/bin/glimmora", u"/usr/bin/glimmora"},
        {u"glimmora", u"glimmora"},
        {u"/home/ann/my programs/glimmora", u"\"/home/ann/my programs/glimmora\""},
        {u"/opt/it's/glimmora", u"\"/opt/it's/glimmora\""},
        {u"/opt/$HOME/glimmora", u"\"/opt/\\$HOME/glimmora\""},
        {u"/opt/a\"b`c/glimmora", u"\"/opt/a\\\"b\\`c/glimmora\""},
        {u"/opt/back\\slash/glimmora", u"\"/opt/back\\\\slash/glimmora\""},
        {u"/opt/100%/glimmora", u"/opt/100%%/glimmora"},
        {u"/opt/100% sure/glimmora", u"\"/opt/100%% sure/glimmora\""},
        {u"/opt/(x)/glimmora", u"\"/opt/(x)/glimmora\""},
    };
    // Streaming the argument names the failing row in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(execArgument(QString::fromUtf16(c.argument)), QString::fromUtf16(c.exec))
            << QString::fromUtf16(c.argument).toStdString();
}

TEST(DesktopEntries, TheEntryNamesTheProgramItsFormatsAndCategories)
{
    // The path contains a space, so Exec must come back quoted, with %F after it.
    const DesktopEntry entry =
        programDesktopEntry(QStringLiteral("/home/ann/my programs/glimmora"), {QStringLiteral(".jpg"), QStringLiteral(".png")});
    const QString entryText = desktopEntryText(entry);
    // The group header must open the text; keysOf skips it because it has no '='.
    EXPECT_TRUE(entryText.startsWith(QStringLiteral("[Desktop Entry]\n")));

    const QHash<QString, QString> keys = keysOf(entryText);
    EXPECT_EQ(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Glimmora 1.5"));
    EXPECT_EQ(keys.value(QStringLiteral("Comment")), QStringLiteral("The compact Software for digital camera pictures."));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/home/ann/my programs/glimmora\" %F"));
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), QStringLiteral("glimmora"));
    // Both lists end with a semicolon after the last item.
    EXPECT_EQ(keys.value(QStringLiteral("MimeType")), QStringLiteral("image/jpeg;image/png;"));
    EXPECT_EQ(keys.value(QStringLiteral("Categories")), QStringLiteral("Graphics;Viewer;Photography;"));
}

TEST(DesktopEntries, BackslashesInExecAreEscapedTwice)
{
    // Once for the quoted argument, once more for the key file's string value.
    const DesktopEntry entry = programDesktopEntry(QStringLiteral("/opt/back\\slash/glimmora"), {});
    const QHash<QString, QString> keys = keysOf(desktopEntryText(entry));
    // The path's one backslash becomes two inside the quotes, and writing the key file doubles
    // each again, giving four in the text.
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/back\\\\\\\\slash/glimmora\" %F"));
    // An empty extension list leaves the MimeType key out rather than writing it empty.
    EXPECT_FALSE(keys.contains(QStringLiteral("MimeType")));
}

TEST(DesktopEntries, MimeTypesFollowTheExtensionsEachOnce)
{
    // .jpg and .jpeg both give image/jpeg, which appears once. .PNG shows that case does not
    // matter. The unknown extension adds nothing, and the expected order follows the input.
    const QStringList extensions{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".PNG"),
                                 QStringLiteral(".tif"), QStringLiteral(".no-such-extension")};
    EXPECT_EQ(mimeTypesOfExtensions(extensions),
              (QStringList{QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/tiff")}));
}

TEST(DesktopEntries, EntriesGoToTheApplicationsAndDesktopFolders)
{
    const TemporaryHome home;
    // The desktop folder must exist before writing there; without it the next test shows nothing
    // is written.
    home.makeDesktop();
    const DesktopEntry entry = programDesktopEntry(QStringLiteral("/opt/glimmora/glimmora"), {QStringLiteral(".jpg")});

    // ASSERT stops the test if either write fails, since the file checks below would mean nothing.
    for (const EntryPlace place : {EntryPlace::Applications, EntryPlace::Desktop})
        ASSERT_TRUE(writeDesktopEntry(place, entry).ok());

    for (const QString& folder : {home.applicationsFolder(), home.desktopFolder()}) {
        const QString path = folder + QStringLiteral("/glimmora.desktop");
        EXPECT_EQ(fileText(path), desktopEntryText(entry)) << path.toStdString();
        // The file must also carry the executable permission.
        EXPECT_TRUE(QFileInfo(path).isExecutable()) << path.toStdString();
    }
}

TEST(DesktopEntries, WithoutADesktopFolderNothingIsWrittenThere)
{
    const TemporaryHome home;
    // A missing desktop folder still counts as success, and the folder is not created.
    const Outcome written = writeDesktopEntry(EntryPlace::Desktop, programDesktopEntry(QStringLiteral("glimmora"), {}));
    EXPECT_TRUE(written.ok());
    EXPECT_FALSE(QFileInfo::exists(home.desktopFolder()));
}

TEST(DesktopEntries, AFailedWriteIsReported)
{
    const DesktopEntry entry = programDesktopEntry(QStringLiteral("glimmora"), {});
    {
        const TemporaryHome home;
        // A file where the applications folder should be.
        home.folder().write(QStringLiteral("data/applications"), "not a folder");
        // Writing into a plain file instead of a folder must fail, and the error must name the
        // entry file.
        const Outcome written = writeDesktopEntry(EntryPlace::Applications, entry);
        EXPECT_FALSE(written.ok());
        EXPECT_TRUE(written.error().contains(QStringLiteral("glimmora.desktop")));
    }
    {
        const TemporaryHome home;
        // A folder where the entry should be.
        home.folder().makeFolder(QStringLiteral("Desktop/glimmora.desktop"));
        EXPECT_FALSE(writeDesktopEntry(EntryPlace::Desktop, entry).ok());
    }
}

// The installed entry is a template filled in when the build is configured; it must say what the
// program itself would write for a program on the PATH with the built-in formats and the
// shipped plug-ins.
TEST(DesktopEntries, TheInstalledEntryListsTheFormatsOfTheBuild)
{
    // All three folders point at the build's bin folder, given by a compile-time macro, so
    // settings and plug-ins come from the build tree.
    ProgramFolders folders;
    folders.programFile = QStringLiteral(GLIMMORA_BIN_DIR "/glimmora");
    folders.programFolder = QStringLiteral(GLIMMORA_BIN_DIR "/");
    folders.personalFolder = QStringLiteral(GLIMMORA_BIN_DIR "/");
    SettingsStore settings(folders);
    FormatRegistry registry;
    registerBuiltInFormats(registry, settings, true);
    PluginLoader plugins;
    // A non-empty result from loadAll stops the test before the comparison.
    ASSERT_TRUE(plugins.loadAll(QStringLiteral(GLIMMORA_BIN_DIR), registry, settings).isEmpty());

    // The installed entry lies in share/applications beside the bin folder.
    const QString installed = fileText(QStringLiteral(GLIMMORA_BIN_DIR "/../share/applications/glimmora.desktop"));
    // The bare program name keeps Exec unquoted. The extensions include those the plug-ins
    // registered.
    EXPECT_EQ(installed, desktopEntryText(programDesktopEntry(QStringLiteral("glimmora"), registry.readableExtensions())));
    // Unloads from the same registry and settings the plug-ins were loaded into.
    plugins.unloadAll(registry, settings);
}

} // namespace
} // namespace glimmora
