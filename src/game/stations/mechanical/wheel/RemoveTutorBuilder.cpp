/*
 * Builds the wheel tutorial and its five ghost tools, all transparent and parked at GhostRest
 * until a hint shows them. BuildRemoveTutor makes the host, the part provider and the tutorial kit
 * first, since every ghost needs the kit's mover and paw. Each Add function then appends one tool
 * entry to the tutorial and one path record to the mover, so both lists share the stage number as
 * index. The order in which sprites join an entry is a contract with RemoveTutorComponent, which
 * finds them by index.
 */
#include "game/stations/mechanical/wheel/RemoveTutorBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/JackPicture.h"
#include "game/stations/mechanical/wheel/RemoveTutorComponent.h"
#include "game/stations/mechanical/wheel/SubKeyTutorRotateComponent.h"
#include "game/stations/mechanical/wheel/SubRemoveTutorRotateWheelComponent.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"
#include "game/stations/tools/TutorKitBuilder.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Record = TutorKit::TutorHintAnimationInfo;

// The paw rests on the ghost wrench's grip: the wrench points along its own +x.
constexpr engine::Vec3 kWrenchGrip{1.8f, 0, 0};

// What the Add functions share while the tutorial is built. It holds references only, so it must
// not outlive the BuildRemoveTutor call.
struct Ghosts {
    engine::Engine& engine;
    engine::Transform& parent;
    SubTutorMoveComponent& mover;
    engine::Transform& hand;
    const RemoveTutorLayout& layout;

    // A new stage: its ghost tool entry and its mover record.
    std::pair<TutorItemInfo&, Record&> Stage(RemoveTutorComponent& tutor, engine::Vec3 to) {
        // Callers finish with both returned references before the next Stage call, which grows the
        // lists again.
        TutorItemInfo& item = tutor._item.emplace_back();
        item.OrderItemMax = layout.GhostOrder;
        Record& record = AddTutorPath(engine, parent, mover, hand, layout.GhostRest, to);
        return {item, record};
    }
    engine::SpriteRenderer& Sprite(TutorItemInfo& item, const std::string& name, engine::Transform& under,
                                   engine::Vec3 at, const char* sprite) {
        engine::SpriteRenderer& ghost = Build::Sprite(engine, name, under, at, sprite, item.OrderItemMin);
        // White with zero alpha: the ghost exists but stays invisible until the tutorial fades it
        // in.
        ghost.SetColor({1, 1, 1, 0});
        item.ItemRenders.emplace_back(&ghost);
        return ghost;
    }
    // The root goes into the record's ItemTrans, the transforms that belong to the path; the two
    // wheel ghosts then put their tyre in the first place.
    engine::Transform& Root(Record& record, const std::string& name) {
        engine::Transform& root = Build::Object(engine, name, parent, layout.GhostRest).GetTransform();
        record.ItemTrans.emplace_back(&root);
        return root;
    }
};

void AddJackGhost(Ghosts& g, RemoveTutorComponent& tutor, SubModuleProvider& provider) {
    auto [item, record] = g.Stage(tutor, g.layout.GhostRest);
    JackPicture jack = BuildJackPicture(g.engine, "GhostJack", g.parent, g.layout.GhostRest, {false, 0, 0});
    record.ItemTrans.emplace_back(&jack.Root->GetTransform());
    // The part sits on the ghost's own root but is registered with the tutorial's provider, where
    // RotateWheel finds it by type.
    auto& wheels = Build::Part<SubRemoveTutorRotateWheelComponent>(*jack.Root, provider, g.layout.Used);
    wheels._wheels = jack.Wheels;
    for (const auto& ref : jack.Wheels) {
        // A wheel that has lapsed or has no sprite is left out, so it takes no place in the list.
        if (auto* sprite = ref.Get() ? ref->GetGameObject().GetComponent<engine::SpriteRenderer>() : nullptr)
            item.ItemRenders.emplace_back(sprite);
    }
    for (engine::SpriteRenderer* part : {jack.Base, jack.Lines, jack.Plate}) {
        if (part) item.ItemRenders.emplace_back(part);
    }
    // These sprites come from BuildJackPicture and not from Sprite(), so the lower order and the
    // zero alpha that Sprite() gives have to be applied here.
    item.Lower();
    for (const auto& ref : item.ItemRenders) ref->SetColor({1, 1, 1, 0});
}

void AddWrenchGhost(Ghosts& g, RemoveTutorComponent& tutor, SubModuleProvider& provider) {
    // Nothing is added to this record, since the wrench's hint turns through its own part and not
    // along a path. The record is still created, so that the later stages keep their numbers.
    auto [item, record] = g.Stage(tutor, g.layout.GhostRest);
    engine::GameObject& key = Build::Object(g.engine, "GhostWrench", g.parent, g.layout.GhostRest);
    engine::GameObject& head = Build::Object(g.engine, "Head", key.GetTransform());
    // The quarter turn sits on a child, which leaves the key's own rotation free for the turning
    // hint and keeps its +x as the wrench's direction.
    head.GetTransform().SetLocalEulerAngles({0, 0, 90});
    g.Sprite(item, "Picture", head.GetTransform(), {}, "mech_wrench");
    auto& turn = Build::Part<SubKeyTutorRotateComponent>(key, provider, g.layout.Used);
    turn._key = &key.GetTransform();
    turn._hintTrans = &g.hand;
    // Grip hangs on the key and not on Head, so the quarter turn does not move it, while it still
    // circles with the key.
    turn._targetHint = &Build::Object(g.engine, "Grip", key.GetTransform(), kWrenchGrip).GetTransform();
}

void AddOldWheelGhost(Ghosts& g, RemoveTutorComponent& tutor) {
    auto [item, record] = g.Stage(tutor, g.layout.ChestAt);
    engine::Transform& root = g.Root(record, "GhostOldWheel");
    engine::Transform& tyre = g.Sprite(item, "Tyre", root, {}, "mech_old_wheel_tyre").GetTransform();
    g.Sprite(item, "Rim", tyre, {}, "mech_old_wheel_rim");
    // The tyre is both the transform in the path record and ghost 0, which the tutorial scales.
    // The rim is its child and follows in both.
    record.ItemTrans.front() = &tyre;
}

void AddNewWheelGhost(Ghosts& g, RemoveTutorComponent& tutor) {
    auto [item, record] = g.Stage(tutor, g.layout.GhostRest);
    engine::Transform& root = g.Root(record, "GhostNewWheel");
    engine::Transform& tyre = g.Sprite(item, "Tyre", root, {}, "mech_new_wheel_tyre").GetTransform();
    // The tyre is sprite 0, so bolt hole k has its two sprites at 2k + 1 and 2k + 2: hole 0 takes
    // 1 and 2, hole 3 takes 7 and 8. The tutorial computes the same indices. The green pictures
    // are placeholders that it replaces at each showing.
    for (int k = 0; k < 4; ++k) {
        engine::Vec3 spot = WheelStationGeometry::BoltSpot(k);
        g.Sprite(item, "Nut_" + std::to_string(k), tyre, spot, "mech_bolt_hole_green");
        g.Sprite(item, "Mark_" + std::to_string(k), tyre, spot, "mech_bolt_mark_green");
    }
    record.ItemTrans.front() = &tyre;
}

// Both sprites hang side by side on the root, so the tutorial can grow the lower part, ghost 0,
// without scaling the look, ghost 1.
void AddBoltGhost(Ghosts& g, RemoveTutorComponent& tutor) {
    auto [item, record] = g.Stage(tutor, g.layout.GhostRest);
    engine::Transform& root = g.Root(record, "GhostBolt");
    g.Sprite(item, "Down", root, {}, "mech_bolt_down_green");
    g.Sprite(item, "Look", root, {}, "mech_bolt_green");
}

}  // namespace

RemoveTutorComponent& BuildRemoveTutor(engine::Engine& engine, engine::Transform& parent,
                                       const RemoveTutorLayout& layout) {
    engine::GameObject& host = Build::Object(engine, "RemoveTutor", parent);
    auto& tutor = host.AddComponent<RemoveTutorComponent>();
    auto& provider = host.AddComponent<SubModuleProvider>();
    tutor._subProvider = &provider;
    tutor._timeBeforeShowing = layout.TimeBeforeShowing;
    TutorKitParts kit = BuildTutorKit(engine, host.GetTransform(), provider,
                                      {.Stages = 5, .Used = layout.Used, .HandOrder = layout.HandOrder});
    Ghosts g{engine, host.GetTransform(), kit.Mover, kit.Hand, layout};
    // The order of these calls gives the stage numbers, 0 for the jack to 4 for the bolt, and
    // their number must match Stages above.
    AddJackGhost(g, tutor, provider);
    AddWrenchGhost(g, tutor, provider);
    AddOldWheelGhost(g, tutor);
    AddNewWheelGhost(g, tutor);
    AddBoltGhost(g, tutor);
    return tutor;
}

}  // namespace game
