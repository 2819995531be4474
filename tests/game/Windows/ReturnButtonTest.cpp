/*
 * Checks the back button in two ways. One fixture builds the scene, moves to the game screen and
 * taps the button twice at set gaps, reading the outcome from the button's armed flag, its sprite
 * and the stub module system's count of ended visits. The other rebuilds the engine with the
 * button's module system miswired and expects a logic_error whose message also reaches the log.
 * The sound checks depend on Mark() being called just before the second tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WindowsScene.h"
#include "engine/Audio/Audio.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Image.h"
#include "game/SystemCore/Scripts/Core/Windows/ReturnButton.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"

using namespace engine;
using namespace game;
using namespace windows_test;

namespace {

class ReturnButtonTest : public WindowsScene {
protected:
    void SetUp() override {
        Build();
        StepSeconds(2);
        // The swap comes after the opening two seconds and before any tap, so both tap tests begin
        // on the game screen.
        windows->SwapScreen(WindowScreenType::GameWindow);
        back = Find("GameControls/BackButton")->GetComponent<ReturnButton>();
    }
    std::string Look() { return Find("GameControls/BackButton")->GetComponent<Image>()->Sprite()->Name(); }

    ReturnButton* back = nullptr;
};

TEST_F(ReturnButtonTest, ASecondTapInTimeEndsTheVisitALateOneArmsAgain) {
    struct Row {
        double gap;
        int returns;
        bool armedAfter;
    };
    // The button stays armed for 1.5 s after the first tap.
    const Row rows[] = {{0.1, 1, false}, {1.4, 1, false}, {1.6, 0, true}, {3.0, 0, true}};
    // Traced for the 1.6 row: the first tap arms the button, the arming has lapsed by the second,
    // so that tap counts as a new first one, ends no visit and leaves the button armed.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.gap);
        modules->returns = 0;
        ASSERT_TRUE(Tap("GameControls/BackButton"));
        EXPECT_TRUE(back->IsActive());
        EXPECT_EQ(Look(), "window_button_back_on");
        StepSeconds(r.gap);
        EXPECT_EQ(back->IsActive(), r.gap < 1.5);
        // The loop gives the second tap something to cut. It starts before Mark(), so the
        // operations counted below are those that follow the mark.
        audio->PlaySoundLoop(AudioKey::air_generator_Wash);
        Mark();
        ASSERT_TRUE(Tap("GameControls/BackButton"));
        EXPECT_EQ(modules->returns, r.returns);
        // Ending the visit cuts the loop and the voice first.
        auto stops = [](const std::vector<AudioOperationKind>& ops) {
            return std::count(ops.begin(), ops.end(), AudioOperationKind::Stop);
        };
        EXPECT_EQ(stops(OperationsOn(AudioSourceType::Loop)), r.returns);
        EXPECT_EQ(stops(OperationsOn(AudioSourceType::Voice)), r.returns);
        EXPECT_EQ(back->IsActive(), r.armedAfter);
        EXPECT_EQ(Look(), r.armedAfter ? "window_button_back_on" : "window_button_back_off");
        // Two seconds outlast the arming, so a row whose late tap armed the button again cannot
        // turn the next row's first tap into a second one.
        StepSeconds(2);  // disarmed again
        EXPECT_FALSE(back->IsActive());
        EXPECT_EQ(Look(), "window_button_back_off");
    }
}

TEST_F(ReturnButtonTest, HidingTheButtonWhileArmedDisarmsIt) {
    ASSERT_TRUE(Tap("GameControls/BackButton"));
    ASSERT_TRUE(back->IsActive());
    windows->GetWindow<SettingsWindow>().DisableBackButton();
    EXPECT_FALSE(back->IsActive());
    EXPECT_EQ(Look(), "window_button_back_off");
    windows->GetWindow<SettingsWindow>().EnableBackButton();
    // Had the arming survived the hiding, this would be the second tap and the count would rise to
    // 1.
    ASSERT_TRUE(Tap("GameControls/BackButton"));
    EXPECT_EQ(modules->returns, 0);
    EXPECT_TRUE(back->IsActive());
}

class ReturnButtonWiring : public WindowsScene {
protected:
    // A new engine, so a scene that failed to start leaves nothing behind.
    void Rebuild(const Tweak& tweak = {}) {
        Restart();
        // The fixture's constructor set these on the engine that Restart() replaces, so they are
        // set again before the scene is built.
        Screen::Of(Engine()).SetSize(1920, 1080);
        Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
        Build(tweak);
    }
    static ReturnButton& BackOf(WindowsSystem& windows) {
        // Finding the settings window by its type keeps the tweaks independent of its place in the
        // list.
        for (auto& panel : windows._allWindowList) {
            if (auto* settings = dynamic_cast<SettingsWindow*>(panel.Get())) return *settings->_retern.Get();
        }
        throw std::logic_error("no settings window");
    }
};

// A back button wired to a system that runs no visits, or to none, fails the scene as it is wired or as its window
// system starts, long before anyone taps it twice.
TEST_F(ReturnButtonWiring, AMiswiredBackButtonFailsTheSceneAtOnce) {
    struct Row {
        const char* name;
        Tweak tweak;
        std::string error;
    };
    const std::vector<Row> rows = {
        {"pointing at the audio system", [this](WindowsSystem& w) { BackOf(w)._moduleSystem = audio; },
         "The back button's system AudioSystem runs no visits"},
        {"not wired", [](WindowsSystem& w) { BackOf(w)._moduleSystem.Reset(); },
         "The back button has no module system"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The tweak runs after the scene builder has connected the button properly, so it replaces
        // a good wiring, and the exception has to come out through Build().
        EXPECT_THROW(Rebuild(row.tweak), std::logic_error);
        EXPECT_TRUE(log.Contains("<color=red>System initialize error. " + row.error + "</color>"));
        EXPECT_FALSE(log.Contains("System all ready"));
        // Without this the next row could match messages left by this one.
        log.Clear();
    }
    Rebuild();
    try {
        // Here the scene is already built and running, so the throw comes from the connecting
        // function itself and not from a system's start.
        ConnectBackButton(*windows, *audio);
        ADD_FAILURE() << "wired to a system that runs no visits";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The back button's system AudioSystem runs no visits");
    }
}

}  // namespace
