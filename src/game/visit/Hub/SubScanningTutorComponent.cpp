/*
 * Turns the steps of an idle watch into a paw that taps at a random icon. SetTutor arms it, Update
 * then ticks the watch each frame, and TutorPlay places the hint and starts TutorHint, which
 * repeats itself through _sequence. TutorStop kills that loop and fades the paw out; TutorEnd also
 * disarms.
 */
#include "game/visit/Hub/SubScanningTutorComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Services/Random.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"

namespace game {

namespace {

using Hand = SpineCustom::Enum::Hand_Cat_SkeletonData;

constexpr float kFade = 0.3f;
// Seconds the paw stays at full alpha after it has come in.
constexpr float kShown = 1;

}  // namespace

// Puts the paw in its resting state: unseen, hint off, idle animation looping.
void SubScanningTutorComponent::OnEnable() {
    SetAlpha(0);
    if (engine::GameObject* hint = _hintTrans.Get()) hint->SetActive(false);
    Paw(engine::EnumName(Hand::Idle), true);
}

void SubScanningTutorComponent::Update() {
    // While disarmed or off, the watch is not ticked at all, so it is told of no idle time.
    if (!_isPlay || !IsUsed) return;
    switch (_watch.Tick(_timeBefore)) {
        case IdleWatch::Step::Stop:
            TutorStop();
            break;
        case IdleWatch::Step::Show:
            TutorPlay();
            break;
        case IdleWatch::Step::Idle:
            break;
    }
}

void SubScanningTutorComponent::SetTutor(std::vector<engine::Vec3> list) {
    _points = std::move(list);
    _isPlay = true;
}

void SubScanningTutorComponent::TutorEnd() {
    if (!IsUsed) return;
    // Disarmed first, so Update cannot start another showing during the fade-out.
    _isPlay = false;
    TutorStop();
}

void SubScanningTutorComponent::Clear() {
    TutorEnd();
}

// Without a point there is nothing to show: the idle count starts again.
void SubScanningTutorComponent::TutorPlay() {
    if (!IsUsed) return;
    if (_points.empty()) {
        _watch.EndShowing();
        return;
    }
    // Called through a copy, so a callback that replaces onTutor does not destroy the function it
    // is running in.
    if (std::function<void()> tutor = onTutor) tutor();
    engine::GameObject* hint = _hintTrans.Get();
    if (!hint) return;
    hint->SetActive(true);
    // Relies on an exclusive upper bound: three points have the indices 0 to 2, and at() throws on
    // 3.
    hint->GetTransform().SetPosition(_points.at(engine::Random::Range(0, static_cast<int>(_points.size()))));
    TutorHint();
}

// One tap of the paw, and the next one after it, until the sequence is killed.
void SubScanningTutorComponent::TutorHint() {
    if (LauncherSkeletonAnimation* paw = _launcher.Get()) paw->GetGameObject().SetActive(true);
    // This fade runs beside the sequence, not inside it, so both start together. With _timeAfter
    // at 1 the click comes at 0.3 s, the fade-out runs from 1 to 1.3 s, and the next tap begins at
    // 2.3 s.
    Fade([] { return 0.0f; }, 1).OnComplete([this] { Paw(engine::EnumName(Hand::Click_1), false); });
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(kShown)
                    .Append(Fade([] { return 1.0f; }, 0))
                    .AppendCallback([this] { Paw(engine::EnumName(Hand::Idle), true); })
                    .AppendInterval(_timeAfter)
                    .AppendCallback([this] { TutorHint(); });
}

// The fade starts from where the paw is, so a stop while nothing shows leaves it unseen.
void SubScanningTutorComponent::TutorStop() {
    if (!IsUsed) return;
    _watch.EndShowing();
    // The loop has to die before the fade, or its next tap would bring the paw back. The hint is
    // switched off only when the fade is complete.
    _sequence.Kill();
    Fade([this] { return Alpha(); }, 0).OnComplete([this] {
        Paw(engine::EnumName(Hand::Idle), true);
        if (engine::GameObject* hint = _hintTrans.Get()) hint->SetActive(false);
    });
}

void SubScanningTutorComponent::Paw(std::string_view animation, bool loop) {
    if (LauncherSkeletonAnimation* paw = _launcher.Get()) paw->PlayAnimations(animation, loop, 1);
}

engine::SkeletonAnimation* SubScanningTutorComponent::Skeleton() const {
    LauncherSkeletonAnimation* paw = _launcher.Get();
    return paw ? paw->GetGameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
}

float SubScanningTutorComponent::Alpha() const {
    engine::SkeletonAnimation* skeleton = Skeleton();
    return skeleton ? skeleton->GetColor().a : 0;
}

void SubScanningTutorComponent::SetAlpha(float alpha) {
    // Changes the alpha alone and keeps the skeleton's tint.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetColor(skeleton->GetColor().WithAlpha(alpha));
}

engine::TweenHandle SubScanningTutorComponent::Fade(std::function<float()> from, float to) {
    return engine::Tween::Float(
        *this, std::move(from), [this](float a) { SetAlpha(a); }, to, kFade);
}

}  // namespace game
