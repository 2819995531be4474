/*
 * Runs the car's engine: effect, start and idle sounds, a turning propeller, pumping pistons, a
 * rocking mechanism and shaking fillers. SetAnimation starts them together from filler 1, the oil
 * one; each motion keeps its own sequence, and the shake alone decides when the run is over and
 * calls onComplete. Pistons and mechanism go through three phases, each started by the completion
 * of the one before and stored in the same handle. With IsUsed off, a plain wait of _timeOff
 * stands in for the run.
 */
#include "game/stations/mechanical/engine/SubEngineAnimationComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

struct EngineSound {
    EntitySelectType type;
    AudioKey start;
    AudioKey idle;
};

// A car type without a row runs with no engine sound; the motions do not depend on it.
constexpr EngineSound kEngineSounds[] = {
    {EntitySelectType::PassengerCar, AudioKey::Car_Engine_Start_9_Engine, AudioKey::idle_taxi_Engine},
    {EntitySelectType::Minivan, AudioKey::start_bus_Engine, AudioKey::idle_bus_Engine},
    {EntitySelectType::MonsterTruck, AudioKey::MonsterTruck_startup_Engine, AudioKey::MonsterTruck_idle_Engine},
    {EntitySelectType::Truck, AudioKey::Truck_Engine_Start_4_Engine, AudioKey::Truck_Engine_Loop_3_Arrival},
    {EntitySelectType::SportCar, AudioKey::start_bus_Engine, AudioKey::ATV_Engine_Loop_3_Arrival},
};

constexpr float kEngineSoundVolume = 0.5f;
constexpr float kLoopFade = 0.5f;
// The back-and-forth phase of the pistons and the mechanism: seven legs, ending on the far side.
constexpr int kSwingLegs = 7;

// An empty reference gives zero, the same local position the pistons return to, so a piston
// without a target makes no stroke away from home.
engine::Vec3 LocalOf(const engine::WeakRef<engine::Transform>& ref) {
    engine::Transform* t = ref.Get();
    return t ? t->LocalPosition() : engine::Vec3{};
}

}  // namespace

void SubEngineAnimationComponent::SetAnimation(std::function<void()> onComplete) {
    _pistonPhase = _mechaPhase = 0;
    if (!IsUsed) {
        _engineSequence = engine::Sequence::Create(*this).AppendInterval(_timeOff).AppendCallback(
            [onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            });
        return;
    }
    if (auto* effects = PartContext::CarComponent<EEffectFinalComponent>(*this))
        effects->EffectPlay(EffectType::Engine);
    _audioSystem = PartContext::Audio(*this);
    if (EntityBaseModel* car = PartContext::Car(*this)) PlayEngineSound(car->EntityType);
    auto* fillers = PartContext::CarComponent<EEngineSystemComponent>(*this);
    EEngineColliderComponent* oil = fillers ? fillers->Filler(1) : nullptr;
    if (!oil) {
        // The shake that would report the end needs the oil filler, so without one the end is
        // reported at once, before SetAnimation returns.
        if (onComplete) onComplete();
        return;
    }
    SpinPropeller(*oil);
    PumpPistons(*oil);
    RockMechanism(*oil);
    Shake(*oil, fillers->Filler(0), fillers->Filler(2), std::move(onComplete));
}

void SubEngineAnimationComponent::PlayEngineSound(EntitySelectType entity) {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    for (const EngineSound& row : kEngineSounds) {
        if (row.type == entity) audio->PlayClipsList({row.start, row.idle}, 0, kEngineSoundVolume);
    }
}

void SubEngineAnimationComponent::SpinPropeller(EEngineColliderComponent& oil) {
    engine::Transform* propeller = oil.Propeller.Get();
    if (!propeller) return;
    // Beyond360 lets the angle exceed one turn, so 720 on an axis means two full turns. In-sine
    // starts slowly and is fastest at the end.
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::LocalRotate(*this, *propeller, _rotatePropeller, _timeOn,
                                                       engine::RotateMode::Beyond360))
                    .SetEase(engine::Ease::InSine);
}

// Each phase starts the next from its completion: out, seven legs back and forth, home.
void SubEngineAnimationComponent::PumpPistons(EEngineColliderComponent& oil) {
    // Exactly two are needed, because they work in opposition: one goes out while the other comes
    // home.
    if (oil.Pistons.size() != 2) return;
    engine::Transform* p1 = oil.Pistons[0].Piston.Get();
    engine::Transform* p2 = oil.Pistons[1].Piston.Get();
    if (!p1 || !p2) return;
    engine::WeakRef<engine::Transform> w1(p1), w2(p2);
    // The target's local position is used as the piston's, so both need the same parent space for
    // the stroke to end on the target.
    engine::Vec3 far1 = LocalOf(oil.Pistons[0].Target), far2 = LocalOf(oil.Pistons[1].Target);
    float t = Phase();
    _pistonPhase = 1;
    _pistolSequence =
        engine::Sequence::Create(*this).Append(engine::Tween::LocalMove(*this, *p1, far1, t)).OnComplete([=, this] {
            if (!w1.Get() || !w2.Get()) return;
            _pistonPhase = 2;
            // Leg 1 takes the first piston home and the second out, leg 2 reverses it, and the odd
            // leg 7 ends like leg 1. That leaves just the second piston to bring home; with an
            // even kSwingLegs the first would stay out. The whole pump lasts 1 + 7 + 1 = 9 times
            // t.
            _pistolSequence = engine::Sequence::Create(*this)
                                  .Append(engine::Tween::LocalMove(*this, *w1.Get(), {}, t))
                                  .Join(engine::Tween::LocalMove(*this, *w2.Get(), far2, t))
                                  .SetLoops(kSwingLegs, engine::LoopType::Yoyo)
                                  .OnComplete([=, this] {
                                      if (!w2.Get()) return;
                                      _pistonPhase = 3;
                                      _pistolSequence = engine::Sequence::Create(*this).Append(
                                          engine::Tween::LocalMove(*this, *w2.Get(), {}, t));
                                  });
        });
}

void SubEngineAnimationComponent::RockMechanism(EEngineColliderComponent& oil) {
    engine::Transform* mechanic = oil.MechaEngines.Mechanic.Get();
    if (!mechanic) return;
    engine::WeakRef<engine::Transform> w(mechanic);
    float a = oil.MechaEngines.Amplitude;
    float t = Phase();
    _mechaPhase = 1;
    _mechaSequence = engine::Sequence::Create(*this)
                         .Append(engine::Tween::LocalRotate(*this, *mechanic, {0, 0, a}, t))
                         .OnComplete([=, this] {
                             if (!w.Get()) return;
                             _mechaPhase = 2;
                             // With Amplitude 10 the angle has gone from 0 to 10; it now swings
                             // between 10 and -10, ends leg 7 at -10, and phase 3 returns it to 0.
                             _mechaSequence = engine::Sequence::Create(*this)
                                                  .Append(engine::Tween::LocalRotate(*this, *w.Get(), {0, 0, -a}, t))
                                                  .SetLoops(kSwingLegs, engine::LoopType::Yoyo)
                                                  .OnComplete([=, this] {
                                                      if (!w.Get()) return;
                                                      _mechaPhase = 3;
                                                      _mechaSequence = engine::Sequence::Create(*this).Append(
                                                          engine::Tween::LocalRotate(*this, *w.Get(), {0, 0, 0}, t));
                                                  });
                         });
}

void SubEngineAnimationComponent::Shake(EEngineColliderComponent& oil, EEngineColliderComponent* wash,
                                        EEngineColliderComponent* antifreeze, std::function<void()> onComplete) {
    // With _timeOff 1 and _timeOn 4 the shake lasts 5 s, going on for 1 s after the propeller has
    // stopped.
    float time = _timeOff + _timeOn;
    _engineSequence = engine::Sequence::Create(*this).Append(
        engine::Tween::ShakePosition(*this, oil.GetTransform(), time, _enginePower));
    for (EEngineColliderComponent* other : {wash, antifreeze}) {
        // Joined, so the neighbours shake alongside the oil filler at half its strength; appended,
        // they would delay the end.
        if (other)
            _engineSequence.Join(engine::Tween::ShakePosition(*this, other->GetTransform(), time, _enginePower * 0.5f));
    }
    // Part of the sequence, so killing the shake drops this too and onComplete is not called. The
    // fade is started first, before the caller moves on.
    _engineSequence.AppendCallback([this, onComplete = std::move(onComplete)] {
        if (AudioSystemProvider* audio = _audioSystem.Get()) audio->SmoothlyFadeLoop(kLoopFade);
        if (onComplete) onComplete();
    });
}

void SubEngineAnimationComponent::Clear() {
    if (!IsUsed) return;
    // Each handle holds whichever phase is current, so these kills reach the later phases as well
    // as the first.
    _engineSequence.Kill();
    _sequence.Kill();
    _pistolSequence.Kill();
    _mechaSequence.Kill();
}

}  // namespace game
