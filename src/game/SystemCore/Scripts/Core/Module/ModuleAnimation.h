#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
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

private:
    void Slide(engine::GameObject* next, engine::GameObject* previous, std::function<void()> onComplete);
    void Curtain(engine::GameObject* previous, std::function<void()> onComplete);
};

}  // namespace game
