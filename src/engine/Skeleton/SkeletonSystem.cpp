#include "engine/Skeleton/SkeletonSystem.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Skeleton/SkeletonInstance.h"

namespace engine {

namespace {
// Skeletons go first in the animation phase, before animators and particles.
constexpr int kAnimationOrder = -100;
}  // namespace

SkeletonSystem::SkeletonSystem(Engine& engine) : _engine(engine) {
    engine.AddPhaseHook(Phase::Animation, kAnimationOrder, [this] { RunPhase(); });
}

void SkeletonSystem::Register(Component& owner, SkeletonInstance& instance) {
    WeakRef<Component> ref(&owner);
    auto same = [&](const Entry& e) { return e.owner == ref; };
    if (std::none_of(_entries.begin(), _entries.end(), same)) _entries.push_back({ref, &instance});
}

void SkeletonSystem::RunPhase() {
    std::erase_if(_entries, [](const Entry& e) { return !e.owner.Get(); });
    // Components enabled during the pass join the next one.
    std::vector<Entry> due;
    for (const Entry& e : _entries) {
        Component* c = e.owner.Get();
        if (c && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) due.push_back(e);
    }
    // Every state marks its entries first, so an entry a handler sets on another state waits for the next phase.
    for (const Entry& e : due) e.instance->BeginPass();
    const float dt = _engine.DeltaTime();
    for (const Entry& e : due) {
        Component* c = e.owner.Get();
        if (c && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) e.instance->Update(dt);
    }
}

}  // namespace engine
