#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/AnimationCurve.h"

namespace game {

// Fits the main camera's half-height to the screen's aspect ratio when its object is created: 4:3 screens get
// the curve's value at 1, 20:9 and wider at 0, mapped between MinCamSize and MaxCamSize.
class GameResolutionScaler : public engine::Component {
public:
    static constexpr float MinCamSize = 6.1465f;
    static constexpr float MaxCamSize = 10.238f;

    // Scene values
    engine::AnimationCurve _camSizeCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};

    void Awake() override;

private:
    engine::WeakRef<engine::Camera> _mainCam;
};

}  // namespace game
