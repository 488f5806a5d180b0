/*
 * Runs the built program as a separate process to check its command-line answers, its end by
 * signal, and a folder without pictures. runProgram removes the display variables and points HOME
 * and XDG_CONFIG_HOME at a temporary folder, so settings are written there. Tests then check the
 * exit status, both output streams and whether the settings file was written.
 */
#include "app/startup/CommandLine.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// Exit code and both captured streams of one finished run.
struct ProgramRun {
    int status;
    QByteArray out;
    QByteArray error;
};

enum class Display { None, Offscreen };

// Runs the real program with no display (or an offscreen one) and the personal folder in a
// temporary place.
ProgramRun runProgram(const QStringList& arguments, const test::TempFolder& home, Display display = Display::None)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, these runs can pass only if no window is needed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    // Settings go to .config/glimmora inside the temporary home.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral(".config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    // GLIMMORA_BIN_DIR is a string literal from the build, joined to "/glimmora".
    program.start(QStringLiteral(GLIMMORA_BIN_DIR "/glimmora"), arguments);
    // Waits up to 30 seconds; a timeout fails the test, but the fields are still returned.
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(Program, HelpGoesToStandardOutputWithoutADisplay)
{
    test::TempFolder home;
    // Every spelling must print the same help text, exit with 0, and leave no settings file.
    for (const char* request : {"-?", "-h", "-help", "--help", "-HELP"}) {
        const ProgramRun run = runProgram({QString::fromLatin1(request)}, home);
        EXPECT_EQ(run.status, 0) << request;
        EXPECT_EQ(QString::fromLocal8Bit(run.out), helpText()) << request;
    }
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral(".config/glimmora/glimmora.xml"))));
}

TEST(Program, VersionAndUnknownOptionsAreAnsweredWithoutAWindow)
{
    test::TempFolder home;
    const ProgramRun version = runProgram({QStringLiteral("--version")}, home);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "glimmora 1.5.8.1\n");

    // No display is needed to be told: the window is never tried.
    const ProgramRun unknown = runProgram({QStringLiteral("-q")}, home);
    // An unknown option exits with 2 and writes nothing to standard output, putting the message
    // and then the help on standard error.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_EQ(QString::fromLocal8Bit(unknown.error), QStringLiteral("glimmora: unknown option -q\n\n") + helpText());
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral(".config/glimmora/glimmora.xml"))));
}

TEST(Program, EndedFromOutsideTheRunClosesItsWindowAndKeepsItsFiles)
{
    test::TempFolder home;
    // FirstRun set to false skips the first-run questions, so the window opens without waiting.
    const QString settingsFile = home.write(
        QStringLiteral(".config/glimmora/glimmora.xml"),
        "<Document><Settings><c Attr=\"FirstRun\" Type=\"bool\">false</c></Settings></Document>");
    const QString pictures = QDir::cleanPath(home.makeFolder(QStringLiteral("pictures")));
    home.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral(".config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMMORA_BIN_DIR "/glimmora"), {QStringLiteral("-p"), pictures});
    // Reads the settings file, giving an empty array while it cannot be opened.
    const auto stored = [&] {
        QFile written(settingsFile);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };
    // The window is up once the run has stored the folder it shows, a moment after opening it.
    ASSERT_TRUE(test::waitUntil([&] { return stored().contains(pictures.toUtf8()); }, 30000));

    // terminate sends SIGTERM on Unix. A normal exit with code 0 and a stored window placement
    // show that the run saved before ending.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the signal ended the run in order";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(stored().contains("WindowPlacement"));
}

TEST(Program, AFolderWithoutPicturesEndsTheRunWithoutAWindow)
{
    test::TempFolder home;
    // Past the first run, so that no dialog waits for an answer.
    const QString settingsFile = home.write(
        QStringLiteral(".config/glimmora/glimmora.xml"),
        "<Document><Settings><c Attr=\"FirstRun\" Type=\"bool\">false</c></Settings></Document>");
    const QString empty = home.makeFolder(QStringLiteral("empty"));

    // Help is asked for only by the first argument.
    const ProgramRun run = runProgram({empty, QStringLiteral("-?")}, home, Display::Offscreen);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.isEmpty());
    QFile written(settingsFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray settings = written.readAll();
    // The settings are still written, with the program's version.
    EXPECT_TRUE(settings.contains("<Version>1.5.8.1</Version>"));
    // No window was opened, so none stored its placement.
    EXPECT_FALSE(settings.contains("WindowPlacement"));
}

} // namespace
} // namespace glimmora
