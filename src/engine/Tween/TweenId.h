#pragma once

#include <cstdint>

namespace engine {

// A tween's identity: a slot of its engine's tween manager plus a serial unique in the process, so a stale id
// never resolves to a newer tween in the same slot, nor to a tween of another engine.
struct TweenId {
    uint32_t index = 0;
    uint64_t serial = 0;  // 0: empty

    explicit operator bool() const { return serial != 0; }
    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
