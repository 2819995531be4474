#pragma once

#include <memory>
#include <string>

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/Skeleton.h"

namespace engine {

class Component;

// The skeleton and animation state that a world or UI skeleton component builds from its data, and their update.
// A member of its component, so it lives exactly as long as the component.
class SkeletonInstance {
public:
    bool IsBuilt() const { return _skeleton != nullptr; }
    // Builds when nothing is built yet, or always with `overwrite`; a rebuild silently drops the old state's
    // entries and queued callbacks. Throws SkeletonError without data or for an initial skin the data lacks.
    void Initialize(const SkeletonDataPtr& data, const std::string& initialSkinName, WeakRef<Component> owner,
                    bool overwrite);

    // Valid until the next rebuild.
    engine::Skeleton& Skeleton() { return *_skeleton; }
    const engine::Skeleton& Skeleton() const { return *_skeleton; }
    engine::AnimationState& AnimationState() { return *_state; }
    void BeginPass() {
        if (_state) _state->BeginPass();
    }
    void Update(float dt) {
        if (_state) _state->UpdateMarked(dt);
    }

private:
    std::unique_ptr<engine::Skeleton> _skeleton;
    std::shared_ptr<engine::AnimationState> _state;
};

}  // namespace engine
