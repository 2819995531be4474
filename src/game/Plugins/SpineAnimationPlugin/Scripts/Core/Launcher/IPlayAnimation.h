#pragma once

#include <string_view>

namespace game {

// Starts named animations of one skeleton.
class IPlayAnimation {
public:
    virtual ~IPlayAnimation() = default;
    virtual void PlayAnimations(std::string_view name, bool loop, float timeScale) = 0;
    virtual void SetAnimation() = 0;
};

}  // namespace game
