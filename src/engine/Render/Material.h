#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Render/Sprite.h"
#include "engine/Render/Vec4.h"

namespace engine {

// What a renderer draws with: a main texture and its scale and offset, plus named shader vectors. Renderers hold
// materials by shared pointer; writing through a renderer's Material() first gives it an instance of its own.
class Material {
public:
    explicit Material(std::string name = "Default") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const Sprite* MainTexture() const { return _mainTexture; }
    void SetMainTexture(const Sprite* texture) { _mainTexture = texture; }
    Vec2 MainTextureScale() const { return {_st.x, _st.y}; }
    void SetMainTextureScale(Vec2 s) { _st.x = s.x, _st.y = s.y; }
    Vec2 MainTextureOffset() const { return {_st.z, _st.w}; }
    void SetMainTextureOffset(Vec2 o) { _st.z = o.x, _st.w = o.y; }

    // "_MainTex_ST" reads and writes the main texture's scale and offset; other names are stored as given and
    // read as zero until written.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

private:
    std::string _name;
    const Sprite* _mainTexture = nullptr;
    Vec4 _st{1, 1, 0, 0};
    std::map<std::string, Vec4, std::less<>> _vectors;
};

}  // namespace engine
