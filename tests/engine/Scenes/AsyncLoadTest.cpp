/*
 * Runs scene loads on a headless engine and compares the order of events with an expected list.
 * The fixture registers scene 1 as four jobs (two assets, two builder slices) and scene 0 as a
 * single builder. Jobs and Marker components append to one shared list of strings, which the tests
 * empty with Take() before the part they want to check. Loads make progress while the engine
 * steps, so a test starts a load, steps, and then looks at the handle, the active scene and the
 * list. The parameterised suite repeats the switch with an old object that leaves something behind
 * from its own OnDestroy.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Core/WeakRef.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    // Shared by all markers, since AddComponent makes them without arguments. It must point at a
    // live list before the first marker wakes and until the last one is destroyed: neither
    // callback checks for null.
    static inline std::vector<std::string>* calls = nullptr;
    void Awake() override { calls->push_back("Awake " + GetGameObject().Name()); }
    void OnDestroy() override { calls->push_back("OnDestroy " + GetGameObject().Name()); }
};

class SceneLoading : public testing_support::HeadlessEngine {
protected:
    SceneLoading() {
        Marker::calls = &calls;
        // With this budget one job runs per Step. The tests count on that: after three steps the
        // list holds "asset 1", "asset 2" and "slice 1", and no more.
        SetLoadBudget(1);
        // The game scene: two asset jobs, then its builder in two slices (four jobs).
        std::vector<LoadJob> assets = {[this](engine::Engine&) { calls.push_back("asset 1"); },
                                       [this](engine::Engine&) { calls.push_back("asset 2"); }};
        // Spelled engine::Engine because inside the fixture the plain name finds the Engine()
        // accessor.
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
        // The engine goes first because destroying its objects can still call OnDestroy, which
        // writes to `calls`. Left to the base class, that would happen after `calls` itself was
        // gone.
        engine.reset();
        Marker::calls = nullptr;
    }

    // Hands over the entries and leaves the list empty, so the next check sees just what came
    // after this one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

TEST_F(SceneLoading, ProgressRisesPerJobAndTheSceneSwitchesWhenTheLastJobIsDone) {
    Create("old").AddComponent<Marker>();
    // Drops what making the old object recorded.
    Take();
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    EXPECT_EQ(load.Progress(), 0.0f);
    // Finished jobs fill the first nine tenths: 0.9 * 1/4 = 0.225, then 0.45 and 0.675. The last
    // tenth belongs to the activation.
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
    // The last slice runs while the old scene still stands; then the old objects are destroyed,
    // and after that the new ones wake in the order they were made. GameScene was made a step
    // earlier but stayed dormant until now.
    EXPECT_EQ(Take(), (std::vector<std::string>{"slice 2", "OnDestroy old", "Awake GameScene", "Awake Windows"}));
}

TEST_F(SceneLoading, AHeldActivationStopsAtNinetyPercentUntilReleased) {
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    load.SetAllowActivation(false);
    // Four steps would finish the jobs; the other six show that the load waits however long it is
    // held.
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
    // A weak reference can be asked whether the object lives; the plain reference would dangle if
    // the switch destroyed it.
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
    // LoadScene returns no handle here, so its refusal shows in the log, which is why the message
    // is expected twice.
    Engine().Scenes().LoadScene(0);
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(log.Count("another scene load is under way"), 2);
    // An unknown index is reported as such even while another load is running.
    EXPECT_FALSE(Engine().Scenes().LoadSceneAsync(7).IsValid());
    EXPECT_TRUE(log.Contains("No scene with build index 7"));
    StepUntil([&] { return first.IsDone(); }, 1.0);
    EXPECT_EQ(Engine().ActiveSceneName(), "Game");
}

TEST_F(SceneLoading, AnEngineClosedMidLoadFreesTheHalfBuiltScene) {
    AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
    load.SetAllowActivation(false);
    // Enough for all four jobs, so the whole scene is built but held back when the engine closes.
    Step(4);
    engine.reset();
    // The handle may outlive the engine and still gives the last progress.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(calls.size(), 4u) << "dormant objects were never awoken, so they get no OnDestroy";
}

// What an old-scene object leaves behind from its OnDestroy while the scene switches.
enum class Leaves { Created, Instantiated, ChildMovedOut };

class LeavesSomethingBehind : public Component {
public:
    // Set by the test after AddComponent; it is read when the object is destroyed.
    Leaves what = Leaves::Created;
    void OnDestroy() override {
        Engine& e = GetEngine();
        switch (what) {
            case Leaves::Created:
                e.CreateGameObject("made").AddComponent<Marker>();
                break;
            case Leaves::Instantiated:
                e.Instantiate(
                    [](Engine& b) -> GameObject& {
                        GameObject& made = b.CreateGameObject("made");
                        made.AddComponent<Marker>();
                        return made;
                    },
                    nullptr);
                break;
            case Leaves::ChildMovedOut:
                // Needs a child at index 0. A null parent makes it a root while its old parent is
                // being destroyed.
                GetTransform().GetChild(0)->SetParent(nullptr);
                break;
        }
    }
};

struct SwitchRow {
    const char* name;
    bool async;
    Leaves what;
};

// GoogleTest finds this by its argument type and prints the row's name in failures rather than its
// raw bytes.
void PrintTo(const SwitchRow& row, std::ostream* os) {
    *os << row.name;
}

class SceneSwitch : public SceneLoading, public testing::WithParamInterface<SwitchRow> {
protected:
    // Brings scene 1 in by either route and returns after the switch, so the test body is the same
    // for both. The plain load needs one Step; the async one steps until its handle is done.
    void Load() {
        if (!GetParam().async) {
            Engine().Scenes().LoadScene(1);
            Step();
            return;
        }
        AsyncLoad load = Engine().Scenes().LoadSceneAsync(1);
        StepUntil([&] { return load.IsDone(); }, 1.0);
    }
};

// Objects made while the old scene is destroyed wake with the new one; a child moved out to a root of the old
// scene goes with it. Nothing is left in a scene that is gone.
TEST_P(SceneSwitch, NothingMadeOrMovedOutDuringTheSwitchOutlivesTheOldScene) {
    GameObject& old = Create("old");
    old.AddComponent<LeavesSomethingBehind>().what = GetParam().what;
    Create("child", &old.GetTransform()).AddComponent<Marker>();
    Take();
    Load();
    std::vector<std::string> got;
    // Keeps the wake and destroy entries; the job entries are the same in every row and say
    // nothing about the old scene.
    for (const std::string& c : Take()) {
        if (c.starts_with("Awake") || c.starts_with("OnDestroy")) got.push_back(c);
    }
    if (GetParam().what == Leaves::ChildMovedOut) {
        EXPECT_EQ(got, (std::vector<std::string>{"OnDestroy child", "Awake GameScene", "Awake Windows"}));
        EXPECT_EQ(GameObject::Find("child"), nullptr);
        return;
    }
    // "made" is created before the new scene wakes, yet wakes last, after the objects the builder
    // made.
    EXPECT_EQ(got, (std::vector<std::string>{"OnDestroy child", "Awake GameScene", "Awake Windows", "Awake made"}));
    GameObject* made = GameObject::Find("made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetScene()->Name(), "Game");
    // Switching it off and on must not wake it again: a second "Awake made" would show up in the
    // last list below.
    made->SetActive(false);
    made->SetActive(true);
    EXPECT_TRUE(made->ActiveInHierarchy());
    Engine().Scenes().LoadScene(0);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnDestroy GameScene", "OnDestroy Windows", "OnDestroy made"}));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, SceneSwitch,
                         testing::Values(SwitchRow{"CreatedOnLoad", false, Leaves::Created},
                                         SwitchRow{"InstantiatedOnLoad", false, Leaves::Instantiated},
                                         SwitchRow{"ChildMovedOutOnLoad", false, Leaves::ChildMovedOut},
                                         SwitchRow{"CreatedOnAsyncLoad", true, Leaves::Created},
                                         SwitchRow{"InstantiatedOnAsyncLoad", true, Leaves::Instantiated},
                                         SwitchRow{"ChildMovedOutOnAsyncLoad", true, Leaves::ChildMovedOut}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoading, ABuilderThatThrowsUnderFailFastFreesWhatItBuilt) {
    WeakRef<GameObject> half;
    Engine().Scenes().Register(3, "Broken", [&half](engine::Engine& e, Scene&) {
        half = e.CreateGameObject("Half");
        throw std::runtime_error("half built");
    });
    // Splash goes in first, so there is a known scene that must still be active after each failed
    // load.
    Engine().Scenes().LoadScene(0);
    Step();
    Engine().Scenes().LoadScene(3);
    // The builder runs inside Step, not inside LoadScene, so this is where its exception comes
    // out.
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_FALSE(half.Get()) << "the half-built scene's objects are freed";
    EXPECT_EQ(Engine().ActiveScene().Name(), "Splash");

    Engine().Scenes().LoadSceneAsync(3);
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_FALSE(half.Get());
    // A further step neither throws nor tries the broken builder again.
    Step();
    EXPECT_EQ(Engine().ActiveScene().Name(), "Splash");
    EXPECT_TRUE(Engine().Scenes().LoadSceneAsync(0).IsValid()) << "a new load may start";
}

}  // namespace
