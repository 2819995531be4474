/*
 * Emits, moves and draws particles. OnEnable joins the Particles stage of the animation phase;
 * each AnimationUpdate first settles a pending play on awake, then ages and moves the existing
 * particles, and only then emits new ones, which therefore start moving at the next update. Play,
 * Stop, Clear and Emit act on the same particle list and flags between updates. Positions are
 * stored in the chosen simulation space, and Bounds and Draw convert local ones with the current
 * transform.
 */
#include "engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/DrawList.h"
#include "engine/Services/Random.h"
#include "engine/Render/SpriteCatalog.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem() = default;

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Checked per system, so an inactive child is skipped without holding back the others.
        if (!ps.GetGameObject().ActiveInHierarchy()) return;
        if (!ps._playing) {
            ps._time = 0;
            // Reset with the clock, so a fraction left from an earlier run does not bring the
            // first spawn forward.
            ps._emitCarry = 0;
        }
        ps._playing = true;
        ps._emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps._playing = false;
        ps._emitting = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::OnEnable() {
    AnimationPhase::Of(GetEngine()).Add(AnimationPhase::Stage::Particles, *this);
    _awakePlayPending = true;
}

// Deactivation ends the effect: it starts afresh when shown again.
void ParticleSystem::OnDisable() {
    AnimationPhase::Of(GetEngine()).Remove(AnimationPhase::Stage::Particles, *this);
    _playing = _emitting = false;
    _particles.clear();
}

Vec3 ParticleSystem::WorldScale() const { return GetTransform().LossyScale(); }

void ParticleSystem::Spawn() {
    // The cap also holds for Emit: spawns beyond it are dropped, not queued.
    if (static_cast<int>(_particles.size()) >= MaxParticles) return;
    IRandomSource& rnd = Random::Effects();
    Vec3 pos, dir{0, 1, 0};
    switch (ShapeType) {
        case ParticleShapeType::Circle: {
            // The square root spreads points evenly over the disc's area: a random value of 0.25
            // gives half the radius, and that inner disc holds a quarter of the area.
            float a = rnd.Range(0.0f, 2 * Pi), r = Radius * std::sqrt(rnd.Value());
            dir = {std::cos(a), std::sin(a), 0};
            pos = dir * r;
            break;
        }
        case ParticleShapeType::Cone: {
            // Angle 0 points along +y, and positive angles lean towards -x.
            float a = rnd.Range(-Angle, Angle) * Deg2Rad;
            pos = {rnd.Range(-Radius, Radius), 0, 0};
            dir = {-std::sin(a), std::cos(a), 0};
            break;
        }
        case ParticleShapeType::Box:
            pos = {rnd.Range(-BoxSize.x / 2, BoxSize.x / 2), rnd.Range(-BoxSize.y / 2, BoxSize.y / 2), 0};
            break;
    }
    Particle p;
    const Transform& t = GetTransform();
    if (SimulationSpace == ParticleSimulationSpace::World) {
        // World particles take the transform once, here, so moving the object later leaves them
        // behind; local ones follow it.
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(dir) * StartSpeed;
    } else {
        p.position = pos;
        p.velocity = dir * StartSpeed;
    }
    p.lifetime = std::max(StartLifetime, 1e-4f);
    Vec3 s = WorldScale();
    // Takes the larger of the x and y scales by magnitude, so a mirrored scale of (-2, 1) doubles
    // the size instead of turning it negative.
    p.size = StartSize * std::max(std::fabs(s.x), std::fabs(s.y));
    // A single colour draws no random value, so it does not advance the effects stream.
    p.color = StartColor.random ? Color::Lerp(StartColor.min, StartColor.max, rnd.Value()) : StartColor.min;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        // Velocity changes before position: from rest, with modifier 1 and dt 0.1, it becomes
        // -0.981 and the particle moves by -0.0981 in the same step.
        p.velocity.y -= kGravity * GravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AnimationUpdate(float dt) {
    // Decided at the first animation phase after enabling, so code that adds the system at run time can still
    // switch PlayOnAwake off.
    if (std::exchange(_awakePlayPending, false) && PlayOnAwake) Play(false);
    // Runs before the _playing check, so particles left after Stop still age and expire.
    Simulate(dt);
    if (!_playing) return;
    if (_emitting) {
        float emitTime = dt;
        // Cuts the last step at the end of the duration: with Duration 5, _time 4.9 and dt 0.3,
        // only 0.1 seconds emit.
        if (!Looping && _time + dt > Duration) emitTime = std::max(0.0f, Duration - _time);
        // The carry keeps fractions between updates: at rate 10 and dt 0.04 it reads 0.4, 0.8,
        // 1.2, then spawns one and keeps 0.2.
        _emitCarry += RateOverTime * emitTime;
        while (_emitCarry >= 1 - 1e-4f) {  // sums of frame-sized steps fall just short of whole numbers
            _emitCarry -= 1;
            Spawn();
        }
    }
    _time += dt;
    if (!Looping && _time >= Duration) {
        _emitting = false;
        // A finished one-shot system stays playing until its last particle is gone.
        if (_particles.empty()) _playing = false;
    }
}

engine::Bounds ParticleSystem::Bounds() const {
    const Transform& t = GetTransform();
    // Starts from the object's position, so the box includes that point even when the particles
    // are elsewhere.
    engine::Bounds b{t.Position(), {}};
    for (const Particle& p : _particles) {
        Vec3 w = SimulationSpace == ParticleSimulationSpace::World ? p.position : t.TransformPoint(p.position);
        b.Encapsulate(w - Vec3{p.size / 2, p.size / 2, 0});
        b.Encapsulate(w + Vec3{p.size / 2, p.size / 2, 0});
    }
    return b;
}

void ParticleSystem::Draw(DrawList& out) const {
    const engine::Sprite* sprite = ParticleSprite ? ParticleSprite : SpriteCatalog::Of(GetEngine()).Get("particle_dot");
    const Transform& t = GetTransform();
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : _particles) {
        Vec2 c = (SimulationSpace == ParticleSimulationSpace::World ? p.position : t.TransformPoint(p.position)).XY();
        float h = p.size / 2;
        // Corners are offset along the world axes, so the object's rotation moves local particles
        // but does not tilt their quads.
        const Vec2 corners[4] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        out.Quad(sprite, corners, uv, p.color);
    }
}

}  // namespace engine
