#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Skeleton/Skeleton.h"
#include "engine/Skeleton/Skin.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/AbstractSkinProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinModel.h"

namespace game {

// Skin composition shared by the world and UI skin providers.
//
// Model holds at most one entry per category; the composed skin "Custom" is every entry's skin added in list order
// (a later entry overriding an earlier one on the same attachment). The default skin, private "CustomDefault" at
// first, is what SetSkin adds into. Skins of the skeleton data are shared by every skeleton of that data and never
// written: when the default skin is one of them, SetSkin first makes it a private copy.
//
// A skin name the data lacks throws engine::SkeletonError. SetMixSkin keeps its entry even then, so every later
// rebuild fails the same way: callers compose only names the data holds.
class SkinProviderBase : public AbstractSkinProvider {
public:
    // Scene values
    std::vector<SkinModel> Model;

    // With entries: rebuilds "Custom" and applies it. Without: the default skin becomes the skeleton's current skin.
    void Initialize() override;
    void SetSkin(std::string_view type, std::string_view name) override;
    void SetSkin(std::string_view name) override;
    // Replaces the entry of that category (or appends the first one) and applies the composition.
    void SetMixSkin(std::string_view type, std::string_view name) override;
    void RemoveSkin(std::string_view type) override;
    // No entries; the data's "default" skin becomes the default skin and is applied.
    void RemoveAll() override;

protected:
    // The skeleton whose skin is composed, built on first use. Throws when the provider has none.
    virtual engine::Skeleton& TargetSkeleton() = 0;

private:
    engine::SkinPtr FindSkin(std::string_view fullName);
    void RebuildMixSkin();
    engine::Skin& WritableDefaultSkin();
    // True when no entry of Model has that category.
    bool DuplicateReceipt(std::string_view type) const;

    SkinModel _modelInitilize;
    std::shared_ptr<engine::Skin> _mixSkin = std::make_shared<engine::Skin>("Custom");
    std::shared_ptr<engine::Skin> _privateDefault = std::make_shared<engine::Skin>("CustomDefault");
    engine::SkinPtr _defaultSkin = _privateDefault;
};

}  // namespace game
