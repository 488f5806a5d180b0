/*
 * Checks copying and moving a picture, with its companions, into a target folder through
 * PictureFileOperation. The operation asks the replace question when the target exists and reports
 * each transfer to a listener. SinglePictureSetup builds folders "from" and "to" with one JPEG,
 * scripted prompts and a RecordingListener that records begin, each move or copy, and end as text.
 * The last test uses ProgramFileUpdates as the listener, so the picture lists and comments follow
 * a move.
 */
#include "BatchFixtures.h"
#include "batch/PictureFileOperation.h"
#include "batch/ProgramFileUpdates.h"
#include "batch/ReplaceQuestion.h"
#include "catalogue/CommentStore.h"
#include "catalogue/PictureObservers.h"
#include "support/JpegFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::contentOf;
using test::TempFolder;

// One picture with its backup and its sound in a folder "from", and a folder "to".
struct SinglePictureSetup {
    TempFolder root;
    // Members are built in declaration order, so root must come before the folders made in it, and
    // prompts, replaceQuestion and listener before the operation that takes them.
    QString source = root.makeFolder(QStringLiteral("from"));
    QString target = root.makeFolder(QStringLiteral("to"));
    QString picture = root.write(QStringLiteral("from/IMG_1.JPG"), test::plainJpeg());
    test::ScriptedPrompts prompts;
    PromptReplaceQuestion replaceQuestion{prompts};
    test::RecordingListener listener;
    PictureFileOperation operation{replaceQuestion, prompts, listener};
};

TEST(PictureFileOperationTest, AMoveCarriesTheBackupAndTheSound)
{
    SinglePictureSetup setup;
    setup.root.write(QStringLiteral("from/IMG_1.JPG.original"), "backup");
    setup.root.write(QStringLiteral("from/IMG_1.WAV"), "sound");

    // run answers true when the picture was transferred.
    ASSERT_TRUE(setup.operation.run(setup.picture, setup.target, TransferMode::Move));

    EXPECT_TRUE(QDir(setup.source).isEmpty());
    EXPECT_EQ(contentOf(setup.target + QStringLiteral("IMG_1.JPG")), test::plainJpeg());
    EXPECT_EQ(contentOf(setup.target + QStringLiteral("IMG_1.JPG.original")), QByteArray("backup"));
    EXPECT_EQ(contentOf(setup.target + QStringLiteral("IMG_1.WAV")), QByteArray("sound"));
    // Only the picture's own move is told, between begin and end; the companions' moves are not.
    EXPECT_EQ(setup.listener.heard, (QStringList{QStringLiteral("begin"),
                                                 QStringLiteral("moved %1 -> %2IMG_1.JPG").arg(setup.picture, setup.target),
                                                 QStringLiteral("end")}));
    EXPECT_TRUE(setup.prompts.asked().isEmpty());
}

TEST(PictureFileOperationTest, AnExistingTargetIsKeptOnNo)
{
    SinglePictureSetup setup;
    const QString existing = setup.root.write(QStringLiteral("to/IMG_1.JPG"), "existing");
    setup.prompts.answerWith(PromptAnswer::No);

    EXPECT_FALSE(setup.operation.run(setup.picture, setup.target, TransferMode::Move));

    ASSERT_EQ(setup.prompts.asked().size(), 1);
    // The replace question offers Yes and No and defaults to No.
    EXPECT_EQ(setup.prompts.asked().first().buttons, PromptButtons::YesNo);
    EXPECT_EQ(setup.prompts.asked().first().defaultAnswer, PromptAnswer::No);
    EXPECT_TRUE(setup.prompts.asked().first().text.startsWith(
        QStringLiteral("The target folder already contains the picture \"IMG_1.JPG\".")));
    EXPECT_EQ(contentOf(existing), QByteArray("existing"));
    EXPECT_EQ(contentOf(setup.picture), test::plainJpeg());
    // Nothing moves, but begin and end are still heard.
    EXPECT_EQ(setup.listener.heard, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
}

TEST(PictureFileOperationTest, AnExistingTargetIsReplacedOnYes)
{
    SinglePictureSetup setup;
    const QString existing = setup.root.write(QStringLiteral("to/IMG_1.JPG"), "existing");
    setup.prompts.answerWith(PromptAnswer::Yes);

    ASSERT_TRUE(setup.operation.run(setup.picture, setup.target, TransferMode::Copy));

    EXPECT_EQ(contentOf(existing), test::plainJpeg());
    EXPECT_EQ(contentOf(setup.picture), test::plainJpeg());
    // The copy overwrites the existing file, and the listener hears only that copy, with the
    // existing file as its target.
    EXPECT_EQ(setup.listener.heard, QStringList{QStringLiteral("copied %1 -> %2").arg(setup.picture, existing)});
}

TEST(PictureFileOperationTest, ThePictureInItsOwnFolderStaysUntouched)
{
    SinglePictureSetup setup;

    // A target equal to the picture's own folder gives false in both modes, with no question asked
    // and no second file made.
    EXPECT_FALSE(setup.operation.run(setup.picture, setup.source, TransferMode::Move));
    EXPECT_FALSE(setup.operation.run(setup.picture, setup.source, TransferMode::Copy));

    EXPECT_EQ(contentOf(setup.picture), test::plainJpeg());
    EXPECT_EQ(QDir(setup.source).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("IMG_1.JPG")});
    EXPECT_TRUE(setup.prompts.asked().isEmpty());
}

TEST(PictureFileOperationTest, AFolderNamedInOtherLetterCaseIsAnotherPlaceWhereTheFileSystemSaysSo)
{
    SinglePictureSetup setup;
    const QString otherCase = setup.root.makeFolder(QStringLiteral("FROM"));

    // On a case-sensitive file system "FROM" is a folder of its own, so the copy goes through.
    ASSERT_TRUE(setup.operation.run(setup.picture, otherCase, TransferMode::Copy));
    EXPECT_EQ(contentOf(otherCase + QStringLiteral("IMG_1.JPG")), test::plainJpeg());
}

TEST(PictureFileOperationTest, AFailureNamesTheTarget)
{
    SinglePictureSetup setup;
    // file() keeps the trailing slash, and the folder is never created.
    const QString missingFolder = setup.root.file(QStringLiteral("gone/"));

    EXPECT_FALSE(setup.operation.run(setup.picture, missingFolder, TransferMode::Copy));

    ASSERT_EQ(setup.prompts.asked().size(), 1);
    EXPECT_EQ(setup.prompts.asked().first().text,
              QStringLiteral("The picture \"%1IMG_1.JPG\"\ncould not be created.").arg(missingFolder));
}

TEST(PictureFileOperationTest, TheProgramFollowsAMove)
{
    SinglePictureSetup setup;
    const QString moved = setup.target + QStringLiteral("IMG_1.JPG");
    // The current list holds the source and the path the move will use; the marked list holds only
    // the source.
    PictureList current, marked(ListKind::Marked);
    current.entries().add(setup.picture);
    current.entries().add(moved);
    marked.entries().add(setup.picture);
    const PictureExtensions extensions;
    PictureObserverTable table;
    PictureBroadcaster broadcaster(current, marked, extensions, table);
    CommentStore comments;
    comments.setComment(setup.picture, QStringLiteral("harbour"));
    ProgramFileUpdates updates(broadcaster, marked, comments);
    PictureFileOperation operation(setup.replaceQuestion, setup.prompts, updates);

    ASSERT_TRUE(operation.run(setup.picture, setup.target, TransferMode::Move));

    // Both entries leave the current list, the marked entry takes the new path, and the comment
    // moves with the picture.
    EXPECT_TRUE(current.entries().isEmpty());
    EXPECT_EQ(marked.entries().paths(), QStringList{moved});
    EXPECT_EQ(comments.getComment(moved), QStringLiteral("harbour"));
    EXPECT_TRUE(comments.getComment(setup.picture).isEmpty());
}

} // namespace
} // namespace glimmora
