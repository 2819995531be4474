/*
 * Builds the game's window system in a scene and checks it through three views: the log, the
 * screen state and which objects are shown. Tests that need a faulty setup pass Build a function
 * that edits the panel list before initialisation, so the edit goes through the same start-up as a
 * sound list. Errors are expected both as exceptions reaching the caller and as log lines. The
 * screen-type test drives one scene through a series of swaps, so its rows depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowsScene.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"

using namespace engine;
using namespace game;
using namespace windows_test;

namespace {

class WindowsSystemTest : public WindowsScene {};

TEST_F(WindowsSystemTest, InitialisesEveryPanelAndStartsOnTheMainMenu) {
    Build();
    std::vector<std::string> texts = log.Texts();
    // Only the last five messages are compared, so what the panels log earlier is left open. The
    // order matters: the windows report ready before the system does. Fewer than five messages
    // would put the start iterator before the beginning of the list.
    std::vector<std::string> tail(texts.end() - 5, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Initialize Windows ",
                        "<color=silver>==============================</color>",
                        "<color=lime>Window all ready</color>",
                        "<color=silver>==============================</color>",
                        "<color=lime>System all ready</color>",
                    }));
    EXPECT_EQ(windows->GetCurrentScreen(), WindowScreenType::MainWindow);
    // Before the first swap both values are the main menu, which is why the table test below
    // starts its own record of the previous screen there.
    EXPECT_EQ(windows->GetPreviousScreen(), WindowScreenType::MainWindow);
    EXPECT_TRUE(Shown("MainWindow/HorizontalScroll/StartButton"));
    EXPECT_FALSE(Shown("MainWindow/VerticalScroll"));
    EXPECT_TRUE(Shown("GameControls/SettingsButton"));
    EXPECT_FALSE(Shown("GameControls/BackButton"));
    EXPECT_TRUE(Shown("Shield/ShieldSign") && Shown("Shield/ShieldText"));
    EXPECT_TRUE(Shown("LoadStartWindow/LoadPanel"));
    // Compares addresses: the settings panel sits on the GameControls object itself, not on a
    // child of it.
    EXPECT_EQ(&windows->GetWindow<SettingsWindow>().GetGameObject(), Find("GameControls"));
    EXPECT_EQ(windows->GetWindow<SettingsWindow>().System.Get(), windows);
}

TEST_F(WindowsSystemTest, EachScreenTypeShowsItsObjects) {
    struct Row {
        WindowScreenType type;
        bool start, settingsButton, back, shield, endCurtain, stagesCurtain, noAction;
    };
    // The rows run in this order on one scene. The last two types have no action of their own, so
    // they expect the same flags as the MainWindow row before them; placed after GameWindow they
    // would need that row's flags instead.
    const Row rows[] = {
        {WindowScreenType::GameWindow, false, false, true, false, false, false, false},
        {WindowScreenType::LoadWindowModule, false, false, true, false, false, true, false},
        {WindowScreenType::LoadWindow, false, false, true, false, true, false, false},
        {WindowScreenType::MainWindow, true, true, false, true, false, false, false},
        {WindowScreenType::LoadStartWindow, true, true, false, true, false, false, true},
        {static_cast<WindowScreenType>(7), true, true, false, true, false, false, true},
    };
    Build();
    StepSeconds(2);  // the opening curtain has risen
    WindowScreenType previous = WindowScreenType::MainWindow;
    for (const Row& r : rows) {
        SCOPED_TRACE(EnumName(r.type));
        // Clearing for each row keeps an earlier "No type screen List" from satisfying this row,
        // and lets the noAction case compare the whole log with exactly two messages.
        log.Clear();
        windows->SwapScreen(r.type);
        EXPECT_EQ(windows->GetCurrentScreen(), r.type);
        EXPECT_EQ(windows->GetPreviousScreen(), previous);
        // No frame is stepped between the swap and these checks, so buttons, shield and curtain
        // must change inside SwapScreen itself.
        EXPECT_EQ(Shown("MainWindow/HorizontalScroll/StartButton"), r.start);
        EXPECT_EQ(Shown("GameControls/SettingsButton"), r.settingsButton);
        EXPECT_EQ(Shown("GameControls/BackButton"), r.back);
        EXPECT_EQ(Shown("Shield/ShieldSign") && Shown("Shield/ShieldText"), r.shield);
        EXPECT_EQ(Shown("LoadWindow/LoadPanel"), r.endCurtain);
        EXPECT_EQ(Shown("LoadWindowModule/LoadPanel"), r.stagesCurtain);
        EXPECT_EQ(log.Contains("No type screen List"), r.noAction);
        if (r.noAction) {
            EXPECT_EQ(log.Texts(), (std::vector<std::string>{"<color=silver>==============================</color>",
                                                             "<color=red>No type screen List</color>"}));
        }
        // Without this wait the curtain of one row could still be up in the next: LoadWindowModule
        // shows the stages curtain, and the LoadWindow row right after it expects that curtain
        // hidden.
        StepSeconds(3);  // a curtain has run its course
        previous = r.type;
    }
}

TEST_F(WindowsSystemTest, ASecondPanelOfOneTypeFailsTheInitialisation) {
    // Entry 1 is the shield panel, as the messages below show. Listing the same panel twice is
    // enough to fail, because registration goes by type.
    EXPECT_THROW(Build([](WindowsSystem& w) { w._allWindowList.push_back(w._allWindowList[1]); }), std::runtime_error);
    EXPECT_TRUE(
        log.Contains("<color=red>Window initialize error. windows: an instance of game::ShieldInfoWindow is "
                     "already registered</color>"));
    // The same cause is logged twice, once by the window step and once by the system step around
    // it, before the exception reaches Build's caller.
    EXPECT_TRUE(
        log.Contains("<color=red>System initialize error. windows: an instance of game::ShieldInfoWindow "
                     "is already registered</color>"));
    EXPECT_FALSE(log.Contains("Window all ready"));
}

TEST_F(WindowsSystemTest, AGateAskingForZeroIsRejected) {
    auto zeroRow = [](WindowsSystem& w) {
        // Relies on entry 4 being the parental gate. If the list order changes, the reference cast
        // throws std::bad_cast, and the test fails on the wrong exception type.
        auto& gate = dynamic_cast<ParentControlWindow&>(*w._allWindowList[4].Get());
        gate._parentNumberModels.push_back({0, "zero"});
    };
    EXPECT_THROW(Build(zeroRow), std::invalid_argument);
    // Contains matches part of a message, so the colour tag around the text can be left out here.
    EXPECT_TRUE(log.Contains("Window initialize error. _parentNumberModels: the digit \"zero\" has Index 0"));
    // An empty digit list is rejected too; the check is static and needs no scene.
    EXPECT_THROW(ParentControlWindow::CheckNumberModels({}), std::invalid_argument);
}

TEST_F(WindowsSystemTest, AnUnregisteredPanelIsAnError) {
    // Build accepts the shorter list: a missing panel shows up only when something asks for it,
    // unlike a duplicate, which stops the initialisation.
    Build([](WindowsSystem& w) { w._allWindowList.erase(w._allWindowList.begin() + 1); });
    EXPECT_THROW(windows->GetWindow<ShieldInfoWindow>(), std::out_of_range);
    // The main menu's action needs the shield: the error reaches the caller.
    EXPECT_THROW(windows->SwapScreen(WindowScreenType::MainWindow), std::out_of_range);
}

}  // namespace
