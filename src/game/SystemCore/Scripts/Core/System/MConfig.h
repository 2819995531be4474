#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace game {

class EntityConfig;
class ModuleConfig;
class GenerationConfig;

// The configuration assets of the game scene, and the generation configuration of the current client.
class MConfig : public engine::Component {
public:
    // Scene values
    std::shared_ptr<const game::EntityConfig> EntityConfig;
    std::shared_ptr<const game::ModuleConfig> ModuleConfig;
    // Set by the generation system when a car is dressed; dropped when the visit completes.
    std::shared_ptr<const game::GenerationConfig> GenerationConfig;
};

}  // namespace game
