#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Ikons_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// One station icon of the station-choice hub. Showing its object makes it appear, and it takes taps 1.2 s later;
// a tap chooses its station on the hub (found through the module of its part registry). An icon whose part is
// off ignores taps.
class SubSelectModuleButtonComponent : public AbstractSubModuleComponent {
public:
    using IconAnimation = SpineCustom::Enum::Ikons_SkeletonData;

    // Seconds from showing until the icon takes taps.
    static constexpr float TapDelay = 1.2f;

    // Scene values
    // The station the icon stands for.
    ModuleType Type = ModuleType::WashModule;
    engine::WeakRef<engine::Collider2D> _collider;
    // The appear, chosen and dismissed animations, of the icon's car type.
    IconAnimation _start = IconAnimation::Car_Start;
    IconAnimation _end = IconAnimation::Car_End1;
    IconAnimation _fade = IconAnimation::Car_End2;
    engine::WeakRef<LauncherSkeletonAnimation> _icons;

    // The tap point: the position plus the collider's offset in x and y, as it stood when the icon was last shown.
    engine::Vec3 Target() const { return _target; }

    // Shows the icon anew: one still showing (its hiding pending) is hidden first, so it appears again.
    void Show();
    // Dismissed: no more taps, the dismissed animation, hidden 1 s later.
    void Fade();
    // Kills a pending delay.
    void Clear() override;

    void OnEnable() override;
    // The finger went down on the icon and came up.
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void ColliderEnable();
    void Disable(float time);
    void SetCollider(bool enabled);
    void Play(IconAnimation animation);

    engine::Vec3 _target{};
    engine::Sequence _sequence;
};

}  // namespace game
