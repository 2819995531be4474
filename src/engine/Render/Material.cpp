/*
 * Stores shader vectors by name, but routes the main texture's name to _st, so vector access and
 * the scale and offset accessors share one value.
 */
#include "engine/Render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kMainTexST = "_MainTex_ST";
}

Vec4 Material::GetVector(std::string_view name) const {
    if (name == kMainTexST) return _st;
    auto it = _vectors.find(name);
    return it == _vectors.end() ? Vec4{} : it->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (name == kMainTexST) {
        _st = value;
        return;
    }
    _vectors[std::string(name)] = value;
}

}  // namespace engine
