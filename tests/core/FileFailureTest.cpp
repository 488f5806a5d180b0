/*
 * Tests the FileFailure helpers. fileProblem and folderProblem name what is wrong with a path, or
 * return an empty string when nothing is. fileFailure, readFailure and copyFailure pair a path
 * with that reason, or with a fallback when there is none. failureText and failuresText turn
 * failures into a message from an action pattern holding %1.
 */
#include "core/FileFailure.h"

#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

TEST(FileFailure, AGonePictureOrFolderIsNamedAsSuch)
{
    const TempFolder folder;
    const QString gone = folder.file(QStringLiteral("IMG_0001.JPG"));

    // A missing file and a missing folder each get their own wording, and read and copy failures
    // take that wording over their fallback.
    EXPECT_EQ(fileProblem(gone), QStringLiteral("the picture no longer exists"));
    EXPECT_EQ(folderProblem(folder.file(QStringLiteral("removed"))), QStringLiteral("the folder no longer exists"));
    EXPECT_EQ(readFailure(gone).reason, QStringLiteral("the picture no longer exists"));
    EXPECT_EQ(copyFailure(gone, folder.path(), QStringLiteral("fallback")).reason,
              QStringLiteral("the picture no longer exists"));
}

TEST(FileFailure, APictureWithoutProblemsGetsTheFallback)
{
    const TempFolder folder;
    const QString picture = folder.write(QStringLiteral("IMG_0001.JPG"), "bytes");

    EXPECT_EQ(fileProblem(picture), QString());
    EXPECT_EQ(folderProblem(folder.path()), QString());
    const FileFailure failure = fileFailure(picture, QStringLiteral("its data could not be read"));
    EXPECT_EQ(failure.path, picture);
    EXPECT_EQ(failure.reason, QStringLiteral("its data could not be read"));
    // With no problem found, fileFailure keeps the given fallback, and readFailure uses its own.
    EXPECT_EQ(readFailure(picture).reason, QStringLiteral("it could not be read as a picture"));
}

TEST(FileFailure, AReadOnlyFolderAndAWriteProtectedPictureAreNamed)
{
    // A process running as root can write whatever the permissions say, so the check would be
    // meaningless there.
    if (!test::permissionsApply())
        GTEST_SKIP() << "root writes whatever the permissions say";
    const TempFolder root;
    const QString protectedPicture = root.write(QStringLiteral("open/IMG_0002.JPG"), "bytes");
    // Only the read bits are set, so the picture's own file is write-protected while its folder
    // stays writable.
    ASSERT_TRUE(QFile::setPermissions(protectedPicture, QFile::ReadOwner | QFile::ReadUser));
    const QString inReadOnly = root.write(QStringLiteral("closed/IMG_0001.JPG"), "bytes");
    // The folder stays read-only for as long as this object lives.
    const test::ReadOnlyFolder closed(root.file(QStringLiteral("closed")));

    // A write-protected picture and a file inside a read-only folder are told apart by their
    // reasons.
    EXPECT_EQ(fileProblem(protectedPicture), QStringLiteral("the picture is write-protected"));
    EXPECT_EQ(fileProblem(inReadOnly), QStringLiteral("the folder is read-only"));
    EXPECT_EQ(copyFailure(inReadOnly, root.file(QStringLiteral("closed")), QStringLiteral("fallback")).reason,
              QStringLiteral("the folder is read-only"));
}

TEST(FileFailure, OneFailureIsOneSentenceAndSeveralAreListed)
{
    const QString action = QStringLiteral("rotate %1");
    const FileFailure readOnly{QStringLiteral("/pictures/IMG_0001.JPG"), QStringLiteral("the folder is read-only")};
    const FileFailure gone{QStringLiteral("/pictures/IMG_0002.JPG"), QStringLiteral("the picture no longer exists")};

    EXPECT_EQ(failureText(action, readOnly), QStringLiteral("Could not rotate IMG_0001.JPG: the folder is read-only."));
    // One failure in a list gives exactly the single-failure sentence.
    EXPECT_EQ(failuresText(action, {readOnly}), failureText(action, readOnly));
    // For several failures, %1 becomes the count, as in "turn 2 pictures grey", and each picture
    // follows on its own line with its file name only.
    EXPECT_EQ(failuresText(QStringLiteral("turn %1 grey"), {readOnly, gone}),
              QStringLiteral("Could not turn 2 pictures grey:\n"
                             "IMG_0001.JPG: the folder is read-only.\n"
                             "IMG_0002.JPG: the picture no longer exists."));
}

TEST(FileFailure, AFileNameIsNeverReadAsAPlaceholder)
{
    const FileFailure odd{QStringLiteral("/pictures/100%1 %2.jpg"), QStringLiteral("the folder is read-only")};
    // The %1 and %2 in the file name stay as they are, which shows the name is inserted after the
    // action's placeholder has been filled.
    EXPECT_EQ(failureText(QStringLiteral("delete %1"), odd), QStringLiteral("Could not delete 100%1 %2.jpg: the folder is read-only."));
}

TEST(FileFailure, AVeryLongListEndsWithTheNumberLeftOut)
{
    QList<FileFailure> failures;
    for (int number = 1; number <= 25; ++number)
        failures.append({QStringLiteral("/p/%1.jpg").arg(number), QStringLiteral("the folder is read-only")});

    const QString message = failuresText(QStringLiteral("copy %1"), failures);

    // Of 25 failures, the first 20 are listed and the remaining 5 are summed up on the last line.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not copy 25 pictures:\n1.jpg: the folder is read-only.\n")));
    EXPECT_TRUE(message.contains(QStringLiteral("\n20.jpg: ")));
    EXPECT_FALSE(message.contains(QStringLiteral("\n21.jpg: ")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("\nand 5 more.")));
}

} // namespace
} // namespace glimmora
