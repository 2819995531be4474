/*
 * Samples keyed timelines at a given time and blends the results into a skeleton's bones and
 * slots. Apply moves each keyed channel towards its sampled pose, while MixOut moves channels that
 * the next animation does not key back to the setup pose. Both change the skeleton's current
 * values in place, so the result depends on what earlier calls left there. A channel without keys
 * is left alone.
 */
#include "engine/Skeleton/Animation.h"

#include "engine/Core/Vec.h"
#include "engine/Skeleton/Skeleton.h"

namespace engine {

namespace {
// The index of the last key at or before `time`, or 0 when time is before the first key.
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
    // Needs keys sorted by time. With keys at 0, 0.5 and 1, time 0.7 gives index 1; of several
    // keys at the same time, the last wins.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
    return i;
}

// How far `time` is from key i towards the next one (0 when stepped, before key i, or past the last key).
template <class Key>
float Progress(const std::vector<Key>& keys, size_t i, float time) {
    // Zero makes the samplers hold key i's value, which covers times outside the keyed range at
    // both ends.
    if (i + 1 >= keys.size() || keys[i].curve == CurveType::Stepped || time <= keys[i].time) return 0.0f;
    const float span = keys[i + 1].time - keys[i].time;
    // With keys at 0.5 and 1.0, time 0.7 gives 0.2 / 0.5 = 0.4.
    return span > 0 ? std::min(1.0f, (time - keys[i].time) / span) : 1.0f;
}

float SampleRotate(const std::vector<FloatKey>& keys, float time) {
    size_t i = KeyAt(keys, time);
    float t = Progress(keys, i, time);
    // Progress is 0 at the last key, so testing it first keeps keys[i + 1] within the vector. The
    // samplers need at least one key, which their callers check.
    return t == 0 ? keys[i].value : LerpUnclamped(keys[i].value, keys[i + 1].value, t);
}

Vec2 SamplePair(const std::vector<PairKey>& keys, float time) {
    size_t i = KeyAt(keys, time);
    float t = Progress(keys, i, time);
    Vec2 from{keys[i].x, keys[i].y};
    if (t == 0) return from;
    return from + (Vec2{keys[i + 1].x, keys[i + 1].y} - from) * t;
}

Color SampleColor(const std::vector<ColorKey>& keys, float time) {
    size_t i = KeyAt(keys, time);
    float t = Progress(keys, i, time);
    return t == 0 ? keys[i].color : Color::LerpUnclamped(keys[i].color, keys[i + 1].color, t);
}

void ApplyBone(const BoneTimeline& timeline, Bone& bone, float time, float alpha) {
    const BoneData& setup = *bone.data;
    if (!timeline.rotate.empty()) {
        // Keys hold rotation relative to the setup pose: setup 10 and sample 20 give target 30,
        // and a bone at 0 with alpha 0.5 moves to 15.
        float target = setup.rotation + SampleRotate(timeline.rotate, time);
        bone.rotation += (target - bone.rotation) * alpha;
    }
    if (!timeline.translate.empty()) {
        Vec2 offset = SamplePair(timeline.translate, time);
        // Translation keys are offsets added to the setup position.
        bone.x += (setup.x + offset.x - bone.x) * alpha;
        bone.y += (setup.y + offset.y - bone.y) * alpha;
    }
    if (!timeline.scale.empty()) {
        Vec2 factor = SamplePair(timeline.scale, time);
        // Scale keys multiply the setup scale, so a key of 1 means unchanged: setup 2 with factor
        // 1.5 aims at 3.
        bone.scaleX += (setup.scaleX * factor.x - bone.scaleX) * alpha;
        bone.scaleY += (setup.scaleY * factor.y - bone.scaleY) * alpha;
    }
}
const BoneTimeline* BoneTimelineOf(const std::vector<BoneTimeline>& list, int bone) {
    for (const BoneTimeline& t : list) {
        if (t.bone == bone) return &t;
    }
    return nullptr;
}

const SlotTimeline* SlotTimelineOf(const std::vector<SlotTimeline>& list, int slot) {
    for (const SlotTimeline& t : list) {
        if (t.slot == slot) return &t;
    }
    return nullptr;
}
}  // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> bones, std::vector<SlotTimeline> slots,
                     std::vector<EventKey> events)
    : _name(std::move(name)),
      _duration(duration),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _events(std::move(events)) {}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    // Timelines address bones and slots by index, so the skeleton must have the layout the
    // animation was built for.
    for (const BoneTimeline& timeline : _bones) ApplyBone(timeline, skeleton.Bones()[timeline.bone], time, alpha);
    for (const SlotTimeline& timeline : _slots) {
        Slot& slot = skeleton.Slots()[timeline.slot];
        if (!timeline.attachment.empty()) {
            // An attachment cannot be blended, so it switches at once whatever alpha is. Before
            // the first key, KeyAt gives 0 and the first key's attachment is already used.
            const AttachmentKey& key = timeline.attachment[KeyAt(timeline.attachment, time)];
            slot.attachment = skeleton.GetAttachment(timeline.slot, key.name);
        }
        if (!timeline.color.empty()) {
            slot.color = Color::LerpUnclamped(slot.color, SampleColor(timeline.color, time), alpha);
        }
    }
}

// Works per channel, not per bone: if both animations key a bone's rotation but only this one keys
// its translation, just the translation returns to setup. With x at 10, setup 0 and alpha 0.25, x
// becomes 7.5. Channels that `next` keys are left for its own Apply.
void Animation::MixOut(Skeleton& skeleton, const Animation& next, float alpha) const {
    for (const BoneTimeline& mine : _bones) {
        const BoneTimeline* theirs = BoneTimelineOf(next._bones, mine.bone);
        Bone& bone = skeleton.Bones()[mine.bone];
        const BoneData& setup = *bone.data;
        if (!mine.rotate.empty() && (!theirs || theirs->rotate.empty()))
            bone.rotation += (setup.rotation - bone.rotation) * alpha;
        if (!mine.translate.empty() && (!theirs || theirs->translate.empty())) {
            bone.x += (setup.x - bone.x) * alpha;
            bone.y += (setup.y - bone.y) * alpha;
        }
        if (!mine.scale.empty() && (!theirs || theirs->scale.empty())) {
            bone.scaleX += (setup.scaleX - bone.scaleX) * alpha;
            bone.scaleY += (setup.scaleY - bone.scaleY) * alpha;
        }
    }
    for (const SlotTimeline& mine : _slots) {
        const SlotTimeline* theirs = SlotTimelineOf(next._slots, mine.slot);
        Slot& slot = skeleton.Slots()[mine.slot];
        // Only the colour is mixed out here; the slot keeps its current attachment.
        if (!mine.color.empty() && (!theirs || theirs->color.empty())) {
            slot.color = Color::LerpUnclamped(slot.color, slot.data->color, alpha);
        }
    }
}

}  // namespace engine
