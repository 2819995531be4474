#pragma once

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// Something advanced once per frame in the animation phase with the scaled frame time.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void AnimationUpdate(float deltaTime) = 0;
};

// Runs the animation phase's engine-side work: animators first, then particle simulation. Components join while
// they are enabled on an active object.
class AnimationPhase : public EngineModule {
public:
    enum class Stage { Animators, Particles };

    explicit AnimationPhase(Engine& engine);
    static AnimationPhase& Of(Engine& engine) { return engine.Get<AnimationPhase>(); }

    void Add(Stage stage, Component& component);
    void Remove(Stage stage, Component& component);

private:
    void Run();
    void RunList(std::vector<WeakRef<Component>>& list);

    Engine& _engine;
    std::vector<WeakRef<Component>> _lists[2];
};

}  // namespace engine
