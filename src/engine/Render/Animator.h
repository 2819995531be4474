#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Render/AnimationPhase.h"
#include "engine/Render/AnimatorController.h"

namespace engine {

// Plays a controller's states on its object in the animation phase. Disabling freezes the pose where it is;
// enabling restarts from the default state.
class Animator : public Component, public Animated {
public:
    // Scene values
    std::shared_ptr<const AnimatorController> Controller;

    // Consumed by the next evaluation, whether or not a transition used it. An unknown name logs a warning.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    const std::string& CurrentStateName() const { return _state; }
    // Seconds into the current state's clip.
    float StateTime() const { return _time; }

    void OnEnable() override;
    void OnDisable() override;
    void AnimationUpdate(float deltaTime) override;

private:
    const AnimatorController::Transition* PickTransition(const AnimatorController::State& current, float before) const;

    std::string _state;
    float _time = 0;
    std::set<std::string, std::less<>> _triggers;
};

}  // namespace engine
