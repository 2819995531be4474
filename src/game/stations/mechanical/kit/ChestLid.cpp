/*
 * Plays a scrap chest's skeleton animations and sets its draw order, through weak references: a
 * skeleton or renderer that is gone is skipped and the rest still runs. OpenMask and CloseMask
 * bracket one falling part, the first raising the order, the second lowering it.
 */
#include "game/stations/mechanical/kit/ChestLid.h"

#include "engine/Core/GameObject.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Chest_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"

namespace game {

using SpineCustom::Enum::Chest_SkeletonData;

void ChestLid::PlayAll(Chest_SkeletonData animation) {
    for (const auto& ref : _garbage) {
        if (LauncherSkeletonAnimation* skeleton = ref.Get()) PlayAnimation(*skeleton, animation, false, 1);
    }
}

void ChestLid::OpenChest() {
    PlayAll(Chest_SkeletonData::Open);
}

void ChestLid::CloseChest() {
    PlayAll(Chest_SkeletonData::Close);
}

void ChestLid::SetOrder(int order) {
    if (engine::Renderer* renderer = _meshRenderer.Get()) renderer->SetSortingOrder(order);
}

void ChestLid::OpenMask() {
    SetOrder(HighOrder());
    if (IsUsed) CloseChest();
}

void ChestLid::CloseMask() {
    SetOrder(LowOrder());
}

// Without a _target the drop point is the chest's own position, so the caller gets a world point
// in both cases.
engine::Vec3 ChestLid::SetTarget() const {
    engine::Transform* target = _target.Get();
    return target ? target->Position() : GetTransform().Position();
}

void ChestLid::HideChest() {
    GetGameObject().SetActive(false);
}

}  // namespace game
