#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Input/Input.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/stations/cleaning/wash/WashModule.h"
#include "game/stations/cleaning/wash/WashModuleDynamic.h"
#include "game/stations/tools/SubBrushComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "support/HeadlessEngine.h"
#include "support/StageList.h"

using namespace engine;
using namespace game;

namespace stations_test {
namespace {

// A stage of the visit that only counts its starts.
class StubStage : public AbstractModuleModel {
public:
    int starts = 0;
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override {
        Model = model;
        System = system;
        GetGameObject().SetActive(true);
        IsInitialize = true;
        ++starts;
    }
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

// The real game scene whose stage list is the fixed-route body wash and then a stub stage "Next" (fixed route), or
// a stub stage "Hub" alone that stands for the scanning stage (on demand). A visit starts with a truck whose body
// is dirty.
class WashStation : public testing_support::HeadlessEngine {
protected:
    void Build(bool fixedRoute) {
        RegisterGame(Engine());
        Engine().Scenes().Register(GameSceneIndex, "Game", [fixedRoute](engine::Engine& e, Scene& s) {
            BuildGameScene(e, s);
            ModuleSystem& modules = testing_support::ModulesWithoutStages(s);
            if (fixedRoute) testing_support::AppendStage(e, modules, "WashModule");
            testing_support::AppendStage<StubStage>(e, modules, fixedRoute ? "Next" : "Hub",
                                                    ModuleType::ScanningModule);
        });
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
        driver = std::make_unique<GameDriver>(Engine());
    }
    void StartVisit() { Modules().StartGame(static_cast<int>(EntitySelectType::Truck)); }
    void DirtyBody() {
        Car().GetEntityComponent<EModelChangeComponent>()->ChangeModel(
            ModuleType::WashModule, EntityChangeItemType::Dirt, EntityItemType::Corpys);
    }

    ModuleSystem& Modules() const { return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    EntityBaseModel& Car() const { return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get()); }
    StubStage& Stub(const char* name) const {
        return *driver->Find(std::string("GameScene/ModuleSystem/") + name, true)->GetComponent<StubStage>();
    }
    Vec3 CarAt() const { return Car().GetTransform().Position(); }
    void ExpectAt(Vec3 at) const { EXPECT_LT(Vec3::Distance(CarAt(), at), 1e-4f) << CarAt().x << ", " << CarAt().y; }
    // The body part the wash repairs shows its intact look.
    bool BodyLooksRepaired() const {
        for (const EChangeDefaultItem& item :
             Car().GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems) {
            bool washed = std::find(item.TypeSelectModule.begin(), item.TypeSelectModule.end(),
                                    ModuleType::WashModule) != item.TypeSelectModule.end();
            if (washed) return item.ItemSprite->Sprite() == item.DefaultSprite;
        }
        return false;
    }

    template <class T>
    static T& Component(AbstractModuleModel& station) {
        return *station.ComponentProvider->GetModuleComponent<T>();
    }
    template <class Stage, class Tool>
    static const BubblePistolCollider& Spray(AbstractModuleModel& station) {
        return *Component<Stage>(station)._subProvider->template GetSubModuleComponent<Tool>()->_pistolCollider.Get();
    }
    void TouchEveryPoint(const BubblePistolCollider& spray) {
        for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints) {
            ref->OnTriggerEnter2D(spray._col.Get());
        }
    }
    // The three stages played through: every point foamed, then brushed, then rinsed, then every microbe out
    // killed; each stage waits for the one before to have ended its step.
    void PlayTheStages(AbstractModuleModel& station) {
        ASSERT_TRUE(StepUntil([&] { return station.CurrentStep() == 1; }, 4));
        TouchEveryPoint(Spray<BubbleWashPistolItemComponent, SubBubblePistolComponent>(station));
        ASSERT_TRUE(StepUntil([&] { return station.CurrentStep() == 2; }, 3));
        stepTwoRepaired = BodyLooksRepaired();
        TouchEveryPoint(Spray<BrushItemComponent, SubBrushComponent>(station));
        ASSERT_TRUE(StepUntil([&] { return station.CurrentStep() == 3; }, 4));
        TouchEveryPoint(Spray<WaterWashPistolItemComponent, SubWaterPistolComponent>(station));
        for (const auto& ref :
             Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::Wash)->MicrobePoint) {
            if (ref->GetGameObject().ActiveSelf()) ref->SetDeath(0);
        }
        ASSERT_TRUE(StepUntil([&] { return station.CurrentStep() == 4; }, 6));
    }

    std::unique_ptr<GameDriver> driver;
    std::optional<bool> stepTwoRepaired;
};

// The fixed route: the car is placed at the left edge and drives in to x 2.2 while the parental timer may not
// block; foam, brush and water; the car drives out to x 25; then the next stage starts, once. The body never takes
// its repaired look.
TEST_F(WashStation, TheFixedRouteDrivesInWashesAndDrivesOut) {
    Build(true);
    StartVisit();
    DirtyBody();
    auto& station = *driver->Find("GameScene/ModuleSystem/WashModule")->GetComponent<WashModule>();
    EXPECT_EQ(CarAt(), (Vec3{-19, 0, 0}));
    EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
    EXPECT_FALSE(Input::MultiTouch());
    StepSeconds(2.04);
    ExpectAt(WashModule::WashPosition);
    PlayTheStages(station);
    EXPECT_EQ(stepTwoRepaired, false);
    ASSERT_TRUE(StepUntil([&] { return Stub("Next").starts > 0; }, 6));
    ExpectAt(WashModule::ExitPosition);
    EXPECT_FALSE(BodyLooksRepaired());
    StepSeconds(1);
    EXPECT_EQ(Stub("Next").starts, 1);
}

// On demand, as the hub starts it: added by template name, made current and initialised, its OnComplete
// subscribed. Its lift brings the car down into the bay; the body looks repaired as the brush stage starts; the
// lift raises the car with the loading screen; the station removes itself and raises OnComplete once. While it
// runs a second one is refused.
TEST_F(WashStation, OnDemandItWashesOnItsLiftAndHandsBack) {
    Build(false);
    StartVisit();
    DirtyBody();
    ASSERT_FALSE(BodyLooksRepaired());
    WeakRef<WashModuleDynamic> station;
    Modules().AddDynamicModule<WashModuleDynamic>("WashModuleDynamic", [&](WashModuleDynamic& s) { station = &s; });
    ASSERT_TRUE(station);
    Modules().SetStage(*station.Get(), true);
    int handBacks = 0;
    Subscription handBack = station->OnComplete.Add([&] { ++handBacks; });

    log.Clear();
    bool again = false;
    Modules().AddDynamicModule("WashModuleDynamic", [&](AbstractModuleModel&) { again = true; });
    EXPECT_FALSE(again);
    EXPECT_TRUE(log.Contains("Module exists."));

    PlayTheStages(*station.Get());
    EXPECT_EQ(stepTwoRepaired, true) << "repaired as the brush stage starts";
    const LiftTravel travel;
    ASSERT_TRUE(StepUntil([&] { return handBacks > 0; }, 4));
    ExpectAt(Vec3(travel.Car(travel.HighHeight), 0));
    EXPECT_FALSE(station) << "destroyed at the end of the frame that handed back";
    EXPECT_EQ(Modules().GetModule<WashModuleDynamic>(), nullptr);
    StepSeconds(2);
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    Modules().AddDynamicModule("WashModuleDynamic", [&](AbstractModuleModel&) { again = true; });
    EXPECT_TRUE(again) << "its class was unregistered";
}

// The lift's DownUp ends step 0 when the car is down in the bay; with nobody subscribed the hand-back runs nothing.
TEST_F(WashStation, OnDemandTheLiftEndsTheFirstStepInTheBay) {
    Build(false);
    StartVisit();
    WeakRef<WashModuleDynamic> station;
    Modules().AddDynamicModule<WashModuleDynamic>("WashModuleDynamic", [&](WashModuleDynamic& s) { station = &s; });
    Modules().SetStage(*station.Get(), true);
    EXPECT_EQ(station->CurrentStep(), 0);
    const LiftTravel travel;
    ASSERT_TRUE(StepUntil([&] { return station->CurrentStep() == 1; }, 3));
    ExpectAt(Vec3(travel.Car(travel.LowHeight), 0));
    PlayTheStages(*station.Get());
    ASSERT_TRUE(StepUntil([&] { return !station || station->IsPendingDestroy(); }, 4));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// A fixed-route station is cleared whenever the visit ends; an on-demand one only once it was initialised.
TEST_F(WashStation, ClearingResetsTheFixedRouteAlwaysAndTheOnDemandOnlyOnceStarted) {
    Build(true);
    StartVisit();
    GameObject& holder = Create("Holder");
    holder.SetActive(false);
    for (const char* name : {"WashModule", "WashModuleDynamic"}) {
        SCOPED_TRACE(name);
        auto* station = Engine().Instantiate(name, &holder.GetTransform())->GetComponent<AbstractModuleModel>();
        station->Model = &Car();
        station->ClearModule();
        EXPECT_EQ(station->Model.Get() == nullptr, std::string(name) == "WashModule");
    }
}

// The car's placement: each of the five positions, and the origin for a value outside them.
class CarPlacement : public testing_support::HeadlessEngine {};

TEST_F(CarPlacement, PutsTheCarAtTheChosenPosition) {
    auto& car = Create("Car").AddComponent<EntityBaseModel>();
    auto& module = Create("Station").AddComponent<StubStage>();
    module.Model = &car;
    auto& place = Create("CarPlace").AddComponent<SetPositionEntityComponent>();
    place._left = {-1, 0, 0};
    place._right = {2, 0, 0};
    place._bottom = {0, -3, 0};
    place._top = {0, 4, 0};
    place._center = {5, 5, 0};
    struct Row {
        int type;
        Vec3 at;
    };
    for (Row row : {Row{0, {-1, 0, 0}}, Row{1, {2, 0, 0}}, Row{2, {0, -3, 0}}, Row{3, {0, 4, 0}}, Row{4, {5, 5, 0}},
                    Row{7, {0, 0, 0}}}) {
        SCOPED_TRACE(row.type);
        car.GetTransform().SetPosition({9, 9, 9});
        place.typeTypePosition = static_cast<SelectTypePosition>(row.type);
        place.Initialize(&module);
        EXPECT_EQ(car.GetTransform().Position(), row.at);
    }
}

}  // namespace
}  // namespace stations_test
