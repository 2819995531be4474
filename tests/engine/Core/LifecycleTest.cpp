/*
 * Pins down the exact order of component callbacks through creation, activation, frames,
 * destruction and engine teardown. Recorder components write each callback into the fixture's
 * vector through g_calls, and the tests compare the text that Take returns after a Step or a
 * direct call. The helper components act from inside their own callbacks: they destroy, spawn,
 * throw, show again or move children, which are the cases where the order is easiest to break.
 * SetActive reports at once, while Destroy waits for the next Step, so where a Step stands in a
 * test matters. The last tests cover when a WeakRef stops resolving.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Routine/Routine.h"
#include "engine/Routine/RoutineRunner.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// Null outside a Lifecycle fixture, and Record then drops the call.
std::vector<std::string>* g_calls = nullptr;

// Records every lifecycle callback as "object.Callback", or "object:tag.Callback" when tagged.
class Recorder : public Component {
public:
    std::string tag;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const char* what) {
        if (g_calls) g_calls->push_back(GetGameObject().Name() + (tag.empty() ? "" : ":" + tag) + "." + what);
    }
};

class Lifecycle : public testing_support::HeadlessEngine {
protected:
    Lifecycle() { g_calls = &calls; }
    // Runs before the vector and the base fixture are destroyed, so a callback from a later engine
    // teardown finds null and not a dead vector. Tests that want teardown callbacks reset the
    // engine in their body.
    ~Lifecycle() override { g_calls = nullptr; }

    GameObject& WithRecorder(const std::string& name, Transform* parent = nullptr) {
        GameObject& go = Create(name, parent);
        go.AddComponent<Recorder>();
        return go;
    }
    // Leaves the vector empty, so each expectation sees only the calls since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, AddOnActiveObjectAwakesAtOnceAndStartsAtNextStartPoint) {
    WithRecorder("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivateAndActivateSubtreeInPreOrder) {
    GameObject& parent = WithRecorder("p");
    WithRecorder("c1", &parent.GetTransform());
    GameObject& c2 = WithRecorder("c2", &parent.GetTransform());
    WithRecorder("g", &c2.GetTransform());
    Take();

    parent.SetActive(false);
    // Pre-order means an object comes before its children and a whole branch before the next
    // sibling; g sits under c2 and so comes last.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c1.OnDisable", "c2.OnDisable", "g.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c1.OnEnable", "c2.OnEnable", "g.OnEnable"}));
}

TEST_F(Lifecycle, InactiveChildIsNotWokenUntilItIsActivated) {
    GameObject& parent = Create("p");
    parent.SetActive(false);
    GameObject& child = WithRecorder("c", &parent.GetTransform());
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    // Awake happens once in a component's life: the second activation brings OnEnable alone.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& parent = WithRecorder("p");
    WithRecorder("c", &parent.GetTransform());
    Step();
    Take();

    WeakRef<GameObject> ref(&parent);
    Destroy(parent);
    EXPECT_NE(ref.Get(), nullptr);
    EXPECT_TRUE(ref->IsPendingDestroy());
    Step();
    // The whole subtree is disabled first and only then destroyed, so during p.OnDestroy the child
    // has had its OnDisable but not its OnDestroy.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(Lifecycle, ChildReparentedOutOfADestroyedParentSurvives) {
    GameObject& parent = WithRecorder("p");
    GameObject& child = WithRecorder("c", &parent.GetTransform());
    WeakRef<GameObject> childRef(&child);
    Destroy(parent);
    EXPECT_TRUE(child.IsPendingDestroy());
    // The child was pending only through its parent. Moving it to the root before the Step lifts
    // the mark, and the destruction then takes p alone.
    child.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(child.IsPendingDestroy());
    Step();
    ASSERT_NE(childRef.Get(), nullptr);
    EXPECT_TRUE(childRef->ActiveInHierarchy());
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject& parent = Create("p");
    parent.SetActive(false);
    // Added under an inactive parent, so the component never gets Awake; callbacks that would undo
    // it, OnDisable and OnDestroy, are left out as well.
    WithRecorder("c", &parent.GetTransform());
    Destroy(parent);
    Step();
    EXPECT_TRUE(Take().empty());
}

// Destroys its own object when updated, and a second object it was told about.
class SelfDestroyer : public Component {
public:
    WeakRef<GameObject> other;
    void Update() override {
        Destroy(GetGameObject());
        // The reference may read null when no other object was set or it is already gone.
        if (GameObject* o = other.Get()) Destroy(*o);
    }
};

// Start comes before the first Update of the frame, which is why b still records it although a
// destroys b before b's turn to update.
TEST_F(Lifecycle, DestroyInsideUpdateStopsLaterUpdatesNextFrame) {
    GameObject& a = Create("a");
    auto& destroyer = a.AddComponent<SelfDestroyer>();
    GameObject& b = WithRecorder("b");
    destroyer.other = &b;
    Take();
    Step();
    // b is pending after a's Update: it receives no further callbacks, then is destroyed.
    EXPECT_EQ(Take(), (Calls{"b.Start", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(Lifecycle, DisabledComponentStartsWhenNextEnabled) {
    GameObject& go = WithRecorder("a");
    auto* rec = go.GetComponent<Recorder>();
    // Disabled before the first Step, so Start is held back, not lost: it follows the next
    // OnEnable, in the frame after.
    rec->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    rec->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// A two-level object for Instantiate. The root gets a local position of its own, which lets the
// test tell a kept position from an overridden one.
struct Builder {
    static GameObject& Build(Engine& e) {
        GameObject& root = e.CreateGameObject("root");
        root.AddComponent<Recorder>();
        GameObject& child = e.CreateGameObject("child", &root.GetTransform());
        child.AddComponent<Recorder>();
        root.GetTransform().SetLocalPosition({1, 2, 0});
        return root;
    }
};

TEST_F(Lifecycle, InstantiateBuildsWithoutCallbacksThenWakesInPreOrder) {
    GameObject& parent = Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The built local position is kept under the parent: (10, 0, 0) + (1, 2, 0) gives the world
    // position (11, 2, 0).
    GameObject& root = Engine().Instantiate(&Builder::Build, &parent.GetTransform());
    EXPECT_EQ(Take(), (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(root.GetTransform().LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(root.GetTransform().Position(), (Vec3{11, 2, 0}));

    // A position passed in replaces the built one: the result is (5, 5, 0), not (6, 7, 0).
    GameObject& placed = Engine().Instantiate(&Builder::Build, nullptr, Vec3{5, 5, 0});
    EXPECT_EQ(placed.GetTransform().Position(), (Vec3{5, 5, 0}));
}

// Execution priority orders updates before the order of first enable.
class Early : public Recorder {
public:
    // Lower values run first; -100 puts this one ahead of plain recorders, even one enabled before
    // it. The order holds for Update and LateUpdate alike.
    static constexpr int ExecutionOrder = -100;
};

TEST_F(Lifecycle, UpdatesRunInPriorityThenFirstEnableOrder) {
    WithRecorder("first");
    Create("early").AddComponent<Early>();
    WithRecorder("second");
    Step();
    Take();
    Step();
    EXPECT_EQ(Take(), (Calls{"early.Update", "first.Update", "second.Update", "early.LateUpdate", "first.LateUpdate",
                             "second.LateUpdate"}));
}

// Creates a new recorder during Update: it starts before LateUpdate and first updates in the next frame.
class Spawner : public Component {
public:
    bool done = false;
    void Update() override {
        // Without the guard each frame would spawn another recorder and the second frame's
        // expectation would not hold.
        if (done) return;
        done = true;
        GetEngine().CreateGameObject("spawned").AddComponent<Recorder>();
    }
};

TEST_F(Lifecycle, ComponentCreatedInUpdateIsReachedByLaterPhasesOnly) {
    Create("spawner").AddComponent<Spawner>();
    Step();
    EXPECT_EQ(Take(), (Calls{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"spawned.Update", "spawned.LateUpdate"}));
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    // The fixture's engine rethrows unless told otherwise, as the next test shows; here the
    // exception has to be caught and logged so that the frame can go on.
    Engine().SetFailFast(false);
    Create("bad").AddComponent<Thrower>();
    WithRecorder("good");
    Step();
    Take();
    Step();
    EXPECT_EQ(Take(), (Calls{"good.Update", "good.LateUpdate"}));
    EXPECT_TRUE(log.Contains("Exception in update in (anonymous namespace)::Thrower on bad: boom"));
}

TEST_F(Lifecycle, FailFastRethrows) {
    Create("bad").AddComponent<Thrower>();
    EXPECT_THROW(Step(), std::runtime_error);
}

// A recorder that acts once from its OnDisable, and keeps one ticking routine alive while it is enabled.
class ReShower : public Recorder {
public:
    std::function<void(ReShower&)> onDisable;
    RoutineHandle ticking;

    void OnEnable() override {
        Recorder::OnEnable();
        // A hide that is undone early leaves the routine running, so a second one must not be
        // started beside it, or each frame would record two ticks. After a complete hide the old
        // routine has stopped and a new one begins.
        if (!GetEngine().Routines().IsRunning(ticking)) ticking = StartRoutine(Tick());
    }
    void OnDisable() override {
        Recorder::OnDisable();
        // Disarms before acting, because the action may hide or show the same object and bring
        // control back here; each armed action thus runs once.
        if (auto act = std::exchange(onDisable, nullptr)) act(*this);
    }
    Routine Tick() {
        for (;;) {
            // Waiting first means that starting the routine records nothing; the first tick comes
            // in a later frame.
            co_await NextFrame();
            Record("Tick");
        }
    }
};

// One case of the ReShow test: an action and the calls expected from it, split into two lists by
// Only.
struct ReShowRow {
    const char* name;
    // Given a (first: a:1, a:2) and its child c (c:1, c:2): arms one OnDisable, then hides or destroys.
    std::function<void(Engine&, GameObject& a, GameObject& c)> act;
    Calls lifecycle;  // in the call and the frame after it
    Calls running;    // updates and routine ticks in the next frame
};

void PrintTo(const ReShowRow& row, std::ostream* os) {
    *os << row.name;
}

class ReShow : public Lifecycle, public testing::WithParamInterface<ReShowRow> {
protected:
    // Puts two components on the object, the ReShower first, so that a hide reaches it before the
    // plain recorder. Callers rely on this order to tell which components a cut-off hide had not
    // reached.
    ReShower& Tagged(GameObject& go, const char* first, const char* second) {
        auto& shower = go.AddComponent<ReShower>();
        shower.tag = first;
        go.AddComponent<Recorder>().tag = second;
        return shower;
    }
    // Keeps Update and Tick when running is true, and the enable, disable and destroy callbacks
    // when it is false. Start and LateUpdate are dropped either way. The leading dot matters:
    // "a:1.LateUpdate" does not end with ".Update". From a:1.OnDisable, a:1.Update and
    // a:1.LateUpdate, false gives the first and true the second.
    static Calls Only(const Calls& calls, bool running) {
        Calls out;
        for (const std::string& c : calls) {
            bool isRunning = c.ends_with(".Update") || c.ends_with(".Tick");
            bool isLate = c.ends_with(".LateUpdate") || c.ends_with(".Start");
            if (!isLate && isRunning == running) out.push_back(c);
        }
        return out;
    }
};

// A hide that is undone from inside it ends there: what it had not reached stays enabled, updates and keeps its
// routines. An object being destroyed cannot be shown again.
TEST_P(ReShow, AHideUndoneFromItsOwnCallbacksLeavesTheObjectShown) {
    GameObject& a = Create("a");
    Tagged(a, "1", "2");
    GameObject& c = Create("c", &a.GetTransform());
    Tagged(c, "1", "2");
    // Gets the Awake, OnEnable and Start calls out of the way and lets the routines begin, so the
    // action meets objects that are fully running.
    Step();
    Take();
    GetParam().act(Engine(), a, c);
    Step();
    // This Take also discards the updates and ticks of the action's own frame; the Step below then
    // shows a settled frame.
    EXPECT_EQ(Only(Take(), false), GetParam().lifecycle);
    Step();
    EXPECT_EQ(Only(Take(), true), GetParam().running);
}

ReShower& ShowerOf(GameObject& go) {
    return *go.GetComponent<ReShower>();
}
// Arms from so that its next OnDisable activates target again. The lambda holds a weak reference
// and follows it without a check, so target must still exist when the hide happens.
void ShowAgain(GameObject& target, ReShower& from) {
    WeakRef<GameObject> ref(&target);
    from.onDisable = [ref](ReShower&) { ref->SetActive(true); };
}

// What a frame records when nothing was lost: updates in the order of first enable, then ticks in
// the order the routines were started.
const Calls kAllRunning{"a:1.Update", "a:2.Update", "c:1.Update", "c:2.Update", "a:1.Tick", "c:1.Tick"};

INSTANTIATE_TEST_SUITE_P(
    Rows, ReShow,
    testing::Values(ReShowRow{"ByItsFirstComponent",
                              [](Engine&, GameObject& a, GameObject&) {
                                  // The hide ends at a:1, its first stop. a:2 and both components
                                  // of c are never disabled, so only a:1 is enabled again, and its
                                  // routine carries on.
                                  ShowAgain(a, ShowerOf(a));
                                  a.SetActive(false);
                              },
                              {"a:1.OnDisable", "a:1.OnEnable"},
                              kAllRunning},
                    ReShowRow{"ByAChild",
                              [](Engine&, GameObject& a, GameObject& c) {
                                  // c:1 is third in the hide's order, after a:1 and a:2, so those
                                  // three are disabled and enabled again while c:2 is never
                                  // touched.
                                  ShowAgain(a, ShowerOf(c));
                                  a.SetActive(false);
                              },
                              {"a:1.OnDisable", "a:2.OnDisable", "c:1.OnDisable", "a:1.OnEnable", "a:2.OnEnable",
                               "c:1.OnEnable"},
                              // a's own hide was complete: its routine stopped and began again after c's.
                              {"a:1.Update", "a:2.Update", "c:1.Update", "c:2.Update", "c:1.Tick", "a:1.Tick"}},
                    ReShowRow{"WhileDestroyed",
                              [](Engine& e, GameObject& a, GameObject&) {
                                  // The object is already being destroyed when the action asks to
                                  // show it, so the request changes nothing: all four components
                                  // are disabled and then destroyed, and no later frame records
                                  // them.
                                  ShowAgain(a, ShowerOf(a));
                                  e.Destroy(a);
                              },
                              {"a:1.OnDisable", "a:2.OnDisable", "c:1.OnDisable", "c:2.OnDisable", "a:1.OnDestroy",
                               "a:2.OnDestroy", "c:1.OnDestroy", "c:2.OnDestroy"},
                              {}},
                    ReShowRow{"ComponentWhileDestroyed",
                              [](Engine& e, GameObject& a, GameObject&) {
                                  // Hides and shows its object again while its own destruction is under way.
                                  ShowerOf(a).onDisable = [](ReShower& self) {
                                      // a:1 is already disabled by its own destruction, so hiding
                                      // reaches only the other three, and showing enables those
                                      // three but not a:1. Its tick is therefore missing from the
                                      // next frame while c:1 ticks on.
                                      self.GetGameObject().SetActive(false);
                                      self.GetGameObject().SetActive(true);
                                  };
                                  e.Destroy(ShowerOf(a));
                              },
                              {"a:1.OnDisable", "a:2.OnDisable", "c:1.OnDisable", "c:2.OnDisable", "a:2.OnEnable",
                               "c:1.OnEnable", "c:2.OnEnable", "a:1.OnDestroy"},
                              {"a:2.Update", "c:1.Update", "c:2.Update", "c:1.Tick"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes a recorded object from its OnDestroy, which makes the next one, `more` times.
class SpawnOnDestroy : public Component {
public:
    int more = 0;
    void OnDestroy() override {
        // Tests the count before lowering it. Starting from 2, the first object makes late1 with 1
        // left, that one makes late0 with 0 left, and late0 makes nothing.
        if (more-- <= 0) return;
        GameObject& next = GetEngine().CreateGameObject("late" + std::to_string(more));
        // Added before the spawner so that an object's own OnDestroy is recorded ahead of the
        // Awake of the object it makes.
        next.AddComponent<Recorder>();
        next.AddComponent<SpawnOnDestroy>().more = more;
    }
};

TEST_F(Lifecycle, TeardownRepeatsUntilObjectsMadeByOnDestroyAreGoneToo) {
    Create("a").AddComponent<SpawnOnDestroy>().more = 2;
    Step();
    // Reset here, while g_calls still points at the vector, so that the teardown callbacks can be
    // read. Each round of destruction makes one new object, which has to be woken, disabled and
    // destroyed in turn.
    engine.reset();
    EXPECT_EQ(Take(), (Calls{"late1.Awake", "late1.OnEnable", "late1.OnDisable", "late1.OnDestroy", "late0.Awake",
                             "late0.OnEnable", "late0.OnDisable", "late0.OnDestroy"}));
}

TEST_F(Lifecycle, TeardownOfObjectsThatRemakeThemselvesForeverIsCutShort) {
    // About a billion generations, far too many to finish, so the test returns only if teardown
    // gives up and logs it.
    Create("a").AddComponent<SpawnOnDestroy>().more = 1 << 30;
    engine.reset();
    EXPECT_TRUE(log.Contains("Objects kept being created while their scene was destroyed"));
}

// Moves its object's children out to the scene root from its OnDestroy.
class ReleaseChildren : public Component {
public:
    // A child that moves out leaves the list, so index 0 is the next one each time and the loop
    // ends when none remain.
    void OnDestroy() override {
        while (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->SetParent(nullptr);
    }
};

TEST_F(Lifecycle, AChildMovedOutByOnDestroySurvivesWithoutOnDestroy) {
    GameObject& parent = WithRecorder("p");
    parent.AddComponent<ReleaseChildren>();
    GameObject& child = WithRecorder("c", &parent.GetTransform());
    WeakRef<GameObject> ref(&child);
    Step();
    Take();
    Destroy(parent);
    Step();
    // c was disabled along with its parent, and leaving the subtree before its own OnDestroy is
    // due enables it again; it has no second Awake or Start.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnEnable"}));
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->ActiveInHierarchy());
}

TEST(WeakRefTest, ReadsNullAfterThePassAndNeverResolvesANewerObjectInTheSameSlot) {
    engine::Engine e;
    GameObject& a = e.CreateGameObject("a");
    WeakRef<GameObject> ref(&a);
    e.Destroy(a);
    // Destroy alone leaves the reference valid; it reads null once the Step has carried the
    // destruction out.
    EXPECT_EQ(ref.Get(), &a);
    e.Step();
    EXPECT_EQ(ref.Get(), nullptr);
    GameObject& b = e.CreateGameObject("b");  // reuses the freed slot
    // Equal indices show that the slot really was reused, so the null below cannot come from the
    // index alone.
    EXPECT_EQ(b.Id().index, ref.Id().index);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(WeakRefTest, RefsOfAnotherEngineNeverResolve) {
    engine::Engine first;
    // This object is still alive when the reference is read at the end; what makes it read null is
    // the second engine created in between.
    WeakRef<GameObject> ref(&first.CreateGameObject("a"));
    engine::Engine second;
    second.CreateGameObject("b");
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
