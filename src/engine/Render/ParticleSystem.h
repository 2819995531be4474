#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Render/AnimationPhase.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace engine {

enum class ParticleSimulationSpace : int { Local = 0, World = 1 };
ENGINE_ENUM_NAMES(ParticleSimulationSpace, Local, World)
enum class ParticleShapeType : int { Circle = 0, Cone = 1, Box = 2 };
ENGINE_ENUM_NAMES(ParticleShapeType, Circle, Cone, Box)

// A start colour: one colour, or a uniform random blend between two.
struct ParticleColor {
    Color min = Color::White();
    Color max = Color::White();
    bool random = false;

    ParticleColor() = default;
    ParticleColor(Color c) : min(c), max(c) {}
    ParticleColor(Color a, Color b) : min(a), max(b), random(true) {}
};

// Emits and simulates small sprite quads in the animation phase with the scaled frame time, drawing from the
// effects random stream. The object's scale scales the emission shape and the particle size. Circle shapes emit
// outward from a random point of the disc; cones emit along local +y within +-Angle from a base of Radius; boxes
// emit along +y from a random point of the box.
class ParticleSystem : public Renderer, public Animated {
public:
    struct Particle {
        Vec3 position;  // world or local, as the simulation space says
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    ParticleSystem();

    // Scene values: main settings
    float Duration = 5;
    bool Looping = true;
    float StartLifetime = 5;
    float StartSpeed = 5;
    float StartSize = 1;
    float GravityModifier = 0;
    ParticleColor StartColor;
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    bool PlayOnAwake = true;
    int MaxParticles = 1000;
    // Scene values: emission and shape
    float RateOverTime = 10;
    ParticleShapeType ShapeType = ParticleShapeType::Cone;
    float Radius = 1;
    float Angle = 25;
    Vec3 BoxSize{1, 1, 1};
    // Scene values: the particle's look; "particle_dot" unless set. PlayOnAwake starts it at the first animation
    // phase after its object becomes active.
    const engine::Sprite* ParticleSprite = nullptr;

    // The constant emission rate, the same value as RateOverTime.
    float RateOverTimeMultiplier() const { return RateOverTime; }
    void SetRateOverTimeMultiplier(float rate) { RateOverTime = rate; }

    // Starts emitting (from the start of the duration when not already playing). Does nothing on an inactive
    // object. With children, the particle systems below follow.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Spawns `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override;
    void AnimationUpdate(float deltaTime) override;
    engine::Bounds Bounds() const override;
    void Draw(DrawList& out) const override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Spawn();
    void Simulate(float dt);
    Vec3 WorldScale() const;

    std::vector<Particle> _particles;
    float _time = 0;
    float _emitCarry = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _awakePlayPending = false;
};

}  // namespace engine
