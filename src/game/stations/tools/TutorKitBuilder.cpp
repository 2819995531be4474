/*
 * Assembles an idle tutor's demonstration kit in steps. BuildTutorKit comes first and makes the
 * mover, the hint effects and the hidden hand. AddTutorPath then adds one stage record to that
 * mover for that hand, and AddTutorGhost and AddTutorGhostHose fill in the stage's ghost tool. The
 * parts are listed in the tutor's provider, while the records and ghost items tie the scene
 * objects together by reference.
 */
#include "game/stations/tools/TutorKitBuilder.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SplinePath.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

constexpr engine::Color kHintGlow{1, 0.95f, 0.6f, 0.9f};

}  // namespace

TutorKitParts BuildTutorKit(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                            const TutorKitLayout& layout) {
    using B = ToolBuilding;
    engine::GameObject& kit = B::Object(engine, "TutorKit", parent);
    auto& mover = B::Part<SubTutorMoveComponent>(kit, provider, layout.Used);
    auto& effect = B::Part<SubTutorEffectComponent>(kit, provider, layout.Used);
    for (int i = 0; i < layout.Stages; ++i) {
        std::string name = "HintEffect" + std::to_string(i);
        // The index in _effects is the stage index, so the effects are added in stage order.
        effect._effects.emplace_back(&B::Particles(engine, kit.GetTransform(), name.c_str(), kHintGlow, true));
    }
    SkeletonRig hand = BuildSkeletonRig(engine, "Hand", &kit.GetTransform(), "Hand_Cat", SkeletonSpace::World);
    hand.World->SetSortingOrder(layout.HandOrder);
    auto& hint = B::Part<SubTutorHintComponent>(*hand.Object, provider, layout.Used);
    hint._hintAnima = hand.Launcher;
    // Only the hand is switched off; the kit object with the mover and the effects stays active.
    hand.Object->SetActive(false);
    return {mover, hint, effect, hand.Object->GetTransform()};
}

TutorKit::TutorHintAnimationInfo& AddTutorPath(engine::Engine& engine, engine::Transform& parent,
                                               SubTutorMoveComponent& mover, engine::Transform& hand, engine::Vec3 from,
                                               engine::Vec3 to, const std::vector<engine::Vec3>& via) {
    using B = ToolBuilding;
    // The number of records so far is the new stage's index: the first call names its objects
    // PathStart0, PathEnd0 and Path0.
    std::string stage = std::to_string(mover._animation.size());
    engine::Transform& start = B::Object(engine, "PathStart" + stage, parent, from).GetTransform();
    engine::Transform& end = B::Object(engine, "PathEnd" + stage, parent, to).GetTransform();
    auto& path = B::Object(engine, "Path" + stage, parent).AddComponent<engine::SplinePath>();
    path.Points.push_back(from);
    // With an empty `via` the path consists of its two ends alone.
    path.Points.insert(path.Points.end(), via.begin(), via.end());
    path.Points.push_back(to);
    path.BindStart(&start);
    path.BindEnd(&end);
    // Growing the vector may move the earlier records, so finish one stage's ghosts before adding
    // the path of the next.
    TutorKit::TutorHintAnimationInfo& record = mover._animation.emplace_back();
    record.PathSpline = &path;
    record.StartTransform = &start;
    record.EndTransform = &end;
    record.HintTrans = &hand;
    return record;
}

engine::SpriteRenderer& AddTutorGhost(engine::Engine& engine, engine::Transform& parent, const char* sprite,
                                      engine::Vec3 rest, TutorItemInfo& item,
                                      TutorKit::TutorHintAnimationInfo& record) {
    engine::GameObject& ghost = ToolBuilding::Object(engine, std::string("Ghost_") + sprite, parent, rest);
    engine::SpriteRenderer& picture = ToolBuilding::Picture(engine, ghost, sprite, item.OrderItemMin);
    // The place in ItemRenders decides the order when raised, OrderItemMax + i, so add a stage's
    // ghosts from back to front.
    item.ItemRenders.emplace_back(&picture);
    // `item` and `record` must belong to the same stage: one brings this picture forward, the
    // other moves it with the hand.
    record.ItemTrans.emplace_back(&ghost.GetTransform());
    return picture;
}

SubHoseRender& AddTutorGhostHose(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                 const HoseLayout& layout, engine::Transform& ghost, TutorItemInfo& item) {
    SubHoseRendererComponent& hose = BuildHose(engine, parent, layout, &ghost);
    SubHoseRender& part = AddHoseSwitch(hose.GetGameObject(), hose);
    // AddHoseSwitch has already made the part, so it is linked to the provider and listed by hand
    // instead of through ToolBuilding::Part. Its IsUsed is not touched here.
    part._subProvider = &provider;
    provider.Components.emplace_back(&part);
    item.LineRenderer = hose._line;
    // Uses the OrderItemMin that `item` holds now; a later change reaches the line only at the
    // next Lower.
    if (engine::LineRenderer* line = hose._line.Get()) line->SetSortingOrder(item.OrderItemMin);
    return part;
}

}  // namespace game
