/*
 * Tests how ProgramSession loads and writes the comment list and settings files inside a temporary
 * home. Each test builds a session from a program path and parsed arguments and changes comments
 * or settings. It then either calls finish, which returns an Outcome, or keepFilesCurrent, after
 * which changes reach disk while the session lives.
 */
#include "app/startup/ProgramSession.h"
#include "app/TemporaryHome.h"

#include "core/StringTable.h"
#include "core/TextFile.h"

#include "support/QtPrinters.h"
#include "support/WaitUntil.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TemporaryHome;

class ProgramSessionComments : public testing::Test {
protected:
    // The program's path lies inside the temporary home and is handed to the session, not run.
    QString programFile() const { return home.folder().file(QStringLiteral("program/glimmora")); }

    TemporaryHome home;
    // Declared after home so that it is built from an existing home.
    const QString commentList = home.folder().file(QStringLiteral("config/glimmora/Glimmora.txt"));
};

TEST_F(ProgramSessionComments, TheRunKeepsTheListOfTheUsersPersonalFolder)
{
    // Two quoted path-and-comment lines and a folder line; a.jpg's comment is then read under
    // /photos/2004/, the folder line's path.
    home.folder().write(QStringLiteral("config/glimmora/Glimmora.txt"), encodeText(QStringLiteral(
        "\"2004/a.jpg\",\"Beach\"\r\n\"2004/b.jpg\",\"Dunes\"\r\n/photos/2004/\r\n")));
    // -b moves the settings, not the comment list.
    const QString moved = home.folder().makeFolder(QStringLiteral("moved"));
    {
        ProgramSession session(programFile(), parseCommandLine({QStringLiteral("-b"), moved}));
        EXPECT_EQ(session.comments.getComment(QStringLiteral("/photos/2004/a.jpg")), QStringLiteral("Beach"));
        // Clearing a comment drops its line, so finish writes back only b.jpg and the folder line.
        session.comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QString());
        ASSERT_TRUE(session.finish().ok());
    }
    EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("Glimmora.txt")));
    EXPECT_EQ(readText(commentList), QStringLiteral("\"2004/b.jpg\",\"Dunes\"\r\n/photos/2004/\r\n"));
}

TEST_F(ProgramSessionComments, ChangesReachTheFilesAMomentLaterWhileTheRunGoesOn)
{
    const QString settingsFile = home.folder().file(QStringLiteral("config/glimmora/glimmora.xml"));
    ProgramSession session(programFile(), {});
    // From here on, changes are written a moment after they are made, without finish.
    session.keepFilesCurrent();
    session.comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("Beach"));
    session.settings.setBool(QStringLiteral("ExpertMode"), true, false);

    // A crash now loses nothing: both files are on disk before the run ends.
    EXPECT_TRUE(test::waitUntil([&] { return readText(commentList).contains(QStringLiteral("Beach")); }));
    EXPECT_TRUE(test::waitUntil([&] { return readText(settingsFile).contains(QStringLiteral("ExpertMode")); }));

    session.comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QString());
    // Clearing the only comment removes the list file rather than leaving it empty.
    EXPECT_TRUE(test::waitUntil([&] { return !QFileInfo::exists(commentList); }));
}

TEST_F(ProgramSessionComments, AListThatCouldNotBeReadIsReportedAtTheEnd)
{
    // A folder where the list should be cannot be read, whoever runs the program.
    home.folder().makeFolder(QStringLiteral("config/glimmora/Glimmora.txt"));
    ProgramSession session(programFile(), {});
    session.comments.setComment(QStringLiteral("/photos/2004/a.jpg"), QStringLiteral("Beach"));

    // finish reports the failure while the settings file is still written, and the folder is left
    // in place.
    const Outcome finished = session.finish();

    EXPECT_FALSE(finished.ok());
    EXPECT_TRUE(finished.error().contains(commentList)) << finished.error().toStdString();
    EXPECT_TRUE(QFileInfo(commentList).isDir());
    EXPECT_TRUE(QFileInfo::exists(home.folder().file(QStringLiteral("config/glimmora/glimmora.xml"))));
}

} // namespace
} // namespace glimmora
