/*
 * Drives the settings panel and the rate-us window by taps, mostly entering through the parent
 * gate as a user would. The outcome is read from what is shown under the canvas, from the
 * authorisation held by the timer facade, from saved PlayerPrefs keys and from the URLs the fake
 * services record. Each test starts on a freshly built scene, and a test that needs the panel
 * calls OpenSettings() first, since the panel's buttons can't be tapped while it is hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowsScene.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/StarsController.h"

using namespace engine;
using namespace game;
using namespace windows_test;

namespace {

class SettingsAndRateUsTest : public WindowsScene {
protected:
    void SetUp() override {
        Build();
        StepSeconds(2);
    }
    // Through the settings button and the gate (task "one two").
    void OpenSettings() {
        // The numbers must be queued before the tap that opens the gate, which draws its task from
        // them. Rows 0 and 1 stand for the digits 1 and 2, so Cell1 and then Cell2 is the right
        // answer; the reverse order would be refused. A failed ASSERT here leaves only this
        // helper, not the calling test.
        services.ScriptRandom().QueueInt(0).QueueInt(1);
        ASSERT_TRUE(Tap("GameControls/SettingsButton"));
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell1"));
        ASSERT_TRUE(Tap("ParentGate/GatePanel/Cells/Cell2"));
        ASSERT_TRUE(Shown("GameControls/SettingsPanel"));
    }
    // Element 0 is Star1. A star counts as filled only if its Filled object is active in the
    // hierarchy, so a hidden window gives five times false.
    std::vector<bool> StarsShown() {
        std::vector<bool> shown;
        for (int i = 1; i <= 5; ++i)
            shown.push_back(Shown("RateUs/View/Box/Stars/Star" + std::to_string(i) + "/Filled"));
        return shown;
    }
    bool RateUsable() { return Find("RateUs/View/Box/RateButton")->GetComponent<Button>()->Interactable(); }
};

TEST_F(SettingsAndRateUsTest, LinksOpenOverHttpsOnTheMakersSiteAndTheStore) {
    OpenSettings();
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/PrivacyButton"));
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/TermsButton"));
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/RateButton"));
    // The rate button takes no answer until a star is chosen, so this tap has to come before the
    // next.
    ASSERT_TRUE(Tap("RateUs/View/Box/Stars/Star5"));
    ASSERT_TRUE(Tap("RateUs/View/Box/RateButton"));
    // Comparing the whole list checks the order of the taps as well, and that no tap opened a
    // second link.
    EXPECT_EQ(services.urls, (std::vector<std::string>{
                                 "https://www.garage-studio.example/doc/?lang=ru",
                                 "https://www.garage-studio.example/terms/terms_ru.html",
                                 "https://store.garage-studio.example/app/com.garagestudio.garage",
                             }));
}

TEST_F(SettingsAndRateUsTest, ClosingThePanelWithdrawsTheAuthorisationAndShowsTheShieldOnlyOnTheMainMenu) {
    for (WindowScreenType screen : {WindowScreenType::MainWindow, WindowScreenType::GameWindow}) {
        SCOPED_TRACE(EnumName(screen));
        OpenSettings();
        ASSERT_TRUE(facade->ParentAuthorization());
        // The screen changes while the panel is still open, so the shield is judged by the screen
        // current at closing, not by the one the panel was opened from.
        windows->SwapScreen(screen);
        ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/CloseButton"));
        EXPECT_FALSE(Shown("GameControls/SettingsPanel"));
        EXPECT_EQ(Shown("Shield/ShieldSign"), screen == WindowScreenType::MainWindow);
        EXPECT_FALSE(facade->ParentAuthorization());
        // Back to the main menu, so that the next round or the end of the test finds the scene as
        // it began.
        windows->SwapScreen(WindowScreenType::MainWindow);
    }
}

// A trip to the background withdraws the authorisation; the panel and its rate-us window close with it, so no link
// or switch is left open to whoever holds the device on return.
TEST_F(SettingsAndRateUsTest, APauseClosesThePanelAndItsRateUsWindowWithTheAuthorisation) {
    OpenSettings();
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/RateButton"));
    ASSERT_TRUE(Shown("RateUs/View"));
    Pause(true);
    Pause(false);
    EXPECT_FALSE(facade->ParentAuthorization());
    EXPECT_FALSE(Shown("GameControls/SettingsPanel"));
    EXPECT_FALSE(Shown("RateUs/View"));
    EXPECT_TRUE(Shown("Shield/ShieldSign"));
    // Tap() is expected to report false here, because the buttons went away with their windows.
    // The step afterwards gives a late link one frame to turn up before the list is checked.
    EXPECT_FALSE(Tap("GameControls/SettingsPanel/Box/PrivacyButton"));
    EXPECT_FALSE(Tap("RateUs/View/Box/RateButton"));
    Step();
    EXPECT_TRUE(services.urls.empty());

    // The second round shows that a pause leaves the gate and the panel usable, and that the panel
    // closes again without the rate-us window being open.
    OpenSettings();  // the way back in is the gate
    Pause(true);
    Pause(false);
    EXPECT_FALSE(Shown("GameControls/SettingsPanel"));
}

TEST_F(SettingsAndRateUsTest, TheSoundAndMusicButtonsSwitchAndShowTheirOverlays) {
    OpenSettings();
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/SoundButton"));
    EXPECT_FALSE(audio->SoundState());
    EXPECT_TRUE(Shown("GameControls/SettingsPanel/Box/SoundButton/SoundOff"));
    // The switch is saved at once, as 0 for off and 1 for on, and the music keeps its own state.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundStateKey"), 0);
    EXPECT_TRUE(audio->MusicState());
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/MusicButton"));
    EXPECT_FALSE(audio->MusicState());
    EXPECT_TRUE(Shown("GameControls/SettingsPanel/Box/MusicButton/MusicOff"));
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/SoundButton"));
    EXPECT_TRUE(audio->SoundState());
    EXPECT_FALSE(Shown("GameControls/SettingsPanel/Box/SoundButton/SoundOff"));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundStateKey"), 1);
}

TEST_F(SettingsAndRateUsTest, RatingNeedsAStarNotesTheAnswerAndStartsAfreshNextTime) {
    OpenSettings();
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/RateButton"));
    ASSERT_TRUE(Shown("RateUs/View"));
    EXPECT_FALSE(RateUsable());
    // The tap lands on the button, so Tap() reports true, but a button that isn't interactable
    // does nothing with it.
    ASSERT_TRUE(Tap("RateUs/View/Box/RateButton"));  // no star yet: nothing happens
    EXPECT_TRUE(Shown("RateUs/View"));

    ASSERT_TRUE(Tap("RateUs/View/Box/Stars/Star3"));
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(windows->GetWindow<RateUsWindow>()._starsController->CurrentStarNum(), 3);
    // Choosing a lower star takes the higher ones back: after 3 and then 2, only the first two
    // stay filled.
    ASSERT_TRUE(Tap("RateUs/View/Box/Stars/Star2"));
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, false, false, false}));
    ASSERT_TRUE(Tap("RateUs/View/Box/Stars/Star3"));
    EXPECT_TRUE(RateUsable());
    ASSERT_TRUE(Tap("RateUs/View/Box/RateButton"));
    EXPECT_FALSE(Shown("RateUs/View"));
    // Sending the rating stores both keys and opens one link; the count is checked again below to
    // show that the second visit adds none.
    EXPECT_EQ(PlayerPrefs::GetInt("RateShow"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RateGood"), 1);
    EXPECT_EQ(services.urls.size(), 1u);

    // The three stars of the last visit must be gone, which also makes the rate button unusable
    // again.
    ASSERT_TRUE(Tap("GameControls/SettingsPanel/Box/RateButton"));
    EXPECT_EQ(StarsShown(), (std::vector<bool>(5, false)));
    EXPECT_FALSE(RateUsable());
    ASSERT_TRUE(Tap("RateUs/View/Box/RateButton"));
    EXPECT_TRUE(Shown("RateUs/View"));
    EXPECT_EQ(services.urls.size(), 1u);
}

TEST_F(SettingsAndRateUsTest, ComplainingAndClosingOpenNothing) {
    auto& rateUs = windows->GetWindow<RateUsWindow>();
    // The window is opened directly, without the gate or the settings panel. Closing it must leave
    // RateShow unset, which makes the check after the complaint below meaningful.
    rateUs.OpenView();
    ASSERT_TRUE(Tap("RateUs/View/Box/CloseButton"));
    EXPECT_FALSE(Shown("RateUs/View"));
    EXPECT_FALSE(PlayerPrefs::HasKey("RateShow"));

    rateUs.OpenViewTest();
    ASSERT_TRUE(Tap("RateUs/View/Box/ComplainButton"));
    EXPECT_FALSE(Shown("RateUs/View"));
    // A complaint is noted as an answer under RateShow, but it stores no RateGood and opens no
    // link.
    EXPECT_EQ(PlayerPrefs::GetInt("RateShow"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("RateGood"));
    EXPECT_TRUE(services.urls.empty());
}

}  // namespace
