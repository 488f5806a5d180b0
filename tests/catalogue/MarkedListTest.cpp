/*
 * Tests the commands on the marked list, a PictureList of kind Marked, against a folder list of
 * three pictures. Each command returns whether it changed the marked list, so a repeated call
 * returns false. The can... checks decide when the commands are offered. They go by the selection,
 * the list kind, a flag and which folder pictures are already marked.
 */
#include "support/CatalogueFixture.h"
#include "support/QtPrinters.h"
#include "catalogue/MarkedList.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

const QString first = QStringLiteral("/p/1.jpg");
const QString second = QStringLiteral("/p/2.jpg");
const QString third = QStringLiteral("/p/3.jpg");

class MarkedListCommands : public testing::Test {
protected:
    PictureList marked{ListKind::Marked};
    PictureList folder{ListKind::Folder};

    void SetUp() override { folder.entries() = test::arrayOf({first, second, third}); }
};

TEST_F(MarkedListCommands, SetMarkerTwiceMarksOnce)
{
    const PathArray selection = test::arrayOf({second});
    EXPECT_TRUE(setMarker(marked, selection));
    // The selected picture is already marked, so nothing changes.
    EXPECT_FALSE(setMarker(marked, selection));
    EXPECT_EQ(marked.entries().paths(), QStringList{second});
}

TEST_F(MarkedListCommands, ResetMarkerUnmarksOnlyTheSelection)
{
    marked.entries() = test::arrayOf({first, second});
    marked.selection() = test::arrayOf({second});
    // second is unmarked and third, never marked, is ignored. The marked list's own selection is
    // cleared too.
    EXPECT_TRUE(resetMarker(marked, test::arrayOf({second, third})));
    EXPECT_EQ(marked.entries().paths(), QStringList{first});
    EXPECT_TRUE(marked.selection().isEmpty());
    EXPECT_FALSE(resetMarker(marked, test::arrayOf({third})));
}

TEST_F(MarkedListCommands, ReverseMarkerSwapsEachSelectedPicture)
{
    marked.entries() = test::arrayOf({first, second});
    // Each picture swaps: second is unmarked and third is marked.
    EXPECT_TRUE(reverseMarker(marked, test::arrayOf({second, third})));
    EXPECT_EQ(marked.entries().paths(), (QStringList{first, third}));
    EXPECT_TRUE(reverseMarker(marked, test::arrayOf({third})));
    EXPECT_EQ(marked.entries().paths(), QStringList{first});
}

TEST_F(MarkedListCommands, SelectAllAndUnselectAllWorkOnTheWholeList)
{
    marked.entries() = test::arrayOf({QStringLiteral("/elsewhere/x.jpg"), second});
    EXPECT_TRUE(markAll(marked, folder.entries()));
    // Newly marked pictures follow those already marked, in folder order, skipping second, which
    // is there already.
    EXPECT_EQ(marked.entries().paths(), (QStringList{QStringLiteral("/elsewhere/x.jpg"), second, first, third}));
    EXPECT_FALSE(markAll(marked, folder.entries()));

    EXPECT_TRUE(unmarkAll(marked, folder.entries()));
    // Only the folder's pictures are unmarked; the picture from elsewhere stays.
    EXPECT_EQ(marked.entries().paths(), QStringList{QStringLiteral("/elsewhere/x.jpg")});
    EXPECT_FALSE(unmarkAll(marked, folder.entries()));
}

TEST_F(MarkedListCommands, ResetListEmptiesTheMarkedList)
{
    marked.entries() = test::arrayOf({first});
    marked.selection() = test::arrayOf({first});
    EXPECT_TRUE(resetMarkedList(marked));
    EXPECT_EQ(marked.count(), 0);
    EXPECT_TRUE(marked.selection().isEmpty());
    EXPECT_FALSE(resetMarkedList(marked));
}

TEST_F(MarkedListCommands, MarkerCommandsNeedMarkersASelectionAndAnotherList)
{
    EXPECT_FALSE(canChangeMarkers(folder, true));
    folder.selection() = test::arrayOf({first});
    EXPECT_TRUE(canChangeMarkers(folder, true));
    // Even with a selection, a false flag refuses the command.
    EXPECT_FALSE(canChangeMarkers(folder, false));

    marked.entries() = test::arrayOf({first});
    marked.selection() = test::arrayOf({first});
    // On the marked list itself the commands are refused, even with a selection.
    EXPECT_FALSE(canChangeMarkers(marked, true));
}

TEST_F(MarkedListCommands, WholeListCommandsFollowWhatIsMarked)
{
    EXPECT_TRUE(canMarkAll(marked, folder.entries()));
    EXPECT_FALSE(canUnmarkAll(marked, folder.entries()));
    EXPECT_FALSE(canResetMarkedList(marked));

    marked.entries() = test::arrayOf({second});
    EXPECT_TRUE(canMarkAll(marked, folder.entries()));
    EXPECT_TRUE(canUnmarkAll(marked, folder.entries()));
    EXPECT_TRUE(canResetMarkedList(marked));

    marked.entries() = test::arrayOf({third, first, second});
    // All three folder pictures are marked, in another order, so there is nothing left to mark.
    EXPECT_FALSE(canMarkAll(marked, folder.entries()));
}

} // namespace
} // namespace glimmora
