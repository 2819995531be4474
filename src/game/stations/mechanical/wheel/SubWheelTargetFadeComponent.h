#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

class ENewWheelDragComponent;
class ETargetWheelComponent;

// The new-wheel step's outline on the hub: shown (switched off) when the row arrives, blinking while the wheel is
// held (between alpha 0.5 and _fade, _fadeTime each way), off again at the wheel's OnEnd. IsUsed off: the outline
// still shows while the wheel is held, at a steady alpha of 0.5.
class SubWheelTargetFadeComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    float _fadeTime = 0.5f;
    float _fade = 1;

    // On or off: takes the car's outline and new wheel, shows the outline with the wheel's holes, hooks the wheel.
    void SetFadeTarget();
    void SetFade();
    void EndFade();
    // The outline cleared and the two handlers unhooked.
    void Clear() override;

private:
    engine::WeakRef<ETargetWheelComponent> _wheel;
    engine::WeakRef<ENewWheelDragComponent> _wheelDrag;
};

}  // namespace game
