#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ToolScene.h"
#include "game/stations/tools/IdleTutorComponent.h"
#include "game/stations/tools/TutorKitBuilder.h"

namespace stations_test {

// A step that brings in an air gun the way the engine's air-gun step does; the test reaches its goal.
class AirGunStep : public testing_support::ToolStage {
public:
    std::function<void()> OnComplete;
    engine::WeakRef<game::SubPistolDragComponent> _drag;

    game::SubPistolDragComponent* GetDrag() const { return _drag.Get(); }
    // The pulse and the spray particles hooked, the gun on its way to its working point.
    void StartStep();
    void Goal();
};

// A step whose goal the test reaches; its targets are what the pick stage may demonstrate.
class PickStep : public testing_support::ToolStage {
public:
    std::function<void()> OnComplete;
    std::vector<engine::WeakRef<engine::Transform>> Targets;

    void Goal();
};

enum class TestTutorType : int { AirGun = 0, Pick = 1 };

// A tutor written on the machine as the engine tutorial's stages are: an air-gun stage that carries a ghost gun
// with its hose along a path, and a pick stage that demonstrates one of the active targets with a fading ghost.
class TestTutorComponent : public game::IdleTutorComponent {
public:
    TestTutorComponent();

    void SetTutor(TestTutorType type) { SetTutorStage(static_cast<int>(type)); }
    // The target the last pick showing demonstrated.
    engine::Transform* Picked() const { return _picked.Get(); }

private:
    game::TutorStage AirGunStage();
    game::TutorStage PickStage();

    engine::WeakRef<game::SubPistolDragComponent> _dragAirGun;
    std::vector<engine::WeakRef<engine::Transform>> _candidates;
    engine::WeakRef<engine::Transform> _picked;
};

// The tool scene with one station: the air-gun step, the pick step with three targets, and the test tutor with
// the kit (two ghost renderers and a hose for the air gun, one fading ghost for the pick stage).
class TutorScene : public ToolScene {
protected:
    // Where the pick stage's targets and its path's end lie.
    static constexpr engine::Vec3 kTargets[3] = {{-2, 2, 0}, {0, 2, 0}, {2, 2, 0}};
    static constexpr engine::Vec3 kChest{4, -3, 0};
    // The air-gun path's end, on the car.
    static constexpr engine::Vec3 kCar{3, 0, 0};

    TutorScene();

    // A new engine with the scene built afresh.
    void Rebuild();

    TestTutorComponent& Tutor() const { return *_tutor.Get(); }
    AirGunStep& AirStep() const { return *_airStep.Get(); }
    PickStep& Pick() const { return *_pickStep.Get(); }
    game::SubPistolDragComponent& Handle() const { return air->Handle; }
    engine::SpriteRenderer& Ghost(int stage, int renderer) const {
        return *Tutor()._item[stage].ItemRenders[renderer].Get();
    }
    engine::Transform& Hand() const { return kit->Hand; }
    bool HandShown() const { return kit->Hand.GetGameObject().ActiveInHierarchy(); }

    // The air gun arrives and its stage is armed right after the step started it; with `ready`, waits for the
    // arrival.
    void StartAirGun(bool ready = true);
    // The voice lines started since the scene was built.
    std::vector<std::string> Voices() const;
    // Counts the handle's OnTutor and OffTutor.
    int onTutor = 0;
    int offTutor = 0;

    std::optional<game::TutorKitParts> kit;

private:
    void BuildStation(engine::Engine& e, testing_support::ToolModule& module);
    void BuildKit(engine::Engine& e, engine::Transform& parent, game::SubModuleProvider& provider);

    engine::WeakRef<TestTutorComponent> _tutor;
    engine::WeakRef<AirGunStep> _airStep;
    engine::WeakRef<PickStep> _pickStep;
    std::vector<engine::Subscription> _tokens;
};

}  // namespace stations_test
