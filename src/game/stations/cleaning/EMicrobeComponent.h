#pragma once

#include <array>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Renderer.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// One wash microbe slot on the car, dormant (its object off) until a wash brings it out. Alive it patrols to and
// fro between its spot and a row neighbour while bobbing up and down; foam stops it, the brush wakes it, and the
// water jet wakes it and takes 0.1 of its health every 0.1 s until it dies. Its four callbacks are single: the
// wash assigns them, each assignment replacing the last.
class EMicrobeComponent : public AbstractEntityComponent {
public:
    using SkinName = SpineCustom::Enum::Microbs_SkeletonDataSkinName;

    // Scene values
    SkinName SkinType = SkinName::Blue;
    // The two patrol ends, as offsets from the car's position.
    std::array<engine::Vec3, 2> Points{};
    engine::WeakRef<LauncherSkeletonAnimation> LaucherAnimation;
    engine::WeakRef<LauncherSkeletonAnimation> LauncherAnimationMask;
    // Seconds of each leg of the bob, and of walking per unit of distance.
    float _speedY = 0.6f;
    float _speedX = 2;
    float _targetUp = 0.08f;
    float _microbeHealth = 1;
    engine::WeakRef<engine::Renderer> _renderer;
    // Sorting order while alive (under the foam) and while dying (over it).
    int _renderMin = 15;
    int _renderMax = 18;
    engine::WeakRef<engine::ParticleSystem> _effect;
    engine::Vec3 _slacleDie{0.2f, 0.2f, 0.2f};

    // The death has grown out: the water stage's handler.
    engine::Callback<> onComplete;
    // A loss of health that leaves it alive.
    engine::Callback<> onDamage;
    engine::Callback<> onKill;
    // A walking microbe was stopped (it went under foam).
    engine::Callback<> onPenaStart;

    // Starts the microbe where it stands: health full, walking, growing to its size (1.2 when `enabled`, the
    // windshield's replacements, which also start under foam).
    void Init(bool enabled);
    // The patrol ends for a car standing at `pos`.
    void PointNew(engine::Vec3 pos);
    // Starts the damage routine (the newest one is remembered), or stops the one last started.
    void DeathTime(bool enable);

    bool NewLife() const { return _newLife; }
    void SetNewLife(bool value) { _newLife = value; }
    bool Move() const { return _move; }
    // Walking on creates the patrol, or resumes it with the idle animation; off pauses it, with the foam
    // animation, a pop and onPenaStart when it was walking.
    void SetMove(bool value);
    bool Scale() const { return _scale; }
    // On grows to full size over 0.5 s; off is size 0 at once.
    void SetScale(bool value);
    float Death() const { return _death; }
    // At or below 0 the first time: the death (onKill, the burst, the fade, the growth and then onComplete, the
    // object off 1 s later). Between 0 and full health: a hit (onDamage, the fright and its pulse). Full health or
    // more is only stored.
    void SetDeath(float value);
    bool IsDeath() const { return _isDeath; }
    // The patrol's end this microbe walks to, 0 or 1.
    int Target() const { return _rand; }
    const std::array<engine::Vec3, 2>& PatrolEnds() const { return _position; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void CreatePatrol();
    void PlayBody(const char* animation, bool loop);
    void PlayMask(const char* animation);
    void ShowMask(bool shown);
    void Die();
    void Hurt();
    void ScaleNow(float scale);
    void SetAlpha(float alpha);
    engine::Routine Damage();

    engine::Sequence _sequence;
    engine::Sequence _sequenceY;
    // The death's fade and growth, apart from the patrol: a dying microbe that touches foam pauses its patrol,
    // never its death, whose end reports it.
    engine::Sequence _deathFade;
    engine::Sequence _deathGrow;
    bool _move = false;
    bool _scale = false;
    bool _isDeath = false;
    std::array<engine::Vec3, 2> _position{};
    float _targetY = 0;
    float _death = 1;
    int _rand = 0;
    bool _newLife = false;
    bool _wind = false;
    engine::RoutineHandle _damage;
    engine::WaitSeconds _waitDeath{0.1f};
};

}  // namespace game
