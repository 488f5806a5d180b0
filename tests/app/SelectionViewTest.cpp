/*
 * Exercises the main window's folder tree, address box, list nodes, comment panel, display styles,
 * marker commands and status line. It uses the fixture's root, pictures, firstPicture,
 * secondPicture and comments, along with its helpers openWindow, activate, select and pressKey.
 * Extra folders are made under root before the window opens. Most checks read back the window's
 * current list, with its entries and selection, or a view's model, after a command or a simulated
 * choice.
 */
#include "MainWindowFixture.h"

#include "app/comments/CommentPanel.h"

#include "catalogue/CommentStore.h"
#include "views/AddressBox.h"
#include "views/DetailTableModel.h"
#include "views/DetailView.h"
#include "views/OverviewModel.h"
#include "views/OverviewPage.h"
#include "views/SideBySideView.h"
#include "app/information/PicturePagesScreen.h"
#include "views/FolderTreeModel.h"
#include "views/FolderTreeView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using SelectionViewTest = test::MainWindowFixture;

// Takes the first FolderTreeView found under the window.
FolderTreeView& treeOf(MainWindow& window) { return *window.findChild<FolderTreeView*>(); }

// Chooses the folder in the tree as a click does.
void chooseInTree(MainWindow& window, const QString& folder)
{
    FolderTreeView& tree = treeOf(window);
    // goToFolder must succeed before the node can be looked up in the tree's model.
    ASSERT_TRUE(tree.goToFolder(folder));
    const QModelIndex node = tree.folderModel().findFolder(folder);
    ASSERT_TRUE(node.isValid());
    // The node is current already (quietly); a click elsewhere and back chooses it.
    tree.setCurrentIndex(node.parent());
    tree.setCurrentIndex(node);
}

TEST_F(SelectionViewTest, ChoosingAFolderInTheTreeShowsItsPicturesAndComesBackToThePictureLastChosen)
{
    // cleanPath drops the trailing slash that makeFolder leaves, so the path compares equal to the
    // folder strings the window reports.
    const QString album = QDir::cleanPath(root.makeFolder(QStringLiteral("pictures/2004")));
    const QStringList inAlbum{root.write(QStringLiteral("pictures/2004/x.jpg"), test::plainJpeg()),
                              root.write(QStringLiteral("pictures/2004/y.jpg"), test::plainJpeg())};
    auto window = openWindow();
    EXPECT_EQ(QDir::cleanPath(treeOf(*window).currentFolderPath()), pictures);
    // Index 1 is the picture that must be current again after returning to this folder.
    window->currentList().entries().setCurrentIndex(1);

    chooseInTree(*window, album);
    EXPECT_EQ(window->currentFolder(), album);
    EXPECT_EQ(window->currentList().entries().paths(), inAlbum);
    EXPECT_EQ(window->findChild<AddressBox*>()->currentText(), album);

    chooseInTree(*window, pictures);
    EXPECT_EQ(window->currentList().entries().currentIndex(), 1);
    // Coming back restores both the current index and the selection of secondPicture.
    EXPECT_EQ(window->currentList().selection().paths(), QStringList{secondPicture});

    // Away from the pictures, a choice only names the folder.
    window->setScreen(S::Settings);
    chooseInTree(*window, album);
    EXPECT_EQ(window->currentFolder(), pictures);
}

TEST_F(SelectionViewTest, TheAddressBoxOpensAFolderAndTheMarkedListHasItsNode)
{
    const QString album = QDir::cleanPath(root.makeFolder(QStringLiteral("pictures/2005")));
    root.write(QStringLiteral("pictures/2005/z.jpg"), test::plainJpeg());
    auto window = openWindow();
    activate(*window);
    // Typed and confirmed with Return, which is also a key of the window's commands.
    QLineEdit& typed = *window->findChild<AddressBox*>()->lineEdit();
    typed.setFocus();
    typed.setText(album);
    pressKey(*window, Qt::Key_Return, 1'000'000);
    EXPECT_EQ(window->currentFolder(), album);
    // The tree follows the address box to the same folder.
    EXPECT_EQ(QDir::cleanPath(treeOf(*window).currentFolderPath()), album);

    const FolderTreeModel& model = treeOf(*window).folderModel();
    // No marked-list node exists until some picture is marked.
    EXPECT_FALSE(model.listIndex(ListKind::Marked).isValid());
    window->setScreen(S::StandardView);
    select(*window, {album + QStringLiteral("/z.jpg")});
    // Marking z.jpg creates the node, and resetting the marked list removes it again.
    ASSERT_TRUE(window->runCommand(Command::SetMarker));
    EXPECT_TRUE(model.listIndex(ListKind::Marked).isValid());
    ASSERT_TRUE(window->runCommand(Command::ResetMarkedList));
    EXPECT_FALSE(model.listIndex(ListKind::Marked).isValid());
}

TEST_F(SelectionViewTest, AListNodeCountsThePicturesWrittenIntoItsList)
{
    StartRequests requests;
    requests.commandLineList.entries().add(firstPicture);
    requests.commandLineList.entries().add(secondPicture);
    auto window = openWindow(std::move(requests));
    const FolderTreeModel& model = treeOf(*window).folderModel();
    // AnnotationRole carries the count in parentheses, here two for the two entries added before
    // the window opened.
    const auto count = [&] { return model.listIndex(ListKind::CommandLine).data(FolderTreeModel::AnnotationRole).toString(); };
    ASSERT_EQ(count(), QStringLiteral("(2)"));
    // As a conversion with copies adds its new file to the list it ran on.
    window->currentList().entries().add(root.write(QStringLiteral("pictures/copy.jpg"), test::plainJpeg()));
    // The node's count catches up only after events run, so the test polls instead of reading it
    // once.
    EXPECT_TRUE(test::waitUntil([&] { return count() == QStringLiteral("(3)"); }));
}

TEST_F(SelectionViewTest, F4WritesTheCommentOfTheSelectedPicture)
{
    auto window = openWindow();
    activate(*window);
    window->setScreen(S::StandardView);
    select(*window, {firstPicture});
    // As after a click in the folder tree.
    treeOf(*window).setFocus();
    // F4 must act on the selected picture even though the focus is in the tree.
    pressKey(*window, Qt::Key_F4, 1'000'000);
    auto* panel = window->findChild<CommentPanel*>();
    ASSERT_NE(panel, nullptr);
    // Typing goes straight into the comment.
    EXPECT_EQ(QApplication::focusWidget(), panel->findChild<QLineEdit*>(QStringLiteral("listComment")));
    // The comma and the quotes must come back unchanged from the comment store.
    panel->findChild<QLineEdit*>(QStringLiteral("listComment"))->setText(QStringLiteral("Beach, \"Sunset\""));
    // Enter in the box is OK.
    pressKey(*window, Qt::Key_Return, 2'000'000);
    EXPECT_EQ(comments.getComment(firstPicture), QStringLiteral("Beach, \"Sunset\""));
    QCoreApplication::processEvents();
    // Once the queued events have run, the task panel index is 0 again.
    EXPECT_EQ(window->displayState().taskPanel(), 0);
}

// The four display styles show the window's current list, whichever list that is.
TEST_F(SelectionViewTest, TheDisplayStylesFollowTheCurrentList)
{
    const QString album = QDir::cleanPath(root.makeFolder(QStringLiteral("pictures/2006")));
    root.write(QStringLiteral("pictures/2006/one.jpg"), test::plainJpeg());
    auto window = openWindow({}, {}, true);

    window->setScreen(S::OverviewPage);
    auto* overview = dynamic_cast<OverviewPage*>(window->currentScreen());
    ASSERT_NE(overview, nullptr);
    // Two rows, one for each picture in the pictures folder.
    EXPECT_EQ(overview->model().rowCount(), 2);

    window->setScreen(S::DetailView);
    auto* detail = dynamic_cast<DetailView*>(window->currentScreen());
    ASSERT_NE(detail, nullptr);
    // Opening the album while the detail view is shown refills its model; the overview, shown
    // next, follows as well.
    window->openFolder(album, false, -1);
    EXPECT_EQ(detail->model().rowCount(), 1);

    window->setScreen(S::OverviewPage);
    EXPECT_EQ(overview->model().rowCount(), 1);

    // Select all is the view's: every picture of the list becomes selected.
    window->openFolder(pictures, false, 0);
    // Opening with index 0 leaves exactly one picture selected.
    ASSERT_EQ(window->currentList().selection().count(), 1);
    EXPECT_TRUE(window->runCommand(Command::SelectAll));
    EXPECT_EQ(window->currentList().selection().count(), 2);
    // With every picture already selected, Select all has nothing left to do and is disabled.
    EXPECT_FALSE(window->command(Command::SelectAll)->isEnabled());
    window->setScreen(S::StandardView);
    // The standard view is a PicturePagesScreen, and the side-by-side view is a SideBySideView.
    EXPECT_NE(dynamic_cast<PicturePagesScreen*>(window->currentScreen()), nullptr);
    window->setScreen(S::SideBySideView);
    EXPECT_NE(dynamic_cast<SideBySideView*>(window->currentScreen()), nullptr);
}

TEST_F(SelectionViewTest, ReverseMarkerSwapsTheCheckBoxesOfAMarkedAndAnUnmarkedPicture)
{
    auto window = openWindow({}, {}, true);
    window->setScreen(S::OverviewPage);
    auto* overview = dynamic_cast<OverviewPage*>(window->currentScreen());
    ASSERT_NE(overview, nullptr);
    const auto checkBox = [&](int row) {
        return overview->model().index(row).data(Qt::CheckStateRole).value<Qt::CheckState>();
    };
    window->markedList().entries().add(firstPicture);
    // With everything selected, both the marked firstPicture and the unmarked secondPicture are
    // affected by the reverse.
    EXPECT_TRUE(window->runCommand(Command::SelectAll));

    EXPECT_TRUE(window->runCommand(Command::ReverseMarker));
    // Reversing swaps the marked state of each selected picture: the marked one is unmarked and
    // the other is marked.
    EXPECT_EQ(window->markedList().entries().paths(), QStringList{secondPicture});
    EXPECT_EQ(checkBox(0), Qt::Unchecked);
    // Rows follow the list order, with firstPicture in row 0.
    EXPECT_EQ(checkBox(1), Qt::Checked);
}

TEST_F(SelectionViewTest, TheStatusLineNamesTheSelectionAndThePictureUnderTheMouse)
{
    auto window = openWindow({}, {}, true);
    window->setScreen(S::OverviewPage);
    auto* overview = dynamic_cast<OverviewPage*>(window->currentScreen());
    ASSERT_NE(overview, nullptr);
    QStatusBar& statusLine = *window->statusBar();
    // The selection text is the first QLabel in the status bar; hover texts go to the bar's
    // temporary message instead.
    const auto selectionText = [&] { return statusLine.findChild<QLabel*>()->text(); };
    // The window follows the selection of the views on its refresh timer.
    const auto waitFor = [&](const QString& text) {
        QElapsedTimer waited;
        waited.start();
        // Polls for up to five seconds, waiting at most 50 ms for events on each pass, and returns
        // the text last seen so that a failure prints it.
        while (selectionText() != text && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return selectionText();
    };

    select(*window, {firstPicture});
    // 16x8 and 1 KB are the measurements of firstPicture as the fixture wrote it.
    EXPECT_EQ(waitFor(QStringLiteral("One picture selected (16x8, 1 KB)")), QStringLiteral("One picture selected (16x8, 1 KB)"));
    // The picture turned on disk: its new sizes are read again.
    root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg(8, 16));
    EXPECT_EQ(waitFor(QStringLiteral("One picture selected (8x16, 1 KB)")), QStringLiteral("One picture selected (8x16, 1 KB)"));
    select(*window, {firstPicture, secondPicture});
    // Two or more pictures give a count without any sizes.
    EXPECT_EQ(waitFor(QStringLiteral("2 pictures selected")), QStringLiteral("2 pictures selected"));

    emit overview->statusText(QStringLiteral("the picture under the mouse"));
    EXPECT_EQ(statusLine.currentMessage(), QStringLiteral("the picture under the mouse"));
    // A text longer than the line ends in an ellipsis instead of at the window's edge.
    emit overview->statusText(QStringLiteral("Picture name: a.jpg ").repeated(40));
    EXPECT_TRUE(statusLine.currentMessage().endsWith(QChar(0x2026)));
    // The shortened text still fits within the bar's width in the bar's own font.
    EXPECT_LE(statusLine.fontMetrics().horizontalAdvance(statusLine.currentMessage()), statusLine.width());
    // An empty text clears the message.
    emit overview->statusText({});
    EXPECT_TRUE(statusLine.currentMessage().isEmpty());
}

TEST_F(SelectionViewTest, AFolderWithoutPicturesLeavesNothingSelected)
{
    const QString empty = QDir::cleanPath(root.makeFolder(QStringLiteral("pictures/empty")));
    auto window = openWindow({}, {}, true);
    window->setScreen(S::StandardView);
    QLabel& selectionLine = *window->statusBar()->findChild<QLabel*>();
    const auto waitFor = [&](const QString& text) {
        QElapsedTimer waited;
        waited.start();
        while (selectionLine.text() != text && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return selectionLine.text();
    };
    select(*window, {firstPicture});
    ASSERT_EQ(waitFor(QStringLiteral("One picture selected (16x8, 1 KB)")), QStringLiteral("One picture selected (16x8, 1 KB)"));

    chooseInTree(*window, empty);
    // The empty folder leaves the list with no entries, so the earlier selection of firstPicture
    // must not survive.
    ASSERT_EQ(window->currentList().count(), 0);
    EXPECT_TRUE(window->currentList().selection().isEmpty());
    EXPECT_EQ(waitFor(QStringLiteral("No picture selected")), QStringLiteral("No picture selected"));
}

} // namespace
} // namespace glimmora
