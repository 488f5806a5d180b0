#include "MainWindowFixture.h"

#include "app/CommandTable.h"
#include "views/PictureView.h"
#include "views/StandardViewScreen.h"

#include <QThread>

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

using PictureShowTest = test::MainWindowFixture;

// Generous: a show that has not moved on by then has stopped.
constexpr int patience = 20000;

bool waitUntil(const std::function<bool()>& condition)
{
    for (int waited = 0; waited < patience && !condition(); ++waited) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return condition();
}

bool showRunning(MainWindow& window) { return window.commandState().showOrMediaRunning; }

TEST_F(PictureShowTest, CtrlSStartsAShowThatMovesOnWithTheTimerAndF11StopsIt)
{
    // A delay of 0 seconds: every turn of the timer is due.
    settings.setInt(QStringLiteral("AutoShowDelay"), 0, 10);
    settings.setBool(QStringLiteral("Transitions"), false, true);
    auto window = openWindow({}, {}, true);
    activate(*window);
    ASSERT_EQ(window->currentList().count(), 2);
    const int first = window->currentList().entries().currentIndex();

    window->setFocus();
    pressKey(*window, Qt::Key_S, 1'000'000, Qt::ControlModifier);
    ASSERT_TRUE(showRunning(*window));
    EXPECT_TRUE(window->displayState().pictureOnly());
    EXPECT_EQ(window->displayState().screen(), S::StandardView);
    ASSERT_TRUE(waitUntil([&] { return window->currentList().entries().currentIndex() != first; }));

    auto* screen = dynamic_cast<StandardViewScreen*>(window->currentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->pictureView().isPictureOnly());

    pressKey(*window, Qt::Key_F11, 2'000'000);
    EXPECT_FALSE(showRunning(*window));
    EXPECT_FALSE(window->displayState().pictureOnly()) << "F11 stops the show and does not enter picture only";
    EXPECT_FALSE(screen->pictureView().isPictureOnly());
}

TEST_F(PictureShowTest, PauseHoldsTheShowAndAListOfOnePictureDoesNotStartOne)
{
    settings.setInt(QStringLiteral("AutoShowDelay"), 0, 10);
    auto window = openWindow({}, {}, true);
    activate(*window);
    ASSERT_TRUE(window->runCommand(Command::StartShow));
    ASSERT_TRUE(window->runCommand(Command::PauseShow));
    const int paused = window->currentList().entries().currentIndex();
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(window->currentList().entries().currentIndex(), paused);
    ASSERT_TRUE(window->runCommand(Command::StopShow));
    EXPECT_FALSE(showRunning(*window));

    ASSERT_TRUE(QFile::remove(secondPicture));
    ASSERT_TRUE(window->runCommand(Command::Refresh));
    ASSERT_EQ(window->currentList().count(), 1);
    window->runCommand(Command::StartShow);
    EXPECT_FALSE(showRunning(*window));
}

TEST_F(PictureShowTest, TheWindowOpensWithAShowWhenAsked)
{
    settings.setBool(QStringLiteral("AutoShow"), true, false);
    auto window = openWindow({}, {}, true);
    EXPECT_TRUE(showRunning(*window));
    EXPECT_TRUE(window->displayState().pictureOnly());
}

TEST_F(PictureShowTest, CtrlZSwitchesTheStandardViewsZoomMode)
{
    auto window = openWindow({}, {}, true);
    activate(*window);
    window->setScreen(S::StandardView);
    auto* screen = dynamic_cast<StandardViewScreen*>(window->currentScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(window->runCommand(Command::ZoomMode));
    EXPECT_TRUE(screen->pictureView().isZoomed());
    EXPECT_FALSE(commandEnabled(Command::StartShow, window->commandState())) << "no show while zoomed";
    ASSERT_TRUE(window->runCommand(Command::ZoomMode));
    EXPECT_FALSE(screen->pictureView().isZoomed());
}

} // namespace
} // namespace glimmora
