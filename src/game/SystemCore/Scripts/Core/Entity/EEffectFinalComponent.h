#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/CarMask.h"
#include "game/SystemCore/Scripts/Core/Entity/EffectFinal.h"

namespace game {

// The particle effects played when a station finishes, and after the body wash a light sweeping over the body.
class EEffectFinalComponent : public AbstractEntityComponent {
public:
    // Scene values: Effect[k] serves effect type k (its Type is not consulted).
    std::vector<EffectFinal> Effect;
    std::vector<CarMask> _carMask;
    engine::WeakRef<engine::GameObject> _parent;
    engine::WeakRef<engine::Transform> _light;
    engine::WeakRef<engine::Transform> _startLight;
    engine::WeakRef<engine::Transform> _endLight;

    // Plays every particle system of the effect's record, in order; Wash also starts the light sweep. A type
    // beyond the records throws std::out_of_range.
    void EffectPlay(EffectType type);
    // Shows the sweep, lets each mask take its renderer's sprite and moves the light from its start to its end in
    // 1 s; on completion hides the sweep again and calls onComplete. A sweep started during another runs beside
    // it from the start again; the component holds the newer one.
    void SparkEffect(std::function<void()> onComplete);

    // The masks stay enabled after a sweep until the component becomes active again.
    void OnEnable() override;
    // A running sweep is killed without completing: the sweep stays as it was and no callback runs.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSweep();

    engine::Sequence _sequence;
};

}  // namespace game
