/*
 * Checks how keys and the mouse wheel move the current picture in the window's picture screens.
 * The fixture writes five pictures with camera data, then opens and activates a window. Each test
 * puts the focus on a widget, presses keys, and compares the list's current index with a table of
 * expected positions. expectSteps goes back to picture 2 before every key, and nextTime gives each
 * press a later time than the one before.
 */
#include "MainWindowFixture.h"

#include "app/information/InformationPages.h"
#include "app/information/PictureDataList.h"
#include "app/information/PicturePagesScreen.h"

#include "views/PictureView.h"
#include "views/PreviewStrip.h"
#include "views/SideBySideView.h"
#include "views/StandardViewScreen.h"

#include <QApplication>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

// A picture with a camera's data, so that the picture-data page shows its list.
QByteArray browsedCameraPicture()
{
    // Builds a directory-0 block with two text fields and wraps it as the only segment of a JPEG,
    // so that the picture-data list has entries.
    test::TiffBuilder builder;
    builder.addAscii(0, 0x010F, "CASIO");
    builder.addAscii(0, 0x0110, "EX-Z3");
    return test::jpegWithSegments({test::exifSegment(builder.build())});
}

// One row of a key table: the key pressed and the index the current picture must have afterwards.
struct KeyStep {
    int key;
    int expected;  // the current picture after the key, from picture 2 of 0..4
};

class PictureScreenKeysTest : public test::MainWindowFixture {
protected:
    PictureScreenKeysTest()
    {
        // Five files give picture 2 one neighbour on each side and two ends, so Left gives 1,
        // Right gives 3, Home gives 0 and End gives 4, and each of these differs from the start.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            root.write(QStringLiteral("pictures/") + QLatin1String(name), browsedCameraPicture());
        // The window is opened and activated before any test, so focus and key events reach it.
        window = openWindow({}, {}, true);
        activate(*window);
    }

    int currentIndex() const { return window->currentList().entries().currentIndex(); }

    // Presses each key from picture 2 with the focus on the widget and checks where it leads.
    void expectSteps(const std::function<QWidget*()>& focus, std::initializer_list<KeyStep> steps)
    {
        for (const KeyStep& step : steps) {
            // Restarting at picture 2 for every row keeps the rows independent: a wrong row does
            // not shift where the next one starts.
            window->choosePicture(2);
            QWidget* target = focus();
            target->setFocus();
            // If the widget could not take the focus, the key would go elsewhere, so the row stops
            // here rather than report a misleading index.
            ASSERT_EQ(QApplication::focusWidget(), target);
            pressKey(*window, step.key, nextTime());
            // The key's name is printed with a failure so that the rows can be told apart.
            EXPECT_EQ(currentIndex(), step.expected) << QKeySequence(step.key).toString().toStdString();
        }
    }

    // Adds one million per call, so the first press is at 1'000'000, the next at 2'000'000, and
    // the stamps always increase.
    quint64 nextTime() { return time_ += 1'000'000; }

    // Casts the window's current screen; the tests call it only while a picture screen is shown.
    PicturePagesScreen& picturePagesScreen() { return *dynamic_cast<PicturePagesScreen*>(window->currentScreen()); }

    std::unique_ptr<MainWindow> window;

private:
    quint64 time_ = 0;
};

TEST_F(PictureScreenKeysTest, TheStandardViewBrowsesWithTheKeysWhetherTheStripOrThePictureHasTheFocus)
{
    ASSERT_EQ(window->displayState().screen(), S::StandardView);
    StandardViewScreen& screen = picturePagesScreen().standardView();
    ASSERT_EQ(window->currentList().count(), 5);
    // Up and Down leave picture 2 current because in the strip they only move the strip's own
    // focus (see the Up/Down test).
    const std::initializer_list<KeyStep> steps = {
        {Qt::Key_Right, 3}, {Qt::Key_Space, 3}, {Qt::Key_Left, 1}, {Qt::Key_Backspace, 1},
        {Qt::Key_Home, 0},  {Qt::Key_End, 4},   {Qt::Key_Up, 2},   {Qt::Key_Down, 2},
        // They scroll the strip.
        {Qt::Key_PageUp, 2}, {Qt::Key_PageDown, 2},
    };
    // The same table must hold with the focus on the strip and with it on the picture view.
    expectSteps([&] { return &screen.strip(); }, steps);
    expectSteps([&] { return &screen.pictureView(); }, steps);
}

TEST_F(PictureScreenKeysTest, AButtonOfThePanelsKeepsItsKeys)
{
    // A check box in the selection view; Space must toggle it, whereas Space on the strip steps to
    // picture 3.
    auto* box = new QCheckBox(QStringLiteral("Option"), &window->selectionView());
    box->show();
    window->choosePicture(2);
    box->setFocus();
    pressKey(*window, Qt::Key_Space, nextTime());
    // A QCheckBox toggles when Space is released, so the release is sent straight to the box after
    // the press.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(currentIndex(), 2);
}

TEST_F(PictureScreenKeysTest, UpAndDownMoveInTheStripAndEnterMakesThatPictureCurrent)
{
    StandardViewScreen& screen = picturePagesScreen().standardView();
    window->choosePicture(2);
    screen.strip().setFocus();
    // Down, Down, Up moves the strip's focus from 2 to 3, then 4, then back to 3, while the
    // current picture stays 2.
    pressKey(*window, Qt::Key_Down, nextTime());
    pressKey(*window, Qt::Key_Down, nextTime());
    pressKey(*window, Qt::Key_Up, nextTime());
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_EQ(screen.strip().focused(), 3);

    // Return makes the strip's focused tile, 3, current and keeps the standard view.
    pressKey(*window, Qt::Key_Return, nextTime());
    EXPECT_EQ(currentIndex(), 3);
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
}

TEST_F(PictureScreenKeysTest, PictureOnlyAndTheSideBySideViewStepThroughWholePictures)
{
    // Unlike in the standard view, Up, Down, PageUp and PageDown step a whole picture here, just
    // like Right and Left.
    const std::initializer_list<KeyStep> steps = {
        {Qt::Key_Right, 3},    {Qt::Key_Down, 3},   {Qt::Key_Space, 3}, {Qt::Key_PageDown, 3},
        {Qt::Key_Left, 1},     {Qt::Key_Up, 1},     {Qt::Key_PageUp, 1}, {Qt::Key_Backspace, 1},
        {Qt::Key_Home, 0},     {Qt::Key_End, 4},
    };
    window->setPictureOnly(true);
    ASSERT_TRUE(window->displayState().pictureOnly());
    expectSteps([&] { return &picturePagesScreen().standardView().pictureView(); }, steps);
    window->setPictureOnly(false);

    window->setScreen(S::SideBySideView);
    // In the side-by-side view the focus goes to the screen widget itself.
    expectSteps([&] { return window->currentScreen(); }, steps);
}

TEST_F(PictureScreenKeysTest, ThePictureDataPageBrowsesWithTheKeysItsListHasNoUseFor)
{
    window->choosePicture(2);
    window->setScreen(S::PictureData);
    PictureDataPage& page = picturePagesScreen().pages().pictureData();
    // The list is looked up among the window's children, and it must be shown for the keys to
    // reach it.
    auto* list = window->findChild<PictureDataList*>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());

    // Right, Left, Space and Backspace still browse, but Down and End are left to the list and
    // keep picture 2 current.
    expectSteps([&] { return list; }, {
        {Qt::Key_Right, 3}, {Qt::Key_Space, 3}, {Qt::Key_Left, 1}, {Qt::Key_Backspace, 1},
        // The list scrolls with these.
        {Qt::Key_Down, 2}, {Qt::Key_End, 2},
    });
    // The table ends at picture 2, so one more Right makes 3 current, and the page must then show
    // that picture's path.
    pressKey(*window, Qt::Key_Right, nextTime());
    EXPECT_EQ(page.path(), window->currentList().entries().get(currentIndex())) << "the page follows";
    EXPECT_EQ(window->displayState().screen(), S::PictureData);
}

TEST_F(PictureScreenKeysTest, TheWheelStepsThroughThePicturesOfTheStandardAndSideBySideViews)
{
    // Both screens start at picture 1, and each wheel turn towards the user steps forward one
    // picture: 1, then 2, then 3.
    for (const quint64 screen : {S::StandardView, S::SideBySideView}) {
        window->setScreen(screen);
        window->choosePicture(1);
        // The wheel is turned 40 pixels in from the window's right edge.
        turnWheel(*window, window->width() - 40);
        EXPECT_EQ(currentIndex(), 2) << "towards the user: the next picture, screen " << screen;
        turnWheel(*window, window->width() - 40);
        EXPECT_EQ(currentIndex(), 3);
    }
}

} // namespace
} // namespace glimmora
