/*
 * Reaches through a launcher's data provider to the skeleton's animation state data, and from
 * there reads animation lengths or reads and sets the default mix.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonError.h"

namespace game {

namespace {

engine::AnimationStateData& StateData(LauncherSkeletonAnimation& launcher) {
    AbstractSpineDataProvider* provider = launcher.Provider.Get();
    if (!provider)
        throw std::runtime_error("The launcher on " + launcher.GetGameObject().Name() + " has no data provider");
    return provider->ReferenseState().Data();
}

}  // namespace

// Searches the skeleton data itself, not the provider's table, so the name must be the animation's
// own and not a differing table index. The length ignores the launcher's time scale: 2 seconds
// played at scale 2 last 1 second.
float AnimationDuration(LauncherSkeletonAnimation& launcher, std::string_view name) {
    const engine::Animation* animation = StateData(launcher).SkeletonData().FindAnimation(name);
    if (!animation) {
        throw engine::SkeletonError("The skeleton on " + launcher.GetGameObject().Name() + " has no animation \"" +
                                    std::string(name) + "\"");
    }
    return animation->Duration();
}

// Writes to the state's shared data, not to one track entry.
void SetDefaultMix(LauncherSkeletonAnimation& launcher, float seconds) {
    StateData(launcher).DefaultMix = seconds;
}

float DefaultMix(LauncherSkeletonAnimation& launcher) {
    return StateData(launcher).DefaultMix;
}

}  // namespace game
