/*
 * Plays visits through the game scene's real module system, with stubs as stages, and checks what
 * starts, clears or replays by the journal, the screen, the saved start count and the analytics. A
 * typical test taps start, moves the cursor with FinishStage, disturbs the visit (a back tap, a
 * timer event, a plugged-in station) and then steps game time far enough for curtains and slides
 * to end. Take empties the journal before the part under test, so later expectations see just the
 * lines it caused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "VisitFixture.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

using namespace visit_test;
using game::ModuleSystem;

namespace {

using Lines = std::vector<std::string>;

int Count(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class VisitFlow : public VisitFixture {
protected:
    game::WindowScreenType Screen() {
        return driver->Find("GameScene/Windows")->GetComponent<game::WindowsSystem>()->GetCurrentScreen();
    }
    int StartsGlobal() { return engine::PlayerPrefs::GetInt("StartsGlobal"); }
};

TEST_F(VisitFlow, TheGameSceneStartsItsSystemsInOrder) {
    const Lines want = {"Initialize AudioSystem ",
                        "Source Voice is ready ",
                        "Source CarEngine is ready ",
                        "Initialize GenerationSystem ",
                        "<color=lime>Module all ready</color>",
                        "Initialize ModuleSystem ",
                        "<color=lime>Module all ready</color>",
                        "Initialize Windows ",
                        "<color=lime>Window all ready</color>",
                        "<color=lime>System all ready</color>"};
    Lines texts = log.Texts();
    auto at = texts.begin();
    // Each search begins just past the last match: other log lines may stand between, but the
    // repeated "Module all ready" line has to be found twice, once before ModuleSystem starts and
    // once after.
    for (const std::string& line : want) {
        at = std::find(at, texts.end(), line);
        ASSERT_NE(at, texts.end()) << "missing, or out of order: " << line;
        ++at;
    }
}

TEST_F(VisitFlow, AWholeVisitRunsItsStagesThenTheNextClientFollows) {
    TapStart();
    EXPECT_EQ(Take(), (Lines{"Arrival.Initialized"}));
    ASSERT_NE(Modules().Model.Get(), nullptr);
    game::EntitySelectType firstType = Modules().LastTypeEntity;
    EXPECT_EQ(Screen(), game::WindowScreenType::GameWindow);
    EXPECT_EQ(StartsGlobal(), 1);
    ASSERT_EQ(services.analytics.size(), 2u);
    EXPECT_EQ(services.analytics[0].name, "KlientPriehal_Global");
    EXPECT_EQ(services.analytics[0].params, (engine::AnalyticsParams{{"Starts", int64_t{1}}}));
    EXPECT_EQ(services.analytics[1].name, "KlientPriehal_Session");
    EXPECT_EQ(services.analytics[1].params, (engine::AnalyticsParams{{"Starts", std::string("1")}}));

    for (const char* next : {"Scanning", "Win", "Departure"}) {
        FinishStage();
        EXPECT_EQ(Take(), (Lines{std::string(next) + ".Initialized"}));
    }
    // A weak reference, so the test can see the departed client's model become null once it is
    // destroyed.
    engine::WeakRef<game::AbstractEntityModel> car = Modules().Model;
    FinishStage();  // past the departure: the end-of-visit curtain, then the visit completes
    StepSeconds(3);
    EXPECT_EQ(car.Get(), nullptr);
    Lines after = Take();
    for (const char* stage : {"Arrival", "Scanning", "Win", "Departure"}) {
        EXPECT_EQ(Count(after, std::string(stage) + ".Clear"), 1) << stage;
    }
    EXPECT_EQ(Count(after, "Arrival.Initialized"), 1);  // replay: a new client arrives
    EXPECT_NE(Modules().LastTypeEntity, firstType);
    EXPECT_EQ(StartsGlobal(), 2);
    EXPECT_EQ(services.analytics.back().params, (engine::AnalyticsParams{{"Starts", std::string("2")}}));
}

TEST_F(VisitFlow, ReplayFollowsUnlessTheVisitWasLeftDuringTheArrival) {
    struct Row {
        int stagesFinished;  // before the back button ends the visit; 4 runs past the last stage instead
        bool replays;
    };
    // Trace: {0, false} is left in the arrival and lands in the menu; {1, true} is left in the
    // scanning stage and {3, true} in the departure, and both replay; {4, true} finishes the
    // departure itself, so ReturnComplete is not called.
    const Row rows[] = {{0, false}, {1, true}, {3, true}, {4, true}};
    for (const Row& row : rows) {
        TapStart();
        for (int i = 0; i < row.stagesFinished; ++i) FinishStage();
        if (row.stagesFinished < 4) Modules().ReturnComplete();
        StepSeconds(4);
        EXPECT_EQ(Modules().IsStartGame(), row.replays) << row.stagesFinished;
        EXPECT_EQ(Screen() == game::WindowScreenType::MainWindow, !row.replays) << row.stagesFinished;
        // Back to the menu for the next row.
        if (Modules().IsStartGame()) {
            // A replayed visit is now in its arrival, and leaving there does not replay, so one
            // more return reaches the menu.
            Modules().ReturnComplete();
            StepSeconds(4);
        }
        Take();
    }
}

TEST_F(VisitFlow, EndingAVisitIsGuardedAgainstSecondBackTapsAndStrayStageChanges) {
    TapStart();
    FinishStage();  // now in the scanning stage
    Take();
    // The first call begins the end of the visit; the two after it arrive before game time moves
    // and must change nothing.
    Modules().ReturnComplete();
    Modules().ReturnComplete();
    Modules().NextStage();
    StepSeconds(4);
    Lines after = Take();
    EXPECT_EQ(Count(after, "Scanning.Clear"), 1);
    EXPECT_EQ(Count(after, "Win.Initialized"), 0);
    EXPECT_EQ(Count(after, "Arrival.Initialized"), 1);  // one replay, not two
    EXPECT_EQ(StartsGlobal(), 2);
}

TEST_F(VisitFlow, AHandOverScheduledForAnEndedVisitIsDropped) {
    TapStart();
    Stage(0).CompleteComponents();  // the curtain runs 1 s before the scanning stage may start
    // One step is far short of the 1 s curtain, so the change to the scanning stage is still
    // pending when the visit ends.
    Step();
    Modules().ReturnComplete();
    StepSeconds(4);
    EXPECT_EQ(Count(Take(), "Scanning.Initialized"), 0);
}

TEST_F(VisitFlow, TimerEventsPastTheLastStageDoNothing) {
    TapStart();
    for (int i = 0; i < 3; ++i) FinishStage();
    Stage(3).CompleteComponents();  // the cursor is now past the list, under the end-of-visit curtain
    auto* facade = game::TimerFacade::Instance().Get();
    facade->OnBlockTimer.Invoke();
    facade->OnUnlockTimer.Invoke();
    // The departure is no longer current, so neither event may hide it.
    EXPECT_TRUE(Stage(3).GetGameObject().ActiveSelf());
    StepSeconds(4);
}

TEST_F(VisitFlow, ABlockAtAStageChangeHoldsTheNextStageUntilItIsLifted) {
    auto* facade = game::TimerFacade::Instance().Get();
    // An expired timer: allowing it to block blocks at once.
    facade->OnPlayInTheGame.Add([facade] { facade->OnBlockTimer.Invoke(); }).Release();
    TapStart();
    Take();
    FinishStage();
    // The blocked stage is neither initialised nor shown, even though FinishStage waited past the
    // curtain; lifting the block starts it at once, with no step between.
    EXPECT_EQ(Count(Take(), "Scanning.Initialized"), 0);
    EXPECT_FALSE(Stage(1).GetGameObject().ActiveSelf());
    facade->OnUnlockTimer.Invoke();
    EXPECT_EQ(Take(), (Lines{"Scanning.Initialized"}));
    EXPECT_TRUE(Stage(1).GetGameObject().ActiveSelf());
}

// The slide to the scanning stage outlives the end of the visit left during it: the replayed visit's arrival must
// stand where stages play and stay shown.
TEST_F(VisitFlow, ABackTapMidSlideLeavesTheNextVisitsFirstStageInPlace) {
    auto* animation = driver->Find("GameScene/ModuleSystem")->GetComponent<game::ModuleAnimation>();
    TapStart();
    game::ModuleSettingsAnimation& s = animation->SettingsAnimation;
    s.TypeAnimation = game::TypeModuleSwapAnimation::MoveScreen;
    s.StartModulePos = {30, 0, 0};
    s.EnableModulePos = {0, 0, 0};
    s.DisableModulePos = {-30, 0, 0};
    // Set after TapStart because the arrival's Initialized resets the animation to a duration of
    // 0. With 3 s for the slide, the back tap at 0.3 s comes about a tenth of the way through.
    Modules().SetSettingsModuleAnimation(true, true, 3);
    Stage(0).CompleteComponents();
    StepSeconds(0.3);
    Take();
    Modules().ReturnComplete();
    StepSeconds(4);
    EXPECT_EQ(Count(Take(), "Arrival.Initialized"), 1);
    EXPECT_EQ(Stage(0).GetTransform().Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(Stage(0).GetGameObject().ActiveSelf());
    EXPECT_EQ(Stage(1).GetTransform().Position(), (engine::Vec3{0, 0, 0}));
}

// A station template for the hub's plug-in path.
engine::GameObject& BuildStation(engine::Engine& e) {
    engine::GameObject& go = e.CreateGameObject("Station");
    // Class number 9 is not used by the fixture's stages, which take 0 to 3; a repeated class
    // would count as already registered.
    go.AddComponent<StubStage<9>>().Type = game::ModuleType::WashModule;
    return go;
}

TEST_F(VisitFlow, StationsPlugInOnceAndHandBack) {
    engine::Templates::Register("TestStation", &BuildStation);
    TapStart();
    FinishStage();  // the scanning stage, where the hub works
    Take();
    int calls = 0;
    game::AbstractModuleModel* station = nullptr;
    Modules().AddDynamicModule("TestStation", [&](game::AbstractModuleModel& m) {
        ++calls;
        station = &m;
    });
    Modules().AddDynamicModule("TestStation", [&](game::AbstractModuleModel&) { ++calls; });
    // The second request for the same station logs that it exists and does not run its callback,
    // so the count stays at 1.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("Module exists."));
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(Modules().GetListModule().size(), 5u);

    Modules().SetStage(*station, true);
    // The station was appended behind the four visit stages, which gives it index 4.
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 4);
    EXPECT_EQ(Take(), (Lines{"Station.Initialized"}));
    bool handedBack = false;
    // The cast hands RemoveStage the station's own class, the one GetModule looks for below. The
    // callback has run by the time RemoveStage returns.
    Modules().RemoveStage(static_cast<StubStage<9>&>(*station), [&] { handedBack = true; });
    EXPECT_TRUE(handedBack);
    EXPECT_EQ(Modules().GetListModule().size(), 4u);
    EXPECT_EQ(Modules().GetModule<StubStage<9>>(), nullptr);
    // With false the stage becomes current without Initialized, which true ran for the station
    // above.
    Modules().SetStage(Stage(1), false);
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 1);
    EXPECT_TRUE(Take().empty());  // the scanning stage is current again without a new initialisation
}

// A station that hands back as the on-demand stations do, raising OnComplete from its RemoveStage callback, and
// keeps a handler of its own there.
class HandingBackStation : public StubStage<8> {
public:
    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override {
        StubStage<8>::Initialized(model, system);
        // Added while SetStage initialises the station, so it stands before the hub's handler,
        // which is added after SetStage returns; handlers run in that order.
        OnComplete.Add(this, &HandingBackStation::Done);
    }
    void Complete() override {
        // OnComplete is raised from the callback, when the station is already off the module list
        // but its object must still be alive to run the handlers. The reference cast throws
        // std::bad_cast if System is not a ModuleSystem.
        dynamic_cast<ModuleSystem&>(*System.Get()).RemoveStage(*this, [this] { OnComplete.Invoke(); });
    }
    void Done() { Note("Station.OnComplete"); }
};

// Stands in for the station-choice hub, which adds its Complete after what the station holds.
class StubHub : public engine::Component {
public:
    void Complete() {
        auto& modules = *GetGameObject().GetComponentInParent<ModuleSystem>();
        // The two texts tell whether the station was unregistered before the event reached the
        // hub; the test accepts the second.
        Note(modules.GetModule<HandingBackStation>() ? "Hub.Complete, station still registered" : "Hub.Complete");
    }
};

TEST_F(VisitFlow, AStationsOnCompleteRunsItsOwnHandlerThenTheHubsOnce) {
    engine::Templates::Register("HandingBackStation", [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& go = e.CreateGameObject("Station");
        go.AddComponent<HandingBackStation>().Type = game::ModuleType::InflatingModule;
        return go;
    });
    TapStart();
    FinishStage();
    auto& hub = Stage(1).GetGameObject().AddComponent<StubHub>();
    Modules().AddDynamicModule<HandingBackStation>("HandingBackStation", [&](HandingBackStation& station) {
        Modules().SetStage(station, true);
        station.OnComplete.Add(&hub, &StubHub::Complete);
    });
    auto* station = Modules().GetModule<HandingBackStation>();
    ASSERT_NE(station, nullptr);
    Take();

    station->Complete();
    EXPECT_EQ(Take(), (Lines{"Station.OnComplete", "Hub.Complete"}));
    Step();
    EXPECT_EQ(Modules().GetModule<HandingBackStation>(), nullptr);
    EXPECT_TRUE(Take().empty());
}

}  // namespace

namespace {

TEST_F(VisitFlow, StageChangesByTheirSettings) {
    struct Row {
        bool useAnimation;
        game::TypeModuleSwapAnimation type;
        double handOverAfter;  // seconds from the change to the next stage's start
        bool nextMovedIn;
    };
    // With no animation the hand-over is immediate. MoveScreen takes the 0.5 s passed to
    // SetSettingsModuleAnimation, while LoadingScreen takes 1 s although it is given the same 0.5.
    const Row rows[] = {
        {false, game::TypeModuleSwapAnimation::MoveScreen, 0, false},
        {true, game::TypeModuleSwapAnimation::MoveScreen, 0.5, true},
        {true, game::TypeModuleSwapAnimation::LoadingScreen, 1, false},
    };
    auto* animation = driver->Find("GameScene/ModuleSystem")->GetComponent<game::ModuleAnimation>();
    for (const Row& row : rows) {
        TapStart();
        Take();
        game::ModuleSettingsAnimation& s = animation->SettingsAnimation;
        s.TypeAnimation = row.type;
        s.StartModulePos = {30, 0, 0};
        s.EnableModulePos = {0, 0, 0};
        s.DisableModulePos = {-30, 0, 0};
        Modules().SetSettingsModuleAnimation(row.useAnimation, true, 0.5f);
        Stage(0).CompleteComponents();
        double start = Engine().GameTime();
        // Take emptied the journal above, so the first new line marks the next stage's start.
        ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 3));
        EXPECT_NEAR(Engine().GameTime() - start, row.handOverAfter, 0.03) << static_cast<int>(row.type);
        EXPECT_EQ(Take(), (Lines{"Scanning.Initialized"}));
        EXPECT_FALSE(Stage(0).GetGameObject().ActiveSelf());
        float x = Stage(1).GetTransform().Position().x;
        if (row.useAnimation) {
            // A slide ends at EnableModulePos, x = 0; behind a loading screen the stage stays at
            // StartModulePos, x = 30. The position is not checked without animation.
            EXPECT_FLOAT_EQ(x, row.nextMovedIn ? 0.0f : 30.0f);
        }
        Modules().ReturnComplete();
        StepSeconds(4);
        Modules().ReturnComplete();  // the replayed visit, back to the menu
        StepSeconds(4);
        Take();
    }
}

}  // namespace
