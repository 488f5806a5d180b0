/*
 * Tests FolderTreeView and its FolderTreeModel. The temporary folder is the only root, .jpg is the
 * one readable extension, and ScriptedPrompts stands in for dialogs. view() builds the tree
 * lazily, so a test can change roots or settings first, or reset tree to build it again. Folders
 * are read when expanded, watched while open and annotated by a worker. Tests therefore wait
 * either on dataChanged with the local waitUntil or by polling with test::waitUntil. folderChosen
 * and listChosen are recorded to check when the tree asks the window to open something.
 */
#include "support/QtPrinters.h"
#include "views/FolderTreeView.h"

#include "catalogue/FavoriteList.h"
#include "catalogue/FolderAnnotation.h"
#include "catalogue/PictureExtensions.h"
#include "core/MessageFormat.h"
#include "core/SettingsStore.h"
#include "core/StringTable.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace glimmora {
namespace {

using Role = FolderTreeModel::Role;

// cleanPath drops the trailing slash that TempFolder puts on folders, giving the form the model
// reports.
QString clean(const QString& path) { return QDir::cleanPath(path); }

// Runs the event loop until the model has changed so that the condition holds. The guard only
// keeps a broken worker from hanging the test run.
bool waitUntil(const FolderTreeModel& model, const std::function<bool()>& condition)
{
    // This is checked first because a change that has already happened emits no further
    // dataChanged.
    if (condition())
        return true;
    QEventLoop loop;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &loop, [&] {
        if (condition())
            loop.quit();
    });
    // The 30 s timer ends the loop even if no change ever satisfies the condition; the result
    // comes from one last check.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

class FolderTree : public testing::Test {
protected:
    FolderTree()
    {
        extensions.setReadable({QStringLiteral(".jpg")});
        roots = {FolderRoot{QStringLiteral("root"), clean(top.path()), FolderIcon::Folder}};
    }

    // The view is built on first use, so a test can add roots or settings before it; after
    // tree.reset() the next call builds a fresh view that reads them again.
    FolderTreeView& view()
    {
        if (!tree) {
            tree = std::make_unique<FolderTreeView>(settings, extensions, prompts, roots);
            QObject::connect(tree.get(), &FolderTreeView::folderChosen, [this](const QString& folder, bool withSubfolders) {
                chosenFolders.append(folder + (withSubfolders ? QStringLiteral(" +sub") : QString()));
            });
            QObject::connect(tree.get(), &FolderTreeView::listChosen,
                             [this](ListKind kind) { chosenLists.append(kind); });
        }
        return *tree;
    }
    FolderTreeModel& model() { return view().folderModel(); }
    QModelIndex rootIndex() { return model().index(0, 0); }
    // findFolder finds a folder by full path even in an unexpanded part of the tree, as
    // folderIndex("a/b") before any expand shows.
    QModelIndex folderIndex(const QString& relative) { return model().findFolder(top.file(relative)); }
    QStringList childTitles(const QModelIndex& parent)
    {
        QStringList titles;
        for (int row = 0; row < model().rowCount(parent); ++row)
            titles.append(model().index(row, 0, parent).data().toString());
        return titles;
    }
    // An invalid parent gives the top-level rows: the roots and any list nodes after them.
    QStringList rootTitles() { return childTitles({}); }
    // Expands the folder as the user does: the shown view reads it when it lays itself out.
    void open(const QModelIndex& folder)
    {
        view().expand(folder);
        view().doItemsLayout();
    }

    test::TempFolder top;
    PictureExtensions extensions;
    QList<FolderRoot> roots;
    SettingsStore settings{ProgramFolders{}};
    test::ScriptedPrompts prompts;
    std::unique_ptr<FolderTreeView> tree;
    QStringList chosenFolders;
    QList<ListKind> chosenLists;
};

TEST_F(FolderTree, ReadsSubfoldersWhenAFolderIsExpanded)
{
    top.makeFolder(QStringLiteral("10/deeper"));
    top.makeFolder(QStringLiteral("2"));
    top.makeFolder(QStringLiteral(".hidden"));
    top.makeFolder(QStringLiteral("empty"));
    top.write(QStringLiteral("file.jpg"));

    FolderTreeModel& tree = model();
    // As when the view is first shown.
    view().doItemsLayout();
    const QModelIndex root = rootIndex();
    // Titles that are numbers sort by value, so 2 comes before 10; .hidden is left out, and
    // file.jpg is not a folder.
    EXPECT_EQ(childTitles(root), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("empty")}))
        << "the view expands the first root; hidden folders are left out";

    const QModelIndex ten = tree.index(1, 0, root);
    // A folder with subfolders reports children before they are read, so it can be expanded, yet
    // it has 0 rows until then.
    EXPECT_TRUE(tree.hasChildren(ten));
    EXPECT_EQ(tree.rowCount(ten), 0) << "read only when expanded";
    view().expand(ten);
    EXPECT_EQ(childTitles(ten), QStringList{QStringLiteral("deeper")});
    EXPECT_EQ(tree.pathOf(tree.index(0, 0, ten)), clean(top.file(QStringLiteral("10/deeper"))));

    const QModelIndex empty = tree.index(2, 0, root);
    view().expand(empty);
    // Once read, an empty folder reports no children.
    EXPECT_FALSE(tree.hasChildren(empty));
}

TEST_F(FolderTree, HiddenFoldersShowOnlyWhenAskedFor)
{
    top.makeFolder(QStringLiteral(".cache/inner"));
    top.makeFolder(QStringLiteral("visible"));
    const QString hidden = clean(top.file(QStringLiteral(".cache")));
    view().doItemsLayout();

    EXPECT_EQ(childTitles(rootIndex()), QStringList{QStringLiteral("visible")});
    EXPECT_FALSE(view().goToFolder(hidden)) << "not even on the way to a folder";

    // Switching the option reads the tree again without opening any folder.
    view().setHiddenFoldersShown(true);
    EXPECT_EQ(childTitles(rootIndex()), (QStringList{QStringLiteral(".cache"), QStringLiteral("visible")}));
    ASSERT_TRUE(view().goToFolder(hidden));
    EXPECT_EQ(view().currentFolderPath(), hidden);

    view().setHiddenFoldersShown(false);
    EXPECT_EQ(childTitles(rootIndex()), QStringList{QStringLiteral("visible")});
    EXPECT_TRUE(chosenFolders.isEmpty()) << "the tree changes without opening another folder";

    tree.reset();
    settings.setBool(QStringLiteral("ShowHiddenFolders"), true, false);
    view().doItemsLayout();
    EXPECT_EQ(childTitles(rootIndex()), (QStringList{QStringLiteral(".cache"), QStringLiteral("visible")}))
        << "the setting is read when the tree is made";
}

TEST_F(FolderTree, FoldersMadeAndRemovedOutsideShowUnderEveryRootThatHoldsThem)
{
    const QString inner = top.makeFolder(QStringLiteral("inner"));
    top.makeFolder(QStringLiteral("inner/old"));
    // The same folder appears under the first root and also as a second root, so one change on
    // disk must show in both places.
    roots.append(FolderRoot{QStringLiteral("inner"), clean(inner), FolderIcon::Drive});
    view().doItemsLayout();
    // "inner" below the first root, and the second root.
    const QPersistentModelIndex innerBelowTop = model().index(0, 0, rootIndex());
    const QPersistentModelIndex innerRoot = model().index(1, 0);
    open(innerBelowTop);
    open(innerRoot);
    const auto innerChildren = [&] { return std::pair{childTitles(innerBelowTop), childTitles(innerRoot)}; };
    const QStringList before{QStringLiteral("old")};
    ASSERT_EQ(innerChildren(), std::pair(before, before));
    // The tree starts watching once the events of the expansion have been handled.
    ASSERT_TRUE(test::waitUntil([&] { return view().watchedFolders().contains(clean(inner)); }));

    // The folders are made and removed outside the program, so only the file watching can bring
    // both copies up to date.
    ASSERT_TRUE(QDir(inner).mkdir(QStringLiteral("new")));
    ASSERT_TRUE(QDir(inner).rmdir(QStringLiteral("old")));

    const QStringList expected{QStringLiteral("new")};
    EXPECT_TRUE(test::waitUntil([&] { return innerChildren() == std::pair{expected, expected}; }));
    EXPECT_TRUE(chosenFolders.isEmpty());
}

TEST_F(FolderTree, OnlyOpenFoldersAreWatched)
{
    top.makeFolder(QStringLiteral("a/b/c"));
    top.makeFolder(QStringLiteral("d"));
    const QModelIndex a = folderIndex(QStringLiteral("a"));
    const QModelIndex b = folderIndex(QStringLiteral("a/b"));
    // Sorted, so the check does not depend on the order in which folders were watched.
    const auto watched = [this] {
        QStringList folders = view().watchedFolders();
        folders.sort();
        return folders;
    };

    view().expand(a);
    view().expand(b);
    EXPECT_TRUE(test::waitUntil([&] {
        // The root folder is open, so it is watched along with a and a/b.
        return watched() == QStringList{clean(top.path()), clean(top.file(QStringLiteral("a"))),
                                        clean(top.file(QStringLiteral("a/b")))};
    }));

    view().collapse(a);
    EXPECT_TRUE(test::waitUntil([&] { return watched() == QStringList{clean(top.path())}; }))
        << "a closed folder hides its open subfolders";
}

TEST_F(FolderTree, AClosedFolderIsReadAgainWhenItOpens)
{
    top.makeFolder(QStringLiteral("a/first"));
    const QModelIndex a = folderIndex(QStringLiteral("a"));
    open(a);
    view().collapse(a);

    // Made while a is closed; reopening must show it, so a closed folder does not keep its old
    // listing.
    top.makeFolder(QStringLiteral("a/second"));
    open(a);

    EXPECT_EQ(childTitles(a), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(FolderTree, RereadingAllFindsNewFoldersAndCountsAgain)
{
    top.makeFolder(QStringLiteral("a/first"));
    top.write(QStringLiteral("pictures/1.jpg"), QByteArray(2048, 'a'));
    const QModelIndex pictures = folderIndex(QStringLiteral("pictures"));
    const QModelIndex a = folderIndex(QStringLiteral("a"));
    open(a);
    view().collapse(a);
    const auto annotation = [&pictures] { return pictures.data(Role::AnnotationRole).toString(); };
    // The annotation is built from a picture count and a size in kilobytes: one 2048-byte .jpg
    // gives {1, 2}.
    ASSERT_TRUE(waitUntil(model(), [&] { return annotation() == folderAnnotation({1, 2}); }));

    top.makeFolder(QStringLiteral("a/second"));
    top.makeFolder(QStringLiteral("new"));
    top.write(QStringLiteral("pictures/2.jpg"), QByteArray(2048, 'b'));
    // rereadAll reads the closed folder a and the root again, and starts the counts again; the
    // second picture makes {2, 4}.
    view().rereadAll();

    EXPECT_EQ(childTitles(a), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(childTitles(rootIndex()), (QStringList{QStringLiteral("a"), QStringLiteral("new"),
                                                      QStringLiteral("pictures")}));
    EXPECT_TRUE(waitUntil(model(), [&] { return annotation() == folderAnnotation({2, 4}); }));
}

TEST_F(FolderTree, TheChosenFolderRemovedOutsideGivesWayToTheFolderAboveIt)
{
    const QString doomed = top.makeFolder(QStringLiteral("a/b/doomed"));
    top.makeFolder(QStringLiteral("a/b/sibling"));
    ASSERT_TRUE(view().goToFolder(doomed));

    ASSERT_TRUE(QDir(doomed).removeRecursively());
    // The chosen folder has gone, so the reread moves the current node up to a/b.
    view().rereadAll();

    EXPECT_EQ(view().currentFolderPath(), clean(top.file(QStringLiteral("a/b"))));
    EXPECT_TRUE(chosenFolders.isEmpty()) << "no other folder is opened in its place";
}

TEST_F(FolderTree, GoesToANestedFolderQuietly)
{
    const QString nested = top.makeFolder(QStringLiteral("a/b/c"));

    ASSERT_TRUE(view().goToFolder(nested));

    EXPECT_EQ(view().currentFolderPath(), clean(nested));
    EXPECT_TRUE(view().isExpanded(folderIndex(QStringLiteral("a"))));
    EXPECT_TRUE(view().isExpanded(folderIndex(QStringLiteral("a/b"))));
    EXPECT_TRUE(chosenFolders.isEmpty()) << "the window opens the folder it goes to itself";

    // A failed go leaves the current folder as it was.
    EXPECT_FALSE(view().goToFolder(top.file(QStringLiteral("a/missing"))));
    EXPECT_FALSE(view().goToFolder(QStringLiteral("/nowhere/at/all")));
    EXPECT_EQ(view().currentFolderPath(), clean(nested));
}

TEST_F(FolderTree, GoesFromTheRootThatHoldsTheLongestPartOfThePath)
{
    const QString inner = top.makeFolder(QStringLiteral("inner"));
    const QString target = top.makeFolder(QStringLiteral("inner/target"));
    // Both roots hold the target. The second root's path is the longer match, so the search starts
    // from it.
    roots.append(FolderRoot{QStringLiteral("inner"), clean(inner), FolderIcon::Drive});

    ASSERT_TRUE(view().goToFolder(target));

    const QModelIndex current = view().currentIndex();
    EXPECT_EQ(current.parent(), model().index(1, 0)) << "found below the second root";
}

TEST_F(FolderTree, ChoosingNodesTellsTheWindow)
{
    const QString folder = top.makeFolder(QStringLiteral("a"));
    // A list node exists only while its count is above zero, so SearchResult needs a count before
    // it can be chosen.
    view().setListCount(ListKind::SearchResult, 2);

    view().setCurrentIndex(folderIndex(QStringLiteral("a")));
    view().setCurrentIndex(model().listIndex(ListKind::SearchResult));
    // rescan with true reports the folder together with its subfolders, recorded here with "
    // +sub".
    view().rescan(folderIndex(QStringLiteral("a")), true);

    EXPECT_EQ(chosenFolders, (QStringList{clean(folder), clean(folder) + QStringLiteral(" +sub")}));
    EXPECT_EQ(chosenLists, QList<ListKind>{ListKind::SearchResult});
}

// The right button opens the node's menu without choosing the node: a look at a large
// folder's properties must not read the folder.
TEST_F(FolderTree, TheRightButtonDoesNotChooseTheNode)
{
    top.makeFolder(QStringLiteral("a"));
    top.makeFolder(QStringLiteral("b"));
    view().resize(300, 300);
    view().show();
    view().expand(rootIndex());
    view().setCurrentIndex(folderIndex(QStringLiteral("a")));
    // Cleared so that only what the right click causes is checked.
    chosenFolders.clear();

    const QPoint onB = view().visualRect(folderIndex(QStringLiteral("b"))).center();
    QMouseEvent press(QEvent::MouseButtonPress, onB, view().viewport()->mapToGlobal(onB), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view().viewport(), &press);
    EXPECT_EQ(view().currentIndex(), folderIndex(QStringLiteral("a")));
    EXPECT_TRUE(chosenFolders.isEmpty());
}

TEST_F(FolderTree, ListNodesComeAndGoWithTheirLists)
{
    view().setListCount(ListKind::Marked, 2);
    view().setListCount(ListKind::SearchResult, 3);
    // List nodes follow the roots, and each appears only while its count is above zero. Giving
    // Folder a count adds no node, as the last check shows.
    EXPECT_EQ(rootTitles(), (QStringList{QStringLiteral("root"), text(33168), text(33597), text(32812)}));
    // The count is the node's annotation, in parentheses.
    EXPECT_EQ(model().listIndex(ListKind::SearchResult).data(Role::AnnotationRole).toString(), QStringLiteral("(3)"));

    view().setListCount(ListKind::SearchResult, 0);
    EXPECT_FALSE(model().listIndex(ListKind::SearchResult).isValid());
    EXPECT_EQ(rootTitles(), (QStringList{QStringLiteral("root"), text(33597), text(32812)}));

    view().setListCount(ListKind::SearchResult, 5);
    view().setListCount(ListKind::Folder, 5);
    EXPECT_EQ(rootTitles(), (QStringList{QStringLiteral("root"), text(33168), text(33597), text(32812)}));
    EXPECT_EQ(model().listIndex(ListKind::SearchResult).data(Role::AnnotationRole).toString(), QStringLiteral("(5)"));
}

TEST_F(FolderTree, AnnotationsComeFromTheWorker)
{
    top.write(QStringLiteral("pictures/a.jpg"), QByteArray(100000, 'a'));
    top.write(QStringLiteral("pictures/b.jpg"), QByteArray(200000, 'b'));
    top.write(QStringLiteral("pictures/c.txt"), QByteArray(300000, 'c'));

    const QModelIndex pictures = folderIndex(QStringLiteral("pictures"));
    const auto annotation = [](const QModelIndex& index) { return index.data(Role::AnnotationRole).toString(); };

    EXPECT_TRUE(waitUntil(model(), [&] { return !annotation(pictures).isEmpty(); }));
    // 100000 bytes is about 97.7 KB and 200000 about 195.3 KB, giving 98 + 195. The .txt file is
    // counted neither as a picture nor in the size.
    EXPECT_EQ(annotation(pictures), folderAnnotation({2, 98 + 195}));
}

TEST_F(FolderTree, NoFolderAnnotationsWhenSwitchedOff)
{
    top.write(QStringLiteral("pictures/a.jpg"), QByteArray(1000, 'a'));
    // With this setting off, folders get no count, but the favorites node still shows how many
    // favorites it holds.
    settings.setBool(QStringLiteral("ShellTreeJpegInfo"), false, true);
    const QModelIndex pictures = folderIndex(QStringLiteral("pictures"));

    model().refreshAnnotation(clean(top.file(QStringLiteral("pictures"))));
    view().addToFavorites(pictures);

    EXPECT_EQ(pictures.data(Role::AnnotationRole).toString(), QString());
    EXPECT_EQ(model().favoritesIndex().data(Role::AnnotationRole).toString(), QStringLiteral("(1)"));
}

struct RefusedName {
    // Used as the readable suffix of each parameterised test's name.
    const char* name;
    QString newName;
};

class RefusedFolderNames : public FolderTree, public testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedFolderNames, LeaveTheFolderAsItWas)
{
    top.makeFolder(QStringLiteral("old"));
    top.makeFolder(QStringLiteral("sibling"));
    const QModelIndex old = folderIndex(QStringLiteral("old"));

    // setData renames on disk. A slash, a dot name, an empty name or a sibling's name is refused
    // before anything is asked or moved.
    EXPECT_FALSE(model().setData(old, GetParam().newName));

    EXPECT_TRUE(QFileInfo(top.file(QStringLiteral("old"))).isDir());
    EXPECT_EQ(old.data().toString(), QStringLiteral("old"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedFolderNames,
                         testing::Values(RefusedName{"Slash", QStringLiteral("a/b")},
                                         RefusedName{"Dot", QStringLiteral(".")},
                                         RefusedName{"DotDot", QStringLiteral("..")},
                                         RefusedName{"Empty", QString()},
                                         RefusedName{"Sibling", QStringLiteral("sibling")}),
                         [](const testing::TestParamInfo<RefusedName>& info) { return info.param.name; });

TEST_F(FolderTree, RenamingAFolderMovesThePathsBelowIt)
{
    top.makeFolder(QStringLiteral("b/inner"));
    top.makeFolder(QStringLiteral("c"));
    const QModelIndex inner = folderIndex(QStringLiteral("b/inner"));
    // A picture index remembered for a folder below the renamed one must follow the rename.
    view().pictureIndex().remember(top.file(QStringLiteral("b/inner")), 3);
    QStringList renamed;
    QObject::connect(&view(), &FolderTreeView::folderRenamed,
                     [&renamed](const QString& from, const QString& to) { renamed << from << to; });

    ASSERT_TRUE(model().setData(folderIndex(QStringLiteral("b")), QStringLiteral("d")));

    EXPECT_TRUE(QFileInfo(top.file(QStringLiteral("d/inner"))).isDir());
    // The renamed folder takes its sorted place after c.
    EXPECT_EQ(childTitles(rootIndex()), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(model().pathOf(inner), clean(top.file(QStringLiteral("d/inner"))));
    EXPECT_EQ(renamed, (QStringList{clean(top.file(QStringLiteral("b"))), clean(top.file(QStringLiteral("d")))}));
    // The index remembered under b/inner is now found under d/inner.
    EXPECT_EQ(view().pictureIndex().indexFor(top.file(QStringLiteral("d/inner")), 10), 3);
}

TEST_F(FolderTree, NewFoldersGetNumberedNamesAndAreChosen)
{
    // The second new folder takes the next free numbered name. Each new folder becomes current and
    // is reported as chosen.
    view().addNewFolder(rootIndex());
    view().addNewFolder(rootIndex());

    const QString first = clean(top.file(QStringLiteral("New Folder")));
    const QString second = clean(top.file(QStringLiteral("New Folder (2)")));
    EXPECT_TRUE(QFileInfo(first).isDir());
    EXPECT_TRUE(QFileInfo(second).isDir());
    EXPECT_EQ(childTitles(rootIndex()), (QStringList{QStringLiteral("New Folder"), QStringLiteral("New Folder (2)")}));
    EXPECT_EQ(view().currentFolderPath(), second);
    EXPECT_EQ(chosenFolders, (QStringList{first, second}));
}

TEST_F(FolderTree, OnlyEmptyFoldersAreRemoved)
{
    top.write(QStringLiteral("full/a.jpg"));
    top.makeFolder(QStringLiteral("parent/empty"));
    const QModelIndex parent = folderIndex(QStringLiteral("parent"));

    // A folder holding a file is not removed: one prompt is shown and the folder stays.
    view().removeFolder(folderIndex(QStringLiteral("full")));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().text, formatMessage(text(32861), {clean(top.file(QStringLiteral("full")))}));
    EXPECT_TRUE(QFileInfo(top.file(QStringLiteral("full"))).isDir());

    view().removeFolder(folderIndex(QStringLiteral("parent/empty")));
    // An empty folder goes without a prompt, and its parent is left with no children.
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(top.file(QStringLiteral("parent/empty"))));
    EXPECT_FALSE(model().hasChildren(parent));
}

TEST_F(FolderTree, FavoritesAreNamedUniquelyAndStored)
{
    // The stored favorite named kept is first in the list when the view is made.
    settings.setText(QStringLiteral("FavoritesList"), QStringLiteral("kept|/somewhere|"));
    top.makeFolder(QStringLiteral("2004"));
    const QModelIndex folder = folderIndex(QStringLiteral("2004"));

    view().addToFavorites(folder);
    // The second add of the same folder gets the name with " (2)". The folder just added becomes
    // current.
    view().addToFavorites(folder);

    const QModelIndex favorites = model().favoritesIndex();
    EXPECT_EQ(childTitles(favorites),
              (QStringList{QStringLiteral("kept"), QStringLiteral("2004"), QStringLiteral("2004 (2)")}));
    EXPECT_EQ(favorites.data(Role::AnnotationRole).toString(), QStringLiteral("(3)"));
    EXPECT_EQ(view().currentFolderPath(), clean(top.file(QStringLiteral("2004"))));

    // Renaming a favorite to a name already in use is refused with one message that names it.
    EXPECT_FALSE(model().setData(model().index(2, 0, favorites), QStringLiteral("kept")));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().first().text, formatMessage(text(33507), {QStringLiteral("kept")}));

    view().removeFavorite(model().index(0, 0, favorites));
    // The favorites are stored when the view is destroyed, so the setting is read after reset.
    tree.reset();
    EXPECT_EQ(FavoriteList::parse(settings.getText(QStringLiteral("FavoritesList"))).names(),
              (QStringList{QStringLiteral("2004"), QStringLiteral("2004 (2)")}));
}

TEST_F(FolderTree, MenusOfFoldersAndFavorites)
{
    // The & in the name must appear doubled in the menu text, so it is not taken as a shortcut
    // marker.
    top.makeFolder(QStringLiteral("a&b"));
    const QModelIndex folder = folderIndex(QStringLiteral("a&b"));
    view().addToFavorites(folder);
    const auto titles = [](QMenu* menu) {
        QStringList titles;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                titles.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        }
        delete menu;
        return titles;
    };

    EXPECT_EQ(titles(view().contextMenu(folder)),
              (QStringList{text(40013), text(40243), text(40290), text(40294), text(40296), text(40031), text(40299)}));
    // On a root node two of the same items are disabled, marked here with " (off)".
    EXPECT_EQ(titles(view().contextMenu(rootIndex())),
              (QStringList{text(40013), text(40243) + QStringLiteral(" (off)"), text(40290) + QStringLiteral(" (off)"),
                           text(40294), text(40296), text(40031), text(40299)}));
    const QString path = clean(top.file(QStringLiteral("a&&b")));
    EXPECT_EQ(titles(view().contextMenu(model().index(0, 0, model().favoritesIndex()))),
              (QStringList{text(40032), QStringLiteral("R&ename favorite"), QStringLiteral("&Go to \"%1\"").arg(path)}));
    // The favorites node itself has no menu.
    EXPECT_EQ(view().contextMenu(model().favoritesIndex()), nullptr);
}

} // namespace
} // namespace glimmora
