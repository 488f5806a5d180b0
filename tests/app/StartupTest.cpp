/*
 * Tests command-line parsing and the start-up steps that apply it. parseCommandLine turns words
 * into CommandLineArgument values, which isHelpRequest, isVersionRequest and commandLineProblem
 * then judge. Startup::readSettings picks the settings file from -x or -b. Startup::applyArguments
 * writes options into the SettingsStore and builds the StartRequests list from plain arguments.
 * The fixture switches the current folder to a fresh cwd folder for each test and restores it
 * afterwards, so relative names resolve inside the temporary root.
 */
#include "support/ProgramFoldersFixture.h"
#include "app/startup/CommandLine.h"
#include "app/startup/Startup.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

// Splits on spaces and drops empty parts, so an empty line yields no arguments.
QStringList words(const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

TEST(CommandLine, HelpOnlyAsTheFirstArgument)
{
    const struct {
        const char* line;
        bool help;
    } cases[] = {
        {"-?", true},      {"-h", true},         {"-help", true},  {"--help", true}, {"-HELP", true},
        {"-H", true},      {"pictures -?", false}, {"?", false},   {"help", false},  {"-x", false},
        {"", false},       {"-? pictures", true},
    };
    // Help is recognised only as the first argument, with its dash name matched in any case: -HELP
    // and -H count, while ? and help without a dash do not.
    for (const auto& c : cases)
        EXPECT_EQ(isHelpRequest(parseCommandLine(words(QString::fromLatin1(c.line)))), c.help) << c.line;
}

TEST(CommandLine, HelpTextCarriesTheVersion)
{
    const QString help = helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Glimmora (1.5.8.1)\n\n-p PATH\t\tdisplay images in the selected PATH\n")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("-b PATH\t\tset the PATH for the personal folder\n")));
}

TEST(CommandLine, ProblemsThatKeepTheCommandLineFromRunning)
{
    const struct {
        const char* line;
        const char* problem; // empty: the command line runs
    } cases[] = {
        {"", ""},
        {"-p /pics -i -l 2 -v 3 -a -d 5 -e .lst -b /mine -x /s.xml pictures", ""},
        {"-VERSION", ""},
        {"pictures -?", ""},                  // help stands anywhere; only first it is answered
        {"-v 7 -a", ""},                      // 7 is looked at as an argument of its own
        {"-c 1 -5 0 0", ""},                  // -5 is a colour component, not an option
        {"-c 9 -q", "unknown option -q"},     // 9 names no colour: -q is looked at on its own
        {"-c 1 1 2 3 -q", "unknown option -q"},
        {"-q", "unknown option -q"},
        {"--version2", "unknown option --version2"},
        {"pictures -x", "the option -x needs a value"},
        {"-c", "the option -c needs a value"},
        {"-p -q", ""},                        // -q is the start folder
    };
    for (const auto& c : cases) {
        const QList<CommandLineArgument> arguments = parseCommandLine(words(QString::fromLatin1(c.line)));
        // An empty problem string means the line may run.
        EXPECT_EQ(commandLineProblem(arguments), QLatin1String(c.problem)) << c.line;
    }
    EXPECT_TRUE(isVersionRequest(parseCommandLine({QStringLiteral("--version")})));
    // --version counts only when it is the first argument.
    EXPECT_FALSE(isVersionRequest(parseCommandLine({QStringLiteral("pictures"), QStringLiteral("--version")})));
}

TEST(CommandLine, OnlyADashMakesAnOption)
{
    const QList<CommandLineArgument> parsed = parseCommandLine({QStringLiteral("/home/p"), QStringLiteral("-P"),
                                                                QStringLiteral("-"), QStringLiteral("--help")});
    EXPECT_FALSE(parsed[0].isOption);
    // The single dash is stripped and the name lowercased, so -P is p.
    EXPECT_TRUE(parsed[1].is(QStringLiteral("p")));
    EXPECT_FALSE(parsed[2].isOption); // a lone dash is a name
    // Only one dash is stripped, so --help becomes the name -help.
    EXPECT_TRUE(parsed[3].is(QStringLiteral("-help")));
}

class StartupTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order listed here: comments and
    // extensions exist before reader uses them, and reader exists before startup.
    StartupTest()
        : settings(test::foldersIn(root)),
          reader(extensions, comments), startup(settings, extensions, reader)
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(root.makeFolder(QStringLiteral("cwd")));
        // The plugin folder given here is new and empty.
        startup.loadFormats(formats, plugins, root.makeFolder(QStringLiteral("no-plugins")));
    }
    ~StartupTest() override { QDir::setCurrent(previousFolder); }

    // Runs the start-up steps that follow reading the settings; ROOT/ in the line stands for the
    // test's folder.
    StartRequests start(const QString& line)
    {
        QString expanded = line;
        // root.path() ends in a slash, which takes the place of the one after ROOT.
        expanded.replace(QStringLiteral("ROOT/"), root.path());
        return startup.applyArguments(parseCommandLine(words(expanded)));
    }

    QStringList listed(const StartRequests& requests) const
    {
        QStringList paths = requests.commandLineList.entries().paths();
        for (QString& path : paths)
            path.remove(0, root.path().size());
        return paths;
    }

    TempFolder root;
    SettingsStore settings;
    CommentStore comments;
    PictureExtensions extensions;
    FormatRegistry formats;
    PluginLoader plugins;
    PictureReader reader;
    Startup startup;
    QString previousFolder;
};

TEST_F(StartupTest, OptionsChangeTheSettings)
{
    const struct {
        const char* line;
        const char* key;
        int expected; // -1: the key stays unset
    } cases[] = {
        {"-l 4", "Screen", 3},
        {"-l 1", "Screen", -1},
        {"-l 9", "Screen", -1},
        {"-c 1 255 128", "BackgroundColor", 255 + 256 * 128},
        {"-c 1 300 0 0", "BackgroundColor", 255},
        {"-c 1 -5 0 0", "BackgroundColor", -1},
        {"-c 3 0x10 010 7", "TextColor", 16 + 256 * 8 + 65536 * 7},
        {"-c 2 1 2 3", "BackgroundColorFullScreen", 1 + 256 * 2 + 65536 * 3},
        {"-c 4 1 2 3", "BackgroundColor", -1},
        {"-d 0", "AutoShowDelay", 0},
        {"-d 15s", "AutoShowDelay", 15},
        {"-d -3", "AutoShowDelay", 10},
        {"-d", "AutoShowDelay", -1},
    };
    // Colours pack as first + 256*second + 65536*third: -c 1 255 128 gives 32895, with the missing
    // third part taken as zero. 300 is capped at 255, and 0x10 and 010 read as 16 and 8. A
    // negative part, or colour number 4, writes nothing. A negative delay gives 10, and a trailing
    // s is ignored.
    for (const auto& c : cases) {
        // A fresh store and Startup for each case, so no value carries over between lines.
        SettingsStore fresh(ProgramFolders{});
        Startup freshStartup(fresh, extensions, reader);
        freshStartup.applyArguments(parseCommandLine(words(QString::fromLatin1(c.line))));
        EXPECT_EQ(fresh.getInt(QLatin1String(c.key), -1), c.expected) << c.line;
    }
}

TEST_F(StartupTest, DisplayModes)
{
    // Both calls share one store, so -v 2 must clear the FullScreen that -v 3 set.
    start(QStringLiteral("-v 3"));
    EXPECT_TRUE(settings.getBool(QStringLiteral("FullScreen"), false));
    EXPECT_TRUE(settings.getBool(QStringLiteral("AppFullScreenMode"), false));
    EXPECT_TRUE(settings.getBool(QStringLiteral("SelectionViewVisible"), true));

    start(QStringLiteral("-v 2"));
    EXPECT_FALSE(settings.getBool(QStringLiteral("FullScreen"), false));
    EXPECT_FALSE(settings.getBool(QStringLiteral("SelectionViewVisible"), true));
}

TEST_F(StartupTest, ANumberThatIsNoDisplayModeIsLookedAtOnItsOwn)
{
    start(QStringLiteral("-v 7 -a"));
    // -a still applies after the rejected 7, and the display settings stay at their defaults.
    EXPECT_TRUE(settings.getBool(QStringLiteral("AutoShow"), false));
    EXPECT_FALSE(settings.getBool(QStringLiteral("FullScreen"), false));
    EXPECT_TRUE(settings.getBool(QStringLiteral("SelectionViewVisible"), true));
}

TEST_F(StartupTest, ListExtensionOption)
{
    root.write(QStringLiteral("pics/a.jpg"));
    root.write(QStringLiteral("list.txt"), root.file(QStringLiteral("pics/a.jpg")).toUtf8());
    // The extension is stored with a leading dot, and the .txt file named after it is read as a
    // list of pictures.
    const StartRequests requests = start(QStringLiteral("-e txt ROOT/list.txt"));
    EXPECT_EQ(settings.getText(QStringLiteral("PictureListExtension")), QStringLiteral(".txt"));
    EXPECT_EQ(listed(requests), QStringList{QStringLiteral("pics/a.jpg")});
}

TEST_F(StartupTest, PlainArgumentsBuildTheCommandLineList)
{
    root.write(QStringLiteral("pics/b.JPG"));
    root.write(QStringLiteral("pics/a.jpg"));
    root.write(QStringLiteral("pics/notes.txt"));
    root.write(QStringLiteral("pics/sub/c.jpg"));
    root.makeFolder(QStringLiteral("empty"));
    // A list file with CRLF line ends that names two pictures.
    root.write(QStringLiteral("two.csv"), (root.file(QStringLiteral("pics/b.JPG")) + QStringLiteral("\r\n")
                                           + root.file(QStringLiteral("pics/sub/c.jpg")) + QStringLiteral("\r\n"))
                                              .toUtf8());
    // Inside the current folder, so it is reachable as the relative name 0.
    root.write(QStringLiteral("cwd/0/z.jpg"));

    const struct {
        const char* line;
        QStringList pictures;
        bool nothingToShow;
    } cases[] = {
        {"ROOT/pics", {"pics/a.jpg", "pics/b.JPG"}, false},
        {"ROOT/pics -i", {"pics/a.jpg", "pics/b.JPG", "pics/sub/c.jpg"}, false},
        {"-i ROOT/pics", {"pics/a.jpg", "pics/b.JPG", "pics/sub/c.jpg"}, false},
        {"ROOT/pics/a.jpg", {"pics/a.jpg"}, false},
        {"ROOT/pics/a.jpg ROOT/pics/a.jpg ROOT/pics", {"pics/a.jpg", "pics/b.JPG"}, false},
        {"ROOT/two.csv", {"pics/b.JPG", "pics/sub/c.jpg"}, false},
        {"ROOT/empty", {}, true},
        {"ROOT/pics/notes.txt", {}, true},
        {"ROOT/missing.jpg", {}, false},
        {"-p ROOT/pics ROOT/pics/a.jpg", {}, true},
        {"-b ROOT/pics", {}, false},
        // The negative colour ends the option; the zeros are then names: here the folder cwd/0.
        {"-c 1 -5 0 0", {"cwd/0/z.jpg"}, false},
        {"-x ROOT/pics ROOT/empty", {}, true},
    };
    // A folder gives its pictures by extension in any case, in name order, and -i adds subfolders
    // wherever it stands. A file named twice is listed once. A folder or file with no pictures
    // sets nothingToShow, while a missing file and -b leave it false. -x takes the next path as
    // its value.
    for (const auto& c : cases) {
        const StartRequests requests = start(QString::fromLatin1(c.line));
        EXPECT_EQ(listed(requests), c.pictures) << c.line;
        EXPECT_EQ(requests.nothingToShow(), c.nothingToShow) << c.line;
    }
}

TEST_F(StartupTest, StartFolderAndSubfolders)
{
    const QString pictures = root.makeFolder(QStringLiteral("pics"));
    const StartRequests requests = start(QStringLiteral("-p ROOT/pics -i"));
    // startFolder has no trailing slash, unlike the path that makeFolder returns.
    EXPECT_EQ(requests.startFolder + QLatin1Char('/'), pictures);
    EXPECT_TRUE(requests.includeSubfolders);
}

TEST_F(StartupTest, SettingsComeFromTheGivenFileOrFolder)
{
    const QString settingsText = QStringLiteral("<Settings>\n<c Attr=\"AutoShowDelay\" Type=\"int\">7</c>\n");
    root.write(QStringLiteral("mine/glimmora.xml"), settingsText.toUtf8());
    root.write(QStringLiteral("other.xml"), QString(settingsText).replace(QLatin1Char('7'), QLatin1Char('3')).toUtf8());

    startup.readSettings(parseCommandLine({QStringLiteral("-b"), root.file(QStringLiteral("mine"))}));
    // -b names the personal folder, which is kept with a trailing slash, and the glimmora.xml in
    // it is read.
    EXPECT_EQ(settings.personalFolder(), root.file(QStringLiteral("mine/")));
    EXPECT_EQ(settings.getInt(QStringLiteral("AutoShowDelay"), 10), 7);

    SettingsStore fromFile(ProgramFolders{QString(), root.path(), root.file(QStringLiteral("personal/")), false});
    Startup other(fromFile, extensions, reader);
    other.readSettings(parseCommandLine({QStringLiteral("-x"), root.file(QStringLiteral("other.xml")),
                                         QStringLiteral("-b"), root.file(QStringLiteral("mine"))}));
    // -x wins over -b: the value 3 comes from other.xml.
    EXPECT_EQ(fromFile.getInt(QStringLiteral("AutoShowDelay"), 10), 3);
    EXPECT_TRUE(fromFile.settingsFileGiven());
    fromFile.setInt(QStringLiteral("AutoShowDelay"), 20, 10);
    ASSERT_TRUE(fromFile.write().ok());
    // With a settings file given on the command line, the write creates neither a personal file
    // nor a .new file. It also leaves other.xml at its original length, even though AutoShowDelay
    // was changed to 20.
    EXPECT_FALSE(QFile::exists(root.file(QStringLiteral("personal/glimmora.xml"))));
    EXPECT_FALSE(QFile::exists(root.file(QStringLiteral("mine/glimmora.xml.new"))));
    EXPECT_EQ(QFile(root.file(QStringLiteral("other.xml"))).size(), settingsText.size());
}

} // namespace
} // namespace glimmora
