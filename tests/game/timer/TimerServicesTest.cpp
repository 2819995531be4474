/*
 * Checks the timer's sound player, button, block switch and engine together, in a small scene
 * wired by hand instead of the full parental timer. The fixture registers and loads that scene and
 * keeps weak references to its parts, which the tests call directly. Control also passes through
 * the facade's events and through broadcasts, and several tests check the order in which these
 * arrive. Sound tests step the engine by whole frames, because a playing clip decides whether the
 * next sound is accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/Image.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerAudioTemplate.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace {

// The timer objects the game talks to, loaded as a scene: the facade, the sound player, the block switch with its
// layer, the timer button with its indicator, and the timer engine with its two window panels.
class TimerServices : public testing_support::HeadlessEngine {
protected:
    // The asset root is set before the scene loads, because BuildScene creates the sound player
    // with its clips. Broadcasts recorded during loading are cleared at the end, so a test that
    // compares the whole list sees just its own.
    TimerServices() {
        Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
        Engine().Scenes().Register(1, "GameScene", [this](engine::Engine& e, Scene&) { BuildScene(e); });
        Engine().Scenes().LoadScene(1);
        Step(2);
        services.broadcasts.clear();
    }

    // Most parts hang under the canvas object, while the timer engine gets an object of its own
    // with its two panels as children. The block layer and both panels start hidden, so a test
    // that finds one showing knows that its own calls did it. The button is shared: the block
    // switch, the timer engine and the facade all point to the same one.
    void BuildScene(engine::Engine& e) {
        auto& facade = e.CreateGameObject("TimerFacade").AddComponent<game::TimerFacade>();
        GameObject& canvas = e.CreateGameObject("TimerCanvas");
        audio = BuildTimerAudio(e, &canvas.GetTransform()).GetComponent<TimerAudio>();
        button = &e.CreateGameObject("TimerButton", &canvas.GetTransform()).AddComponent<TimerButtonAndIndicator>();
        button->_root = &button->GetGameObject();
        button->_timerVisual = &e.CreateGameObject("Indicator", &canvas.GetTransform()).AddComponent<Image>();
        actions = &e.CreateGameObject("Actions", &canvas.GetTransform()).AddComponent<ActionsAfterTimer>();
        actions->_block = &e.CreateGameObject("BlockScreen", &canvas.GetTransform());
        actions->_block->SetActive(false);
        actions->_buttonAndIndicator = button;
        GameObject& engineObject = e.CreateGameObject("BlockTimer");
        timer = &engineObject.AddComponent<BlockTimer>();
        timer->_onEnabledWindow = &e.CreateGameObject("Running", &engineObject.GetTransform());
        timer->_onDisabledWindow = &e.CreateGameObject("Settings", &engineObject.GetTransform());
        timer->_onEnabledWindow->SetActive(false);
        timer->_onDisabledWindow->SetActive(false);
        timer->_buttonAndIndicator = button;
        timer->_actionsAfterTimer = actions;
        facade.ActionsAfterTimer = actions;
        facade.BlockTimer = timer;
        facade._buttonAndIndicator = button;
    }

    game::TimerFacade& Facade() { return *game::TimerFacade::Instance().Get(); }
    AudioSource& SoundSource() { return *audio->_soundSource.Get(); }
    AudioSource& ActionSource() { return *audio->_actionSource.Get(); }
    AudioSource& VoiceSource() { return *audio->_voiceSource.Get(); }
    // Counts frames of 0.02 s, so a clip of 0.1 s gives 5. Rounding matters because the float
    // division can land just under a whole number, and cutting it off would lose a frame.
    int FramesOf(const AudioClipPtr& clip) { return static_cast<int>(std::lround(clip->Length() / 0.02f)); }
    std::vector<std::string> BroadcastNames() const {
        std::vector<std::string> names;
        for (const auto& record : services.broadcasts) names.push_back(record.name);
        return names;
    }

    // Weak references do not keep the objects alive, so they suit a fixture whose scene may be
    // replaced during a test.
    WeakRef<TimerAudio> audio;
    WeakRef<TimerButtonAndIndicator> button;
    WeakRef<ActionsAfterTimer> actions;
    WeakRef<BlockTimer> timer;
};

TEST_F(TimerServices, InterfaceSoundsRefuseAnotherUntilTheirClipHasRunOut) {
    audio->PlaySound(TimerClipName::click);
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_click");
    EXPECT_FLOAT_EQ(SoundSource().Volume(), 0.9f);
    EXPECT_FLOAT_EQ(SoundSource().Pitch(), 1);
    EXPECT_TRUE(SoundSource().IsPlaying());
    audio->PlaySound(TimerClipName::swipe);  // dropped, not queued
    // One frame short of the clip's end the player must still refuse the swipe. The single step
    // after that check completes the clip, and the same request is then accepted. The swipe
    // dropped at the start must not turn up in between.
    Step(FramesOf(audio->_click) - 1);
    audio->PlaySound(TimerClipName::swipe);
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_click");
    Step();
    audio->PlaySound(TimerClipName::swipe);
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_swipe");
    EXPECT_FLOAT_EQ(SoundSource().Volume(), 1);

    // Another value keeps the clip and locks only until the next frame.
    Step(FramesOf(audio->_swipe));
    audio->PlaySound(TimerClipName::toEat);
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_swipe");
    Step();
    audio->PlaySound(TimerClipName::changeMode);
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_changeMode");
}

TEST_F(TimerServices, TheSoundsVolumeScalesInterfaceSoundsOnlyBelowOne) {
    audio->SetSoundVolume(0.5f);
    // The volume is set twice on purpose. The action and voice sources stay at 0.5, while the
    // click plays at a quarter of its own 0.9, which is 0.225.
    audio->SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(ActionSource().Volume(), 0.5f);
    EXPECT_FLOAT_EQ(VoiceSource().Volume(), 0.5f);
    audio->PlaySound(TimerClipName::click);
    EXPECT_FLOAT_EQ(SoundSource().Volume(), 0.9f * 0.25f);
}

TEST_F(TimerServices, AVoiceLineStopsTheKidActionClip) {
    // The clip is put on the source directly, so the test needs neither a chosen action nor a
    // block to have something playing that the voice line can stop.
    ActionSource().SetClip(audio->_toSleep);
    ActionSource().Play();
    audio->PlayVoice(TimerClipName::onlyForParent);
    EXPECT_FALSE(ActionSource().IsPlaying());
    EXPECT_EQ(VoiceSource().Clip()->Name(), "timer_onlyForParent");
    EXPECT_TRUE(VoiceSource().IsPlaying());
    audio->PlayVoice(TimerClipName::click);  // not a voice line: the current clip again
    EXPECT_EQ(VoiceSource().Clip()->Name(), "timer_onlyForParent");
}

TEST_F(TimerServices, DisabledSoundRefusesEveryPlayAndMuteLetsClipsRunSilently) {
    audio->DisableSound();
    // While sound is disabled a request is refused outright, so neither source starts. Muting
    // differs: the voice source does play, all three sources carry the mute flag, and the player
    // still reports its sound as enabled.
    audio->PlaySound(TimerClipName::click);
    audio->PlayVoice(TimerClipName::onlyForParent);
    EXPECT_FALSE(SoundSource().IsPlaying());
    EXPECT_FALSE(VoiceSource().IsPlaying());
    audio->EnableSound();
    audio->Mute(true);
    audio->PlayVoice(TimerClipName::onlyForParent);
    EXPECT_TRUE(VoiceSource().IsPlaying());
    EXPECT_TRUE(SoundSource().Mute());
    EXPECT_TRUE(ActionSource().Mute());
    EXPECT_TRUE(VoiceSource().Mute());
    EXPECT_TRUE(audio->EnabledSound());
}

TEST_F(TimerServices, AMissingSourceIsLogged) {
    audio->_soundSource = nullptr;
    audio->_voiceSource = nullptr;
    audio->PlaySound(TimerClipName::click);
    audio->PlayVoice(TimerClipName::onlyForParent);
    // Each of the two calls logs the message once, whichever of the two sources is missing.
    EXPECT_EQ(log.Count("Sound AudioSource not found"), 2);
}

TEST_F(TimerServices, AnExtensionStopsTheKidActionAndTheVoice) {
    ActionSource().SetClip(audio->_toSleep);
    ActionSource().Play();
    audio->PlayVoice(TimerClipName::toEat);
    // The extension is raised as the facade's event and not as a call on the player, so this also
    // shows that the player listens to the facade.
    Facade().OnExtendTimerTime.Invoke(5);
    EXPECT_FALSE(ActionSource().IsPlaying());
    EXPECT_FALSE(VoiceSource().IsPlaying());
}

TEST_F(TimerServices, ASecondPlayerDestroysItself) {
    auto& copy = Create("Copy").AddComponent<TimerAudio>();
    // The weak reference can be asked about the copy after its destruction, when the plain
    // reference may no longer be used. The step lets the destruction finish, and the first player
    // must remain the instance.
    WeakRef<TimerAudio> copyRef = &copy;
    Step();
    EXPECT_EQ(copyRef.Get(), nullptr);
    EXPECT_EQ(TimerAudio::Instance().Get(), audio.Get());
}

TEST_F(TimerServices, HidingTheButtonHoldsUntilItIsShownAgain) {
    // HideButton sets a lasting hold that TryShowButton does not break; ShowButton lifts it.
    // TryHideButton leaves no such hold, so the TryShowButton after it brings the button back.
    button->HideButton();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    button->TryShowButton();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    button->ShowButton();
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    button->TryHideButton();
    button->TryShowButton();
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
}

TEST_F(TimerServices, TheWindowTogglesItsPanelsTheBlockLayerAndTheButton) {
    // The button is shown first, so that its disappearance can be put down to the window opening.
    button->ShowButton();
    timer->TimerWindowOnOff();
    EXPECT_TRUE(timer->TimerWindowIsActive());
    EXPECT_TRUE(timer->_onDisabledWindow->ActiveSelf());  // not counting: the settings panel
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    timer->TimerWindowOnOff();
    EXPECT_FALSE(timer->TimerWindowIsActive());
    EXPECT_FALSE(timer->_onDisabledWindow->ActiveSelf());
    EXPECT_FALSE(timer->_onEnabledWindow->ActiveSelf());
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(SoundSource().Clip()->Name(), "timer_click");
    // Opening sends "hideBlock" and closing sends "showBlock", even though nothing is blocked in
    // this test.
    EXPECT_EQ(BroadcastNames(), (std::vector<std::string>{"hideBlock", "showBlock"}));
}

TEST_F(TimerServices, TheBlockReachesTheGameBeforeItsLayerShowsAndHidesWhileAPanelCoversIt) {
    std::vector<std::string> calls;
    // The listener notes whether the layer is already active at the moment the event arrives. A
    // check made after EnableBlock returns could not tell the order, since by then the layer shows
    // either way.
    auto onBlock = Facade().OnBlockTimer.Add(
        [&] { calls.push_back(actions->_block->ActiveSelf() ? "block with layer" : "block before layer"); });
    actions->EnableBlock();
    EXPECT_EQ(calls, (std::vector<std::string>{"block before layer"}));
    EXPECT_TRUE(actions->BlockEnabled());
    EXPECT_TRUE(actions->_block->ActiveSelf());
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());

    // Opening the window hides the layer but does not lift the block, so closing the window has to
    // bring the layer back.
    timer->TimerWindowOnOff();
    EXPECT_FALSE(actions->_block->ActiveSelf());
    actions->EnableBlock();  // blocking again while the window is open keeps the layer hidden
    EXPECT_FALSE(actions->_block->ActiveSelf());
    timer->TimerWindowOnOff();
    EXPECT_TRUE(actions->_block->ActiveSelf());
}

TEST_F(TimerServices, ARightAnswerLiftsTheBlockAndSwitchesTheTimerOff) {
    std::vector<std::string> calls;
    // Records whether the block is still on when the unlock event arrives: listeners are told
    // first, and BlockEnabled turns false afterwards.
    auto onUnlock = Facade().OnUnlockTimer.Add(
        [&] { calls.push_back(actions->BlockEnabled() ? "unlock while blocked" : "unlock after"); });
    actions->EnableBlock();
    // This is the broadcast a right captcha answer ends in, sent here directly because the scene
    // has no captcha.
    engine::Broadcaster::Broadcast("timerWindowOnOff");
    EXPECT_EQ(calls, (std::vector<std::string>{"unlock while blocked"}));
    EXPECT_FALSE(actions->BlockEnabled());
    EXPECT_FALSE(actions->_block->ActiveSelf());
    EXPECT_FALSE(button->_timerVisual->Enabled());
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());  // through the facade's HideTimerButton
    EXPECT_FALSE(timer->TimerWindowIsActive());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(BlockTimer::TIMER_ENABLED, -1), 0);

    // Without a block the answer opens the window instead; a disabled timer does not listen.
    engine::Broadcaster::Broadcast("timerWindowOnOff");
    EXPECT_TRUE(timer->TimerWindowIsActive());
    timer->SetEnabled(false);
    engine::Broadcaster::Broadcast("timerWindowOnOff");
    EXPECT_TRUE(timer->TimerWindowIsActive());
}

TEST_F(TimerServices, TheTimerEngineOutlivesTheScene) {
    // The second scene holds nothing but a plain object, so a timer engine found after the load
    // must have survived from the first scene. The sound player under the canvas goes with its
    // scene, and its instance becomes empty.
    Engine().Scenes().Register(0, "Menu", [](engine::Engine& e, Scene&) { e.CreateGameObject("Menu"); });
    Engine().Scenes().LoadScene(0);
    Step();
    EXPECT_NE(BlockTimer::Instance().Get(), nullptr);
    EXPECT_EQ(TimerAudio::Instance().Get(), nullptr);
}

}  // namespace
