#pragma once

#include <string>
#include <vector>

#include "engine/Core/Color.h"

namespace engine {

class Skeleton;

enum class CurveType : int { Linear = 0, Stepped = 1 };

// Keys hold values reached at `time`; `curve` says how the value moves on to the next key.
struct FloatKey {
    float time = 0;
    float value = 0;
    CurveType curve = CurveType::Linear;
};
struct PairKey {
    float time = 0;
    float x = 0, y = 0;
    CurveType curve = CurveType::Linear;
};
struct ColorKey {
    float time = 0;
    Color color;
    CurveType curve = CurveType::Linear;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};
struct EventKey {
    float time = 0;
    std::string name;
};

// Rotation is added to the setup rotation, translation to the setup position; scale multiplies the setup scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};
struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

// A named animation of the skeleton data: its duration, its timelines and its event keys in time order.
// Before its first key a timeline holds the first key's value, after its last key the last one's.
class Animation {
public:
    Animation(std::string name, float duration, std::vector<BoneTimeline> bones, std::vector<SlotTimeline> slots,
              std::vector<EventKey> events);

    const std::string& Name() const { return _name; }
    float Duration() const { return _duration; }
    const std::vector<EventKey>& Events() const { return _events; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return _bones; }
    const std::vector<SlotTimeline>& SlotTimelines() const { return _slots; }

    // Poses `skeleton` at `time` seconds into the animation, moving keyed values `alpha` of the way from where they
    // are (1: exactly the animation's pose). Slot attachments switch whatever the alpha.
    void Apply(Skeleton& skeleton, float time, float alpha) const;
    // During a crossfade to `next`: moves what this animation keys and `next` does not `alpha` of the way back to
    // the setup pose, so the fade ends where `next` alone would be.
    void MixOut(Skeleton& skeleton, const Animation& next, float alpha) const;

private:
    std::string _name;
    float _duration;
    std::vector<BoneTimeline> _bones;
    std::vector<SlotTimeline> _slots;
    std::vector<EventKey> _events;
};

}  // namespace engine
