/*
 * Sets the main camera's orthographic size once, from its aspect ratio and a curve.
 */
#include "game/SystemCore/Scripts/Core/StartUp/GameResolutionScaler.h"

#include <algorithm>

namespace game {

void GameResolutionScaler::Awake() {
    _mainCam = engine::Camera::Main();
    engine::Camera* cam = _mainCam.Get();
    if (!cam) return;
    // At 16:9, t is (4/9) / (8/9) = 0.5, so the curve is read at 0.5.
    float t = std::clamp((cam->Aspect() - 4.0f / 3.0f) / (8.0f / 9.0f), 0.0f, 1.0f);
    float c = std::clamp(_camSizeCurve.Evaluate(1 - t), 0.0f, 1.0f);
    cam->SetOrthographicSize(MinCamSize + c * (MaxCamSize - MinCamSize));
}

}  // namespace game
