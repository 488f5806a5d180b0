/*
 * Tests PictureTransferTask, which copies or moves pictures into a folder and asks a
 * ReplaceQuestion when a file of the same name already exists there. The fixture fills "from" with
 * four identical JPEGs and "to" with files of the same names but other contents, so a replaced
 * target is recognised by now holding the JPEG bytes. The question is scripted and records which
 * pictures it was asked about and on which thread. Other prompts, such as whether to cancel after
 * a failure, come from ScriptedPrompts. Each run is driven by processing events on the main thread
 * until the task signals its end.
 */
#include "BatchFixtures.h"
#include "batch/PictureTransferTask.h"
#include "batch/ReplaceQuestion.h"
#include "support/JpegFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedTask.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::contentOf;
using test::TempFolder;

// Answers the replace question from a script, remembering the pictures asked about and the
// thread it was asked on.
class ScriptedReplaceQuestion : public ReplaceQuestion {
public:
    explicit ScriptedReplaceQuestion(QList<ReplaceAnswer> script) : script_(std::move(script)) {}

    ReplaceAnswer ask(const ReplaceRequest& request) override
    {
        askedAbout.append(QFileInfo(request.existing).fileName());
        // Stays true only while every question is asked on the application's thread; a single
        // question from another thread makes it false for the rest of the test.
        askedOnMainThread = askedOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        severalPictures = request.severalPictures;
        // Once the script runs out, every further question is answered No.
        return script_.isEmpty() ? ReplaceAnswer::No : script_.takeFirst();
    }

    QStringList askedAbout;
    bool askedOnMainThread = true;
    bool severalPictures = false;

private:
    QList<ReplaceAnswer> script_;
};

// Pictures a.jpg to d.jpg in "from", and the same names with other contents in "to".
class PictureTransferTaskTest : public testing::Test {
protected:
    PictureTransferTaskTest()
    {
        for (const QString& name : names) {
            pictures.append(root.write(QStringLiteral("from/") + name, test::plainJpeg()));
            root.write(QStringLiteral("to/") + name, "existing " + name.toLatin1());
        }
    }

    // Runs the task to its end, letting the main thread answer its questions meanwhile.
    void runToTheEnd(PictureTransferTask& task)
    {
        bool ended = false;
        // The questions must come to the main thread, so this thread keeps processing events until
        // ended is signalled instead of blocking on the task.
        QObject::connect(&task, &BackgroundTask::ended, &task, [&] { ended = true; });
        task.start();
        ASSERT_TRUE(test::processEventsUntil([&] { return ended; }));
    }

    QStringList replacedNames() const
    {
        QStringList replaced;
        for (const QString& name : names) {
            // A target counts as replaced when it now holds the plain JPEG, since each one started
            // as "existing " plus its name.
            if (contentOf(target + name) == test::plainJpeg())
                replaced.append(name);
        }
        return replaced;
    }

    const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                            QStringLiteral("d.jpg")};
    TempFolder root;
    QStringList pictures;
    // Ends with a slash, so a file name can be appended directly, as in target + name.
    QString target = root.file(QStringLiteral("to/"));
    test::ScriptedPrompts prompts;
    test::RecordingListener listener;
};

TEST_F(PictureTransferTaskTest, YesToAllAsksNoMore)
{
    // a is asked and answered No, so it stays in "from". b is answered YesToAll, after which c and
    // d are replaced without a question, which is why the first move heard is b's.
    ScriptedReplaceQuestion question({ReplaceAnswer::No, ReplaceAnswer::YesToAll});
    PictureTransferTask task(pictures, target, TransferMode::Move, question, prompts);
    connectTransferTask(task, listener);

    runToTheEnd(task);

    EXPECT_EQ(question.askedAbout, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_TRUE(question.askedOnMainThread);
    EXPECT_TRUE(question.severalPictures);
    EXPECT_EQ(replacedNames(), (QStringList{QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg")}));
    EXPECT_TRUE(QFileInfo::exists(pictures[0]));
    EXPECT_TRUE(task.completed());
    ASSERT_EQ(listener.heard.size(), 5) << listener.heard.join(u'\n').toStdString();
    EXPECT_EQ(listener.heard.first(), QStringLiteral("begin"));
    EXPECT_EQ(listener.heard[1], QStringLiteral("moved %1 -> %2b.jpg").arg(pictures[1], target));
    EXPECT_EQ(listener.heard.last(), QStringLiteral("end"));
}

TEST_F(PictureTransferTaskTest, CancelInTheQuestionStopsTheRunAsNotCompleted)
{
    // Yes replaces a. Cancel, given at b, stops the copy: only a is replaced, the task reports not
    // completed, and only a's status is sent.
    ScriptedReplaceQuestion question({ReplaceAnswer::Yes, ReplaceAnswer::Cancel});
    PictureTransferTask task(pictures, target, TransferMode::Copy, question, prompts);
    QStringList statuses;
    QObject::connect(&task, &BackgroundTask::stepDone, &task,
                     [&](int, const QString& status) { statuses.append(status); });

    runToTheEnd(task);

    EXPECT_EQ(replacedNames(), QStringList{QStringLiteral("a.jpg")});
    EXPECT_FALSE(task.completed());
    EXPECT_EQ(statuses, QStringList{QStringLiteral("The picture \"a.jpg\" (1 KB, 1 of 4)\nwill be copied to \"%1\".")
                                        .arg(target)});
}

TEST_F(PictureTransferTaskTest, AFailureAsksWhetherToCancel)
{
    // Without the target folder no file can be created there. The first failure prompt is answered
    // No, carrying on, and the second Yes, cancelling, so exactly two prompts are asked and the
    // run does not complete.
    root.makeFolder(QStringLiteral("elsewhere"));
    QDir(target).removeRecursively();
    prompts.answerWith(PromptAnswer::No);
    prompts.answerWith(PromptAnswer::Yes);
    ScriptedReplaceQuestion question({});
    PictureTransferTask task(pictures, target, TransferMode::Copy, question, prompts);

    runToTheEnd(task);

    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked().first().text,
              QStringLiteral("The picture \"%1a.jpg\"\ncould not be created.\nDo you want to cancel?").arg(target));
    EXPECT_FALSE(task.completed());
}

TEST(PictureTransferTaskTitleTest, CountsStartedKilobytes)
{
    TempFolder root;
    // The three files hold 3500 bytes and the title says 4 KB, so started kilobytes are counted
    // up: rounding down, whether per file or over the total, would give 3 or less.
    const QStringList pictures{root.write(QStringLiteral("a.jpg"), QByteArray(1000, 'a')),
                               root.write(QStringLiteral("b.jpg"), QByteArray(2000, 'b')),
                               root.write(QStringLiteral("c.jpg"), QByteArray(500, 'c'))};
    test::ScriptedPrompts prompts;
    PromptReplaceQuestion question(prompts);

    EXPECT_EQ(PictureTransferTask(pictures, root.path(), TransferMode::Copy, question, prompts).title(),
              QStringLiteral("Copy pictures (4 KB)"));
}

} // namespace
} // namespace glimmora
