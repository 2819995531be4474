/*
 * Takes over the loaded parts and answers name lookups by scanning from the front, so the first of
 * equal names wins. The vectors don't change after construction, which keeps the returned
 * animation pointers and indices valid.
 */
#include "engine/Skeleton/SkeletonData.h"

namespace engine {

SkeletonData::SkeletonData(std::string name, std::vector<BoneData> bones, std::vector<SlotData> slots,
                           std::vector<SkinPtr> skins, std::vector<std::string> events,
                           std::vector<Animation> animations, float defaultMix)
    : _name(std::move(name)),
      _bones(std::move(bones)),
      _slots(std::move(slots)),
      _skins(std::move(skins)),
      _events(std::move(events)),
      _animations(std::move(animations)),
      _defaultMix(defaultMix) {
    _defaultSkin = FindSkin("default");
    if (!_defaultSkin) _defaultSkin = std::make_shared<const Skin>("default");
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : _animations) {
        if (a.Name() == name) return &a;
    }
    return nullptr;
}

SkinPtr SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinPtr& s : _skins) {
        if (s->Name() == name) return s;
    }
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) return static_cast<int>(i);
    }
    // Skeleton::FindBone turns this into a null pointer; other callers must test for it before
    // indexing.
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
