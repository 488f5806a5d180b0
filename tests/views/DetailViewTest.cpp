/*
 * Tests DetailView, a table of the current pictures with one column per detail; a worker thread
 * fills the cells by reading the files once the view is activated. The fixture writes four files
 * into a temporary folder and adds them to the current list in this order: a JPEG with camera
 * data, two plain JPEGs of known sizes, and one file that is not a picture. Tests wait for
 * hasReadAll before checking cells the worker fills, and read the cells through the model's row
 * data.
 */
#include "support/QtPrinters.h"
#include "views/DetailView.h"

#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"
#include "support/JpegFixture.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora {
namespace {

using test::waitUntil;

// A one-colour JPEG of the given size; only its dimensions matter to the tests.
QByteArray pictureOfSize(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return test::encodeJpeg(picture);
}

// A picture a camera took: its model and a 1/250 s exposure in the EXIF block.
QByteArray cameraPicture(int width, int height)
{
    // The model string goes in the first directory. A second directory, reached through a pointer
    // entry in the first, holds the exposure as the rational 1 over 250.
    test::TiffBuilder tiff;
    tiff.addAscii(0, 0x0110, "EOS 10D");
    const int exif = tiff.addDirectory();
    tiff.addPointer(0, 0x8769, exif);
    tiff.addRational(exif, 0x829A, 1, 250);
    return test::withSegmentAfterStart(pictureOfSize(width, height), test::exifSegment(tiff.build()));
}

class DetailViewTest : public testing::Test {
protected:
    DetailViewTest()
    {
        // The C locale fixes number formatting, so texts such as "1 KB" do not depend on the
        // machine. userLocale is built before this body runs, so it holds the earlier default,
        // which the destructor restores.
        QLocale::setDefault(QLocale::c());
        registerBuiltInFormats(formats, settings, false);
        camera = folder.write(QStringLiteral("camera.jpg"), cameraPicture(40, 30));
        large = folder.write(QStringLiteral("Large.jpg"), pictureOfSize(80, 60));
        small = folder.write(QStringLiteral("small.jpg"), pictureOfSize(20, 10));
        broken = folder.write(QStringLiteral("broken.jpg"), QByteArray("no picture here"));
        for (const QString& path : {camera, large, small, broken})
            current.entries().add(path);
        comments.setComment(camera, QStringLiteral("Seaside"));
    }

    ~DetailViewTest() override { QLocale::setDefault(userLocale); }

    std::unique_ptr<DetailView> shownView()
    {
        auto view = std::make_unique<DetailView>([this]() -> PictureList& { return current; }, marked, settings, formats, comments, &observers);
        view->resize(900, 300);
        view->activate(4);
        return view;
    }

    static QString cell(const DetailView& view, int row, DetailColumn column)
    {
        return view.model().rowOfData(row).text(column);
    }

    static QStringList namesInRowOrder(const DetailView& view)
    {
        QStringList names;
        for (int row = 0; row < view.model().rowCount(); ++row)
            names.append(cell(view, row, DetailColumn::Name));
        return names;
    }

    QLocale userLocale;
    test::TempFolder folder;
    SettingsStore settings{ProgramFolders{}};
    FormatRegistry formats;
    CommentStore comments;
    PictureObserverTable observers;
    PictureList current{ListKind::Folder};
    PictureList marked{ListKind::Marked};
    QString camera, large, small, broken;
};

TEST_F(DetailViewTest, TheWorkerFillsTheColumnsFromTheFiles)
{
    const std::unique_ptr<DetailView> view = shownView();
    EXPECT_EQ(cell(*view, 0, DetailColumn::Name), QStringLiteral("camera.jpg"));
    // Name and folder come from the path alone, so they are checked before the worker finishes;
    // the folder keeps its trailing slash.
    EXPECT_EQ(cell(*view, 0, DetailColumn::Folder), folder.path());
    ASSERT_TRUE(waitUntil([&] { return view->hasReadAll(); }));

    EXPECT_EQ(cell(*view, 0, DetailColumn::PictureType), QStringLiteral("Jpeg"));
    EXPECT_EQ(cell(*view, 0, DetailColumn::CameraModel), QStringLiteral("EOS 10D"));
    EXPECT_EQ(cell(*view, 0, DetailColumn::PictureSize), QStringLiteral("40 x 30"));
    EXPECT_EQ(cell(*view, 0, DetailColumn::FileSize), QStringLiteral("1 KB"));
    EXPECT_EQ(cell(*view, 0, DetailColumn::Exposure), QStringLiteral("1/250 s"));
    EXPECT_EQ(cell(*view, 0, DetailColumn::Comment), QStringLiteral("\"Seaside\""));
    EXPECT_FALSE(cell(*view, 0, DetailColumn::Modified).isEmpty());
    EXPECT_EQ(cell(*view, 1, DetailColumn::PictureSize), QStringLiteral("80 x 60"));
    // broken.jpg cannot be read as a picture, so its size cell stays empty.
    EXPECT_EQ(cell(*view, 3, DetailColumn::PictureSize), QString());
}

TEST_F(DetailViewTest, ThePictureSizeHeaderClickedTwiceSortsLargestFirstAndTheUnknownSizeLast)
{
    const std::unique_ptr<DetailView> view = shownView();
    QHeaderView* header = view->table().horizontalHeader();

    // Before the worker has told anything: the rows are sorted again once it has read them all.
    emit header->sectionClicked(int(DetailColumn::PictureSize));
    ASSERT_TRUE(waitUntil([&] { return view->hasReadAll(); }));
    // Ascending order by size puts the file with no size first: broken, then 20x10, 40x30 and
    // 80x60. The second click reverses this, which puts the unknown size last.
    EXPECT_EQ(namesInRowOrder(*view), (QStringList{QStringLiteral("broken.jpg"), QStringLiteral("small.jpg"),
                                                   QStringLiteral("camera.jpg"), QStringLiteral("Large.jpg")}));
    emit header->sectionClicked(int(DetailColumn::PictureSize));
    EXPECT_EQ(namesInRowOrder(*view), (QStringList{QStringLiteral("Large.jpg"), QStringLiteral("camera.jpg"),
                                                   QStringLiteral("small.jpg"), QStringLiteral("broken.jpg")}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);

    // A different column starts in ascending order again. Names compare without regard to case, so
    // Large.jpg falls between camera.jpg and small.jpg.
    emit header->sectionClicked(int(DetailColumn::Name));
    EXPECT_EQ(namesInRowOrder(*view), (QStringList{QStringLiteral("broken.jpg"), QStringLiteral("camera.jpg"),
                                                   QStringLiteral("Large.jpg"), QStringLiteral("small.jpg")}));
}

TEST_F(DetailViewTest, ANotchOfTheWheelScrollsTheDesktopsWheelLinesOfRows)
{
    const QByteArray picture = pictureOfSize(8, 8);
    for (int index = 0; index < 60; ++index)
        current.entries().add(folder.write(QStringLiteral("row%1.jpg").arg(index), picture));
    const std::unique_ptr<DetailView> view = shownView();
    view->show();
    QWidget* viewport = view->table().viewport();
    const QPoint point = viewport->rect().center();
    // An angle delta of -120 is one wheel notch turned toward the user, which scrolls down.
    QWheelEvent notch(point, viewport->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &notch);
    // One notch moves exactly the desktop's wheel-lines count of rows, not a page.
    EXPECT_EQ(view->table().rowAt(0), QApplication::wheelScrollLines()) << "the first row shown";
}

TEST_F(DetailViewTest, TheSelectionAndTheCurrentRowReachTheList)
{
    const std::unique_ptr<DetailView> view = shownView();
    // Sorting by name gives the rows broken, camera, Large, small, which differ from the list
    // order camera, Large, small, broken; this is how the test tells rows from list indexes.
    emit view->table().horizontalHeader()->sectionClicked(int(DetailColumn::Name));
    QList<int> chosen;
    QObject::connect(view.get(), &DetailView::currentPictureChosen, [&](int index) { chosen.append(index); });
    QItemSelectionModel* selection = view->table().selectionModel();

    // Row 2 is Large.jpg, the second picture of the list.
    selection->setCurrentIndex(view->model().index(2, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(view->model().index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // Only the current row emits currentPictureChosen, and it gives the list index 1, not the row
    // number 2. Adding row 0 to the selection emits nothing but puts broken.jpg into the list's
    // selection.
    EXPECT_EQ(chosen, QList<int>{1});
    EXPECT_EQ(current.selection().paths(), (QList<QString>{broken, large}));
    EXPECT_EQ(current.selection().currentIndex(), 1);

    view->selectAll();
    EXPECT_EQ(current.selection().count(), 4);
}

TEST_F(DetailViewTest, TheCheckBoxMarksAndUnmarksThePicture)
{
    const std::unique_ptr<DetailView> view = shownView();
    int told = 0;
    QObject::connect(view.get(), &DetailView::markersChanged, [&] { ++told; });
    // setData is not const, so the const reference from model() is cast in order to change the
    // check box as a click would.
    DetailTableModel& model = const_cast<DetailTableModel&>(view->model());
    const QModelIndex box = model.index(2, int(DetailColumn::Marker));

    // No sort has been applied, so row 2 is small.jpg, the third entry of the list.
    model.setData(box, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(marked.entries().paths(), QList<QString>{small});
    EXPECT_EQ(model.data(box, Qt::CheckStateRole), QVariant(Qt::Checked));

    model.setData(box, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_TRUE(marked.entries().isEmpty());
    // One markersChanged for the mark and one for the unmark.
    EXPECT_EQ(told, 2);
}

TEST_F(DetailViewTest, TheColumnLayoutIsReadWhenMadeAndStoredWhenGone)
{
    // Only two widths are stored; the other columns keep their default widths, such as 50 for
    // column 3.
    settings.setText(QStringLiteral("ColumnSizes"), QStringLiteral("60,200,"));
    std::unique_ptr<DetailView> view = shownView();
    QHeaderView* header = view->table().horizontalHeader();
    EXPECT_EQ(header->sectionSize(1), 60);
    EXPECT_EQ(header->sectionSize(2), 200);
    EXPECT_EQ(header->sectionSize(3), 50);

    // Column 13 moves to visual position 1, which is why 13 follows 0 in the stored order.
    header->moveSection(header->visualIndex(13), 1);
    header->resizeSection(13, 140);
    view.reset();

    // Destroying the view above stored the layout. The order lists all 14 logical columns by
    // visual position. Thirteen widths follow: the 60 and 200 read for columns 1 and 2 first, and
    // the 140 given to column 13 last.
    EXPECT_EQ(settings.getText(QStringLiteral("ColumnOrder")), QStringLiteral("0,13,1,2,3,4,5,6,7,8,9,10,11,12,"));
    EXPECT_EQ(settings.getText(QStringLiteral("ColumnSizes")),
              QStringLiteral("60,200,50,120,80,80,80,50,120,120,120,120,140,"));
    view = shownView();
    EXPECT_EQ(view->table().horizontalHeader()->logicalIndex(1), 13);
}

TEST_F(DetailViewTest, AnAddedPictureIsReadAndARemovedOneLeaves)
{
    const std::unique_ptr<DetailView> view = shownView();
    ASSERT_TRUE(waitUntil([&] { return view->hasReadAll(); }));
    const QString added = folder.write(QStringLiteral("added.jpg"), pictureOfSize(30, 20));
    current.entries().add(added);

    // The list gets the picture first; the view is then told its path and list index, and the
    // worker reads it into a new row.
    view->pictureAdded(added, 4);
    ASSERT_TRUE(waitUntil([&] { return view->hasReadAll(); }));
    EXPECT_EQ(cell(*view, 4, DetailColumn::PictureSize), QStringLiteral("30 x 20"));

    current.remove(large);
    // Removing Large.jpg at index 1 moves the later rows up one, and the size read for added.jpg
    // moves with its row to row 3.
    view->pictureRemoved(large, 1);
    EXPECT_EQ(namesInRowOrder(*view), (QStringList{QStringLiteral("camera.jpg"), QStringLiteral("small.jpg"),
                                                   QStringLiteral("broken.jpg"), QStringLiteral("added.jpg")}));
    EXPECT_EQ(cell(*view, 3, DetailColumn::PictureSize), QStringLiteral("30 x 20"));
}

TEST_F(DetailViewTest, AnEmptyListShowsTheWindowsTextOnTheBackgroundColour)
{
    // The test expects 0x0000FF to paint red, so this setting holds red in its lowest byte.
    settings.setInt(QStringLiteral("BackgroundColor"), 0x0000FF, -1);
    current.clear();
    // A selection left on an empty list has been cleared by the time the view is shown and has its
    // message.
    current.selection().add(camera);
    const std::unique_ptr<DetailView> view = shownView();
    view->setEmptyListMessage(QStringLiteral("Nothing here"), Qt::AlignHCenter);

    EXPECT_TRUE(view->table().isHidden());
    EXPECT_TRUE(current.selection().isEmpty());
    EXPECT_EQ(view->grab().toImage().pixelColor(2, 2), QColor(Qt::red));
}

} // namespace
} // namespace glimmora
