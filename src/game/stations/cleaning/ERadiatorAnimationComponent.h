#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/RadiatorType.h"

namespace game {

// The car's radiator picture, dirty or clean, and the light band that sweeps over it, drawn only inside the mask,
// at the end of the radiator wash.
class ERadiatorAnimationComponent : public AbstractEntityComponent {
public:
    // Seconds of the light's move and of the pause after it.
    static constexpr float kLightMove = 0.5f;
    static constexpr float kLightPause = 1;

    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _radiator;
    // On during the light sweep.
    engine::WeakRef<engine::SpriteMask> _mask;
    engine::WeakRef<engine::Transform> _lightTrans;
    // Indexed by RadiatorType.
    std::vector<const engine::Sprite*> _radiatorSprite;
    engine::WeakRef<engine::Transform> _startLightPoint;
    engine::WeakRef<engine::Transform> _endLightPoint;

    void SetRadiator(RadiatorType type);
    // Mask on; the light moves to the end point, a pause, then `onComplete`. The light stays there until Clear.
    void FinalAnimation(std::function<void()> onComplete);
    // The sweep stopped, mask off, the light back at its start, the dirty picture.
    void Clear();

private:
    engine::Sequence _sequence;
};

}  // namespace game
