#pragma once

#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/TypeModuleSwapAnimation.h"

namespace game {

// How every change from one stage of a visit to the next is shown.
struct ModuleSettingsAnimation {
    TypeModuleSwapAnimation TypeAnimation = TypeModuleSwapAnimation::MoveScreen;
    bool UseAnimation = true;
    bool UseEnabledModule = true;
    float Duration = 1;
    engine::Vec3 EnableModulePos;    // where a stage stands while it is played
    engine::Vec3 DisableModulePos;   // where the previous stage slides to
    engine::Vec3 StartModulePos;     // where the next stage is placed before it slides in
};

}  // namespace game
