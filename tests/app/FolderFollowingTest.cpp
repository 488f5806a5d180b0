/*
 * Tests, on the shared main-window fixture, that the window's picture list and folder tree follow
 * changes on disk, a refresh, folders typed into the address box and the hidden-folders setting.
 * It also checks which folder the next window opens, based on what earlier windows showed. The
 * fixture supplies the root folder, the pictures folder with its first and second picture, the
 * settings and the open and close calls. The two helpers here read the tree's child folder titles
 * and find the tree view.
 */
#include "MainWindowFixture.h"

#include "app/commands/CommandTable.h"
#include "app/settings/GeneralSettingsPage.h"
#include "core/StringTable.h"
#include "views/AddressBox.h"
#include "views/FolderTreeView.h"

#include "support/ScriptedPrompts.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

// The window's folder list and folder tree follow what happens to the folders on disk.
class FolderFollowing : public test::MainWindowFixture {
protected:
    // Looks up the folder's node in the tree's model and collects the display text of column 0 for
    // each child row.
    static QStringList subfolderTitles(FolderTreeView& tree, const QString& folder)
    {
        FolderTreeModel& model = tree.folderModel();
        const QModelIndex node = model.findFolder(folder);
        QStringList titles;
        for (int row = 0; row < model.rowCount(node); ++row)
            titles.append(model.index(row, 0, node).data().toString());
        return titles;
    }

    // Assumes the window has a FolderTreeView child.
    static FolderTreeView& folderTree(MainWindow& window) { return *window.findChild<FolderTreeView*>(); }
};

TEST_F(FolderFollowing, TheFolderListFollowsPicturesMadeAndRemovedOutside)
{
    auto window = openWindow();
    // Chooses index 1, the second picture, so that later checks can see the current picture
    // survive the first one's removal.
    window->choosePicture(1);
    ASSERT_EQ(window->currentList().selection().paths(), QStringList{secondPicture});

    const QString third = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg());
    ASSERT_TRUE(QFile::remove(firstPicture));

    // These changes go around the window, so the list learns of them later; waitUntil polls until
    // the list matches.
    EXPECT_TRUE(test::waitUntil(
        [&] { return window->currentList().entries().paths() == QStringList({secondPicture, third}); }));
    // After the first picture is removed, the second moves to index 0 and stays both current and
    // selected.
    EXPECT_EQ(window->currentList().entries().currentIndex(), 0) << "the chosen picture stays chosen";
    EXPECT_EQ(window->currentList().selection().paths(), QStringList{secondPicture});
}

TEST_F(FolderFollowing, F5ReadsTheListAndTheTreeAgain)
{
    const QString third = root.write(QStringLiteral("pictures/c.jpg"), test::plainJpeg());
    auto window = openWindow();
    FolderTreeView& tree = folderTree(*window);
    const QString parent = QDir::cleanPath(root.path());
    const QString made = QStringLiteral("made outside");
    ASSERT_FALSE(subfolderTitles(tree, parent).contains(made));
    // Index 0 makes the first picture current; adding the third gives a selection with one entry
    // that will vanish and one that will remain.
    window->choosePicture(0);
    window->currentList().selection().add(third);

    ASSERT_TRUE(QFile::remove(firstPicture));
    root.makeFolder(made);
    // Runs the same command as F5, while the removal and the new folder happen without the
    // window's help.
    ASSERT_TRUE(window->runCommand(Command::Refresh));

    EXPECT_EQ(window->currentList().entries().paths(), QStringList({secondPicture, third}));
    EXPECT_EQ(window->currentList().selection().paths(), QStringList{third})
        << "the selected pictures that are still there stay selected";
    EXPECT_EQ(window->currentList().entries().currentIndex(), 0)
        << "the picture that took the removed one's place is the current one";
    EXPECT_TRUE(subfolderTitles(tree, parent).contains(made));
}

TEST_F(FolderFollowing, AMissingFolderInTheAddressBoxIsNamedAndNothingOpens)
{
    // ScriptedPrompts records each prompt in place of showing it, so the test can read the
    // message.
    test::ScriptedPrompts prompts;
    auto window = openWindow();
    window->setPrompts(prompts);
    const QString gone = QDir::cleanPath(root.file(QStringLiteral("gone")));

    window->findChild<AddressBox*>()->confirm(gone);

    ASSERT_EQ(prompts.asked().size(), 1);
    // The message names the missing path inside double quotes, and the window stays in the
    // pictures folder.
    EXPECT_TRUE(prompts.asked().constFirst().text.contains(u'"' + gone + u'"')) << prompts.asked().constFirst().text.toStdString();
    EXPECT_EQ(window->currentFolder(), pictures);
}

// Although the tree hides dot-folders by default (see the next test), typing one into the address
// box opens it and lists its one picture.
TEST_F(FolderFollowing, AHiddenFolderTypedIntoTheAddressBoxOpens)
{
    const QString hidden = QDir::cleanPath(root.makeFolder(QStringLiteral(".hidden")));
    root.write(QStringLiteral(".hidden/h.jpg"), test::plainJpeg());
    auto window = openWindow();

    window->findChild<AddressBox*>()->confirm(hidden);

    EXPECT_EQ(window->currentFolder(), hidden);
    EXPECT_EQ(window->currentList().count(), 1);
}

TEST_F(FolderFollowing, TheHiddenFoldersOptionOfTheSettingsPageReachesTheTree)
{
    root.makeFolder(QStringLiteral(".hidden"));
    auto window = openWindow();
    FolderTreeView& tree = folderTree(*window);
    const QString parent = QDir::cleanPath(root.path());
    ASSERT_FALSE(subfolderTitles(tree, parent).contains(QStringLiteral(".hidden")));
    window->setScreen(ScreenValue::Settings);
    auto* page = window->findChild<GeneralSettingsPage*>();
    ASSERT_NE(page, nullptr);

    // Stores the option directly, then emits settingStored as the page does after saving, so only
    // the signal path to the tree is tested.
    settings.setBool(QStringLiteral("ShowHiddenFolders"), true, false);
    emit page->settingStored(QStringLiteral("ShowHiddenFolders"));

    EXPECT_TRUE(subfolderTitles(tree, parent).contains(QStringLiteral(".hidden")));
}

TEST_F(FolderFollowing, TheNextWindowOpensTheFolderShownLast)
{
    const QString other = QDir::cleanPath(root.makeFolder(QStringLiteral("other")));
    const QString picture = root.write(QStringLiteral("other/o.jpg"), test::plainJpeg());
    auto window = openWindow();
    // Moves away from the pictures folder before closing, so the reopened window's folder must
    // come from what this window showed last.
    window->openFolder(other, false, -1);
    closeWindow(window);

    auto reopened = openWindow();
    // The reopened window restores the folder, its list and the tree's current node.
    EXPECT_EQ(reopened->currentFolder(), other);
    EXPECT_EQ(reopened->currentList().entries().paths(), QStringList{picture});
    EXPECT_EQ(folderTree(*reopened).currentFolderPath(), other);
}

TEST_F(FolderFollowing, ARunThatShowedNoFolderKeepsTheFolderShownBefore)
{
    auto window = openWindow();
    window->choosePicture(1);
    closeWindow(window);

    // A run started with files on the command line shows a ListKind::CommandLine list and no
    // folder.
    StartRequests requests;
    requests.commandLineList.entries().add(firstPicture);
    requests.commandLineList.entries().add(root.write(QStringLiteral("loose.jpg"), test::plainJpeg()));
    auto fromCommandLine = openWindow(std::move(requests));
    ASSERT_EQ(fromCommandLine->currentList().kind(), ListKind::CommandLine);
    fromCommandLine->choosePicture(0);
    closeWindow(fromCommandLine);

    auto reopened = openWindow();
    // The command-line run did not overwrite the remembered folder; index 1 is the second picture
    // chosen in the first window.
    EXPECT_EQ(reopened->currentFolder(), pictures);
    EXPECT_EQ(reopened->currentList().entries().currentIndex(), 1);
}

TEST_F(FolderFollowing, AFolderShownLastThatIsGoneGivesWayToThePicturesFolder)
{
    const QString gone = QDir::cleanPath(root.makeFolder(QStringLiteral("gone")));
    settings.setText(QStringLiteral("LastUsedFolder"), gone);
    // LastUsedFolder now names a folder that no longer exists when the window opens.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    auto window = openWindow();

    const QString picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Fallback order: the pictures location if it is a folder, else documents, else the home
    // folder, compared after cleanPath.
    const QString expected = QFileInfo(picturesFolder).isDir() ? picturesFolder
                             : QFileInfo(documents).isDir()    ? documents
                                                               : QDir::homePath();
    EXPECT_EQ(window->currentFolder(), QDir::cleanPath(expected));
}

} // namespace
} // namespace glimmora
