#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Skeleton/Bone.h"
#include "engine/Skeleton/Skin.h"
#include "engine/Skeleton/Slot.h"

namespace engine {

class SkeletonData;

// One posed instance of skeleton data: bones, slots, the current skin and a colour whose alpha multiplies every
// slot. The data is shared and never changes; everything here belongs to this instance.
class Skeleton {
public:
    // Starts in the setup pose, with `skin` (the data's "default" when null).
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, SkinPtr skin = nullptr);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }

    // Never null: the initial skin, else "default".
    const SkinPtr& Skin() const { return _skin; }
    // A slot showing an attachment of the old skin takes the new skin's attachment of that name; other slots keep
    // theirs. Null stands for "default".
    void SetSkin(SkinPtr skin);
    // Each slot takes its setup colour and its setup attachment, looked up in the current skin, then in "default".
    void SetSlotsToSetupPose();
    void SetBonesToSetupPose();
    // Our skins carry no bones or constraints, so there is nothing to rebuild; kept for callers that change skins.
    void UpdateCache() {}
    void UpdateWorldTransform();

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }
    // Null for a name the data lacks; valid while the skeleton lives.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    // The attachment of that name for the slot: current skin first, then "default"; null when neither has it.
    AttachmentPtr GetAttachment(int slot, std::string_view name) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    SkinPtr _skin;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    engine::Color _color;
};

}  // namespace engine
