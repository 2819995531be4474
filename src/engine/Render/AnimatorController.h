#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/AnimationClip.h"

namespace engine {

// States holding clips, and the transitions between them. A transition with a trigger fires when that trigger is
// set; one without fires when its state's clip reaches its end. An empty `from` means any state.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::string trigger;
    };

    std::vector<State> states;  // the first is the default state
    std::vector<Transition> transitions;
    std::vector<std::string> triggers;

    const State* FindState(std::string_view name) const;
    bool HasTrigger(std::string_view name) const;
};

}  // namespace engine
