#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// Shuffles the colours of the new wheel's four holes. Off: the holes keep Green, Blue, Pink, Yellow in order.
class SubRandomBoltWheelComponent : public AbstractSubModuleComponent {
public:
    // The car's new wheel gets a uniform random order of the four colours (or the fixed one when off).
    void SetRandomBolt();
    void Clear() override {}

    // The order SetRandomBolt would give: random when on.
    std::vector<int> DrawOrder() const;
};

}  // namespace game
