#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

// The body-kit fade of the scanning stage: the driver's kit shows on the car, then after a pause every kit piece
// fades out together, and the handler of the last piece of the car's list ends the step (once). The car needs at
// least one kit piece, or the step never ends.
class ScanningCustomizationsComponent : public AbstractModuleComponent {
public:
    // Scene values
    // Not read.
    engine::WeakRef<ESpineComponent> _spineComponent;
    // Seconds of the fade.
    float _animationDuration = 0.7f;
    // Seconds before it.
    float _animationInterval = 0.5f;

    // Takes the module's car's body kit.
    void Initialize(AbstractModuleModel* module) override;
    // Cuts a fade under way (its step does not end), hides every kit piece and makes its sprite opaque again, in
    // place.
    void Clear() override;

    void DisableCustomizationObjects();
    // Shows every kit piece with its sprite at its mounted spot and ends the module's step; nothing calls it.
    void EnableCustomizationObjects();

private:
    ECustomizationObjectsComponent& Kit() const;
    // The last piece's handler: its piece hidden, the dirt and rust overlays off, its sprite back where it flies in
    // from, and the step ended.
    void FadeEnded(const CustomizationObject& piece);

    engine::WeakRef<ECustomizationObjectsComponent> _customizationObjectsComponent;
    engine::Sequence _sequence;
};

}  // namespace game
