/*
 * Loads the game scene with one extra bench object holding the wash stages, then gives tests
 * direct handles on the car, the stages, their points, microbes and sprays. The constructor
 * carries out the whole start-up, and the bench is initialised last because it takes the car of a
 * started visit. The accessors look their objects up at each call and dereference the result
 * unchecked, so they rely on that start-up. A test then starts a stage, delivers contacts through
 * Touch and reads the recorded completion times.
 */
#include "WashScene.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/Collider2D.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "game/stations/tools/SubBrushComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "support/StageList.h"

using namespace engine;
using namespace game;

namespace stations_test {

void StageBench::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    // AddBench leaves the object inactive, so it becomes active here, before its components are
    // initialised.
    GetGameObject().SetActive(true);
    ComponentProvider->Initialize();
}

void StageBench::CompleteComponents() {
    completeTimes.push_back(GetEngine().GameTime());
}

namespace {

// The object stays inactive until StageBench::Initialized, so the module and its provider are
// linked both ways before the bench is switched on. A null `stages` selects BuildBodyWashStages.
StageBench& AddBench(engine::Engine& e, Scene& scene, BenchStages stages) {
    GameObject& object = e.CreateGameObject("WashBench", &testing_support::ModulesWithoutStages(scene).GetTransform());
    object.SetActive(false);
    auto& bench = object.AddComponent<StageBench>();
    auto& components = object.AddComponent<ModuleComponentProvider>();
    components._module = &bench;
    bench.ComponentProvider = &components;
    (stages ? stages : &BuildBodyWashStages)(e, bench, {});
    return bench;
}

// The stage must already hold a sub-component of type Tool with its collider set, as neither
// lookup is checked.
template <class Stage, class Tool>
const BubblePistolCollider& SprayOf(const Stage& stage) {
    auto* tool = stage._subProvider->template GetSubModuleComponent<Tool>();
    return *tool->_pistolCollider.Get();
}

}  // namespace

WashScene::WashScene(EntitySelectType car, BenchStages stages) {
    RegisterGame(Engine());
    // `_bench` is filled by this callback while the scene is being built, so Bench() can't be used
    // before the load. `stages` is captured by copy.
    Engine().Scenes().Register(GameSceneIndex, "Game", [this, stages](engine::Engine& e, Scene& s) {
        BuildGameScene(e, s);
        _bench = &AddBench(e, s, stages);
    });
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);
    driver = std::make_unique<GameDriver>(Engine());
    // Car() reads the module system's Model, so the visit has to start before the car's view is
    // chosen.
    Modules().StartGame(static_cast<int>(car));
    Step();
    auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
    groups.EnableModelElement(groups.DefaultElement);
    Bench().Initialized(&Car(), &Modules());
}

ModuleSystem& WashScene::Modules() const {
    return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>();
}

EntityBaseModel& WashScene::Car() const {
    return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
}

AudioSystemProvider& WashScene::Audio() const {
    return *driver->Find("GameScene")->GetComponentInChildren<AudioSystemProvider>();
}

BubbleWashPistolItemComponent& WashScene::Foam() const {
    return *Bench().ComponentProvider->GetModuleComponent<BubbleWashPistolItemComponent>();
}

BrushItemComponent& WashScene::Brush() const {
    return *Bench().ComponentProvider->GetModuleComponent<BrushItemComponent>();
}

WaterWashPistolItemComponent& WashScene::Water() const {
    return *Bench().ComponentProvider->GetModuleComponent<WaterWashPistolItemComponent>();
}

std::vector<EFoamPointComponent*> WashScene::Points() const {
    std::vector<EFoamPointComponent*> points;
    for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints)
        points.push_back(ref.Get());
    return points;
}

// Shortens the car's own list, so successive calls go downwards, such as 20, 10, 7. A larger count
// would append default entries instead of bringing dropped points back.
void WashScene::KeepPoints(size_t count) {
    Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints.resize(count);
}

MicrobeInfo& WashScene::WashRecord() const {
    return *Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::Wash);
}

// Returns a separate list, so it keeps its entries when the record is cleared or refilled later.
std::vector<EMicrobeComponent*> WashScene::Picked() const {
    std::vector<EMicrobeComponent*> picked;
    for (const auto& ref : WashRecord().CurrentMicrobePoint) picked.push_back(ref.Get());
    return picked;
}

// The bench's completeTimes survive this, so a test spanning several runs compares Completes()
// with its value before the run.
void WashScene::ResetStages() {
    Bench().ClearModule();
    Bench().Initialized(&Car(), &Modules());
}

// The stage receives the address of the car's own default element, not a copy, before its tool is
// set.
void WashScene::StartFoam() {
    Foam().SetParentSetting(&Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement);
    Foam().SetBubblePistolItem();
}

void WashScene::StartBrush() {
    Brush().SetParentSetting(&Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement);
    Brush().SetBrushItem();
}

void WashScene::StartWater() {
    Water().SetParentSetting(&Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement);
    Water().SetWaterPistolItem();
}

const BubblePistolCollider& WashScene::FoamSpray() const {
    return SprayOf<BubbleWashPistolItemComponent, SubBubblePistolComponent>(Foam());
}

const BubblePistolCollider& WashScene::BrushSpray() const {
    return SprayOf<BrushItemComponent, SubBrushComponent>(Brush());
}

const BubblePistolCollider& WashScene::WaterSpray() const {
    return SprayOf<WaterWashPistolItemComponent, SubWaterPistolComponent>(Water());
}

// Calls the handler directly, so contacts need no overlap or frame step: 17 touches in a row can
// reach a goal of 17 within one frame.
void WashScene::Touch(Component& target, const BubblePistolCollider& spray) {
    target.OnTriggerEnter2D(spray._col.Get());
}

// Binding by reference puts the new clip into the list itself. With 3 s the water stage's step
// ends 3 s after the last death report; with 0.8 s the 1.1 s minimum applies.
void WashScene::SetVoiceLength(float seconds) {
    auto* list = driver->Find("GameScene")->GetComponentInChildren<SoundList>();
    for (auto& [key, clip] : list->VoiceClip) clip = std::make_shared<AudioClip>("voice", seconds);
}

}  // namespace stations_test
