#pragma once

#include <functional>

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The cat hand of an idle tutor: it fades in with a click and fades out into its idle animation. The hand shows
// while its object is on; its transparency is the alpha of its skeleton. The fades are never stopped: a fade in
// still ends, and calls back, after the hand was hidden. A part that is off shows nothing; SetHintFade still calls
// back at once.
class SubTutorHintComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // The hand, a skeleton of "Hand_Cat".
    engine::WeakRef<LauncherSkeletonAnimation> _hintAnima;

    // The hand on, its alpha from 0 to 1 in 0.3 s, then `onComplete`; the click plays once.
    void SetHintFade(std::function<void()> onComplete);
    // The idle animation loops, the alpha goes to 0 in 0.3 s, then the hand is off.
    void SetHintFadeMin();
    // The hand off at once.
    void EndHintFade();
    void Clear() override;

    void OnEnable() override;

    // The hand's alpha; 0 without a hand.
    float Alpha() const;

private:
    engine::SkeletonAnimation* Skeleton() const;
    void SetAlpha(float alpha);
    void ShowHand(bool show);
};

}  // namespace game
