#pragma once

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"

namespace engine {

class SkeletonInstance;

// Updates the animation states of every active skeleton component in the animation phase, in the order the
// components were first enabled.
class SkeletonSystem : public EngineModule {
public:
    explicit SkeletonSystem(Engine& engine);

    // `instance` is a member of `owner`, so it is valid whenever `owner` resolves.
    void Register(Component& owner, SkeletonInstance& instance);

private:
    struct Entry {
        WeakRef<Component> owner;
        SkeletonInstance* instance;
    };
    void RunPhase();

    Engine& _engine;
    std::vector<Entry> _entries;
};

}  // namespace engine
