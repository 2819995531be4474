/*
 * Looks the name up in the skeleton data once and keeps the pointer; a failed lookup caches
 * nothing, so the next call searches and throws again.
 */
#include "engine/Skeleton/AnimationReference.h"

#include "engine/Skeleton/SkeletonError.h"

namespace engine {

const Animation& AnimationReference::Resolve() const {
    if (_resolved) return *_resolved;
    if (!_skeleton) throw SkeletonError("AnimationReference \"" + _name + "\": no skeleton data");
    _resolved = _skeleton->FindAnimation(_name);
    if (!_resolved) {
        throw SkeletonError("AnimationReference: no animation \"" + _name + "\" in skeleton \"" + _skeleton->Name() +
                            "\"");
    }
    return *_resolved;
}

}  // namespace engine
