#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Wheel_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/inflation/PumpType.h"

namespace game {

// The mascot cat at the pump. SetType draws the pump variant and lists the five inflation stages; each tap on the
// cat's collider pumps once: the cat's tap animation, and half a second later the next inflation stage on both
// wheels and OnRotate; the collider stays off for a second after each tap. After the last stage the cat's end
// animation plays and OnComplete follows 1.5 s later. The cat and the wheel are drawn twice (in the scene and in
// the station view) and always driven together.
class EPumpCatModel : public AbstractEntityComponent {
public:
    // Scene values
    // Where the tutorial's paw taps.
    engine::WeakRef<engine::Transform> Target;
    engine::WeakRef<LauncherSkeletonAnimation> _cat;
    engine::WeakRef<LauncherSkeletonAnimation> _catFrame;
    engine::WeakRef<LauncherSkeletonAnimation> _wheel;
    engine::WeakRef<LauncherSkeletonAnimation> _wheelFrame;
    // Overwritten by SetType.
    PumpType _type = PumpType::Head;
    // The tap collider, on this object.
    engine::WeakRef<engine::Collider2D> _col;
    engine::WeakRef<engine::ParticleSystem> _effect;

    // Multicast, in the order added. OnPump at each tap, OnRotate with each inflation stage, OnEnd as the end
    // animation starts, OnComplete 1.5 s later. OnTutor and OffTutor are raised by the tutorial.
    engine::Event<> OnComplete;
    engine::Event<> OnPump;
    engine::Event<> OnRotate;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;
    engine::Event<> OnEnd;

    // Taps from 0, a random variant (a uniform 0 or 1), its start animation, and the five stages appended to those
    // still listed: the list is not emptied first.
    void SetType();
    // The variant's hose-holding animation, looped.
    void NewPosHose();
    void SetCollider(bool enable);
    void EndAnimation();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    bool Drag() const { return _drag; }
    int Count() const { return _count; }
    const std::vector<SpineCustom::Enum::Wheel_SkeletonData>& Stages() const { return _listAnimation; }

private:
    void PlayCat(SpineCustom::Enum::Cat_SkeletonData head, SpineCustom::Enum::Cat_SkeletonData frog, bool loop,
                 float timeScale) const;
    void PlayWheel(SpineCustom::Enum::Wheel_SkeletonData stage) const;

    std::vector<SpineCustom::Enum::Wheel_SkeletonData> _listAnimation;
    bool _drag = false;
    int _count = 0;
    engine::Sequence _sequence;
};

}  // namespace game
