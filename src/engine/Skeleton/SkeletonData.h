#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Skeleton/Animation.h"
#include "engine/Skeleton/BoneData.h"
#include "engine/Skeleton/Skin.h"
#include "engine/Skeleton/SlotData.h"

namespace engine {

// A skeleton as loaded from `assets/skeletons/<name>.json`: shared by every instance and never changed, its skins
// included (they are const, so no caller can add attachments into a skin every instance shows).
class SkeletonData {
public:
    SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots, std::vector<SkinPtr> skins,
                 std::vector<std::string> events, std::vector<Animation> animations, float defaultMix);

    const std::string& Name() const { return _name; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<SkinPtr>& Skins() const { return _skins; }
    const std::vector<std::string>& Events() const { return _events; }
    const std::vector<Animation>& Animations() const { return _animations; }
    // The mix time new animation states start with.
    float DefaultMix() const { return _defaultMix; }

    // Exact, case-sensitive names. Null when absent; an animation stays valid as long as the data.
    const Animation* FindAnimation(std::string_view name) const;
    SkinPtr FindSkin(std::string_view name) const;
    const SkinPtr& DefaultSkin() const { return _defaultSkin; }
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;

private:
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkinPtr> _skins;
    SkinPtr _defaultSkin;
    std::vector<std::string> _events;
    std::vector<Animation> _animations;
    float _defaultMix;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
