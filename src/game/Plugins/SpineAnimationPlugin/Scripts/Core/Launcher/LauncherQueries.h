#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Core/EnumNames.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"

namespace game {

// What callers read from and set on the skeleton behind a launcher, through its data provider: the length of an
// animation of the skeleton data, to time their tweens, and the default mix time of the skeleton's animation
// state. A launcher without a data provider, or a name the skeleton data lacks, throws.
float AnimationDuration(LauncherSkeletonAnimation& launcher, std::string_view name);
void SetDefaultMix(LauncherSkeletonAnimation& launcher, float seconds);
float DefaultMix(LauncherSkeletonAnimation& launcher);

// The same, and starting an animation, naming it by a value of its skeleton's name enumeration.
template <class E>
requires std::is_enum_v<E>
float AnimationDuration(LauncherSkeletonAnimation& launcher, E animation) {
    return AnimationDuration(launcher, std::string_view(engine::EnumName(animation)));
}
template <class E>
requires std::is_enum_v<E>
void PlayAnimation(LauncherSkeletonAnimation& launcher, E animation, bool loop, float timeScale = 1) {
    launcher.PlayAnimations(engine::EnumName(animation), loop, timeScale);
}

}  // namespace game
