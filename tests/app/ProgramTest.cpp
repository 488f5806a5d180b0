#include "app/CommandLine.h"

#include "support/TempFolder.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

struct ProgramRun {
    int status;
    QByteArray out;
};

// Runs the real program with no display at all and the personal folder in a temporary place.
ProgramRun runProgram(const QStringList& arguments, const test::TempFolder& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral(".config")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMMORA_BIN_DIR "/glimmora"), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), program.readAllStandardOutput()};
}

TEST(Program, HelpGoesToStandardOutputWithoutADisplay)
{
    test::TempFolder home;
    for (const char* request : {"-?", "-h", "-help", "--help", "-HELP"}) {
        const ProgramRun run = runProgram({QString::fromLatin1(request)}, home);
        EXPECT_EQ(run.status, 0) << request;
        EXPECT_EQ(QString::fromLocal8Bit(run.out), helpText()) << request;
    }
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral(".config/glimmora/glimmora.xml"))));

    const ProgramRun notHelp = runProgram({QStringLiteral("pictures"), QStringLiteral("-?")}, home);
    EXPECT_EQ(notHelp.status, 0);
    EXPECT_TRUE(notHelp.out.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral(".config/glimmora/glimmora.xml"))));
}

} // namespace
} // namespace glimmora
