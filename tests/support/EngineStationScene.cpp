/*
 * Builds a test stage from the engine station's own step builders and provides the finger gestures
 * that play it. Build creates the chosen steps, registers them with the stage's component provider
 * and hands the stage weak references to them. When the stage is initialised it turns the steps
 * that are present into a queue of start functions, which StartModule then sets going. The
 * gestures move one pointer and step the engine between moves, so the game sees the finger travel
 * frame by frame.
 */
#include "support/EngineStationScene.h"

#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace testing_support {

using namespace game;

// Queues a start function that writes its trace entry before it starts the step, so anything the
// step records while starting comes after it. `name` is kept as a bare pointer and has to outlive
// the queue; the callers pass literals.
void EngineTestModule::AddStep(const char* name, std::function<void()> start) {
    _componentsLogic.push_back([this, name, start = std::move(start)] {
        Trace.push_back(std::string("start ") + name);
        start();
    });
}

// The order matters: the model is set and the components are initialised before a step can start,
// and BeforeSteps runs last before StartModule so that a test's car values are in place. The car
// must be an EntityBaseModel with an ESelectParentElementComponent.
void EngineTestModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    IsInitialize = true;
    GetGameObject().SetActive(true);
    ComponentProvider->Initialize();
    auto* groups = dynamic_cast<EntityBaseModel*>(model)->GetEntityComponent<ESelectParentElementComponent>();
    // Points into the car's own component and is captured by the queued functions, so the car has
    // to outlive them.
    const EParentElementModel* view = &groups->EngineModelElement;
    // Without this, a second initialisation would queue every step twice.
    _componentsLogic.clear();
    if (AirGun.Get()) {
        AddStep("AirGun", [this, groups, view] {
            // Of the three steps, this one alone enables the view; the others just receive it as
            // their parent setting.
            groups->EnableModelElement(*view);
            AirGun->SetParentSetting(view);
            AirGun->SetAirGunItem();
        });
    }
    if (Broken.Get()) {
        AddStep("BrokenGears", [this, view] {
            Broken->SetParentSetting(view);
            Broken->SetBrokenGears();
        });
    }
    if (NewGears.Get()) {
        AddStep("NewGears", [this, view] {
            NewGears->SetParentSetting(view);
            NewGears->SetReplacementGears();
        });
    }
    if (BeforeSteps) BeforeSteps(*dynamic_cast<EntityBaseModel*>(model));
    StartModule();
}

void EngineTestModule::CompleteComponents() {
    ++Completions;
    // Recorded before the base class runs, so entries caused by the base call follow this one in
    // Trace.
    Trace.push_back("CompleteComponents");
    AbstractModuleModel::CompleteComponents();
}

// Notes the end for the test and does not call the base class.
void EngineTestModule::NextModule() {
    Finished = true;
    Trace.push_back("NextModule");
}

void EngineTestModule::ClearModule() {
    if (!IsInitialize) return;
    ClearSteps();
}

void EngineStationScene::Build(const EngineSceneOptions& options) {
    // The options are captured by value, so the builder function doesn't depend on the caller's
    // object staying alive.
    BuildScene([this, options](engine::Engine& e, engine::Transform& modules) -> AbstractModuleModel& {
        auto& module = NewStage<EngineTestModule>(e, "EngineTest", modules, ModuleType::EngineModule);
        engine::GameObject& object = module.GetGameObject();
        ModuleComponentProvider& provider = *module.ComponentProvider.Get();
        if (options.WithAirGun) {
            // The step is first placed in the fixture's optional, and only then are pointers to it
            // handed out. Those pointers stay valid as long as the optional isn't filled again.
            // The other two steps follow the same pattern.
            airGun.emplace(BuildAirGunStep(e, object.GetTransform(), options.AirGun));
            provider.Components.emplace_back(&airGun->Step);
            module.AirGun = &airGun->Step;
        }
        if (options.WithBroken) {
            broken.emplace(BuildBrokenGearsStep(e, object.GetTransform(), options.Chest));
            provider.Components.emplace_back(&broken->Step);
            module.Broken = &broken->Step;
        }
        if (options.WithNewGears) {
            newGears.emplace(BuildNewGearsStep(e, object.GetTransform(), options.NewGears));
            provider.Components.emplace_back(&newGears->Step);
            module.NewGears = &newGears->Step;
        }
        _module = &module;
        return module;
    });
}

std::vector<EGearComponent*> EngineStationScene::BrokenGears() const {
    std::vector<EGearComponent*> out;
    // Entries that are gone stay in the result as null, so its indices match BrokenList.
    for (const auto& ref : CarPart<EEngineGearsSystemComponent>().BrokenList) out.push_back(ref.Get());
    return out;
}

void EngineStationScene::DragWorld(engine::Vec3 from, engine::Vec3 to, int frames, int holdFrames) {
    driver->PointerDownWorld(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Moves in equal parts: with 15 frames, i = 5 is a third of the way and i = 15 reaches
        // `to`. With `frames` at 0 there is no move, and the pointer is simply lifted at `to`.
        driver->PointerMoveWorld(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Step(holdFrames);
    driver->PointerUpWorld(0, to);
    Step();
}

bool EngineStationScene::BlowEveryPuff() {
    engine::Vec3 at = airGun->Gun.Handle.GetTransform().Position();
    driver->PointerDownWorld(0, at);
    Step();
    std::vector<engine::WeakRef<ESmokeEngineComponent>> puffs = airGun->Step.Puffs();
    for (const auto& ref : puffs) {
        ESmokeEngineComponent* puff = ref.Get();
        // Checked on reaching each puff, since the sweep towards an earlier one may have blown it
        // already.
        if (!puff || puff->Blown()) continue;
        engine::Vec3 to = puff->GetTransform().Position();
        for (int i = 1; i <= 6; ++i) {
            driver->PointerMoveWorld(0, at + (to - at) * (static_cast<float>(i) / 6));
            Step();
        }
        // The next leg starts where this one ended, so the finger never jumps while it is down.
        at = to;
        Step(2);
    }
    driver->PointerUpWorld(0, at);
    Step();
    return airGun->Step.PuffsLeft() <= 0;
}

void EngineStationScene::DragGearToChest(const EGearComponent& gear) {
    engine::Vec3 chest = broken->Chest.Objects.Chest.GetTransform().Position();
    DragWorld(gear.GetTransform().Position(), chest);
}

void EngineStationScene::DragNewGear(const SubGearsDraggableComponent& gear, engine::Vec3 at) {
    engine::Vec3 finger = at - engine::Vec3{gear._xOffset, 0, 0};
    DragWorld(gear.GetTransform().Position(), finger);
}

}  // namespace testing_support
