#pragma once

#include <string_view>

#include "engine/Skeleton/Skin.h"

namespace game {

// Composes a skeleton's skin from named skins of its data.
class ISkinProvider {
public:
    virtual ~ISkinProvider() = default;
    virtual void Initialize() = 0;
    virtual void SetSkin(std::string_view type, std::string_view name) = 0;
    virtual void SetSkin(std::string_view name) = 0;
    virtual void SetMixSkin(std::string_view type, std::string_view name) = 0;
    virtual void RemoveSkin(std::string_view type) = 0;
    virtual void RemoveAll() = 0;
    virtual void ReloadSkin(engine::SkinPtr skin) = 0;
};

}  // namespace game
