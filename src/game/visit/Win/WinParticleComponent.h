#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class AudioSystemProvider;
class SubTapAnimationComponent;

// The celebration of the win stage: the screen darkens, particles show, and after a short random wait the cat
// holds up its paw for a high five. A tap on the paw while it is offered plays one of five celebrations, never
// the one played last (that one is remembered from visit to visit), and the step ends when it is over; without a
// tap the step ends when the offer runs out. The step ends at most once per visit.
class WinParticleComponent : public AbstractModuleComponent {
public:
    using CatAnimation = SpineCustom::Enum::Cat_SkeletonData;

    // Scene values
    // Seconds the paw is offered.
    float _winParticlesDuration = 5;
    engine::WeakRef<engine::GameObject> _winParticlesParent;
    engine::WeakRef<engine::SpriteRenderer> _bgBlack;
    engine::WeakRef<LauncherSkeletonAnimation> _launcherAnimation;

    void Initialize(AbstractModuleModel* module) override;
    // Hides the particles and the backdrop, switches the paw off, kills the running sequence and sets the cat's
    // default mix time to 0.25 s.
    void Clear() override;
    // The backdrop, the particles and the offer of the paw.
    void ShowWinParticles();

    // The celebration played last; "Talk" until the first one.
    CatAnimation CurrentCelebration() const { return _currentRandom; }

private:
    void TapAnimation();
    // Ends the step at once without a tap, else when the celebration is over.
    void CheckPlayerTap();
    void EndStep();
    void ShowParticles(bool shown);
    AbstractModuleModel& Module() const;
    LauncherSkeletonAnimation& Cat() const;
    SubTapAnimationComponent& TapZone() const;

    engine::Sequence _completeAnimation;
    engine::WeakRef<SubTapAnimationComponent> _subTapAnimationComponent;
    float _timeTap = 0;
    bool _tapTyCat = false;
    std::vector<CatAnimation> _skeletonData;
    CatAnimation _currentRandom = CatAnimation::Talk;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    bool _stepEnded = false;
};

}  // namespace game
