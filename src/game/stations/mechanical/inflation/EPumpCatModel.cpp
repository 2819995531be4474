/*
 * Runs the pump as a chain of taps. SetType resets the count and fills the stage list; each
 * accepted OnPointerUp then takes one stage, turns the collider off and starts a sequence that
 * shows the stage and either turns the collider on again or ends the run. SetType leaves the
 * collider alone, so the first tap needs a SetCollider(true) from the caller. All delays share
 * _sequence, and the disabled collider is what keeps one tap's sequence from meeting the next.
 */
#include "game/stations/mechanical/inflation/EPumpCatModel.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Services/Random.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"

namespace game {

using SpineCustom::Enum::Wheel_SkeletonData;
using Cat = SpineCustom::Enum::Cat_SkeletonData;

namespace {

// In playing order: the tap count is the index into this list once SetType has copied it.
constexpr Wheel_SkeletonData kStages[] = {Wheel_SkeletonData::Wheel_0_1, Wheel_SkeletonData::Wheel_2_1,
                                          Wheel_SkeletonData::Wheel_3_1, Wheel_SkeletonData::Wheel_4_1,
                                          Wheel_SkeletonData::Wheel_5_1};
constexpr float kStageDelay = 0.5f;
constexpr float kCompleteDelay = 1.5f;

void Play(const engine::WeakRef<LauncherSkeletonAnimation>& launcher, const std::string& name, bool loop,
          float timeScale) {
    if (LauncherSkeletonAnimation* l = launcher.Get()) l->PlayAnimations(name, loop, timeScale);
}

}  // namespace

void EPumpCatModel::PlayCat(Cat head, Cat frog, bool loop, float timeScale) const {
    std::string name = engine::EnumName(_type == PumpType::Head ? head : frog);
    Play(_cat, name, loop, timeScale);
    Play(_catFrame, name, loop, timeScale);
}

void EPumpCatModel::PlayWheel(Wheel_SkeletonData stage) const {
    std::string name = engine::EnumName(stage);
    Play(_wheel, name, false, 1);
    Play(_wheelFrame, name, false, 1);
}

void EPumpCatModel::SetType() {
    _count = 0;
    _type = static_cast<PumpType>(engine::Random::Range(0, 2));
    PlayCat(Cat::Nasos_1_Start, Cat::Nasos_2_Start, false, 1.5f);
    _listAnimation.insert(_listAnimation.end(), std::begin(kStages), std::end(kStages));
}

void EPumpCatModel::NewPosHose() {
    PlayCat(Cat::Nasos_1_Trubka_Idle, Cat::Nasos_2_Trubka_Idle, true, 1);
}

void EPumpCatModel::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _col.Get()) collider->SetEnabled(enable);
}

void EPumpCatModel::OnPointerDown(const engine::PointerEvent&) {
    _drag = true;
}

void EPumpCatModel::OnPointerUp(const engine::PointerEvent& event) {
    // Refuses a tap when the listed stages are used up, and also before SetType has listed them.
    if (_count >= static_cast<int>(_listAnimation.size())) return;
    if (engine::ParticleSystem* effect = _effect.Get()) {
        engine::Vec3 finger = event.WorldPosition();
        engine::Vec3 at = effect->GetTransform().Position();
        // Only x and y follow the finger; the effect keeps its own z and so its depth in the
        // scene.
        effect->GetTransform().SetPosition({finger.x, finger.y, at.z});
        effect->Play();
    }
    _drag = false;
    SetCollider(false);
    // The callbacks run after _count has moved on, so the stage is captured by value. On the fifth
    // tap of five, stage is 4 and _count becomes 5, which sends the last callback to EndAnimation.
    int stage = _count++;
    PlayCat(Cat::Nasos_1_Activ, Cat::Nasos_2_Activ, false, 1.2f);
    OnPump.Invoke();
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(kStageDelay)
                    .AppendCallback([this, stage] {
                        OnRotate.Invoke();
                        PlayWheel(_listAnimation[static_cast<size_t>(stage)]);
                    })
                    .AppendInterval(kStageDelay)
                    .AppendCallback([this] {
                        if (_count < static_cast<int>(_listAnimation.size())) {
                            SetCollider(true);
                        } else {
                            EndAnimation();
                        }
                    });
}

void EPumpCatModel::EndAnimation() {
    // Listeners hear of the end before the cat's end animation is requested; OnComplete waits for
    // the new sequence below.
    OnEnd.Invoke();
    PlayCat(Cat::Nasos_1_End, Cat::Nasos_2_End, false, 1);
    _sequence =
        engine::Sequence::Create(*this).AppendInterval(kCompleteDelay).AppendCallback([this] { OnComplete.Invoke(); });
}

}  // namespace game
