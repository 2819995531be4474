/*
 * Checks the framework around the game: starting systems in list order, stepping through a module,
 * registering components by class, dragging by pointer and writing coloured log lines. Small stub
 * classes stand in for game code and record what is called on them, in the log or in a list. Most
 * expectations are therefore about order: which calls came, in what sequence, and where a failure
 * cut them off. Systems start while their root wakes, so their tests put everything in place
 * inside the builder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Services/ResourceService.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// A system that logs its initialisation line and optionally fetches another system.
template <int N>
class StubSystem : public AbstarctSystemProvider {
public:
    // Runs inside the system's own initialisation, which lets a test act at the moment when some
    // systems are registered and others are not. The number in the template makes four distinct
    // classes from one body, as the registry needs one class per system.
    std::function<void(GamePlaySystemProvider&)> onInit;
    void Initialized(GamePlaySystemProvider* provider) override {
        // Logged before the hook runs, so a system whose hook throws still leaves its line. The
        // trailing space is part of the expected text.
        Log::Info("Initialize " + GetGameObject().Name() + " ");
        SetProvider(provider);
        // An exception from the hook is not caught here and ends the start of the whole root.
        if (onInit) onInit(*provider);
    }
};
using Audio = StubSystem<0>;
using Generation = StubSystem<1>;
using Modules = StubSystem<2>;
using Windows = StubSystem<3>;

class SystemRoot : public testing_support::HeadlessEngine {
protected:
    // Builds the root with the four systems as children, in the given order, and wakes it.
    // `tweakRoot` may change the list before the root wakes.
    GameObject& BuildRoot(const std::function<void(Generation&)>& tweakGeneration = {},
                          const std::function<void(GamePlaySystemProvider&)>& tweakRoot = {}) {
        // The root is finished inside the builder, since the provider goes through its list on
        // waking. Systems or hooks added after Instantiate returns would come too late.
        return Engine().Instantiate(
            [&](engine::Engine& e) -> GameObject& {
                GameObject& root = e.CreateGameObject("GameScene");
                auto& provider = root.AddComponent<GamePlaySystemProvider>();
                // The tag is a null pointer that carries a type and nothing else; it lets the
                // lambda work out which class to add and is not dereferenced.
                auto add = [&](const char* name, auto* tag) -> auto& {
                    using S = std::remove_pointer_t<decltype(tag)>;
                    auto& s = e.CreateGameObject(name, &root.GetTransform()).AddComponent<S>();
                    // The position in this list decides the start order, not the position among
                    // the children.
                    provider._systemsList.emplace_back(&s);
                    return s;
                };
                add("AudioSystem", static_cast<Audio*>(nullptr));
                auto& gen = add("GenerationSystem", static_cast<Generation*>(nullptr));
                add("ModuleSystem", static_cast<Modules*>(nullptr));
                add("WindowsSystem", static_cast<Windows*>(nullptr));
                // Both hooks are optional; an empty std::function tests as false and is skipped.
                if (tweakGeneration) tweakGeneration(gen);
                if (tweakRoot) tweakRoot(provider);
                return root;
            },
            nullptr);
    }
};

TEST_F(SystemRoot, InitialisesSystemsInListOrderThenReportsReady) {
    GameObject& root = BuildRoot();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Initialize AudioSystem ",
                               "Initialize GenerationSystem ",
                               "Initialize ModuleSystem ",
                               "Initialize WindowsSystem ",
                               "<color=silver>==============================</color>",
                               "<color=lime>System all ready</color>",
                           }));
    auto* provider = root.GetComponent<GamePlaySystemProvider>();
    EXPECT_EQ(provider->GetSystem<Modules>().GetGameObject().Name(), "ModuleSystem");
    // The stub stored the provider through SetProvider during its initialisation, so the same
    // pointer comes back.
    EXPECT_EQ(provider->GetSystem<Windows>().Provider(), provider);
}

TEST_F(SystemRoot, FetchingASystemListedLaterFailsTheWholeInitialisation) {
    // Generation is at index 1 and asks for Windows at index 3. Systems become available one by
    // one as the list is worked through, so the lookup finds nothing and throws.
    EXPECT_THROW(BuildRoot([](Generation& g) { g.onInit = [](GamePlaySystemProvider& p) { p.GetSystem<Windows>(); }; }),
                 std::out_of_range);
    auto texts = log.Texts();
    // Four lines: Audio, Generation, the separator and the error. Modules and Windows leave no
    // line because the start stops at the exception, which also reaches the caller of BuildRoot.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Initialize GenerationSystem ");
    EXPECT_EQ(texts[2], "<color=silver>==============================</color>");
    EXPECT_EQ(texts[3],
              "<color=red>System initialize error. The given key '(anonymous namespace)::StubSystem<3>' "
              "was not present in the dictionary.</color>");
    EXPECT_FALSE(log.Contains("System all ready"));
}

// The second system of a class fails its registration before it is initialised; the systems after it never start.
TEST_F(SystemRoot, ASecondSystemOfOneClassFailsTheWholeInitialisation) {
    auto secondAudio = [](GamePlaySystemProvider& p) {
        auto& again = p.GetEngine().CreateGameObject("AudioSystemAgain", &p.GetTransform());
        // Inserted at index 1, directly behind the first Audio. Appended at the end, it would fail
        // only after the other systems had started.
        p._systemsList.insert(p._systemsList.begin() + 1, &again.AddComponent<Audio>());
    };
    EXPECT_THROW(BuildRoot({}, secondAudio), std::runtime_error);
    // There is no line for AudioSystemAgain, which shows that registration comes before the call
    // to Initialized.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Initialize AudioSystem ",
                               "<color=silver>==============================</color>",
                               "<color=red>System initialize error. systems: an instance of "
                               "(anonymous namespace)::StubSystem<0> is already registered</color>",
                           }));
}

TEST_F(SystemRoot, FetchingAnEarlierSystemWorks) {
    // Set only inside the hook, so the test also fails if the hook does not run.
    bool found = false;
    BuildRoot([&](Generation& g) {
        g.onInit = [&](GamePlaySystemProvider& p) {
            found = p.GetSystem<Audio>().GetGameObject().Name() == "AudioSystem";
        };
    });
    EXPECT_TRUE(found);
}

// A module whose steps record themselves and may end their own step again.
class StepModule : public AbstractModuleModel {
public:
    std::vector<std::string> calls;
    void Initialized(AbstractEntityModel*, AbstarctSystemProvider*) override {
        // The steps must be in place before StartModule, which runs the first one at once.
        _componentsLogic = {[this] { calls.push_back("step0"); }, [this] { calls.push_back("step1"); },
                            [this] { calls.push_back("step2"); }};
        StartModule();
    }
    // Recorded instead of moving on, so a test can see when the steps have run out.
    void NextModule() override { calls.push_back("NextModule"); }
    void Complete() override {}
    void ClearModule() override { ClearSteps(); }
};

class Modules_ : public testing_support::HeadlessEngine {};

TEST_F(Modules_, CompleteComponentsRunsTheNextStepInsideTheCall) {
    auto& m = Create("module").AddComponent<StepModule>();
    m.Initialized(nullptr, nullptr);
    // Initialized has already run step 0, so three steps need two completions to reach the last
    // one.
    EXPECT_EQ(m.calls, (std::vector<std::string>{"step0"}));
    m.CompleteComponents();
    // No frame is stepped between the call and this check; a step put off to the next frame would
    // fail here.
    EXPECT_EQ(m.calls.back(), "step1");
    m.CompleteComponents();
    // With step 2 as the last one, this third completion runs no step and calls NextModule once.
    m.CompleteComponents();  // past the last step
    EXPECT_EQ(m.calls, (std::vector<std::string>{"step0", "step1", "step2", "NextModule"}));
}

TEST_F(Modules_, AStepThatTwoActionsEndAdvancesTwice) {
    auto& m = Create("module").AddComponent<StepModule>();
    m.Initialized(nullptr, nullptr);
    m.CompleteComponents();  // a component ends step 0 ...
    // Completions are not tied to the step they were meant for. The first moves from step 0 to 1,
    // the second ends step 1 right after it began, so the module stands at step 2.
    m.CompleteComponents();  // ... and the car lift ends it too
    EXPECT_EQ(m.calls, (std::vector<std::string>{"step0", "step1", "step2"}));
    EXPECT_EQ(m.CurrentStep(), 2);
}

// The components are created by the engine, which gives them no link to the fixture, so they reach
// its list through this pointer. It is set only while a Registries test exists; using the
// components elsewhere would dereference null.
std::vector<std::string>* g_events = nullptr;

class CountingComponent : public AbstractModuleComponent {
public:
    // Records the object's name, not the class, so two instances of one class can be told apart.
    void Initialize(AbstractModuleModel* module) override {
        _module = module;
        g_events->push_back(GetGameObject().Name() + ".Initialize");
    }
    void Clear() override { g_events->push_back(GetGameObject().Name() + ".Clear"); }
};
// Behaves like its base but has its own class, so the registry must keep it in a separate entry.
class OtherComponent : public CountingComponent {};

class PartA : public AbstractSubModuleComponent {
public:
    void Clear() override { g_events->push_back(GetGameObject().Name() + ".Clear"); }
};

class Registries : public testing_support::HeadlessEngine {
protected:
    Registries() { g_events = &events; }
    // The body runs before the events member is destroyed, so the pointer does not outlive the
    // list.
    ~Registries() override { g_events = nullptr; }
    std::vector<std::string> events;
};

TEST_F(Registries, ASecondComponentOfOneClassReplacesTheFirstButBothAreInitialisedAndCleared) {
    auto& module = Create("module").AddComponent<StepModule>();
    auto& provider = Create("provider").AddComponent<ModuleComponentProvider>();
    auto& first = Create("first").AddComponent<CountingComponent>();
    auto& second = Create("second").AddComponent<CountingComponent>();
    auto& other = Create("other").AddComponent<OtherComponent>();
    provider._module = &module;
    // The list holds two CountingComponent instances and one of a derived class: three entries,
    // but two classes.
    provider.Components = {&first, &second, &other};
    provider.Initialize();
    // The later entry wins the lookup, and no exception is thrown, in contrast to systems and
    // sub-module parts.
    EXPECT_EQ(provider.GetModuleComponent<CountingComponent>(), &second);
    EXPECT_EQ(provider.GetModuleComponent<OtherComponent>(), &other);
    EXPECT_EQ(provider.GetModuleComponent<AbstractModuleComponent>(), nullptr);  // exact types only
    provider.Clear();
    // Initialising and clearing follow the list, not the lookup by class; otherwise "first" would
    // be missing from the Clear calls.
    EXPECT_EQ(events, (std::vector<std::string>{"first.Initialize", "second.Initialize", "other.Initialize",
                                                "first.Clear", "second.Clear", "other.Clear"}));
    // Clear also empties the lookup, although the Components list is still filled.
    EXPECT_EQ(provider.GetModuleComponent<CountingComponent>(), nullptr);
}

TEST_F(Registries, ASecondPartOfOneClassFailsAndKeepsTheFirst) {
    auto& module = Create("module").AddComponent<StepModule>();
    auto& provider = Create("Parts").AddComponent<SubModuleProvider>();
    auto& a1 = Create("a1").AddComponent<PartA>();
    auto& a2 = Create("a2").AddComponent<PartA>();
    provider.Components = {&a1, &a2};
    // The first part is registered before the second one clashes, and it is not rolled back.
    EXPECT_THROW(provider.Initialize(&module), std::runtime_error);
    EXPECT_EQ(provider.GetSubModuleComponent<PartA>(), &a1);
    // The module is already set when the failure comes, so a failed Initialize leaves the provider
    // partly filled.
    EXPECT_EQ(provider.Module(), &module);
    auto texts = log.Texts();
    ASSERT_GE(texts.size(), 2u);
    // Counted from the end, since these two lines must be the last ones whatever came before them.
    EXPECT_EQ(texts[texts.size() - 2], "<color=silver>==============================</color>");
    // Searching backwards from position 0 can match at the start only, which makes this a prefix
    // check; the rest of the message is left open.
    EXPECT_EQ(texts.back().rfind("<color=red>Initialize error. Name Parts : Error ", 0), 0u) << texts.back();
}

TEST_F(Registries, InitialisingPartsTwiceWithoutClearFails) {
    auto& module = Create("module").AddComponent<StepModule>();
    auto& provider = Create("Parts").AddComponent<SubModuleProvider>();
    auto& a = Create("a").AddComponent<PartA>();
    provider.Components = {&a};
    provider.Initialize(&module);
    // The part meets its own entry from the first call, so even the same instance counts as a
    // duplicate.
    EXPECT_THROW(provider.Initialize(&module), std::runtime_error);
    // Clear removes the entry, after which the same list can be initialised again.
    provider.Clear();
    EXPECT_NO_THROW(provider.Initialize(&module));
}

class Draggable : public testing_support::HeadlessEngine {};

TEST_F(Draggable, DefaultDragFollowsThePointerOnTheZeroPlaneAndDropsNeverCallBack) {
    GameObject& cam = Create("Camera");
    // The size is half the visible height, so the view reaches 5 units up and 5 * 1280 / 720,
    // about 8.89, to the right of the centre.
    cam.AddComponent<Camera>().SetOrthographicSize(5);
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& part = Create("part").AddComponent<BaseDraggableComponent>();
    // Starts away from the zero plane, so the drag has to change z from 7 to 0 as well as x and y.
    part.GetTransform().SetPosition({3, 3, 7});
    PointerEvent e;
    e.Position = {1280, 720};  // the top-right corner of the default 1280x720 screen
    part.OnPointerDrag(e);
    Vec3 p = part.GetTransform().Position();
    EXPECT_NEAR(p.x, 5 * 1280.0f / 720.0f, 1e-4);
    EXPECT_NEAR(p.y, 5, 1e-4);
    EXPECT_EQ(p.z, 0);
    bool called = false;
    // The base class takes both callbacks without calling them; code that waits for one needs a
    // subclass that does.
    part.CompletePosition([&] { called = true; });
    part.ErrorPosition([&] { called = true; });
    EXPECT_FALSE(called);
}

// A resources folder of its own whose "ColorLogConfig" colours warnings as given.
class LogToolsTest : public testing_support::HeadlessEngine {
protected:
    void UseColours(engine::Engine& e, testing_support::TempDir& dir, const std::string& warn) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it can be loaded.
        std::ofstream(dir / "ColorLogConfig.json")
            << R"({"ColorLogModels": [{"Type": "Warn", "ColorName": ")" << warn << R"("}]})";
        e.Get<ResourceService>().SetRoot(dir.Path());
        // Drops a cached config, so that a later read would get the new colour. A line that keeps
        // the old one then shows that no read took place.
        e.Get<ResourceService>().Unload("ColorLogConfig");
    }
    testing_support::TempDir dir;
};

// The config is read on the first line only: a changed asset, even one dropped from the resource cache, colours
// nothing later in the run.
TEST_F(LogToolsTest, WritesOneColouredLineAndLoadsItsConfigOnce) {
    UseColours(Engine(), dir, "yellow");
    // Setting the folder loads nothing; the first log line does.
    EXPECT_EQ(LogTools::ColorConfig(), nullptr);
    LogTools::Log("hello", TypeLog::Warn);
    std::shared_ptr<const ColorLogConfig> loaded = LogTools::ColorConfig();
    ASSERT_NE(loaded, nullptr);
    UseColours(Engine(), dir, "orange");
    LogTools::Log("again", TypeLog::Warn);
    // Compares the pointers, so a reloaded config with equal content would fail too.
    EXPECT_EQ(LogTools::ColorConfig(), loaded);
    LogTools::Log("plain", TypeLog::Error);  // no entry: written without colour tags
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"<color=yellow>hello</color>", "<color=yellow>again</color>", "plain"}));
}

// Two engines in one process (a restarted game, the tests) colour their lines from their own resources.
TEST_F(LogToolsTest, EachEngineKeepsItsOwnColours) {
    UseColours(Engine(), dir, "yellow");
    LogTools::Log("first", TypeLog::Warn);
    {
        engine::Engine other;
        testing_support::TempDir otherDir;
        UseColours(other, otherDir, "orange");
        // Nothing switches engines explicitly before this line: the second engine has become the
        // current one by being created, and its colour is used.
        LogTools::Log("second", TypeLog::Warn);
        // From here the two engines take turns. Each must return to its own colour, which one
        // table shared by the process could not do.
        Engine().MakeCurrent();
        LogTools::Log("first again", TypeLog::Warn);
        other.MakeCurrent();
        LogTools::Log("second again", TypeLog::Warn);
    }
    // The second engine is gone after the block, so the fixture's engine is made current again
    // before the test goes on.
    Engine().MakeCurrent();
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"<color=yellow>first</color>", "<color=orange>second</color>",
                                        "<color=yellow>first again</color>", "<color=orange>second again</color>"}));
}

}  // namespace
