/*
 * Bakes a car's microbe slots into its template and later draws a random subset of them for a run.
 * CreateStagePoints fills a kind's MicrobePoint with inactive microbes, and GetMicrobeList copies
 * references from that list into CurrentMicrobePoint, so the baking has to come first. Both reach
 * their shared record through Info and do nothing when the car has none for the kind.
 */
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Random.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinType.h"
#include "game/stations/cleaning/StaggeredOutlineGrid.h"

namespace game {

void EMicrobeCreatePointComponent::GetMicrobeList(int value, MicrobeType type) {
    game::MicrobeInfo* info = Info(type);
    if (!info) return;
    // Capped at the number of slots, so the draw below never runs out; a value of zero or less
    // just leaves the picked list empty.
    int count = std::min(value, static_cast<int>(info->MicrobePoint.size()));
    info->CurrentMicrobePoint.clear();
    std::vector<engine::WeakRef<EMicrobeComponent>> left = info->MicrobePoint;
    for (int i = 0; i < count; ++i) {
        // The pool shrinks with each draw, which keeps the picks distinct: taking 3 of 5 slots
        // draws from 5, then 4, then 3. The copy is what shrinks, so MicrobePoint stays whole for
        // the next run.
        auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        info->CurrentMicrobePoint.push_back(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void EMicrobeCreatePointComponent::CreateStagePoints(MicrobeType type) {
    game::MicrobeInfo* info = Info(type);
    const MicrobeTemplate& place = type == MicrobeType::WindShield ? _microbeWindShieldPrefab : _microbeWashPrefab;
    if (!info) return;
    std::vector<const engine::SpriteRenderer*> regions;
    for (const auto& renderer : info->Microbe_Renderers) regions.push_back(renderer.Get());
    info->Microbe_Positions = StaggeredOutlineGrid(regions, info->MicrobePointRadius);
    engine::GameObject* parent = info->MicrobeParent.Get();
    // The positions are already stored by now, even when there is no template or parent to build
    // microbes with.
    if (!place || !parent) return;
    const std::vector<engine::Vec3>& slots = info->Microbe_Positions;
    for (size_t i = 0; i < slots.size(); ++i) {
        EMicrobeComponent& microbe = place(GetEngine(), parent->GetTransform());
        SetSkin(microbe);
        microbe.GetGameObject().SetActive(false);
        microbe.GetTransform().SetPosition(slots[i]);
        microbe.Points = RowNeighbours(slots, i);
        // Slots are appended while Microbe_Positions is replaced, so a second call for the same
        // kind adds a second set.
        info->MicrobePoint.emplace_back(&microbe);
    }
}

// The first and the last other slot of the same height, as offsets from the car; the slot itself when alone.
std::array<engine::Vec3, 2> EMicrobeCreatePointComponent::RowNeighbours(const std::vector<engine::Vec3>& slots,
                                                                        size_t index) const {
    const engine::Vec3 own = slots[index];
    std::array<engine::Vec3, 2> ends{own, own};
    bool found = false;
    for (size_t j = 0; j < slots.size(); ++j) {
        // Heights must be exactly equal to count as one row. For a row at x 1, 2 and 3, the slot
        // at 1 gets 2 and 3, and the slot at 2 gets 1 and 3.
        if (j == index || slots[j].y != own.y) continue;
        if (!found) ends[0] = slots[j];
        ends[1] = slots[j];
        found = true;
    }
    // With the car at x 0.5, ends at 2 and 3 become 1.5 and 2.5; BringOut hands the car's current
    // position to the microbe again.
    engine::Vec3 origin = GetTransform().Position();
    return {ends[0] - origin, ends[1] - origin};
}

void EMicrobeCreatePointComponent::SetSkin(EMicrobeComponent& microbe) {
    using SpineCustom::Enum::Microbs_SkeletonDataSkinType;
    auto skin = static_cast<EMicrobeComponent::SkinName>(_bake.Range(0, 6));
    std::string name = engine::EnumName(Microbs_SkeletonDataSkinType::Body) + "/" + engine::EnumName(skin);
    // One name goes to both skeletons, so the mask wears the same skin as the body it covers.
    for (const auto& launcher : {microbe.LaucherAnimation, microbe.LauncherAnimationMask}) {
        auto* skeleton = launcher ? launcher->GetGameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (skeleton) skeleton->InitialSkinName = name;
    }
    microbe.SkinType = skin;
}

game::MicrobeInfo* EMicrobeCreatePointComponent::Info(MicrobeType type) {
    auto index = static_cast<size_t>(type);
    // A negative type turns into a huge index here and fails the same check as one past the end.
    return index < MicrobeInfo.size() ? &MicrobeInfo[index] : nullptr;
}

const game::MicrobeInfo* EMicrobeCreatePointComponent::Info(MicrobeType type) const {
    return const_cast<EMicrobeCreatePointComponent*>(this)->Info(type);
}

}  // namespace game
