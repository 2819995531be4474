/*
 * Shows and hides the hint hand by tweening its skeleton's alpha and switching its game object.
 * SetHintFade activates the hand, fades it in and plays Click_1; SetHintFadeMin plays Idle, fades
 * it out and then deactivates it. EndHintFade, also behind Clear, deactivates it with no fade.
 * Alpha is read and written through Skeleton, which looks the skeleton up afresh on each call.
 */
#include "game/stations/tools/SubTutorHintComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"

namespace game {

namespace {

using Hand = SpineCustom::Enum::Hand_Cat_SkeletonData;

constexpr float kFade = 0.3f;

}  // namespace

void SubTutorHintComponent::SetHintFade(std::function<void()> onComplete) {
    if (!IsUsed) {
        // Called at once, so a caller waiting for the hint does not stall on a part that is off.
        if (onComplete) onComplete();
        return;
    }
    ShowHand(true);
    engine::TweenHandle fade = engine::Tween::Float(
        *this, [] { return 0.0f; }, [this](float a) { SetAlpha(a); }, 1, kFade);
    // Tied to the tween, not to the skeleton: without a skeleton SetAlpha does nothing, and the
    // callback still comes after 0.3 s.
    if (onComplete) fade.OnComplete(std::move(onComplete));
    if (LauncherSkeletonAnimation* hand = _hintAnima.Get())
        hand->PlayAnimations(engine::EnumName(Hand::Click_1), false, 1);
}

void SubTutorHintComponent::SetHintFadeMin() {
    if (!IsUsed) return;
    if (LauncherSkeletonAnimation* hand = _hintAnima.Get()) hand->PlayAnimations(engine::EnumName(Hand::Idle), true, 1);
    // Starts from the present alpha, so a hand at 0.4 goes from 0.4 to 0 in the same 0.3 s. The
    // hand is deactivated on completion, because doing it earlier would cut the fade off.
    engine::Tween::Float(
        *this, [this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0, kFade)
        .OnComplete([this] { ShowHand(false); });
}

void SubTutorHintComponent::EndHintFade() {
    if (IsUsed) ShowHand(false);
}

void SubTutorHintComponent::Clear() {
    EndHintFade();
}

void SubTutorHintComponent::OnEnable() {
    SetAlpha(0);
}

float SubTutorHintComponent::Alpha() const {
    engine::SkeletonAnimation* skeleton = Skeleton();
    return skeleton ? skeleton->GetColor().a : 0;
}

engine::SkeletonAnimation* SubTutorHintComponent::Skeleton() const {
    LauncherSkeletonAnimation* hand = _hintAnima.Get();
    // The cast gives null for a provider of another type as well as for a missing one, so the
    // callers have a single null case to handle.
    auto* data = hand ? dynamic_cast<SpineAnimationDataProvider*>(hand->Provider.Get()) : nullptr;
    return data ? data->RootSkeletonAnimation.Get() : nullptr;
}

void SubTutorHintComponent::SetAlpha(float alpha) {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetColor(skeleton->GetColor().WithAlpha(alpha));
}

void SubTutorHintComponent::ShowHand(bool show) {
    if (LauncherSkeletonAnimation* hand = _hintAnima.Get()) hand->GetGameObject().SetActive(show);
}

}  // namespace game
