/*
 * Builds a scrap chest's objects and then connects them to its lid and slide parts. The chest
 * starts hidden at its off-screen point, the state ChestSlide's Clear also leaves it in.
 */
#include "game/stations/mechanical/kit/ScrapChestBuilder.h"

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"

namespace game {

using Build = MechanicalBuilding;

ScrapChestObjects BuildScrapChestObjects(engine::Engine& engine, engine::Transform& parent,
                                         const ScrapChestLayout& layout) {
    // Both points hang under `parent` and not under the chest, so they stay put while the chest
    // slides between them.
    engine::Transform& work = Build::Point(engine, "ChestWork", parent, layout.Work);
    engine::Transform& away = Build::Point(engine, "ChestAway", parent, layout.Away);
    engine::GameObject& chest = Build::Object(engine, "ScrapChest", parent);
    chest.GetTransform().SetPosition(layout.Away);
    chest.GetTransform().SetLocalScale({layout.Scale, layout.Scale, 1});
    auto& trigger = chest.AddComponent<engine::BoxCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetSize(layout.TriggerSize);
    SkeletonRig rig = BuildSkeletonRig(engine, "Chest", &chest.GetTransform(), "Chest");
    // A child of the chest, so the drop point travels and scales with it; layout.Drop is in the
    // chest's local space.
    engine::Transform& drop = Build::Object(engine, "Drop", chest.GetTransform(), layout.Drop).GetTransform();
    chest.SetActive(false);
    return {chest, rig, drop, work, away};
}

void WireScrapChest(ChestLid& lid, ChestSlide& slide, const ScrapChestObjects& objects) {
    lid._target = &objects.Drop;
    lid._meshRenderer = objects.Rig.World;
    lid._garbage = {objects.Rig.Launcher};
    // The resting order is set here because the lid changes it only when a part falls in or is
    // gone.
    if (objects.Rig.World) objects.Rig.World->SetSortingOrder(lid.LowOrder());
    slide._startTarget = &objects.Work;
    slide._endTarget = &objects.Away;
}

}  // namespace game
