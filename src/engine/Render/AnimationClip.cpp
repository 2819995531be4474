/*
 * Poses a hierarchy from keyframes: for each track, Apply finds the target below the root, samples
 * the channels that have keys and writes the results, leaving other channels alone. Tracks whose
 * path finds nothing are skipped.
 */
#include "engine/Render/AnimationClip.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/SpriteRenderer.h"

namespace engine {

namespace {

Vec3 Blend(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, t); }
float Blend(float a, float b, float t) { return LerpUnclamped(a, b, t); }
Color Blend(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }

// Needs at least one key, in ascending time. Outside the keys the nearest end value holds; keys at
// 1 and 3 sampled at 1.5 blend with t = 0.25.
template <class T>
T Sample(const std::vector<ClipKey<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison keeps the divisor above zero even when two keys share a time.
        if (time < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            return Blend(a.value, b.value, (time - a.time) / (b.time - a.time));
        }
    }
    return keys.back().value;
}

const Sprite* Held(const std::vector<ClipKey<const Sprite*>>& keys, float time) {
    const Sprite* s = keys.front().value;
    for (const auto& k : keys) {
        if (k.time <= time) s = k.value;
    }
    return s;
}

}  // namespace

void AnimationClip::Apply(Transform& root, float time) const {
    for (const ClipTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        if (!track.localPosition.empty()) target->SetLocalPosition(Sample(track.localPosition, time));
        if (!track.localScale.empty()) target->SetLocalScale(Sample(track.localScale, time));
        if (!track.rotationZ.empty()) {
            // Only z is animated, so x and y are read back and kept.
            Vec3 e = target->LocalEulerAngles();
            target->SetLocalEulerAngles({e.x, e.y, Sample(track.rotationZ, time)});
        }
        auto* sr = target->GetGameObject().GetComponent<SpriteRenderer>();
        if (sr && !track.spriteColor.empty()) sr->SetColor(Sample(track.spriteColor, time));
        if (sr && !track.spriteSwap.empty()) sr->SetSprite(Held(track.spriteSwap, time));
    }
}

}  // namespace engine
