/*
 * Turns a weak launcher reference into a play call; the enumeration overload of Play, and PlayNext
 * through it, end here.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

#include <stdexcept>

#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"

namespace game {

// Throws instead of skipping, so a follow-up animation is not lost silently.
void AbstractSpineEventProvider::Play(const engine::WeakRef<LauncherSkeletonAnimation>& launcher, std::string_view name,
                                      bool loop, float timeScale) {
    LauncherSkeletonAnimation* target = launcher.Get();
    if (!target) throw std::runtime_error("The event table has no launcher to play \"" + std::string(name) + "\"");
    target->PlayAnimations(name, loop, timeScale);
}

}  // namespace game
