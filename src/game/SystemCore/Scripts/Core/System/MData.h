#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace game {

class PathResources;

// Scene data of the game: where the per-car-type generation configurations live.
class MData : public engine::Component {
public:
    // Scene values
    std::shared_ptr<const game::PathResources> PathResources;
};

}  // namespace game
