/*
 * Builds a test stage holding chosen steps of the wheel station, and plays the jack and wrench
 * gestures on it frame by frame. Build makes the steps with the station's own builders, keeps them
 * in optionals, and registers them with both the component provider and the module. When the
 * module is initialised it prepares the car's view, queues a start function for each step it is to
 * run, and then starts the queue. The gestures use the built steps directly, so Build must have
 * run with the matching option on before one is called.
 */
#include "support/WheelStationScene.h"

#include <cmath>

#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"

namespace testing_support {

using namespace game;

void WheelTestModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    GetGameObject().SetActive(true);
    // The components and the view are made ready before the queue is filled and started, so the
    // first step finds both in place.
    ComponentProvider->Initialize();
    PrepareView();
    // The model must be an EntityBaseModel that carries this component. The queued functions keep
    // the plain pointer, so the car has to outlive them.
    auto* groups = dynamic_cast<EntityBaseModel*>(model)->GetEntityComponent<ESelectParentElementComponent>();
    // Without this, a second initialisation would queue the steps twice.
    _componentsLogic.clear();
    // With RunEarlier off the queue begins with the first later step, although the jack is still
    // registered with the provider.
    if (Jack.Get() && RunEarlier) {
        _componentsLogic.push_back([this, groups] {
            groups->EnableModelElement(groups->DefaultElement);
            Jack->StartComponent();
        });
    }
    if (Wrench.Get() && RunEarlier) {
        _componentsLogic.push_back([this, groups] {
            groups->EnableModelElement(groups->DefaultElement);
            Wrench->StartComponent();
        });
    }
    // The later steps are given the default element through SetParentSetting instead of having it
    // enabled here. `step` and `start` are captured by value because the queued function runs
    // after this helper has returned.
    auto later = [this, groups](game::StationStepComponent* step, auto start) {
        if (!step) return;
        _componentsLogic.push_back([step, groups, start] {
            step->SetParentSetting(&groups->DefaultElement);
            start();
        });
    };
    if (auto* step = OldWheel.Get()) later(step, [step] { step->StartModule(); });
    if (auto* step = NewWheel.Get()) later(step, [step] { step->StartModule(); });
    if (auto* step = Bolts.Get()) later(step, [step] { step->StartModule(); });
    StartModule();
}

// As the wheel station prepares its view: shown, its Frame at scale 0, the car's current look repeated in it.
void WheelTestModule::PrepareView() {
    auto* car = dynamic_cast<EntityBaseModel*>(Model.Get());
    ESelectChangeModel* view = car->GetEntityComponent<ESelectChangeItem>()->GetModel(Type);
    view->Model.ParentObject->SetActive(true);
    view->Frame->SetLocalScale({0, 0, 0});
    const auto& own = car->GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems;
    // Parts are paired by index up to the shorter list: with 5 parts on the car and 4 in the view,
    // the fifth is left out. A pair lacking a sprite on either side is skipped.
    for (size_t i = 0; i < own.size() && i < view->Model.DefaultItems.size(); ++i) {
        const EChangeDefaultItem& mine = view->Model.DefaultItems[i];
        if (own[i].ItemSprite.Get() && mine.ItemSprite.Get()) mine.ItemSprite->SetSprite(own[i].ItemSprite->Sprite());
    }
}

void WheelTestModule::CompleteComponents() {
    // Counted before the base class acts, so whatever it sets off already sees the new number.
    ++Completions;
    AbstractModuleModel::CompleteComponents();
}

void WheelTestModule::ClearModule() {
    ClearSteps();
}

void WheelStationScene::Build(const WheelSceneOptions& options) {
    // Emptied first, so that a step switched off in these options does not linger from an earlier
    // Build.
    jack.reset();
    wrench.reset();
    copy.reset();
    oldWheel.reset();
    newWheel.reset();
    bolts.reset();
    BuildScene([this, options](engine::Engine& e, engine::Transform& modules) -> AbstractModuleModel& {
        auto& module = NewStage<WheelTestModule>(e, "WheelTest", modules, ModuleType::RemoveModule);
        engine::GameObject& object = module.GetGameObject();
        ModuleComponentProvider& provider = *module.ComponentProvider.Get();
        engine::SpriteRenderer& backdrop = BuildDimmerBackdrop(e, object.GetTransform());
        if (options.WithJack) {
            jack.emplace(BuildJackStep(e, object.GetTransform(), backdrop, options.Jack));
            provider.Components.emplace_back(&jack->Step);
            module.Jack = &jack->Step;
        }
        // Built whatever the options are, and before the wrench and later steps, since their
        // builders dereference it.
        copy.emplace(BuildJackCopy(e, object.GetTransform(), options.Copy));
        if (options.WithWrench) {
            wrench.emplace(BuildWrenchStep(e, object.GetTransform(), backdrop, *copy, options.Wrench, options.Copy));
            provider.Components.emplace_back(&wrench->Step);
            module.Wrench = &wrench->Step;
        }
        // Read by Initialized when it fills the queue; it does not change which steps are built.
        module.RunEarlier = options.RunEarlier;
        if (options.WithOldWheel) {
            oldWheel.emplace(BuildOldWheelStep(e, object.GetTransform(), backdrop, *copy));
            provider.Components.emplace_back(&oldWheel->Step);
            module.OldWheel = &oldWheel->Step;
        }
        if (options.WithNewWheel) {
            newWheel.emplace(BuildNewWheelStep(e, object.GetTransform(), backdrop, *copy));
            provider.Components.emplace_back(&newWheel->Step);
            module.NewWheel = &newWheel->Step;
        }
        if (options.WithBolts) {
            bolts.emplace(BuildBoltStep(e, object.GetTransform(), backdrop, *copy));
            provider.Components.emplace_back(&bolts->Step);
            module.Bolts = &bolts->Step;
        }
        _module = &module;
        return module;
    });
}

bool WheelStationScene::DragJackUnderCar() {
    engine::Transform& handle = jack->Handle.GetTransform();
    // The grip lies to the right of and slightly above the handle's origin.
    engine::Vec3 from = handle.Position() + engine::Vec3{2.6f, 0.45f, 0};
    // The handle follows 2.5 to the left of the finger: this leads it past the car's jack point.
    float point =
        CarPart<ESelectParentElementComponent>().TargetJackModelElement.ParentObject->GetTransform().Position().x;
    // With the car's point at x = 0 the finger ends at 1.3 and the handle, 2.5 further left, at
    // -1.2. The height stays that of the press.
    engine::Vec3 to{point + 1.3f, from.y, 0};
    driver->PointerDownWorld(0, from);
    Step();
    // Twenty equal moves with a frame after each: the first covers a twentieth of the way, and the
    // last lands exactly on `to`.
    for (int i = 1; i <= 20; ++i) {
        driver->PointerMoveWorld(0, from + (to - from) * (static_cast<float>(i) / 20));
        Step();
    }
    // The finger stays down while the jack settles. It is lifted on failure too, so no pointer
    // remains pressed for a later gesture.
    bool placed = driver->WaitFor([this] { return jack->Handle.IsComplete(); }, 5);
    driver->PointerUpWorld(0, to);
    Step();
    return placed;
}

void WheelStationScene::TapPump() {
    driver->TapScreen(driver->ScreenPointOf(jack->Pump.GetGameObject()));
}

void WheelStationScene::TurnWrench() {
    constexpr float kRadius = 1.7f;
    // Read once before the press, so the circle keeps its centre even if the wrench moves during
    // the turn.
    engine::Vec3 bolt = wrench->Wrench.GetTransform().Position();
    auto at = [&](float degrees) {
        float radians = degrees * 3.14159265f / 180;
        return bolt + engine::Vec3{kRadius * std::cos(radians), kRadius * std::sin(radians), 0};
    };
    driver->PointerDownWorld(0, at(0));
    Step();
    // The moves go 8, 18, 28 and so on to 358 degrees, 36 in all. The turn stops short of 360,
    // where the angle would read as 0 again, and the finger lifts at the last point without a
    // further jump.
    for (float degrees = 8; degrees < 360; degrees += 10) {
        driver->PointerMoveWorld(0, at(degrees));
        Step();
    }
    driver->PointerUpWorld(0, at(358));
    Step();
}

}  // namespace testing_support
