#pragma once

namespace engine {

// Four floats, as a shader vector holds them ("_MainTex_ST": scale x, scale y, offset x, offset y).
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

}  // namespace engine
