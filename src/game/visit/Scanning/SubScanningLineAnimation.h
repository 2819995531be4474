#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The scan line that sweeps the bay endlessly while the scanner works: each sweep moves the line's x to 20 and
// then asks for a beep a second later, and the next sweep starts again where the first began.
class SubScanningLineAnimation : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _lineObject;
    // Seconds of one sweep.
    float _animationSpeed = 3;

    // Shows the line and starts the endless sweep from where the line stands. Needs the parts registry's module to
    // run in a system with an audio system.
    void PlayAnimation();
    // The sweep killed and the line hidden, back where the last sweep began (where it stands, before any sweep).
    void Clear() override;

private:
    engine::Sequence _lineAnimate;
    engine::Vec3 _startPos;
    bool _hasStartPos = false;
};

}  // namespace game
