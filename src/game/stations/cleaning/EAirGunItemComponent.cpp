/*
 * Runs one air-gun target from its showing to its end. SetVisuals draws the kind and starts the
 * growth, Init stores the hit report, and ColorFade brings the leaf's colour in or out. A spray
 * contact or EndItem then leads to BlowAway, which plays the end of the kind drawn.
 * _stageCompletion is the gate they share: once it is up, contacts and EndItem do nothing, and
 * SetVisuals, ColorFade(true) and Clear lower it again.
 */
#include "game/stations/cleaning/EAirGunItemComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/insects_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinType.h"
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

namespace {

using SpineCustom::Enum::insects_SkeletonData;
using SpineCustom::Enum::insects_SkeletonDataSkinName;
using SpineCustom::Enum::insects_SkeletonDataSkinType;

constexpr float kGrowTime = 0.5f;
constexpr float kFadeTime = 0.5f;
// The skin is drawn as a number from 0 to 4 and cast to the skin enum, so this must not exceed the
// number of skins there.
constexpr int kInsectSkins = 5;

void PlayInsect(LauncherSkeletonAnimation* insect, insects_SkeletonData animation, bool loop) {
    if (insect) insect->PlayAnimations(engine::EnumName(animation), loop, 1);
}

}  // namespace

void EAirGunItemComponent::SetVisuals(float scale) {
    _type = static_cast<AirGunItemType>(engine::Random::Range(0, 2));
    LauncherSkeletonAnimation* insect = _launcherSkeletonAnimation.Get();
    engine::SpriteRenderer* sr = Sr.Get();
    if (_type == AirGunItemType::Insect) {
        if (sr) sr->SetEnabled(false);
        auto skin = static_cast<insects_SkeletonDataSkinName>(engine::Random::Range(0, kInsectSkins));
        if (AbstractSkinProvider* skins = insect ? insect->SkinProvider.Get() : nullptr) {
            skins->SetSkin(engine::EnumName(insects_SkeletonDataSkinType::insects), engine::EnumName(skin));
        }
        PlayInsect(insect, insects_SkeletonData::idle, true);
        ShowInsect(true);
    } else {
        if (sr) sr->SetEnabled(true);
        if (!_spriteLeauf.empty()) {
            // Kept in _count because BlowAway plays the burst with the same index; with three
            // pictures it is 0, 1 or 2.
            _count = engine::Random::Range(0, static_cast<int>(_spriteLeauf.size()));
            if (sr) sr->SetSprite(_spriteLeauf[_count]);
        }
        ShowInsect(false);
    }
    _stageCompletion = false;
    GetTransform().SetLocalScale({0, 0, 0});
    // Ends a growth left from an earlier showing, so that two tweens never drive the scale at
    // once.
    _grow.Kill();
    _grow = engine::Tween::Scale(*this, GetTransform(), scale, kGrowTime);
}

void EAirGunItemComponent::Init(std::function<void()> onHit) {
    _onHit = std::move(onHit);
}

void EAirGunItemComponent::ColorFade(bool enable) {
    _stageCompletion = !enable;
    engine::SpriteRenderer* sr = Sr.Get();
    if (!sr) return;
    _fade.Kill();
    _fade = engine::Tween::Color(*this, *sr, enable ? engine::Color{1, 1, 1, 1} : ClearCol, kFadeTime);
    if (!enable) {
        // The object stays on until the fade ends; switching it off at once would cut the fade
        // short.
        _fade.OnComplete([this] { GetGameObject().SetActive(false); });
    }
}

void EAirGunItemComponent::EndItem() {
    if (_stageCompletion) return;
    _stageCompletion = true;
    BlowAway();
}

void EAirGunItemComponent::Clear() {
    _grow.Kill();
    _fade.Kill();
    _count = 0;
    _stageCompletion = false;
    GetGameObject().SetActive(false);
}

void EAirGunItemComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->GetGameObject().GetComponent<BubblePistolCollider>() || _stageCompletion) return;
    // Set before the events and the report, so a contact that arrives while they run cannot count
    // the target twice.
    _stageCompletion = true;
    if (_type == AirGunItemType::Insect) {
        onHitToInsect.Invoke();
    } else {
        onHitToLeauf.Invoke();
    }
    BlowAway();
    _onHit.Invoke();
}

void EAirGunItemComponent::ShowInsect(bool shown) {
    if (LauncherSkeletonAnimation* insect = _launcherSkeletonAnimation.Get()) insect->GetGameObject().SetActive(shown);
}

// The insect's event table lets it die one of two ways once Fire has played.
void EAirGunItemComponent::BlowAway() {
    if (_type == AirGunItemType::Insect) {
        PlayInsect(_launcherSkeletonAnimation.Get(), insects_SkeletonData::Fire, false);
        return;
    }
    // A fade to white still running would bring the leaf back after it is made clear here.
    _fade.Kill();
    if (engine::SpriteRenderer* sr = Sr.Get()) sr->SetColor(ClearCol);
    // An index without a burst is skipped: with two bursts, a leaf of index 2 vanishes without
    // one.
    if (_count >= 0 && _count < static_cast<int>(_effectLeauf.size())) {
        if (engine::ParticleSystem* burst = _effectLeauf[_count].Get()) burst->Play();
    }
}

}  // namespace game
