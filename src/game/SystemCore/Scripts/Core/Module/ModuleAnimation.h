#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSettingsAnimation.h"

namespace game {

class ModuleSystem;

// The change between two stages of a visit: the stage objects slide, or the between-stages curtain runs.
class ModuleAnimation : public engine::Component {
public:
    // Scene values
    ModuleSettingsAnimation SettingsAnimation;
    engine::WeakRef<ModuleSystem> _system;

    // Plays the change to the stage at the system's cursor and calls onComplete when the new stage may start.
    void PlayAnimationNextModule(std::function<void()> onComplete);
    // Kills the running changes without completing them: the stages stay where they are and no hand-over follows.
    // The module system calls it when a visit ends, before it puts the stages back.
    void Clear();

private:
    void Slide(engine::GameObject* next, engine::GameObject* previous, std::function<void()> onComplete);
    void Curtain(engine::GameObject* previous, std::function<void()> onComplete);
    void Hold(const engine::TweenHandle& change);

    // The changes still running, slides and curtain waits alike.
    std::vector<engine::TweenHandle> _sequences;
};

}  // namespace game
