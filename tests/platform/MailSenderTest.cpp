/*
 * Checks MailSender by pointing it at a recording program or at a missing one. Each attachment
 * must arrive as its own --attach argument. A working program gives one handedOver signal and
 * opens no folder. A failing or missing program gives one failure message; when a prepared folder
 * is given, that folder is appended to the message and passed to the opener callback. The
 * fixture's send() connects both signals to fixture fields and waits until either one has fired.
 */
#include "platform/MailSender.h"
#include "support/RecordingProgram.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"


#include <gtest/gtest.h>

namespace glimmora {
namespace {

class MailSenderTest : public ::testing::Test {
protected:
    // Sends and lets the event loop run until the sender has told how it went.
    void send(const QString& program, const QStringList& attachments, const QString& preparedFolder)
    {
        // The opener callback only records the folder, so the tests can see which folder the
        // sender asked to show.
        MailSender sender(program, [this](const QString& opened) { openedFolders.append(opened); });
        QObject::connect(&sender, &MailSender::handedOver, [this] { ++handedOver; });
        QObject::connect(&sender, &MailSender::failed, [this](const QString& message) { failures.append(message); });
        sender.send(attachments, preparedFolder);
        // The sender is a local, so the wait has to happen inside this scope. The condition counts
        // either outcome, so a failure ends the wait just as a hand-over does. An ASSERT failure
        // here returns only from this helper.
        ASSERT_TRUE(test::waitUntil([this] { return handedOver + failures.size() > 0; }));
    }

    // Results pile up across send() calls; a test that loops clears the lists itself between
    // cases.
    test::TempFolder folder;
    QStringList openedFolders;
    int handedOver = 0;
    QStringList failures;
};

TEST_F(MailSenderTest, EachFileIsAttachedAsAnArgumentOfItsOwn)
{
    // The space, quote and dollar sign would be split or expanded if the paths went through a
    // shell; as separate arguments they must arrive unchanged.
    const QStringList attachments{folder.file(QStringLiteral("my picture.jpg")), folder.file(QStringLiteral("it's $HOME.jpg"))};

    const test::RecordingProgram program(folder, 0);
    send(program.path(), attachments, folder.path());

    EXPECT_EQ(program.arguments(),
              (QStringList{QStringLiteral("--attach"), attachments[0], QStringLiteral("--attach"), attachments[1]}));
    EXPECT_EQ(handedOver, 1);
    EXPECT_TRUE(failures.isEmpty());
    // A successful hand-over opens no folder.
    EXPECT_TRUE(openedFolders.isEmpty());
}

TEST_F(MailSenderTest, FailuresAreToldAndShowThePreparedFolder)
{
    const QString preparedFolder = folder.makeFolder(QStringLiteral("prepared"));
    // This text follows the failure message only when a prepared folder was passed.
    const QString inFolder = QStringLiteral("\n\nThe prepared files are in the folder \"%1\".").arg(preparedFolder);
    const QString failedToSend = QStringLiteral("Send Mail failed to send message.");
    const QString noMailSystem = QStringLiteral("Unable to load mail system support.");
    struct Case {
        QString program;
        QString preparedFolder;
        QString message;
    };
    const test::RecordingProgram failing(folder, 3);
    // The four cases cover a failing and a missing program, each with and without a prepared
    // folder.
    const QList<Case> cases{
        {failing.path(), preparedFolder, failedToSend + inFolder},
        {failing.path(), {}, failedToSend},
        {folder.file(QStringLiteral("no such program")), preparedFolder, noMailSystem + inFolder},
        {folder.file(QStringLiteral("no such program")), {}, noMailSystem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // handedOver is not reset, so it must stay 0 through every case.
        failures.clear();
        openedFolders.clear();

        send(c.program, {folder.file(QStringLiteral("a.jpg"))}, c.preparedFolder);

        EXPECT_EQ(failures, QStringList{c.message});
        EXPECT_EQ(handedOver, 0);
        EXPECT_EQ(openedFolders, c.preparedFolder.isEmpty() ? QStringList() : QStringList{c.preparedFolder});
    }
}

} // namespace
} // namespace glimmora
