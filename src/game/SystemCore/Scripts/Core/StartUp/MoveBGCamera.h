#pragma once

#include "engine/Core/Component.h"

namespace game {

// Keeps the background under the main camera: every physics step its object goes to the camera's x and y, z 0.
class MoveBGCamera : public engine::Component {
public:
    void FixedUpdate() override;
};

}  // namespace game
