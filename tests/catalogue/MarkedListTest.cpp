#include "support/QtPrinters.h"
#include "catalogue/MarkedList.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

const QString first = QStringLiteral("/p/1.jpg");
const QString second = QStringLiteral("/p/2.jpg");
const QString third = QStringLiteral("/p/3.jpg");

PathArray arrayOf(const QStringList& paths)
{
    PathArray array;
    for (const QString& path : paths)
        array.add(path);
    return array;
}

class MarkedListCommands : public testing::Test {
protected:
    PictureList marked{ListKind::Marked};
    PictureList folder{ListKind::Folder};

    void SetUp() override { folder.entries() = arrayOf({first, second, third}); }
};

TEST_F(MarkedListCommands, SetMarkerTwiceMarksOnce)
{
    const PathArray selection = arrayOf({second});
    EXPECT_TRUE(setMarker(marked, selection));
    EXPECT_FALSE(setMarker(marked, selection));
    EXPECT_EQ(marked.entries().paths(), QStringList{second});
}

TEST_F(MarkedListCommands, ResetMarkerUnmarksOnlyTheSelection)
{
    marked.entries() = arrayOf({first, second});
    marked.selection() = arrayOf({second});
    EXPECT_TRUE(resetMarker(marked, arrayOf({second, third})));
    EXPECT_EQ(marked.entries().paths(), QStringList{first});
    EXPECT_TRUE(marked.selection().isEmpty());
    EXPECT_FALSE(resetMarker(marked, arrayOf({third})));
}

TEST_F(MarkedListCommands, ReverseMarkerSwapsEachSelectedPicture)
{
    marked.entries() = arrayOf({first, second});
    EXPECT_TRUE(reverseMarker(marked, arrayOf({second, third})));
    EXPECT_EQ(marked.entries().paths(), (QStringList{first, third}));
    EXPECT_TRUE(reverseMarker(marked, arrayOf({third})));
    EXPECT_EQ(marked.entries().paths(), QStringList{first});
}

TEST_F(MarkedListCommands, SelectAllAndUnselectAllWorkOnTheWholeList)
{
    marked.entries() = arrayOf({QStringLiteral("/elsewhere/x.jpg"), second});
    EXPECT_TRUE(markAll(marked, folder.entries()));
    EXPECT_EQ(marked.entries().paths(), (QStringList{QStringLiteral("/elsewhere/x.jpg"), second, first, third}));
    EXPECT_FALSE(markAll(marked, folder.entries()));

    EXPECT_TRUE(unmarkAll(marked, folder.entries()));
    EXPECT_EQ(marked.entries().paths(), QStringList{QStringLiteral("/elsewhere/x.jpg")});
    EXPECT_FALSE(unmarkAll(marked, folder.entries()));
}

TEST_F(MarkedListCommands, ResetListEmptiesTheMarkedList)
{
    marked.entries() = arrayOf({first});
    marked.selection() = arrayOf({first});
    EXPECT_TRUE(resetMarkedList(marked));
    EXPECT_EQ(marked.count(), 0);
    EXPECT_TRUE(marked.selection().isEmpty());
    EXPECT_FALSE(resetMarkedList(marked));
}

TEST_F(MarkedListCommands, MarkerCommandsNeedMarkersASelectionAndAnotherList)
{
    EXPECT_FALSE(canChangeMarkers(folder, true));
    folder.selection() = arrayOf({first});
    EXPECT_TRUE(canChangeMarkers(folder, true));
    EXPECT_FALSE(canChangeMarkers(folder, false));

    marked.entries() = arrayOf({first});
    marked.selection() = arrayOf({first});
    EXPECT_FALSE(canChangeMarkers(marked, true));
}

TEST_F(MarkedListCommands, WholeListCommandsFollowWhatIsMarked)
{
    EXPECT_TRUE(canMarkAll(marked, folder.entries()));
    EXPECT_FALSE(canUnmarkAll(marked, folder.entries()));
    EXPECT_FALSE(canResetMarkedList(marked));

    marked.entries() = arrayOf({second});
    EXPECT_TRUE(canMarkAll(marked, folder.entries()));
    EXPECT_TRUE(canUnmarkAll(marked, folder.entries()));
    EXPECT_TRUE(canResetMarkedList(marked));

    marked.entries() = arrayOf({third, first, second});
    EXPECT_FALSE(canMarkAll(marked, folder.entries()));
}

} // namespace
} // namespace glimmora
