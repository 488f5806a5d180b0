/*
 * Checks how a direct copy target, kept as "title|folder|mode" text, is parsed, filled with
 * defaults, stored back, and how a folder's writability is probed. The fixture points HOME and
 * XDG_CONFIG_HOME into a temporary folder, so the default folders resolve inside it, and restores
 * both afterwards. In the stored text, mode 1 reads as Move and 2 as Copy.
 */
#include "batch/DirectTarget.h"
#include "core/SettingsStore.h"
#include "support/ProgramFoldersFixture.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

using test::TempFolder;

// A home folder of the test's own, so that the pictures and documents folders are known.
class DirectTargetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved before overriding so TearDown can put the real values back.
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // With the config location inside the new home, a user-dirs file of the real account
        // cannot decide the pictures and documents folders.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.file(QStringLiteral(".config"))));
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    TempFolder home;

private:
    QByteArray savedHome_, savedConfig_;
};

TEST_F(DirectTargetTest, AStoredTargetReadsAsStored)
{
    const QString folder = home.makeFolder(QStringLiteral("holiday"));

    // The second argument is the target's number; it only shows in the default title.
    const DirectTarget target = DirectTarget::parse(QStringLiteral("Holiday|%1|1").arg(folder), 2);

    EXPECT_EQ(target.title, QStringLiteral("Holiday"));
    EXPECT_EQ(target.folder, folder);
    EXPECT_EQ(target.mode, TransferMode::Move);
}

TEST_F(DirectTargetTest, MissingPartsTakeTheirDefaults)
{
    const QString pictures = home.makeFolder(QStringLiteral("Pictures"));
    const QString removed = home.file(QStringLiteral("removed"));

    // No stored text, a folder that does not exist, and a text with only a mode each fall back to
    // the title "Target folder 3", the pictures folder and Copy.
    for (const QString& value : {QString(), QStringLiteral("|%1|").arg(removed), QStringLiteral("||2")}) {
        const DirectTarget target = DirectTarget::parse(value, 3);
        EXPECT_EQ(target.title, QStringLiteral("Target folder 3")) << value.toStdString();
        // makeFolder returns the path with a trailing slash, so the parsed folder is brought to
        // the same form.
        EXPECT_EQ(withTrailingSlash(target.folder), pictures) << value.toStdString();
        EXPECT_EQ(target.mode, TransferMode::Copy) << value.toStdString();
    }
}

TEST_F(DirectTargetTest, WithoutAPicturesFolderTheDocumentsFolderServes)
{
    // No Pictures folder exists here, so the default is the home's Documents path, which is not
    // created either.
    EXPECT_EQ(DirectTarget::parse(QString(), 1).folder, home.file(QStringLiteral("Documents")));
}

TEST_F(DirectTargetTest, StoringKeepsTheFormatAndDropsATitleOfOneCharacter)
{
    TempFolder root;
    SettingsStore settings(test::foldersIn(root));
    const QString folder = home.makeFolder(QStringLiteral("archive"));

    // Stored under the key DirectCopy plus the number, with Copy written as 2.
    DirectTarget{QStringLiteral("Archive"), folder, TransferMode::Copy}.store(settings, 4);
    EXPECT_EQ(settings.getText(QStringLiteral("DirectCopy4")), QStringLiteral("Archive|%1|2").arg(folder));
    EXPECT_EQ(DirectTarget::read(settings, 4).title, QStringLiteral("Archive"));

    DirectTarget{QStringLiteral("A"), folder, TransferMode::Move}.store(settings, 4);
    // A one-character title is stored as empty, so reading it back would give the default title.
    EXPECT_EQ(settings.getText(QStringLiteral("DirectCopy4")), QStringLiteral("|%1|1").arg(folder));
}

TEST_F(DirectTargetTest, TheWritabilityTestLeavesNothingBehind)
{
    const QString folder = home.makeFolder(QStringLiteral("target"));
    // A file with the probe's name already exists, and after the check it must still be the only
    // file in the folder.
    home.write(QStringLiteral("target/_w_tmp.tmp"), "the user's");

    EXPECT_TRUE(isWritableFolder(folder));
    EXPECT_FALSE(isWritableFolder(home.file(QStringLiteral("missing"))));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("_w_tmp.tmp")});
}

} // namespace
} // namespace glimmora
