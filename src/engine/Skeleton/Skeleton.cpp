/*
 * Keeps the changeable side of a skeleton: it copies the setup pose into its own bones and slots,
 * resolves attachment names through the skins and turns local poses into world transforms. Bones
 * and slots keep the data's order, so indices from the data fit both. A changed local pose reaches
 * the world values only when UpdateWorldTransform runs.
 */
#include "engine/Skeleton/Skeleton.h"

#include <cmath>

#include "engine/Core/Vec.h"
#include "engine/Skeleton/SkeletonData.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, SkinPtr skin)
    : _data(std::move(data)), _skin(skin ? std::move(skin) : _data->DefaultSkin()) {
    for (const BoneData& b : _data->Bones()) {
        Bone bone;
        bone.data = &b;
        bone.SetToSetupPose();
        _bones.push_back(bone);
    }
    for (const SlotData& s : _data->Slots()) _slots.push_back(Slot{&s, s.color, nullptr});
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

AttachmentPtr Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (AttachmentPtr a = _skin->GetAttachment(slot, name)) return a;
    return _data->DefaultSkin()->GetAttachment(slot, name);
}

void Skeleton::SetSkin(SkinPtr skin) {
    if (!skin) skin = _data->DefaultSkin();
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (!slot.attachment) continue;
        int index = static_cast<int>(i);
        // Compared by pointer, so an attachment that came through the fallback to "default" is not
        // taken for the old skin's.
        if (_skin->GetAttachment(index, slot.attachment->name) != slot.attachment) continue;
        // When the new skin lacks the name, the slot keeps its old attachment instead of going
        // blank.
        if (AttachmentPtr replacement = skin->GetAttachment(index, slot.attachment->name))
            slot.attachment = replacement;
    }
    // Assigned last, because the loop still compares against the old skin.
    _skin = std::move(skin);
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.color = slot.data->color;
        slot.attachment = GetAttachment(static_cast<int>(i), slot.data->attachment);
    }
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : _bones) bone.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : _bones) {
        float r = bone.rotation * Deg2Rad;
        // Scale first, then rotation: 90 degrees with scale (2, 1) gives about (0 -1; 2 0), so the
        // bone's x axis points up with length 2.
        float la = std::cos(r) * bone.scaleX, lb = -std::sin(r) * bone.scaleY;
        float lc = std::sin(r) * bone.scaleX, ld = std::cos(r) * bone.scaleY;
        if (bone.data->parent < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        const Bone& p = _bones[bone.data->parent];  // parents come first in the data
        bone.a = p.a * la + p.b * lc, bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc, bone.d = p.c * lb + p.d * ld;
        // The parent's matrix turns and scales the offset: under a root at (10, 0) turned 90
        // degrees, a child at x = 5 lands at (10, 5).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = _data->FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = _data->FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[i];
}

}  // namespace engine
