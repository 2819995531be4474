#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenHandle.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Utils/IdleWatch.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// The idle tutor of the station icons: once armed with the icons' tap points, a child who leaves the game alone
// for _timeBefore seconds sees the cat's paw tap one of them, chosen at random, again and again until any input,
// which takes the paw away. A part that is off shows nothing.
class SubScanningTutorComponent : public AbstractSubModuleComponent {
public:
    // Raised each time the paw starts showing (not at its repeated taps); set by the hub.
    std::function<void()> onTutor;

    // Scene values
    // What is placed on the chosen point and shown while the paw shows; the paw is below it.
    engine::WeakRef<engine::GameObject> _hintTrans;
    // The paw, a "Hand_Cat" skeleton whose object shows and hides.
    engine::WeakRef<LauncherSkeletonAnimation> _launcher;
    // Idle seconds before the paw shows, and the pause between two of its taps.
    float _timeBefore = 5;
    float _timeAfter = 1;

    // Arms the tutor with these points.
    void SetTutor(std::vector<engine::Vec3> list);
    // Disarms and stops, when in use.
    void TutorEnd();
    void Clear() override;

    bool IsPlay() const { return _isPlay; }
    bool Showing() const { return _watch.Showing(); }
    const std::vector<engine::Vec3>& Points() const { return _points; }

    void OnEnable() override;
    void Update() override;

private:
    void TutorPlay();
    void TutorHint();
    void TutorStop();
    void Paw(std::string_view animation, bool loop);
    engine::SkeletonAnimation* Skeleton() const;
    float Alpha() const;
    void SetAlpha(float alpha);
    // The paw's alpha from what `from` gives when the fade starts to `to`, in 0.3 s.
    engine::TweenHandle Fade(std::function<float()> from, float to);

    IdleWatch _watch;
    std::vector<engine::Vec3> _points;
    bool _isPlay = false;
    engine::Sequence _sequence;
};

}  // namespace game
