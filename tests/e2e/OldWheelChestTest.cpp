/*
 * Plays the drag of a car's old wheel into the wheel chest inside a station scene and checks the
 * wheel, the lid and the sounds together. The fixture builds a small module whose stage, once
 * started, opens the wheel window; the window's callback then sends the chest in, works its lid
 * and lets the wheel be touched. The test waits for that chain to end, listens to five drag events
 * and makes two drags, one missing the chest and one hitting it. Each event adds a line to a
 * trace, so one comparison covers both the order of events and the chest's state at each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/kit/SubRemoveChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/WheelChestLayout.h"
#include "support/StationScene.h"

using namespace game;

namespace {

using WheelChest = ScrapChest<SubRemoveChestMoveComponent, SubRemoveChestOpenComponent>;

// Stands in for the old-wheel step: the close-up window opens with the old wheel in place of its own, the wheel
// chest slides in and its lid listens to the wheel.
class OldWheelStage : public AbstractModuleComponent {
public:
    // `_subProvider` has to be set before this runs, which is why Build assigns it before
    // registering the stage with the module's components.
    void Initialize(AbstractModuleModel* module) override {
        _module = module;
        _subProvider->Initialize(module);
    }
    void Clear() override { _subProvider->Clear(); }
    void Start(EntityBaseModel& car) {
        EDiscardWhellDragModel* wheel = car.GetEntityComponent<EDiscardWheelComponent>()->EDiscardWhellDragModel.Get();
        wheel->GetGameObject().SetActive(true);
        auto* parts = _subProvider.Get();
        // The callback enables the wheel's collider last, so once the collider is on, the chest
        // and its lid have already had their calls. It captures plain pointers by value and does
        // not depend on Start's locals.
        car.GetEntityComponent<ERemovableWheelComponent>()->OpenWheelWindow(
            [wheel, parts] {
                parts->GetSubModuleComponent<SubRemoveChestMoveComponent>()->SetChestMove({});
                parts->GetSubModuleComponent<SubRemoveChestOpenComponent>()->SetOpenClose();
                wheel->SetCollider(true);
            },
            1.5f, false, true, false);
    }
};

class OldWheelModule : public AbstractModuleModel {
public:
    engine::WeakRef<OldWheelStage> Stage;
    // The components are initialised before Start, which reaches the chest's parts through the
    // stage's provider. The model must be an EntityBaseModel, as the cast's result is
    // dereferenced.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override {
        Model = model;
        System = system;
        GetGameObject().SetActive(true);
        ComponentProvider->Initialize();
        Stage->Start(*dynamic_cast<EntityBaseModel*>(model));
    }
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

class OldWheelChest : public testing_support::StationScene {
protected:
    void Build() {
        BuildScene([this](engine::Engine& e, engine::Transform& modules) -> AbstractModuleModel& {
            auto& module = NewStage<OldWheelModule>(e, "OldWheelTest", modules, ModuleType::RemoveModule);
            engine::GameObject& object = module.GetGameObject();
            ModuleComponentProvider& components = *module.ComponentProvider.Get();
            engine::GameObject& host = e.CreateGameObject("OldWheelStep", &object.GetTransform());
            auto& stage = host.AddComponent<OldWheelStage>();
            auto& parts = host.AddComponent<SubModuleProvider>();
            stage._subProvider = &parts;
            // Start later fetches the move and open components from this same `parts` provider.
            chest.emplace(BuildScrapChest<SubRemoveChestMoveComponent, SubRemoveChestOpenComponent>(
                e, host, parts, WheelChestLayout()));
            components.Components.emplace_back(&stage);
            module.Stage = &stage;
            return module;
        });
    }
    EDiscardWhellDragModel& Wheel() const { return *CarPart<EDiscardWheelComponent>().EDiscardWhellDragModel.Get(); }
    // The name of the animation on the rig's first track, or an empty string when that track has
    // none.
    std::string Lid() const {
        engine::TrackEntry entry = chest->Objects.Rig.World->AnimationState().GetCurrent(0);
        return entry ? entry.Animation().Name() : "";
    }
    int Order() const { return chest->Objects.Rig.World->SortingOrder(); }

    // Filled only inside the scene builder, so Build must run before Lid, Order or the test reads
    // it.
    std::optional<WheelChest> chest;
};

// The old wheel of the real car, in the open close-up window, goes over the wheel chest: a release away first
// wobbles it home with the lid closing on the error effect; a release over the chest drops it in.
TEST_F(OldWheelChest, TheOldWheelGoesIntoTheWheelChestWithItsLid) {
    Build();
    StartVisit();
    EDiscardWhellDragModel& wheel = Wheel();
    ASSERT_TRUE(StepUntil([&] { return wheel._collider->Enabled(); }, 3));
    // The chest must have stopped sliding before its position is read below as the target of the
    // second drag.
    ASSERT_TRUE(StepUntil([&] { return !chest->Move.RunningSequence().IsActive(); }, 2));
    std::vector<std::string> trace;
    // The count of effects already played; each event lists only the clips added since the
    // previous one, so a sound appears once, on the first event after it.
    size_t effects = ClipsOn(AudioSourceType::Effects).size();
    // Declared after `trace` and `effects`, which the handlers hold by reference, so it is
    // destroyed before them.
    std::vector<engine::Subscription> hooks;
    for (auto [name, event] : {std::pair{"OnDragDown", &wheel.OnDragDown},
                               {"OnDragUpStart", &wheel.OnDragUpStart},
                               {"OnDragUp", &wheel.OnDragUp},
                               {"OnCompleteStart", &wheel.OnCompleteStart},
                               {"OnComplete", &wheel.OnComplete}}) {
        hooks.push_back(event->Add([&trace, &effects, this, name = std::string(name)] {
            std::string line = name + " lid " + Lid() + " order " + std::to_string(Order());
            std::vector<std::string> clips = ClipsOn(AudioSourceType::Effects);
            for (size_t i = effects; i < clips.size(); ++i) line += " " + clips[i];
            effects = clips.size();
            trace.push_back(line);
        }));
    }
    engine::Vec3 home = wheel.GetTransform().Position();
    engine::Vec3 chestAt = chest->Objects.Chest.GetTransform().Position();

    driver->PointerDownWorld(0, home);
    Step();
    for (int i = 1; i <= 10; ++i) {
        // The finger goes straight down at the wheel's own x: at i = 5 it is halfway, at i = 10
        // exactly on the release point.
        driver->PointerMoveWorld(0, home + (engine::Vec3{home.x, -4, 0} - home) * (i / 10.0f));
        Step();
    }
    driver->PointerUpWorld(0, {home.x, -4, 0});
    // The wheel is home only when the drag has ended and its return sequence has finished too;
    // either alone could leave it on the way.
    ASSERT_TRUE(StepUntil([&] { return !wheel.Drag && !wheel.RunningSequence().IsActive(); }, 3));
    EXPECT_NEAR(engine::Vec3::Distance(wheel.GetTransform().Position(), home), 0, 1e-4f);

    driver->PointerDownWorld(0, home);
    Step();
    for (int i = 1; i <= 12; ++i) {
        driver->PointerMoveWorld(0, home + (chestAt - home) * (i / 12.0f));
        Step();
    }
    Step(2);
    EXPECT_TRUE(wheel.OverChest());
    driver->PointerUpWorld(0, chestAt);
    ASSERT_TRUE(StepUntil([&] { return !wheel.GetGameObject().ActiveSelf(); }, 2));
    // Three lines for each drag: the miss ends with OnDragUp and the error clip, the hit with
    // OnComplete and no clip. The chest's order is 39 only at OnCompleteStart and is 33 again by
    // OnComplete.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"OnDragDown lid Open order 33", "OnDragUpStart lid Close order 33 Error_Engine",
                                        "OnDragUp lid Close order 33", "OnDragDown lid Open order 33",
                                        "OnCompleteStart lid Close order 39", "OnComplete lid Close order 33"}));
    // Hidden, the wheel is back at its rest position and size for the next time it is shown.
    EXPECT_NEAR(engine::Vec3::Distance(wheel.GetTransform().Position(), home), 0, 1e-4f);
    EXPECT_EQ(wheel.GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
