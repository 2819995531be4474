/*
 * Adds the part puzzle to a car: the parts to pull off, their outlines and the spots for the new
 * parts. BuildPuzzleCarParts makes the group roots for every car and goes on only if the layout
 * has a target at the puzzle station. Each row of kParts then yields one part, one outline and one
 * new item that share the row number as id, so their lists run in step. The root must already
 * carry the parent-element and setter components, and a puzzle car also its view for the puzzle
 * station, because this code fills or reads them and does not add them.
 */
#include "game/stations/bodywork/puzzle/PuzzleCarPartsBuilder.h"

#include <algorithm>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarLayout.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/mechanical/MechanicalBuilding.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// Draw orders: the removable body at 9 lies under the parts at 12 and 13, and the outlines at 16
// lie over them all.
constexpr int kBodyOrder = 9;
constexpr int kOutlineOrder = 16;

// One row of the part table. The row's position is the part's id, and ListLook names parts by that
// id, so moving or inserting a row means changing ListLook too.
struct PuzzlePart {
    const char* name;
    EntityItemType item;  // the view's part it fits; Corpys: an empty point on the body
    EntityElementType type;
    float x, y;        // on the body, in fractions of its size
    const char* look;  // after "car_<tag>_", or a puzzle sprite
    bool carSprite;
    const char* broken;
    const char* icon;
    const char* outline;
    float radius;       // a circle's touch radius; 0: the panel's box
    engine::Vec2 push;  // given once when the part comes off
    int order;
};

// The wheels last: each wheel's second spot is the last other entry, the other wheel.
constexpr PuzzlePart kParts[] = {
    {"Left_light",
     EntityItemType::Left_light,
     EntityElementType::light,
     0.48f,
     0.08f,
     "light",
     true,
     "light_broken",
     "puzzle_icon_light",
     "puzzle_outline_light",
     0.25f,
     {220, 260},
     12},
    {"Right_light",
     EntityItemType::Right_light,
     EntityElementType::light,
     -0.48f,
     0.08f,
     "light",
     true,
     "light_broken",
     "puzzle_icon_light",
     "puzzle_outline_light",
     0.25f,
     {-220, 260},
     12},
    {"Panel",
     EntityItemType::Corpys,
     EntityElementType::corpys,
     -0.05f,
     0.05f,
     "puzzle_panel",
     false,
     "puzzle_panel_broken",
     "puzzle_icon_panel",
     "puzzle_outline_panel",
     0,
     {60, 320},
     12},
    {"Wheel_left",
     EntityItemType::Wheel_left,
     EntityElementType::wheel,
     -0.30f,
     -0.5f,
     "wheel",
     true,
     "puzzle_wheel_broken",
     "puzzle_icon_wheel",
     "puzzle_outline_wheel",
     0.32f,
     {-180, 200},
     13},
    {"Wheel_right",
     EntityItemType::Wheel_right,
     EntityElementType::wheel,
     0.30f,
     -0.5f,
     "wheel",
     true,
     "puzzle_wheel_broken",
     "puzzle_icon_wheel",
     "puzzle_outline_wheel",
     0.32f,
     {180, 200},
     13},
};

// Touch box of a part whose radius is 0, which in the table is the panel alone.
constexpr engine::Vec2 kPanelBox{0.55f, 0.4f};

// A layout without targets gives false, so such a car gets the group roots and nothing more.
bool HasPuzzle(const CarLayout& layout) {
    return std::any_of(layout.Targets.begin(), layout.Targets.end(),
                       [](const CarLayout::Target& t) { return t.Station == ModuleType::PuzzleModule; });
}

const engine::Sprite* SpriteOf(engine::Engine& engine, const std::string& name) {
    return engine::SpriteCatalog::Of(engine).Get(name);
}

// A car sprite's name is completed by the layout, so each car shows its own lights and wheels; a
// puzzle sprite such as "puzzle_panel" is used as it stands, the same for all cars.
std::string LookOf(const CarLayout& layout, const PuzzlePart& part) {
    return part.carSprite ? layout.Sprite(part.look) : std::string(part.look);
}

// The carSprite flag alone cannot decide here: a wheel's whole look belongs to the car, but its
// broken look, "puzzle_wheel_broken", is a shared picture. Only the lights take a broken look from
// the layout.
std::string BrokenOf(const CarLayout& layout, const PuzzlePart& part) {
    return part.carSprite && std::string(part.broken) == "light_broken" ? layout.Sprite(part.broken)
                                                                        : std::string(part.broken);
}

engine::Collider2D& AddTouch(engine::GameObject& object, const PuzzlePart& part) {
    engine::Collider2D* collider = nullptr;
    // A light with radius 0.25 gets a circle, the panel with radius 0 the box.
    if (part.radius > 0) {
        auto& circle = object.AddComponent<engine::CircleCollider2D>();
        circle.SetRadius(part.radius);
        collider = &circle;
    } else {
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize(kPanelBox);
        collider = &box;
    }
    collider->SetEnabled(false);
    return *collider;
}

ESubDragComponent& BuildRemovablePart(engine::Engine& engine, engine::Transform& look, const CarLayout& layout,
                                      const PuzzlePart& part, int id) {
    engine::SpriteRenderer& sprite = Build::Sprite(engine, std::string("Removable_") + part.name, look,
                                                   layout.On(part.x, part.y), LookOf(layout, part).c_str(), part.order);
    engine::GameObject& object = sprite.GetGameObject();
    engine::Collider2D& collider = AddTouch(object, part);
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    // Gravity does not move a kinematic body, so the part stays on the car until ESubDragComponent
    // makes it dynamic.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& drag = object.AddComponent<ESubDragComponent>();
    drag._foreceBody = part.push;
    // The values follow the field order of ERemovableDragItemModel, so a field added or moved
    // there must be matched here. The last, empty one leaves BrokenEntityElement unset.
    drag.ItemModels = {id, &sprite, SpriteOf(engine, BrokenOf(layout, part)), &collider, &body, &object, {}};
    return drag;
}

// Finds where the new part goes. A light or wheel uses the object the view already has for it, so
// the target is the view's own part; the first match wins. If there is none, an empty object is
// made at the part's place under the view's frame.
engine::GameObject& SpotOf(engine::Engine& engine, ESelectChangeModel& view, const CarLayout& layout,
                           const PuzzlePart& part) {
    for (const EChangeDefaultItem& item : view.Model.DefaultItems) {
        // Corpys is ruled out even when the view lists such an item: the panel would otherwise
        // take the whole body as its spot instead of a point on it. A matching item must have a
        // live object, since it is dereferenced here.
        if (item.ItemType == part.item && part.item != EntityItemType::Corpys) return *item.ItemObject.Get();
    }
    return Build::Object(engine, std::string("Spot_") + part.name, *view.Frame.Get(), layout.On(part.x, part.y));
}

struct Groups {
    engine::GameObject& look;
    engine::GameObject& body;
    engine::GameObject& outlines;
};

// Makes the two groups and the removable body, and enters them in the car's components. The
// returned references are to scene objects, which the parts and outlines are then built under.
Groups BuildGroupRoots(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout) {
    auto& groups = *root.GetComponent<ESelectParentElementComponent>();
    engine::GameObject& look = Build::Object(engine, "RemovebleDragModelElement", root.GetTransform(), {}, false);
    groups.RemovebleDragModelElement.ParentObject = &look;
    auto& body = Build::Sprite(engine, "RemovableCorpus", look.GetTransform(), {0, 0, 0.1f},
                               layout.Sprite("yellow_removable").c_str(), kBodyOrder);
    root.GetComponent<ESetterEntityComponent>()->_removableBackgroundElementCorpus = &body;
    engine::GameObject& outlines = Build::Object(engine, "BrokenPartsModelElement", root.GetTransform(), {}, false);
    groups.BrokenPartsModelElement.ParentObject = &outlines;
    return {look, body.GetGameObject(), outlines};
}

// The removable look's child elements put the body first and the wheels at 2 (right) and 3 (left), where the car
// move looks for them.
void ListLook(EParentElementModel& group, engine::GameObject& body, const std::vector<ESubDragComponent*>& parts) {
    auto at = [&](int id) -> engine::GameObject* { return &parts[static_cast<size_t>(id)]->GetGameObject(); };
    // The id stored with each child is its place in this list, not the part's id: place 1 is the
    // panel (part 2), 2 the right wheel (part 4), 3 the left wheel (part 3), 4 and 5 the lights
    // (parts 0 and 1). All five parts must exist by now.
    const std::vector<engine::GameObject*> order = {&body, at(2), at(4), at(3), at(0), at(1)};
    for (size_t i = 0; i < order.size(); ++i) group.ChildElements.push_back({static_cast<int>(i), order[i]});
}

}  // namespace

// Meant for one call per car root, since each call builds new groups and, for a puzzle car, adds
// the components again.
void BuildPuzzleCarParts(engine::Engine& engine, engine::GameObject& root, const CarLayout& layout) {
    Groups roots = BuildGroupRoots(engine, root, layout);
    // The groups are made before this test, so code that uses them finds them on a car without the
    // puzzle too.
    if (!HasPuzzle(layout)) return;
    auto& groups = *root.GetComponent<ESelectParentElementComponent>();
    auto& removable = root.AddComponent<ERemovableDragComponent>();
    removable.ParrentConteiner = &roots.look;
    auto& items = root.AddComponent<EItemDragComponent>();
    // The new parts go onto the car as the puzzle station shows it, so both their container and
    // their spots come from this view.
    ESelectChangeModel& view = *root.GetComponent<ESelectChangeItem>()->GetModel(ModuleType::PuzzleModule);
    items.ParrentConteiner = view.Model.ParentObject;
    std::vector<ESubDragComponent*> parts;
    for (int id = 0; id < static_cast<int>(std::size(kParts)); ++id) {
        const PuzzlePart& part = kParts[id];
        parts.push_back(&BuildRemovablePart(engine, roots.look.GetTransform(), layout, part, id));
        // Added in id order, which keeps part i at position i; the fit items below are added in
        // the same order.
        removable.ItemSettings.emplace_back(parts.back());
        auto& outline = Build::Sprite(engine, std::string("Outline_") + part.name, roots.outlines.GetTransform(),
                                      layout.On(part.x, part.y), part.outline, kOutlineOrder);
        // Each outline is switched off by itself, so showing the group does not bring up the
        // outlines of parts that are not broken.
        outline.GetGameObject().SetActive(false);
        groups.BrokenPartsModelElement.ChildElements.push_back({id, &outline.GetGameObject()});
        // Row 3, for instance, gives id 3, the wheel type, the wheel icon and the view's left
        // wheel as its spot.
        items.ItemSettings.push_back({id, part.type, SpriteOf(engine, part.icon), &SpotOf(engine, view, layout, part)});
    }
    // Runs after the loop because it picks parts out of the full list by id.
    ListLook(groups.RemovebleDragModelElement, roots.body, parts);
    auto& broken = root.AddComponent<EBrokenItemListComponent>();
    // Adds the three new components behind those the provider already lists, so that they are
    // listed with the rest. A root without a provider still keeps them as its own components.
    if (auto* provider = root.GetComponent<EntityCProvider>()) {
        provider->Components.insert(provider->Components.end(), {&removable, &items, &broken});
    }
}

}  // namespace game
