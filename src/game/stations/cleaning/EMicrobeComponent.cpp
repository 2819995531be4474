/*
 * Runs a microbe from its start to its death as a set of tweens driven by trigger contacts.
 * PointNew has to fill the patrol ends before Init, which starts the walk and full health.
 * Contacts then lead to SetMove, which pauses or resumes the patrol, and to DeathTime, whose
 * routine lowers health through SetDeath. SetDeath alone decides between a hit and the death, and
 * the death ends by switching the object off.
 */
#include "game/stations/cleaning/EMicrobeComponent.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Services/Random.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "engine/Tween/Tween.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/cleaning/EFoamPointComponent.h"

namespace game {

namespace {

constexpr float kGrowth = 0.5f;
constexpr float kPenaScale = 1.2f;
constexpr float kPulse = 0.05f;
constexpr float kFadeDelay = 0.3f;
constexpr float kFade = 0.3f;
constexpr float kDeathScale = 1.5f;
constexpr float kOffAfterDeath = 1;
// Health taken per tick. The pause between ticks is _waitDeath, also 0.1, so the jet takes about
// one unit of health per second; changing either alone changes that rate.
constexpr float kTick = 0.1f;

}  // namespace

void EMicrobeComponent::Init(bool enabled) {
    // The end, the bob height and _wind are set before SetMove and SetScale, which read them to
    // build the tweens.
    _rand = engine::Random::Range(0, 2);
    _wind = enabled;
    _targetY = GetTransform().Position().y + _targetUp;
    SetMove(true);
    SetScale(true);
    // Full health is neither a hit nor a death in SetDeath, so this only stores the value.
    SetDeath(_microbeHealth);
    _isDeath = false;
    _newLife = true;
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetSortingOrder(_renderMin);
    SetAlpha(1);
    // Played last, because SetMove may have started the idle animation on a patrol that was still
    // active.
    PlayBody(enabled ? "Start_Pena" : "Start", false);
    PlayMask(enabled ? "Start_Pena_Mask" : "Start_Mask");
}

void EMicrobeComponent::PointNew(engine::Vec3 pos) {
    for (size_t i = 0; i < Points.size(); ++i) _position[i] = pos + Points[i];
}

void EMicrobeComponent::DeathTime(bool enable) {
    if (enable) {
        _damage = StartRoutine(Damage());
    } else if (_damage) {
        StopRoutine(_damage);
    }
}

// One routine per stay in the jet: it loops by itself, so the handle kept stays the one to stop.
engine::Routine EMicrobeComponent::Damage() {
    // With a health of 1 the tenth tick brings it to 0 or just below, so a steady jet kills in
    // about one second. The loop then ends by itself, even if the microbe never leaves the jet.
    while (true) {
        co_await _waitDeath;
        SetDeath(_death - kTick);
        if (!(_death > 0)) co_return;
    }
}

void EMicrobeComponent::SetMove(bool value) {
    if (value) {
        // No live patrol means a first start or one after Die killed it, so it is built anew.
        // Otherwise the paused one goes on from where it stopped.
        if (!_sequence.IsActive()) {
            CreatePatrol();
        } else if (_death > 0) {
            PlayBody("Idle", false);
            PlayMask("Idle_Mask");
            _sequence.Play();
            _sequenceY.Play();
        }
    } else {
        // Only a walking microbe reacts, so further foam contacts while it is stopped do not
        // repeat the pop or onPenaStart.
        if (_sequence.IsPlaying() && _death > 0) {
            PlayBody("Pena_Start", false);
            PlayMask("Pena_Start_Mask");
            engine::Tween::Scale(*this, GetTransform(), kPenaScale, kGrowth);
            onPenaStart.Invoke();
        }
        _sequence.Pause();
        _sequenceY.Pause();
    }
    _move = value;
}

// Both legs loop back and forth for ever, at constant speed: the walk to the chosen patrol end and the bob.
void EMicrobeComponent::CreatePatrol() {
    using engine::Tween;
    engine::Transform& self = GetTransform();
    engine::Vec3 end = _position[_rand];
    // _speedX is time per unit, so a larger value walks slower: an end 1.5 units away at 2 gives
    // legs of 3 s.
    float walk = engine::Vec3::Distance(self.Position(), end) * _speedX;
    _sequence = engine::Sequence::Create(*this)
                    .Append(Tween::MoveX(*this, self, end.x, walk).SetEase(engine::Ease::Linear))
                    .SetLoops(-1, engine::LoopType::Yoyo);
    // The bob is a sequence of its own because its legs differ in length from the walk's. One
    // moves x and the other y, so they do not overwrite each other.
    _sequenceY = engine::Sequence::Create(*this)
                     .Append(Tween::MoveY(*this, self, _targetY, _speedY).SetEase(engine::Ease::Linear))
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void EMicrobeComponent::SetScale(bool value) {
    _scale = value;
    if (value) {
        engine::Tween::Scale(*this, GetTransform(), _wind ? kPenaScale : 1.0f, kGrowth);
    } else {
        ScaleNow(0);
    }
}

void EMicrobeComponent::SetDeath(float value) {
    // With a full health of 1, a value of 0.9 is a hit, 1 is only stored, and 0 is a death unless
    // _isDeath is already set.
    bool dies = value <= 0 && !_isDeath;
    bool hurt = value > 0 && value < _microbeHealth;
    // Stored before Die and Hurt, so their callbacks read the new health.
    _death = value;
    if (dies) Die();
    if (hurt) Hurt();
}

void EMicrobeComponent::Die() {
    // The handler runs while IsDeath() is still false, though Death() is already at or below 0.
    onKill.Invoke();
    if (engine::Renderer* renderer = _renderer.Get()) renderer->SetSortingOrder(_renderMax);
    ShowMask(false);
    PlayBody("Die", false);
    _isDeath = true;
    if (engine::ParticleSystem* burst = _effect.Get()) burst->Play();
    // Killed, not paused: the walk must not move the dying body, and the next Init needs an
    // inactive sequence to build a new patrol.
    _sequence.Kill();
    _sequenceY.Kill();
    using engine::Tween;
    // The two sequences run side by side: the fade lasts from 0.3 s to 0.6 s, the growth ends at
    // 0.5 s with onComplete, and the object goes off at 1.5 s.
    _deathFade = engine::Sequence::Create(*this)
                     .AppendInterval(kFadeDelay)
                     .Append(Tween::Float(
                         *this, [] { return 1.0f; }, [this](float a) { SetAlpha(a); }, 0, kFade));
    _deathGrow = engine::Sequence::Create(*this)
                     .Append(Tween::Scale(*this, GetTransform(), kDeathScale, kGrowth))
                     .AppendCallback([this] { onComplete.Invoke(); })
                     .AppendInterval(kOffAfterDeath)
                     .AppendCallback([this] { GetGameObject().SetActive(false); });
}

void EMicrobeComponent::Hurt() {
    onDamage.Invoke();
    // Starting from 1 keeps repeated hits from adding up. The pulse goes to 1.2 and back in 0.1 s,
    // the length of one damage tick.
    ScaleNow(1);
    // Each skin needs a fright animation named after its enum value. The temporary string lives
    // only to the end of this statement.
    PlayBody(("Fear_" + engine::EnumName(SkinType)).c_str(), false);
    using engine::Tween;
    engine::Sequence::Create(*this)
        .Append(Tween::Scale(*this, GetTransform(), engine::Vec3::One() + _slacleDie, kPulse))
        .Append(Tween::Scale(*this, GetTransform(), 1.0f, kPulse));
}

void EMicrobeComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject& object = other->GetGameObject();
    if (auto* spray = object.GetComponent<BubblePistolCollider>()) {
        switch (spray->Type) {
            case PistolType::FoamPistol:
                SetMove(false);
                break;
            case PistolType::WaterBrush:
                // Undoes the 1.2 size of a foamed microbe. SetMove must precede PlayBody, as it
                // plays the idle animation once and the looping one has to replace it.
                ScaleNow(1);
                SetMove(true);
                PlayBody("Idle", true);
                ShowMask(false);
                break;
            case PistolType::WaterPistol:
                ScaleNow(1);
                // A dying microbe is left alone, so the jet neither restarts its walk nor starts
                // another damage routine.
                if (_death > 0) {
                    SetMove(true);
                    DeathTime(true);
                }
                break;
        }
        return;
    }
    auto* point = object.GetComponent<EFoamPointComponent>();
    // A point stops the microbe only while foamed; once brushed or rinsed it has no effect.
    if (point && point->FoamType == FoamType::Bubble) SetMove(false);
}

void EMicrobeComponent::OnTriggerExit2D(engine::Collider2D* other) {
    auto* spray = other ? other->GetGameObject().GetComponent<BubblePistolCollider>() : nullptr;
    if (!spray) return;
    // Leaving the foam pistol's spray does nothing: the microbe stays stopped until the brush or
    // the water reaches it.
    if (spray->Type == PistolType::WaterBrush) SetMove(true);
    if (spray->Type == PistolType::WaterPistol) DeathTime(false);
}

void EMicrobeComponent::PlayBody(const char* animation, bool loop) {
    if (LauncherSkeletonAnimation* body = LaucherAnimation.Get()) body->PlayAnimations(animation, loop, 1);
}

void EMicrobeComponent::PlayMask(const char* animation) {
    if (LauncherSkeletonAnimation* mask = LauncherAnimationMask.Get()) mask->PlayAnimations(animation, false, 1);
}

void EMicrobeComponent::ShowMask(bool shown) {
    if (LauncherSkeletonAnimation* mask = LauncherAnimationMask.Get()) mask->GetGameObject().SetActive(shown);
}

void EMicrobeComponent::ScaleNow(float scale) {
    GetTransform().SetLocalScale({scale, scale, scale});
}

void EMicrobeComponent::SetAlpha(float alpha) {
    LauncherSkeletonAnimation* body = LaucherAnimation.Get();
    auto* skeleton = body ? body->GetGameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    // The current colour is read back so that only its alpha changes and any tint is kept.
    engine::Color color = skeleton->GetColor();
    color.a = alpha;
    skeleton->SetColor(color);
}

}  // namespace game
