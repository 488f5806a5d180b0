/*
 * Checks deleting pictures with their companions: first into the trash, and when the trash cannot
 * take them, for good after asking. The fixture sets HOME and XDG_DATA_HOME to a temporary folder,
 * so the trash lies under data/Trash on the pictures' file system. ScriptedPrompts answers
 * questions in the order they were queued and records each one. deletePictures is checked to
 * report the deleted paths and the failures, and to drop only the deleted pictures from the
 * current list, its selection and the marked list.
 */
#include "BatchFixtures.h"
#include "batch/PictureDeletion.h"
#include "catalogue/PictureObservers.h"
#include "support/JpegFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

// The home folder and the trash of the test's own, on the file system of the pictures.
class PictureDeletionTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        savedData_ = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(root.path()));
        // Under the freedesktop layout the trash sits in Trash below the data location; the data
        // folder is made so the trash can be created in it.
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.file(QStringLiteral("data"))));
        root.makeFolder(QStringLiteral("data"));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        qputenv("XDG_DATA_HOME", savedData_);
    }

    QString trashed(const QString& name) const { return root.file(QStringLiteral("data/Trash/files/") + name); }

    // A trash whose "files" folder is a plain file cannot take anything.
    void breakTheTrash() const { root.write(QStringLiteral("data/Trash/files"), "not a folder"); }

    TempFolder root;
    test::ScriptedPrompts prompts;
    PictureDeletion deletion{prompts};

private:
    QByteArray savedHome_, savedData_;
};

TEST_F(PictureDeletionTest, ThePictureAndItsCompanionsGoToTheTrash)
{
    const QString picture = root.write(QStringLiteral("pictures/IMG_1.JPG"), test::plainJpeg());
    root.write(QStringLiteral("pictures/IMG_1.JPG.original"), "backup");
    root.write(QStringLiteral("pictures/IMG_1.wav"), "sound");

    // Moving to the trash asks nothing.
    ASSERT_TRUE(deletion.deletePicture(picture));

    // The backup and the sound go with the picture, leaving the folder empty.
    EXPECT_TRUE(QDir(root.file(QStringLiteral("pictures"))).isEmpty());
    EXPECT_EQ(test::contentOf(trashed(QStringLiteral("IMG_1.JPG"))), test::plainJpeg());
    EXPECT_TRUE(QFileInfo::exists(trashed(QStringLiteral("IMG_1.JPG.original"))));
    EXPECT_TRUE(QFileInfo::exists(trashed(QStringLiteral("IMG_1.wav"))));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(PictureDeletionTest, WithoutATrashNoKeepsTheFile)
{
    breakTheTrash();
    const QString picture = root.write(QStringLiteral("pictures/IMG_1.JPG"), test::plainJpeg());
    const QString sound = root.write(QStringLiteral("pictures/IMG_1.wav"), "sound");
    // The single queued No answers the question for the picture itself.
    prompts.answerWith(PromptAnswer::No);

    EXPECT_FALSE(deletion.deletePicture(picture));

    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().text, PictureDeletion::deleteForGoodQuestion(picture));
    // The deletion for good defaults to No.
    EXPECT_EQ(prompts.asked().first().defaultAnswer, PromptAnswer::No);
    EXPECT_TRUE(QFileInfo::exists(picture));
    EXPECT_TRUE(QFileInfo::exists(sound));
}

TEST_F(PictureDeletionTest, WithoutATrashYesDeletesForGoodAndEachCompanionIsAskedFor)
{
    breakTheTrash();
    const QString picture = root.write(QStringLiteral("pictures/IMG_1.JPG"), test::plainJpeg());
    const QString sound = root.write(QStringLiteral("pictures/IMG_1.wav"), "sound");
    // Yes for the picture, then No for its sound, because each companion gets its own question
    // after the picture's.
    prompts.answerWith(PromptAnswer::Yes);
    prompts.answerWith(PromptAnswer::No);

    EXPECT_TRUE(deletion.deletePicture(picture));

    ASSERT_EQ(prompts.asked().size(), 2);
    EXPECT_EQ(prompts.asked().last().text, PictureDeletion::deleteForGoodQuestion(sound));
    EXPECT_FALSE(QFileInfo::exists(picture));
    // The picture is gone while its sound stays.
    EXPECT_TRUE(QFileInfo::exists(sound));
}

TEST_F(PictureDeletionTest, DeletedPicturesLeaveTheListsAndKeptOnesStay)
{
    const QString deleted = root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg());
    const QString kept = root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg());
    PictureList current, marked(ListKind::Marked);
    for (const QString& path : {deleted, kept}) {
        current.entries().add(path);
        current.selection().add(path);
        marked.entries().add(path);
    }
    const PictureExtensions extensions;
    PictureObserverTable table;
    PictureBroadcaster broadcaster(current, marked, extensions, table);
    breakTheTrash();
    // Without a trash, the first question is for the deleted picture and the second for the kept
    // one.
    prompts.answerWith(PromptAnswer::Yes);
    prompts.answerWith(PromptAnswer::No);

    const DeletionRun run = deletePictures({deleted, kept}, deletion, broadcaster, current, marked);
    EXPECT_EQ(run.deleted, QStringList{deleted});
    // Kept at the user's word: no failure.
    EXPECT_TRUE(run.failures.isEmpty());

    EXPECT_EQ(current.entries().paths(), QStringList{kept});
    EXPECT_EQ(current.selection().paths(), QStringList{kept});
    EXPECT_EQ(marked.entries().paths(), QStringList{kept});
}

TEST_F(PictureDeletionTest, APictureInAReadOnlyFolderStaysAndIsReportedWithoutAQuestion)
{
    // Permissions do not stop root, so the test cannot fail the way it expects.
    if (!test::permissionsApply())
        GTEST_SKIP() << "root writes whatever the permissions say";
    const QString picture = root.write(QStringLiteral("pictures/IMG_1.JPG"), test::plainJpeg());
    PictureList current, marked(ListKind::Marked);
    current.entries().add(picture);
    const PictureExtensions extensions;
    PictureObserverTable table;
    PictureBroadcaster broadcaster(current, marked, extensions, table);
    // The pictures folder is made read-only while this object lives.
    const test::ReadOnlyFolder closed(root.file(QStringLiteral("pictures")));

    const DeletionRun run = deletePictures({picture}, deletion, broadcaster, current, marked);

    EXPECT_TRUE(run.deleted.isEmpty());
    ASSERT_EQ(run.failures.size(), 1);
    EXPECT_EQ(run.failures[0].path, picture);
    EXPECT_EQ(run.failures[0].reason, QStringLiteral("the folder is read-only"));
    EXPECT_TRUE(prompts.asked().isEmpty()) << "deleting for good would fail as well";
    EXPECT_TRUE(QFileInfo::exists(picture));
    // The failed picture stays in the current list.
    EXPECT_EQ(current.entries().paths(), QStringList{picture});
}

} // namespace
} // namespace glimmora
