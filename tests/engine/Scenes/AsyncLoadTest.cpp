#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    static inline std::vector<std::string>* calls = nullptr;
    void Awake() override { calls->push_back("Awake " + GetGameObject().Name()); }
    void OnDestroy() override { calls->push_back("OnDestroy " + GetGameObject().Name()); }
};

class SceneLoading : public testing_support::HeadlessEngine {
protected:
    SceneLoading() {
        Marker::calls = &calls;
        SetLoadBudget(1);
        // The game scene: two asset jobs, then its builder in two slices (four jobs).
        std::vector<LoadJob> assets = {[this](engine::Engine&) { calls.push_back("asset 1"); },
                                       [this](engine::Engine&) { calls.push_back("asset 2"); }};
        std::vector<SceneBuilder> slices = {[this](engine::Engine& e, Scene&) {
                                                calls.push_back("slice 1");
                                                e.CreateGameObject("GameScene").AddComponent<Marker>();
                                            },
                                            [this](engine::Engine& e, Scene&) {
                                                calls.push_back("slice 2");
                                                e.CreateGameObject("Windows").AddComponent<Marker>();
                                            }};
        Engine().Scenes().Register(1, "Game", std::move(slices), std::move(assets));
        Engine().Scenes().Register(0, "Splash", [](engine::Engine& e, Scene&) { e.CreateGameObject("Splash"); });
    }
    ~SceneLoading() override {
        engine.reset();
        Marker::calls = nullptr;
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

TEST_F(SceneLoading, ProgressRisesPerJobAndTheSceneSwitchesWhenTheLastJobIsDone) {
    Create("old").AddComponent<Marker>();
    Take();
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    EXPECT_EQ(load.Progress(), 0.0f);
    const float expected[] = {0.225f, 0.45f, 0.675f};
    for (float progress : expected) {
        Step();
        EXPECT_FLOAT_EQ(load.Progress(), progress);
        EXPECT_FALSE(load.IsDone());
        EXPECT_EQ(Engine().ActiveSceneName(), "Main");
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"asset 1", "asset 2", "slice 1"}));
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(load.Progress(), 1.0f);
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
    EXPECT_EQ(Take(), (std::vector<std::string>{"slice 2", "OnDestroy old", "Awake GameScene", "Awake Windows"}));
}

TEST_F(SceneLoading, AHeldActivationStopsAtNinetyPercentUntilReleased) {
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    load.SetAllowActivation(false);
    Step(10);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Engine().ActiveSceneName(), "Main");
    EXPECT_FALSE(GameObject::Find("GameScene")) << "a loaded scene stays dormant while held";

    load.SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
    EXPECT_TRUE(GameObject::Find("GameScene"));
}

TEST_F(SceneLoading, PersistentObjectsSurviveTheSwitch) {
    GameObject& timer = Create("BlockTimer");
    timer.AddComponent<Marker>();
    Engine().DontDestroyOnLoad(timer);
    WeakRef<GameObject> kept(&timer);
    Create("menu");
    Engine().Scenes().LoadScene(1);
    Step();
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(GameObject::Find("menu"));
}

TEST_F(SceneLoading, ASecondLoadWhileOneIsUnderWayIsRefused) {
    AsyncLoad first = Engine().Scenes().LoadSceneAsync(1);
    AsyncLoad second = Engine().Scenes().LoadSceneAsync(0);
    Engine().Scenes().LoadScene(0);
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(log.Count("another scene load is under way"), 2);
    EXPECT_FALSE(Engine().Scenes().LoadSceneAsync(7).IsValid());
    EXPECT_TRUE(log.Contains("No scene with build index 7"));
    StepUntil([&] { return first.IsDone(); }, 1.0);
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
}

TEST_F(SceneLoading, AnEngineClosedMidLoadFreesTheHalfBuiltScene) {
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    load.SetAllowActivation(false);
    Step(4);
    engine.reset();
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(calls.size(), 4u) << "dormant objects were never awoken, so they get no OnDestroy";
}

}  // namespace
