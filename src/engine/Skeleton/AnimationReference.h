#pragma once

#include <string>

#include "engine/Skeleton/SkeletonData.h"

namespace engine {

// One animation of a skeleton, named in a scene or config and looked up on first use. An unknown name throws
// SkeletonError at that first use, not when the reference is made.
class AnimationReference {
public:
    AnimationReference() = default;
    AnimationReference(SkeletonDataPtr skeleton, std::string name)
        : _skeleton(std::move(skeleton)), _name(std::move(name)) {}

    const std::string& Name() const { return Resolve().Name(); }
    float Duration() const { return Resolve().Duration(); }
    const engine::Animation& Animation() const { return Resolve(); }

private:
    const engine::Animation& Resolve() const;

    SkeletonDataPtr _skeleton;
    std::string _name;
    mutable const engine::Animation* _resolved = nullptr;  // owned by _skeleton
};

}  // namespace engine
