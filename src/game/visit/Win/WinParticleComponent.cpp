/*
 * Offers the cat's paw for a high five and ends the module's step after it. ShowWinParticles
 * builds the offer as one timed sequence; a tap or the end of that sequence leads to
 * CheckPlayerTap, which ends the step through EndStep, at once or after the celebration.
 * _completeAnimation holds first the offer and then the wait for the celebration, so killing it
 * stops whichever is running. Initialize must come first, as it finds the tap zone and subscribes
 * to it.
 */
#include "game/visit/Win/WinParticleComponent.h"

#include <algorithm>

#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/visit/StageServices.h"
#include "game/visit/Win/SubTapAnimationComponent.h"

namespace game {

namespace {

constexpr float kBackdropAlpha = 0.3f;
constexpr float kBackdropFade = 0.5f;
constexpr float kLongestOfferWait = 2;
// Blend times for the cat: this one is set when a celebration's wait is over, and Clear puts
// kMixAtRest back.
constexpr float kMixAfterCelebration = 0.3f;
constexpr float kMixAtRest = 0.25f;

}  // namespace

void WinParticleComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    SubModuleProvider& parts = Required(_subProvider, "part registry");
    parts.Initialize(module);
    _subTapAnimationComponent = parts.GetSubModuleComponent<SubTapAnimationComponent>();
    _audioSystem = &StageAudio(*module);
    // TapAnimation removes this handler on the first tap, so Initialize has to add it again before
    // another tap can be answered.
    TapZone().OnTap.Add(this, &WinParticleComponent::TapAnimation);
    _skeletonData = {CatAnimation::Five_End, CatAnimation::Five_End_Dance, CatAnimation::Five_End_Happy,
                     CatAnimation::Five_End_Juggling, CatAnimation::Five_End_Hlopushka};
    _stepEnded = false;
}

// The offer's wait and lengths are read when the sequence is built.
void WinParticleComponent::ShowWinParticles() {
    engine::SpriteRenderer& backdrop = Required(_bgBlack, "backdrop");
    backdrop.GetGameObject().SetActive(true);
    float raise = AnimationDuration(Cat(), CatAnimation::Five_Start);
    PlayAnimation(Cat(), CatAnimation::idle, true);
    float wait = engine::Random::Range(0.0f, kLongestOfferWait);
    // With a wait of 1.2 s the backdrop is dark and the particles show at 0.5 s, and the paw
    // starts to rise at 1.7 s. Taps count only once the raise has played through, and for
    // _winParticlesDuration seconds from then.
    _completeAnimation = engine::Sequence::Create(*this)
                             .Append(engine::Tween::Fade(*this, backdrop, kBackdropAlpha, kBackdropFade))
                             .AppendCallback([this] { ShowParticles(true); })
                             .AppendInterval(wait)
                             .AppendCallback([this] { PlayAnimation(Cat(), CatAnimation::Five_Start, false); })
                             .AppendInterval(raise)
                             .AppendCallback([this] {
                                 StageSettings(Module()).DisableBackButton();
                                 TapZone().ColliderStatus(true);
                             })
                             .AppendInterval(_winParticlesDuration);
    _completeAnimation.OnComplete([this] {
        ShowParticles(false);
        TapZone().ColliderStatus(false);
        CheckPlayerTap();
    });
}

void WinParticleComponent::TapAnimation() {
    SubTapAnimationComponent& zone = TapZone();
    // Removed before anything else, so one offer gives one celebration.
    zone.OnTap.Remove(this, &WinParticleComponent::TapAnimation);
    std::vector<CatAnimation> others;
    // "Talk" is not among the five, so the first draw chooses from all of them; later draws choose
    // from the four that were not played last.
    std::ranges::copy_if(_skeletonData, std::back_inserter(others),
                         [this](CatAnimation a) { return a != _currentRandom; });
    _currentRandom = DrawOne(others);
    PlayAnimation(Cat(), _currentRandom, false);
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayWinVoice(1);
    zone.ColliderStatus(false);
    _tapTyCat = true;
    _timeTap = AnimationDuration(Cat(), _currentRandom) + 0.5f;
    // The offer must be stopped before CheckPlayerTap stores a new sequence in the same member.
    // Left running, it would reach its own end, hide the particles during the celebration and
    // check the tap a second time. Since its completion is cut off here, the particles stay up
    // after a tap until Clear.
    _completeAnimation.Kill();
    CheckPlayerTap();
}

void WinParticleComponent::CheckPlayerTap() {
    float extraWait = 0;
    // Trims the wait to suit the celebration. A juggling animation of 4 s gives 4 + 0.5 - 1.2 =
    // 3.3 s, and a "Five_End_Hlopushka" of 4 s gives exactly 4 s. "Five_End_Happy" falls to the
    // default and gets one idle length on top. Without a tap these values go unused.
    switch (_currentRandom) {
        case CatAnimation::Five_End:
        case CatAnimation::Five_End_Dance:
            break;
        case CatAnimation::Five_End_Juggling:
            _timeTap -= 1.2f;
            break;
        case CatAnimation::Five_End_Hlopushka:
            _timeTap -= 0.5f;
            break;
        default:
            extraWait = AnimationDuration(Cat(), CatAnimation::idle);
    }
    if (!_tapTyCat) {
        EndStep();
        return;
    }
    StageSettings(Module()).DisableBackButton();
    _completeAnimation = engine::Sequence::Create(*this).AppendInterval(_timeTap).AppendCallback([this] {
        // The mix is set before idle starts, so that it applies to the change into idle. The three
        // that hold their end get no new animation.
        SetDefaultMix(Cat(), kMixAfterCelebration);
        bool holdsItsEnd = _currentRandom == CatAnimation::Five_End || _currentRandom == CatAnimation::Five_End_Dance ||
                           _currentRandom == CatAnimation::Five_End_Juggling;
        if (!holdsItsEnd) PlayAnimation(Cat(), CatAnimation::idle, true);
    });
    _completeAnimation.AppendInterval(extraWait).OnComplete([this] { EndStep(); });
}

void WinParticleComponent::EndStep() {
    // The flag is raised before the module is told, so a call that comes back here while the
    // module reacts does nothing.
    if (_stepEnded) return;
    _stepEnded = true;
    Module().CompleteComponents();
}

// Makes the component ready for another visit. Objects are looked up without Required, so a
// missing one is skipped. _currentRandom is left alone on purpose of the no-repeat rule, which
// spans visits.
void WinParticleComponent::Clear() {
    if (SubModuleProvider* parts = _subProvider.Get()) parts->Clear();
    _tapTyCat = false;
    _timeTap = 0;
    if (LauncherSkeletonAnimation* cat = _launcherAnimation.Get()) SetDefaultMix(*cat, kMixAtRest);
    ShowParticles(false);
    if (engine::SpriteRenderer* backdrop = _bgBlack.Get()) {
        backdrop->GetGameObject().SetActive(false);
        // The next fade starts from the sprite's current alpha, so it has to be back at 0.
        backdrop->SetColor(backdrop->GetColor().WithAlpha(0));
    }
    _completeAnimation.Kill();
    _completeAnimation = {};
    _stepEnded = false;
}

void WinParticleComponent::ShowParticles(bool shown) {
    if (engine::GameObject* particles = _winParticlesParent.Get()) particles->SetActive(shown);
}

AbstractModuleModel& WinParticleComponent::Module() const {
    return Required(_module, "module");
}

LauncherSkeletonAnimation& WinParticleComponent::Cat() const {
    return Required(_launcherAnimation, "cat");
}

SubTapAnimationComponent& WinParticleComponent::TapZone() const {
    return Required(_subTapAnimationComponent, "tap zone");
}

}  // namespace game
