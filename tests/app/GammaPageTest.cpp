/*
 * Tests the gamma settings page, both on its own and inside the main window. The fixture builds
 * the page on a settings store with two counting callbacks. The first counts view refreshes and
 * the second counts test-pattern requests. Before any test reads or edits it, the fixture
 * activates the page on the gamma screen. Values are stored as hundredths of the spin box value,
 * and printer changes call no refresh. In the window tests a monitor change must reach the picture
 * observers, and a typed value is committed only by Return.
 */
#include "MainWindowFixture.h"

#include "app/settings/GammaGroup.h"
#include "app/settings/GammaPage.h"
#include "app/settings/GammaTestPatternWindow.h"

#include "catalogue/PictureObservers.h"
#include "imaging/caches/ViewPictureSettings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace glimmora {
namespace {

namespace S = ScreenValue;

class GammaPageTest : public ::testing::Test {
protected:
    std::unique_ptr<GammaPage> openGammaPage()
    {
        // Counting calls to the two callbacks lets each test check how often the page asked for a
        // redraw or a test pattern.
        auto page = std::make_unique<GammaPage>(settings, [this] { ++refreshes; }, [this] { ++testPatterns; });
        // Activated on the gamma screen as the window would show it, so each test seeds the store
        // before this call.
        page->activate(S::Gamma);
        return page;
    }

    SettingsStore settings{ProgramFolders{}};
    int refreshes = 0;
    int testPatterns = 0;
};

TEST_F(GammaPageTest, ShowsTheStoredValuesAsHundredths)
{
    // Every setInt here passes 100 as its third argument. 600 is expected back as 1.00 while the
    // printer's 500 shows 5.00, so the page replaces a value it does not take with one.
    settings.setInt(QStringLiteral("MonitorGammaR"), 20, 100);
    settings.setInt(QStringLiteral("MonitorGammaG"), 600, 100);
    settings.setInt(QStringLiteral("PrinterGammaB"), 500, 100);
    auto page = openGammaPage();

    EXPECT_EQ(page->monitor().channel(0).text(), QStringLiteral("0.20"));
    EXPECT_EQ(page->monitor().channel(1).text(), QStringLiteral("1.00"));
    EXPECT_EQ(page->printer().channel(2).text(), QStringLiteral("5.00"));
    EXPECT_EQ(page->monitor().title(), QStringLiteral("Monitor gamma values"));
    EXPECT_EQ(page->printer().title(), QStringLiteral("Printer gamma values"));
    // Filling the boxes from the store must not count as a change.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(GammaPageTest, MonitorChangeIsStoredAndRedrawsTheViewsPrinterChangeOnlyStored)
{
    auto page = openGammaPage();

    // 1.5 is stored as 150 hundredths and redraws once.
    page->monitor().channel(0).setValue(1.5);
    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaR"), -1), 150);
    EXPECT_EQ(refreshes, 1);

    page->printer().channel(2).setValue(0.42);
    EXPECT_EQ(settings.getInt(QStringLiteral("PrinterGammaB"), -1), 42);
    // Only the printer's blue key holds 42 and the monitor's stays unset, so each group writes
    // only its own keys.
    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaB"), -1), -1);
    EXPECT_EQ(refreshes, 1);

    page->testPatternButton().click();
    EXPECT_EQ(testPatterns, 1);
}

TEST_F(GammaPageTest, LinkedChannelsMoveTogetherAndResetReturnsToOne)
{
    settings.setInt(QStringLiteral("MonitorGammaB"), 80, 100);
    auto page = openGammaPage();
    GammaGroup& monitor = page->monitor();

    // With the link on, one edit sets all three channels yet refreshes only once, so the mirrored
    // boxes must not each trigger a redraw.
    monitor.linkBox().click();
    monitor.channel(1).setValue(2.0);
    for (const char* key : {"MonitorGammaR", "MonitorGammaG", "MonitorGammaB"})
        EXPECT_EQ(settings.getInt(QString::fromLatin1(key), -1), 200) << key;
    EXPECT_EQ(monitor.channel(2).value(), 2.0);
    EXPECT_EQ(refreshes, 1);

    // Reset brings every channel back to 1.00, and the keys read back as the fallback -1, so they
    // are no longer stored. The reset counts as one more refresh.
    monitor.resetButton().click();
    for (const char* key : {"MonitorGammaR", "MonitorGammaG", "MonitorGammaB"})
        EXPECT_EQ(settings.getInt(QString::fromLatin1(key), -1), -1) << key;
    EXPECT_EQ(monitor.channel(0).value(), 1.0);
    EXPECT_EQ(refreshes, 2);
}

// Counts the broadcasts that make the views load their pictures again.
class ReloadCounter : public PictureObserver {
public:
    // Registers with the process-wide observer table, so it receives the broadcasts the page sends
    // through the window.
    ReloadCounter() : PictureObserver(&PictureObserverTable::process()) {}
    void reloadAll() override { ++reloads; }
    int reloads = 0;
};

using GammaInWindowTest = test::MainWindowFixture;

TEST_F(GammaInWindowTest, GammaChangedOnItsPageReachesTheViews)
{
    auto window = openWindow();
    window->setScreen(S::Gamma);
    auto* page = dynamic_cast<GammaPage*>(window->currentScreen());
    ASSERT_NE(page, nullptr);
    ReloadCounter views;

    // 0.5 becomes 50. One reload broadcast follows, and the view settings read the new blue value
    // from the same store.
    page->monitor().channel(2).setValue(0.5);

    EXPECT_EQ(settings.getInt(QStringLiteral("MonitorGammaB"), -1), 50);
    EXPECT_EQ(views.reloads, 1);
    EXPECT_EQ(ViewPictureSettings::read(settings).gamma.blue, 50);
}

// Return is the key of the window's Enter command, but an edit box without a default button around
// it ends its edit with it.
TEST_F(GammaInWindowTest, ReturnEndsTheValueTypedIntoTheBox)
{
    auto window = openWindow();
    window->setScreen(S::Gamma);
    auto* page = dynamic_cast<GammaPage*>(window->currentScreen());
    ASSERT_NE(page, nullptr);
    activate(*window);
    QDoubleSpinBox& red = page->monitor().channel(0);
    red.setFocus();
    red.selectAll();
    // Typed characters alone leave red at 100, which is gamma 1.00; only ending the edit stores
    // 2.5 as 250.
    for (const QString& typed : {QStringLiteral("2"), QStringLiteral("."), QStringLiteral("5")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(&red, &press);
    }
    EXPECT_EQ(red.text(), QStringLiteral("2.5"));
    EXPECT_EQ(monitorGamma(settings).red, 100);

    // Sent, not posted, the key is offered to the commands first, as the window system does.
    pressKey(*window, Qt::Key_Return, 1);

    EXPECT_EQ(monitorGamma(settings).red, 250);
}

TEST_F(GammaInWindowTest, TestPatternOpensWithItsKeyAndChangeShowsTheGammaPage)
{
    settings.setBool(QStringLiteral("ExpertMode"), true, false);
    auto window = openWindow();
    EXPECT_EQ(window->command(Command::GammaTest)->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

    // runCommand reports whether the command ran; the pattern window is a child of the main
    // window, found by its type.
    ASSERT_TRUE(window->runCommand(Command::GammaTest));
    auto* pattern = window->findChild<GammaTestPatternWindow*>();
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->isVisible());
    EXPECT_EQ(pattern->windowTitle(), QStringLiteral("Gamma test pattern"));

    // Opened again, it is the same window.
    window->runCommand(Command::GammaTest);
    EXPECT_EQ(window->findChildren<GammaTestPatternWindow*>().size(), 1);

    // Its change button takes the main window to the gamma page.
    pattern->changeButton().click();
    EXPECT_EQ(window->displayState().screen(), S::Gamma);
    EXPECT_NE(dynamic_cast<GammaPage*>(window->currentScreen()), nullptr);
}

} // namespace
} // namespace glimmora
