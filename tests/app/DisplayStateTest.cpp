/*
 * Checks DisplayState, which holds the current screen as a ScreenValue bit, the screens to go back
 * to and the window layout. DisplayState::read and store move that state to and from a
 * SettingsStore. The first test runs a sequence of setScreen calls on one object, so each row
 * depends on the rows before it. The escape and pointer tests build a fresh state for each row and
 * compare the step or answer chosen. The stored tests write keys such as Screen, WindowPlacement
 * and SelectionViewWidth directly and check how read corrects or restores them.
 */
#include "app/window/DisplayState.h"
#include "app/window/ScreenValues.h"

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

namespace glimmora {
namespace {

namespace S = ScreenValue;

TEST(DisplayState, SetScreenKeepsWhereToGoBack)
{
    // Each step switches from the screen the step before left.
    const struct {
        // value is what setScreen receives; screen is what screen() reports afterwards, which
        // differs when the value is not kept as given.
        quint64 value;
        quint64 screen;
        bool changed;
        // In this table keepsObject is true only when PictureData or QualityLevel follows
        // StandardView.
        bool keepsObject;
        // The two screens remembered for going back after this step.
        quint64 lastPictureScreen;
        quint64 lastListStyle;
        // Whether the change moves out of, or back into, the picture screens.
        bool leavesPictures;
        bool returnsToPictures;
    } steps[] = {
        {0, S::StandardView, true, false, S::StandardView, S::StandardView, false, true},
        {S::StandardView, S::StandardView, false, false, S::StandardView, S::StandardView, false, false},
        {S::PictureData, S::PictureData, true, true, S::PictureData, S::StandardView, false, false},
        {S::OverviewPage, S::OverviewPage, true, false, S::OverviewPage, S::OverviewPage, false, false},
        {S::Histogram, S::Histogram, true, false, S::Histogram, S::OverviewPage, false, false},
        {S::Settings, S::Settings, true, false, S::Histogram, S::OverviewPage, true, false},
        {S::PictureSearch, S::PictureSearch, true, false, S::Histogram, S::OverviewPage, false, false},
        {S::DetailView, S::DetailView, true, false, S::DetailView, S::DetailView, false, true},
        {quint64(1) << 40, S::StandardView, true, false, S::StandardView, S::StandardView, false, false},
        {S::QualityLevel, S::QualityLevel, true, true, S::QualityLevel, S::StandardView, false, false},
    };
    // One state runs the whole table. From 0, StandardView is both a change and a return to
    // pictures, and setting it again changes nothing. Settings leaves the pictures but keeps
    // Histogram and OverviewPage remembered. DetailView returns and becomes both remembered
    // screens. The value 1 << 40 ends on StandardView with no return reported.
    DisplayState state;
    for (const auto& step : steps) {
        const ScreenChange change = state.setScreen(step.value);
        // Tags every failure in this iteration with the value that was set.
        SCOPED_TRACE(testing::Message() << "value " << step.value);
        EXPECT_EQ(state.screen(), step.screen);
        EXPECT_EQ(change.changed, step.changed);
        EXPECT_EQ(change.keepsScreenObject, step.keepsObject);
        EXPECT_EQ(state.lastPictureScreen(), step.lastPictureScreen);
        EXPECT_EQ(state.lastListStyle(), step.lastListStyle);
        EXPECT_EQ(change.leavesPictureScreens, step.leavesPictures);
        EXPECT_EQ(change.returnsToPictureScreens, step.returnsToPictures);
    }
}

TEST(DisplayState, EscapeTakesTheFirstStepThatApplies)
{
    // Each row builds its own state. Reading down the table, each condition wins over those in
    // later rows.
    const struct {
        const char* name;
        quint64 screen;
        int taskPanel;
        bool pictureOnly;
        bool fullScreenWindow;
        // The facts are given as brace-initialised flags; the first row sets all three and later
        // rows clear them in turn.
        EscapeFacts facts;
        EscapeStep step;
    } cases[] = {
        {"drop-down before all", S::PictureData, 3, true, true, {true, true, true}, EscapeStep::CloseToolbarDropDown},
        {"zoom before the panel", S::StandardView, 3, true, true, {false, true, true}, EscapeStep::LeaveZoom},
        {"task panel", S::PictureData, 3, true, true, {}, EscapeStep::CloseTaskPanel},
        {"task panel in a settings page", S::Settings, 1, false, false, {}, EscapeStep::CloseTaskPanel},
        {"information page", S::Histogram, 0, true, true, {false, false, true}, EscapeStep::ReturnToListStyle},
        {"overlays", S::StandardView, 0, true, true, {false, false, true}, EscapeStep::HideOverlays},
        {"picture only", S::StandardView, 0, true, true, {}, EscapeStep::LeavePictureOnly},
        {"full-screen window", S::OverviewPage, 0, false, true, {}, EscapeStep::LeaveFullScreenWindow},
        {"normal window", S::SideBySideView, 0, false, false, {}, EscapeStep::Nothing},
        {"settings page", S::Gamma, 0, false, true, {}, EscapeStep::CloseScreen},
        {"search", S::PictureSearch, 0, false, false, {}, EscapeStep::CloseScreen},
    };
    // A task panel of 0 with no facts falls through to picture only, then the full-screen window.
    // On SideBySideView in a normal window nothing remains. Gamma closes its screen even in the
    // full-screen window.
    for (const auto& c : cases) {
        DisplayState state;
        state.setScreen(c.screen);
        state.setTaskPanel(c.taskPanel);
        state.setPictureOnly(c.pictureOnly);
        // An empty placement is enough to enter; only the flag matters here.
        if (c.fullScreenWindow)
            state.enterFullScreenWindow({});
        EXPECT_EQ(state.escapeStep(c.facts), c.step) << c.name;
    }
}

class StoredDisplayState : public ::testing::Test {
protected:
    // Built from empty ProgramFolders and shared by the stored-state tests.
    SettingsStore settings{ProgramFolders{}};
};

TEST_F(StoredDisplayState, NonsenseIsCorrectedWhenRead)
{
    // Screen and the two remembered screens are kept as the index of their bit.
    const struct {
        int screen; // -1: not stored
        quint64 initialScreen;
    } screens[] = {
        {-1, S::StandardView}, {0, S::StandardView},     {1, S::OverviewPage}, {4, S::PictureData},
        {9, S::Settings},      {15, S::PictureFormats}, {21, S::PictureSearch},
        {16, S::StandardView}, // the information page is not reopened
        {25, S::StandardView}, // nor the action list
        {70, S::StandardView}, // no bit at all
    };
    // Bits 16 and 25 are rejected and 70 is beyond the 64 bits of quint64; like a missing key, all
    // start on StandardView.
    for (const auto& c : screens) {
        // A fresh store per row keeps the previous row's value from leaking in.
        SettingsStore fresh{ProgramFolders{}};
        if (c.screen >= 0)
            fresh.setInt(QStringLiteral("Screen"), c.screen, -2);
        EXPECT_EQ(DisplayState::read(fresh).initialScreen(), c.initialScreen) << c.screen;
    }

    // Both remembered screens are stored with a page unfit for the role, so read falls back to
    // StandardView for each.
    settings.setInt(QStringLiteral("JpegMode"), 9, 0);        // a settings page
    settings.setInt(QStringLiteral("JpegDisplayMode"), 4, 0); // an information page
    const DisplayState state = DisplayState::read(settings);
    EXPECT_EQ(state.lastPictureScreen(), S::StandardView);
    EXPECT_EQ(state.lastListStyle(), S::StandardView);
}

TEST_F(StoredDisplayState, WhatIsStoredReadsBack)
{
    DisplayState state = DisplayState::read(settings);
    // DetailView then Binary leaves Binary as the picture screen and DetailView as the list style.
    state.setScreen(S::DetailView);
    state.setScreen(S::Binary);
    state.setSelectionViewWidth(321);
    state.setSelectionViewSplit(4000);
    state.setSelectionViewVisible(false);
    state.setPictureOnly(true);
    state.setExpertMode(true);
    // The placement given here is written as WindowPlacement, since the state is not in the
    // full-screen window.
    state.store(settings, QByteArrayLiteral("placement"));

    // Screen holds Binary's bit index, 6.
    EXPECT_EQ(settings.getInt(QStringLiteral("Screen"), -1), 6);
    EXPECT_EQ(settings.getBinary(QStringLiteral("WindowPlacement")), QByteArrayLiteral("placement"));
    const DisplayState read = DisplayState::read(settings);
    EXPECT_EQ(read.initialScreen(), S::Binary);
    EXPECT_EQ(read.lastPictureScreen(), S::Binary);
    EXPECT_EQ(read.lastListStyle(), S::DetailView);
    EXPECT_EQ(read.storedSelectionViewWidth(), 321);
    EXPECT_EQ(read.selectionViewSplit(), 4000);
    EXPECT_FALSE(read.selectionViewVisible());
    EXPECT_TRUE(read.pictureOnly());
    EXPECT_TRUE(read.expertMode());
}

TEST_F(StoredDisplayState, AutoShowIsNeverStoredOn)
{
    // The third argument of setBool is the fallback value, as with setInt below.
    settings.setBool(QStringLiteral("AutoShow"), true, false);
    const DisplayState state = DisplayState::read(settings);
    // The stored value still applies to this run.
    EXPECT_TRUE(state.startsWithAutoShow());
    // store writes AutoShow off even though this run started with it.
    state.store(settings, {});
    EXPECT_FALSE(DisplayState::read(settings).startsWithAutoShow());
}

TEST_F(StoredDisplayState, TheFullScreenWindowReturnsToTheRememberedPlacement)
{
    settings.setBinary(QStringLiteral("WindowPlacement"), QByteArrayLiteral("stored"));
    DisplayState state = DisplayState::read(settings);
    // The placement given on entering replaces the stored one as the place to return to.
    state.enterFullScreenWindow(QByteArrayLiteral("before"));
    // Closing in the full-screen window keeps the placement it will return to.
    state.store(settings, QByteArrayLiteral("screen-sized"));
    EXPECT_EQ(settings.getBinary(QStringLiteral("WindowPlacement")), QByteArrayLiteral("before"));
    // Leaving hands that placement back and clears the full-screen flag.
    EXPECT_EQ(state.leaveFullScreenWindow(), QByteArrayLiteral("before"));
    EXPECT_FALSE(state.fullScreenWindow());

    // Opened full screen (-v 3): the stored placement, else none (the centred default).
    settings.setBinary(QStringLiteral("WindowPlacement"), QByteArrayLiteral("stored"));
    settings.setBool(QStringLiteral("AppFullScreenMode"), true, false);
    EXPECT_EQ(DisplayState::read(settings).leaveFullScreenWindow(), QByteArrayLiteral("stored"));
    // An empty stored placement gives nullopt, not an empty byte array.
    settings.setBinary(QStringLiteral("WindowPlacement"), {});
    EXPECT_EQ(DisplayState::read(settings).leaveFullScreenWindow(), std::nullopt);
}

TEST_F(StoredDisplayState, EachWindowModeHasItsOwnSelectionViewSizes)
{
    settings.setInt(QStringLiteral("SelectionViewWidth"), 250, 200);
    settings.setInt(QStringLiteral("SelectionViewWidthFullScreen"), 50, 200); // too narrow: 200
    DisplayState state = DisplayState::read(settings);
    // The normal window uses SelectionViewWidth and a toolbar height of 23.
    EXPECT_EQ(state.selectionViewWidth(), 250);
    EXPECT_EQ(state.toolbarHeight(), 23);

    state.enterFullScreenWindow({});
    // In the full-screen window its own width applies.
    EXPECT_EQ(state.selectionViewWidth(), 200);
    state.setSelectionViewWidth(300);
    state.setPictureOnly(true);
    // Picture only reports 0 for both the view and the toolbar but keeps the 300 just set.
    EXPECT_EQ(state.selectionViewWidth(), 0);
    EXPECT_EQ(state.toolbarHeight(), 0);

    // backToNormalView leaves picture only but stays full screen, so 300 returns; leaving the
    // window brings back the normal 250.
    state.backToNormalView();
    EXPECT_EQ(state.selectionViewWidth(), 300);
    state.leaveFullScreenWindow();
    EXPECT_EQ(state.selectionViewWidth(), 250);
}

TEST(DisplayState, LeavingPictureOnlyBringsBackTheSelectionViewTheUserKeeps)
{
    DisplayState state;
    // The view turned off by hand stays off after picture only ends, so its width reads 0.
    state.setSelectionViewVisible(false);
    state.setPictureOnly(true);
    state.backToNormalView();
    EXPECT_FALSE(state.pictureOnly());
    EXPECT_EQ(state.selectionViewWidth(), 0);

    state.setPictureOnly(true);
    // showFolderView turns the view back on, and its width reads 200 again.
    state.showFolderView();
    EXPECT_TRUE(state.selectionViewVisible());
    EXPECT_EQ(state.selectionViewWidth(), 200);
}

TEST(DisplayState, TitleNamesTheUserModeOutsideTheFullScreenWindow)
{
    DisplayState state;
    EXPECT_EQ(state.title(), QStringLiteral(" Glimmora - Standard user mode"));
    state.setExpertMode(true);
    EXPECT_EQ(state.title(), QStringLiteral(" Glimmora - Advanced user mode"));
    state.enterFullScreenWindow({});
    // In the full-screen window title() gives nullopt, not an empty string.
    EXPECT_EQ(state.title(), std::nullopt);
}

TEST(DisplayState, ThePointerNearTheLeftEdgeShowsTheAutomaticSelectionView)
{
    const struct {
        const char* name;
        bool autoSelectionView;
        quint64 screen;
        bool pictureOnly;
        bool listEmpty;
        bool shown;
        // x is the pointer position; result is what selectionViewForPointer returns for that row.
        int x;
        std::optional<bool> result;
    } cases[] = {
        {"near the edge", true, S::StandardView, false, false, false, 49, true},
        {"further right", true, S::StandardView, false, false, false, 50, false},
        {"over the shown view", true, S::OverviewPage, false, false, true, 150, std::nullopt},
        {"right of the shown view", true, S::OverviewPage, false, false, true, 250, false},
        {"option off", false, S::StandardView, false, false, false, 10, std::nullopt},
        {"picture only", true, S::StandardView, true, false, false, 10, std::nullopt},
        {"empty list", true, S::StandardView, false, true, false, 10, std::nullopt},
        {"settings page", true, S::Settings, false, false, false, 10, std::nullopt},
    };
    // With the view hidden, x 49 shows it and 50 does not. With the view shown, 150 gives nullopt
    // and 250 gives false. The option off, picture only, an empty list or a settings page give
    // nullopt even at x 10.
    for (const auto& c : cases) {
        DisplayState state;
        state.setAutoSelectionView(c.autoSelectionView);
        state.setScreen(c.screen);
        state.setPictureOnly(c.pictureOnly);
        state.setSelectionViewShown(c.shown);
        EXPECT_EQ(state.selectionViewForPointer(c.x, c.listEmpty), c.result) << c.name;
    }

    DisplayState opening;
    opening.setAutoSelectionView(true);
    // With the automatic view on, the view is hidden at opening when the argument is false and
    // kept when it is true.
    EXPECT_TRUE(opening.hidesSelectionViewAtOpening(false));
    EXPECT_FALSE(opening.hidesSelectionViewAtOpening(true));
}

} // namespace
} // namespace glimmora
