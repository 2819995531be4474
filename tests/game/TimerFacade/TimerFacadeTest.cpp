/*
 * Tests the facade that stands between the game and the timer: whether the timer may block, a
 * parent's authorisation, opening the timer window and passing on the timer's events. Load()
 * registers and loads a scene whose builder creates real timer components and wires them to each
 * other and to the facade, then steps until the facade has started. Tests then call the facade and
 * look at the effects on those components, or invoke its events and listen for what comes out. The
 * fixture's pointers are usable only after Load(), and again only after a new Load() once
 * Restart() has been called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerAudioTemplate.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;
using namespace Tolmar::Timer;

namespace {

// The facade with the timer objects it talks to and a parental gate, loaded as a scene; the facade has started.
class TimerFacadeTest : public testing_support::HeadlessEngine {
protected:
    // The asset root is set on this engine's clips before any scene builds its audio. Tests that
    // call Restart() set it again before loading.
    TimerFacadeTest() { Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS); }

    // The sound state is written before the scene loads, so the facade finds it when it starts.
    // Without a value the key is left as it is, not deleted.
    void Load(std::optional<int> storedSoundState = std::nullopt) {
        if (storedSoundState) PlayerPrefs::SetInt("SoundState", *storedSoundState);
        Engine().Scenes().Register(1, "GameScene", [this](engine::Engine& e, Scene&) { BuildScene(e); });
        Engine().Scenes().LoadScene(1);
        Step(2);
    }

    // The facade is created first but wired last, so its references are complete only when this
    // returns. The button and the block actions are shared: the block timer and the facade must
    // get the same instances, or the tests would watch other objects than the ones the facade
    // changes.
    void BuildScene(engine::Engine& e) {
        facade = &e.CreateGameObject("TimerFacade").AddComponent<TimerFacade>();
        audio = BuildTimerAudio(e, nullptr).GetComponent<TimerAudio>();
        GameObject& root = e.CreateGameObject("Timer");
        button = &root.AddComponent<TimerButtonAndIndicator>();
        button->_root = &e.CreateGameObject("TimerButton", &root.GetTransform());
        actions = &root.AddComponent<ActionsAfterTimer>();
        actions->_block = &e.CreateGameObject("Block", &root.GetTransform());
        actions->_buttonAndIndicator = button;
        timer = &root.AddComponent<BlockTimer>();
        timer->_onEnabledWindow = &e.CreateGameObject("Running", &root.GetTransform());
        timer->_onDisabledWindow = &e.CreateGameObject("Setting", &root.GetTransform());
        timer->_onDisabledWindow->SetActive(false);
        timer->_buttonAndIndicator = button;
        timer->_actionsAfterTimer = actions;
        gate = &e.CreateGameObject("ParentGate").AddComponent<ParentControlWindow>();
        gate->_parentNumberModels = {{1, "one"}, {2, "two"}};
        facade->_parentControlWindow = gate;
        facade->ActionsAfterTimer = actions;
        facade->BlockTimer = timer;
        facade->_buttonAndIndicator = button;
    }

    // Non-owning pointers to components that belong to the engine's scene, overwritten each time
    // the scene is built.
    TimerFacade* facade = nullptr;
    TimerAudio* audio = nullptr;
    TimerButtonAndIndicator* button = nullptr;
    ActionsAfterTimer* actions = nullptr;
    BlockTimer* timer = nullptr;
    ParentControlWindow* gate = nullptr;
};

TEST_F(TimerFacadeTest, StartHidesTheTimerButtonAndFollowsTheStoredSoundState) {
    struct Row {
        std::optional<int> stored;
        bool enabled;
    };
    // Only a stored 1 turns the sound on, and so does a missing key; 2 counts as off, not as some
    // other "on" value.
    const Row rows[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? std::to_string(*r.stored) : "absent");
        Restart();
        Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
        // Preferences outlive a restart, so a value left by an earlier row has to be cleared for
        // "absent" to mean absent.
        PlayerPrefs::DeleteAll();
        Load(r.stored);
        EXPECT_EQ(audio->EnabledSound(), r.enabled);
        EXPECT_FALSE(button->_root->ActiveSelf());
        button->TryShowButton();  // hidden until the timer shows it when it blocks
        EXPECT_FALSE(button->_root->ActiveSelf());
    }
}

TEST_F(TimerFacadeTest, AllowingBlockingRaisesPlayInTheGameForbiddingDoesNot) {
    Load();
    EXPECT_TRUE(facade->TimerCanBlockGame());
    facade->AllowBlockGame(true);  // nobody listens yet: nothing to raise
    int raised = 0;
    auto handler = facade->OnPlayInTheGame.Add([&] { ++raised; });
    facade->AllowBlockGame(false);
    EXPECT_FALSE(facade->TimerCanBlockGame());
    EXPECT_EQ(raised, 0);
    // Allowing raises the event now that a handler is subscribed, so the count goes from 0 to 1;
    // the forbidding call before it left the count at 0.
    facade->AllowBlockGame(true);
    EXPECT_TRUE(facade->TimerCanBlockGame());
    EXPECT_EQ(raised, 1);
}

TEST_F(TimerFacadeTest, AParentsAuthorisationLiftsABlockAndOpensTheTimerWindow) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        // Each case gets a fresh engine, so neither a block nor an open window from the previous
        // case carries over.
        Restart();
        Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
        Load();
        int unlocked = 0;
        auto handler = facade->OnUnlockTimer.Add([&] { ++unlocked; });
        if (blocked) actions->EnableBlock();
        // The call returns the authorisation it has just set. With a block in force it also lifts
        // the block, raises OnUnlockTimer once and opens the timer window; without one the window
        // stays closed and no event is raised.
        EXPECT_TRUE(facade->SetParentAuthorization(true));
        EXPECT_TRUE(facade->ParentAuthorization());
        EXPECT_FALSE(actions->BlockEnabled());
        EXPECT_EQ(unlocked, blocked ? 1 : 0);
        EXPECT_EQ(timer->TimerWindowIsActive(), blocked);
        EXPECT_FALSE(facade->SetParentAuthorization(false));
        EXPECT_FALSE(facade->ParentAuthorization());
    }
}

TEST_F(TimerFacadeTest, OpenTimerAsksThroughTheGateUntilAParentIsAuthorised) {
    Load();
    // Without authorisation the request ends at the parental gate and the timer window stays
    // closed.
    facade->OpenTimer();
    EXPECT_TRUE(gate->ParentControlWindowIsActive());
    EXPECT_FALSE(timer->TimerWindowIsActive());

    facade->SetParentAuthorization(true);
    facade->OpenTimer();
    EXPECT_TRUE(timer->TimerWindowIsActive());
    facade->OpenTimer();  // a second call closes it again
    EXPECT_FALSE(timer->TimerWindowIsActive());

    // The authorisation given above still holds and the window is closed at this point, so the
    // next call opens it rather than closing it, and lifts the block as well.
    actions->EnableBlock();
    facade->OpenTimer();  // the window opens and the block goes
    EXPECT_TRUE(timer->TimerWindowIsActive());
    EXPECT_FALSE(actions->BlockEnabled());
}

TEST_F(TimerFacadeTest, TheAuthorisationEndsWhenTheApplicationPauses) {
    Load();
    facade->SetParentAuthorization(true);
    // Resuming does not bring the authorisation back, so a parent has to pass the gate again after
    // every pause.
    Pause(true);
    Pause(false);
    EXPECT_FALSE(facade->ParentAuthorization());
    EXPECT_FALSE(facade->CheckParentAuthorization());
    EXPECT_TRUE(gate->ParentControlWindowIsActive());
}

TEST_F(TimerFacadeTest, TheTimersAnalyticsAreBroadcastAgainAndNeverReachTheAnalyticsService) {
    Load();
    std::vector<std::string> heard;
    // The listener's parameter types have to fit what is broadcast under this name. It notes the
    // event name and the first parameter's key, so the parameter list must not be empty.
    auto listener = Broadcaster::AddListener("analyticEvent", [&](std::string name, AnalyticsParams params) {
        heard.push_back(name + " " + params.front().first);
    });
    // Loading the scene may already have sent events, so the test compares with this count instead
    // of expecting zero.
    size_t before = services.analytics.size();
    facade->OnParentTimerAnalyticEvent.Invoke("captcha",
                                              {{"captcha_source", std::string("GameScene")}, {"captcha_ok", true}});
    // Extending the time is not broadcast as an "analyticEvent": the list below still holds only
    // the captcha entry.
    facade->OnExtendTimerTime.Invoke(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"captcha captcha_source"}));
    EXPECT_EQ(services.analytics.size(), before);
}

TEST_F(TimerFacadeTest, ASecondFacadeDestroysItsOwnObject) {
    Load();
    GameObject& copy = Create("SecondFacade");
    copy.AddComponent<TimerFacade>();
    // The second facade destroys its whole object, not just its component, so `copy` must not be
    // used after the step; the weak reference can still be asked and comes back empty.
    WeakRef<GameObject> copyRef = &copy;
    Step();
    EXPECT_FALSE(copyRef);
    // The first facade stays the instance, so references taken before the duplicate appeared
    // remain good.
    EXPECT_EQ(TimerFacade::Instance().Get(), facade);
}

}  // namespace
