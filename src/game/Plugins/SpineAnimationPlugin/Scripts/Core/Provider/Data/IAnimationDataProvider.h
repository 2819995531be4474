#pragma once

namespace engine {
class AnimationReference;
class AnimationState;
}  // namespace engine

namespace game {

// The skeleton side of a launcher: its animation state, its set-up, and the animation chosen for the next start.
class IAnimationDataProvider {
public:
    virtual ~IAnimationDataProvider() = default;
    // The skeleton's animation state; valid until the skeleton is rebuilt.
    virtual engine::AnimationState& ReferenseState() = 0;
    virtual void InitializeData() = 0;
    // The reference chosen by name for the next start, or null. Valid while the provider's table is unchanged.
    virtual const engine::AnimationReference* GetCurrentState() const = 0;
};

}  // namespace game
