#pragma once

#include "engine/Core/Component.h"

namespace game {

// Switches the platform's multi-touch input on exactly when UseMultitouch is set, when its object is created.
class AdminSystem : public engine::Component {
public:
    // Scene values
    bool UseMultitouch = false;

    void Awake() override;
};

}  // namespace game
