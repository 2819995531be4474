/*
 * Steps a small state machine: each update advances the clip time, lets at most one transition
 * switch the state, then poses the object's transform from the resulting clip. Triggers gather in
 * a set between updates and are emptied by the update that reads them. The state is held by name
 * and looked up again on each update, so a name the controller lacks leaves the pose alone.
 */
#include "engine/Render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    if (!Controller || !Controller->HasTrigger(name)) {
        Log::Warning("Animator on " + GetGameObject().Path() + ": unknown trigger " + std::string(name));
        return;
    }
    _triggers.insert(std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _triggers.find(name); it != _triggers.end()) _triggers.erase(it);
}

void Animator::OnEnable() {
    AnimationPhase::Of(GetEngine()).Add(AnimationPhase::Stage::Animators, *this);
    _state = Controller && !Controller->states.empty() ? Controller->states.front().name : std::string();
    _time = 0;
    _triggers.clear();
}

void Animator::OnDisable() { AnimationPhase::Of(GetEngine()).Remove(AnimationPhase::Stage::Animators, *this); }

// Any-state transitions come first, then the current state's own; trigger transitions need their trigger set,
// the others fire when the clip crosses its end during this update.
const AnimatorController::Transition* Animator::PickTransition(const AnimatorController::State& current,
                                                               float before) const {
    // True just on the update that crosses the end: with duration 1, going from 0.9 to 1.1 counts,
    // while the next update starts at 1.1 and does not. _time is not wrapped for looping clips, so
    // they also end once per entry.
    bool ended = before < current.clip.duration && _time >= current.clip.duration;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : Controller->transitions) {
            bool fromHere = pass == 0 ? t.from.empty() : t.from == current.name;
            if (!fromHere) continue;
            if (t.trigger.empty() ? (pass == 1 && ended) : _triggers.count(t.trigger) > 0) return &t;
        }
    }
    return nullptr;
}

void Animator::AnimationUpdate(float dt) {
    if (!Controller) return;
    const auto* state = Controller->FindState(_state);
    if (!state) return;
    float before = _time;
    _time += dt;
    if (const auto* t = PickTransition(*state, before)) {
        // An unknown target keeps the current state playing; a valid one starts at 0, dropping any
        // overshoot.
        if (const auto* next = Controller->FindState(t->to)) {
            state = next;
            _state = next->name;
            _time = 0;
        }
    }
    _triggers.clear();
    const AnimationClip& clip = state->clip;
    // At 2.5 s a looping 1 s clip samples 0.5, while a non-looping one holds at 1. The duration
    // test keeps a zero divisor out of fmod.
    float at = clip.loop && clip.duration > 0 ? std::fmod(_time, clip.duration) : std::min(_time, clip.duration);
    clip.Apply(GetTransform(), at);
}

}  // namespace engine
