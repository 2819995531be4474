#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/bodywork/kit/RevealToolPart.h"

namespace game {

// The idle pulse of a reveal tool waiting at its place: the tool swells to _size and back twice, rests 1.5 s and
// starts over, while it bobs _moveOffset up from its place and back. A press (the tool's OnDragStart), the hint
// paw's appearance or Clear kills both loops, and each kill puts the tool back at once: scale one, the height of
// its place. StartAnimation does not stop loops already running.
class RevealToolPulse : public AbstractSubModuleComponent {
public:
    // Scene values
    // Height of the bob, in world units.
    float _moveOffset = 0.25f;
    // The swollen scale.
    engine::Vec3 _size{1.15f, 1.15f, 1};
    // Each of the four scale steps lasts a quarter of it.
    float _sizeAnimationDuration = 0.8f;
    // Each of the two bob moves lasts half of it.
    float _moveAnimationDuration = 2;

    // Remembers the tool's place, takes the tool part from this part's registry, stops on its press and starts.
    void Initialize(engine::Transform& toolAppearPosition);
    void StartAnimation();
    void StopAnimations();
    // Kills both loops and empties the tool's whole OnDragStart.
    void Clear() override;

    bool IsPulsing() const { return _sizeSequence.IsActive(); }
    bool IsBobbing() const { return _moveSequence.IsActive(); }

protected:
    // The tool part of this part's registry, or null. Valid within the current call.
    virtual RevealToolPart* FindTool() const = 0;

private:
    engine::WeakRef<RevealToolPart> _tool;
    engine::WeakRef<engine::Transform> _toolAppearPosition;
    engine::Sequence _sizeSequence;
    engine::Sequence _moveSequence;
};

// The pulse of the tool part registered as exactly TTool.
template <class TTool>
class RevealToolPulseOf : public RevealToolPulse {
protected:
    RevealToolPart* FindTool() const override {
        SubModuleProvider* provider = _subProvider.Get();
        return provider ? provider->GetSubModuleComponent<TTool>() : nullptr;
    }
};

}  // namespace game
