/*
 * Builds the parts of the car that lie beyond its default set of sprites: a view per station, the
 * drag, scanning and wheel groups, the body kit, the light sweep and the finish bursts.
 * BuildBodyKit and BuildSweep run while the default view is being made, the others straight from
 * Build. They all record what they create in the components attached at the start, so those
 * pointers must be set first. Positions are mostly body fractions turned into units by the layout,
 * which lets the same numbers fit each car size.
 */
#include "engine/Core/Engine.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarBuilder.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/stations/mechanical/wheel/WheelCarPartsBuilder.h"

namespace game {

namespace {

// The stations that show the car in a view of their own.
constexpr ModuleType kViewStations[] = {
    ModuleType::WashModule,   ModuleType::WindShieldModule, ModuleType::WashRadiatorModule,
    ModuleType::EngineModule, ModuleType::RemoveModule,     ModuleType::InflatingModule,
    ModuleType::PaintModule,  ModuleType::DerustModule,     ModuleType::EliminationCorrosionModule,
    ModuleType::PuzzleModule,
};

// Where each body-kit piece sits on the body and whether it sits on the radiator.
struct KitSpot {
    float x, y;
    bool radiator;
};

// Chooses by the start of the enum's name, so renaming a value can move its piece, and a name with
// another prefix gets the last spot. On the passenger body a bumper sits at (1.196, -0.3).
KitSpot SpotOf(BodyKitType kit) {
    std::string name = engine::EnumName(kit);
    if (name.starts_with("Bumper")) return {0.46f, -0.3f, true};
    if (name.starts_with("Roof")) return {0.0f, 0.55f, false};
    if (name.starts_with("Hood")) return {0.32f, 0.3f, false};
    return {-0.15f, 0.0f, false};
}

// One finish effect per EffectType, in value order, each a short burst of its colour.
struct EffectLayout {
    EffectType type;
    engine::Color colour;
    float x, y;
};

// The positions repeat those of the window, radiator, engine and right wheel in PartLayouts, so a
// part moved there needs the same change here. Gear and Engine share the engine's spot.
constexpr EffectLayout kEffects[] = {
    {EffectType::Wash, {0.6f, 0.85f, 1.0f, 1}, 0, 0},
    {EffectType::Wind, {0.8f, 0.95f, 1.0f, 1}, 0.12f, 0.28f},
    {EffectType::Radiator, {0.5f, 0.9f, 1.0f, 1}, 0.44f, -0.12f},
    {EffectType::Gear, {1.0f, 0.85f, 0.3f, 1}, 0.28f, 0.05f},
    {EffectType::Engine, {1.0f, 0.7f, 0.2f, 1}, 0.28f, 0.05f},
    {EffectType::Wheel, {1.0f, 1.0f, 0.5f, 1}, 0.30f, -0.5f},
};

void Burst(engine::ParticleSystem& sparks, engine::Color colour) {
    sparks.PlayOnAwake = false;
    sparks.Looping = false;
    sparks.Duration = 0.5f;
    sparks.StartLifetime = 0.8f;
    sparks.StartSpeed = 2.5f;
    sparks.StartSize = 0.12f;
    sparks.RateOverTime = 100;
    sparks.ShapeType = engine::ParticleShapeType::Circle;
    sparks.Radius = 0.4f;
    sparks.StartColor = engine::ParticleColor(colour, colour.WithAlpha(0.6f));
    sparks.SetSortingOrder(30);
}

}  // namespace

// Each view is a hidden object under the root with its own copy of the parts. Its Frame is the
// transform that holds the parts, by default the view's own.
void CarBuilder::BuildStationViews() {
    for (ModuleType station : kViewStations) {
        engine::GameObject& object = Object("View_" + engine::EnumName(station), _root->GetTransform(), {}, false);
        auto& view = object.AddComponent<ESelectChangeModel>();
        view.Type = station;
        view.Model.ParentObject = &object;
        view.Frame = &object.GetTransform();
        // The wheel stations move and scale their view's Frame apart from the view: it rests 2.5 to the left and
        // holds the parts, which still cover the car's own.
        engine::Vec3 offset;
        // The two shifts cancel out: the passenger's right wheel is at x 0.78 on the body, 3.28
        // inside the Frame, and 0.78 again in the view. Changing one shift without the other would
        // move the parts off the car.
        if (station == ModuleType::RemoveModule || station == ModuleType::InflatingModule) {
            view.Frame = &Object("Frame", object.GetTransform(), {-2.5f, 0, 0}).GetTransform();
            offset = {2.5f, 0, 0};
        }
        // Three stations also list their parts as a group's child elements; for the others the
        // pointer stays null and BuildParts fills the item list alone.
        EParentElementModel* group = nullptr;
        if (station == ModuleType::WindShieldModule) group = &_groups->WindShieldModelElement;
        if (station == ModuleType::WashRadiatorModule) group = &_groups->RadiatorModelElement;
        if (station == ModuleType::EngineModule) group = &_groups->EngineModelElement;
        if (group) group->ParentObject = &object;
        view.Model.DefaultItems = BuildParts(*view.Frame.Get(), group, offset);
        // The extra body of the window and radiator stations lies behind the parts, at order 9 and
        // depth 0.1. It is handed to the setter, and its names expand to, for example,
        // "car_passenger_yellow_wash" and "car_passenger_radiator_body".
        if (station == ModuleType::WindShieldModule) {
            _setter->_washWindowCorpus =
                &Sprite("WashCorpus", object.GetTransform(), {0, 0, 0.1f}, _layout.Sprite("yellow_wash"), 9);
        }
        if (station == ModuleType::WashRadiatorModule) {
            _setter->_washRadiatorCorpus =
                &Sprite("RadiatorCorpus", object.GetTransform(), {0, 0, 0.1f}, _layout.Sprite("radiator_body"), 9);
        }
        _views->SelectChangeModel.emplace_back(&view);
    }
}

// Where new parts are dragged to; the part puzzle builds its own groups (BuildPuzzleCarParts).
void CarBuilder::BuildPartGroups() {
    engine::GameObject& root = Object("TargetDragModelElement", _root->GetTransform(), {}, false);
    _groups->TargetDragModelElement.ParentObject = &root;
    int id = 0;
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second entry relies on it. The spots repeat the lights' places in PartLayouts, with id 0 for
    // the left light and 1 for the right.
    for (auto [item, x] : {std::pair{EntityItemType::Left_light, 0.48f}, {EntityItemType::Right_light, -0.48f}}) {
        auto& renderer =
            Sprite("Spot_" + engine::EnumName(item), root.GetTransform(), _layout.On(x, 0.08f), "car_drag_target", 12);
        _groups->TargetDragModelElement.ChildElements.push_back({id++, &renderer.GetGameObject()});
    }
}

// Makes one highlight per scanning target under the same id. It must run after the targets exist;
// with an empty Parts list the group would simply have no children.
void CarBuilder::BuildScanningGroup() {
    engine::GameObject& root = Object("ScaningPartsModelElement", _root->GetTransform(), {}, false);
    _groups->ScaningPartsModelElement.ParentObject = &root;
    for (const ETargetScanningModel& target : _scanning->Parts) {
        // The target's local position has no depth of its own, so the highlight lies in the plane
        // of the car and not 10 units behind it.
        engine::Vec3 at = target.TargetPart.Get()->GetTransform().LocalPosition();
        auto& highlight =
            Sprite("Scan_" + std::to_string(target.Id), root.GetTransform(), at, "car_scan_highlight", 19);
        _groups->ScaningPartsModelElement.ChildElements.push_back({target.Id, &highlight.GetGameObject()});
    }
}

// The wheel station's groups: where the jack goes, and the wheels that come off.
void CarBuilder::BuildWheelGroups() {
    // Here the group object carries the position and its spot sits at zero, whereas the wheels
    // group below stays at the root's origin and each wheel carries its own place.
    engine::GameObject& jack = Object("TargetJackModelElement", _root->GetTransform(), JackPointOf(_layout), false);
    _groups->TargetJackModelElement.ParentObject = &jack;
    auto& spot = Sprite("JackSpot", jack.GetTransform(), {}, "car_jack_target", 14);
    _groups->TargetJackModelElement.ChildElements.push_back({0, &spot.GetGameObject()});
    engine::GameObject& wheels = Object("RemovableWheelModelElement", _root->GetTransform(), {}, false);
    _groups->RemovableWheelModelElement.ParentObject = &wheels;
    int id = 0;
    // The ids are 0 for the left wheel and 1 for the right, unlike the part lists, where the right
    // wheel is 2 and the left 3.
    for (auto [item, x] : {std::pair{EntityItemType::Wheel_left, -0.30f}, {EntityItemType::Wheel_right, 0.30f}}) {
        auto& wheel = Sprite("Removable_" + engine::EnumName(item), wheels.GetTransform(), _layout.On(x, -0.5f),
                             _layout.Sprite("wheel"), 13);
        _groups->RemovableWheelModelElement.ChildElements.push_back({id++, &wheel.GetGameObject()});
    }
}

// Every piece of every driver, each once, hidden until the dressing picks the driver's pieces. Each flies in from
// above its mounted spot.
void CarBuilder::BuildBodyKit(engine::Transform& view) {
    engine::GameObject& kits = Object("BodyKit", view);
    for (BodyKitType type : engine::EnumValues<BodyKitType>()) {
        KitSpot spot = SpotOf(type);
        engine::GameObject& parent = Object("Kit_" + engine::EnumName(type), kits.GetTransform(), {}, false);
        CustomizationObject piece;
        piece.KitType = type;
        piece.Parent = &parent;
        piece.EndPoint = &Object("EndPoint", parent.GetTransform(), _layout.On(spot.x, spot.y)).GetTransform();
        // The 2.5 counts body heights, not units: a roof piece on the passenger car starts at y
        // 3.05 and ends at 0.55, while on a body 1.2 high it goes from 3.66 to 0.66.
        piece.StartPoint =
            &Object("StartPoint", parent.GetTransform(), _layout.On(spot.x, spot.y + 2.5f)).GetTransform();
        // The sprite starts at the mounted spot. Its name has no car tag, so all car types share
        // the same kit sprites.
        piece.SpriteRenderer = &Sprite("Sprite", parent.GetTransform(), _layout.On(spot.x, spot.y),
                                       "car_kit_" + engine::EnumName(type), 15);
        piece.Radiator = spot.radiator;
        // The setter and the kit component refer to the same renderer, and both lists keep the
        // order of the enum's values.
        _setter->_visualBodyKit.emplace_back(piece.SpriteRenderer);
        _kit->CustomizationObjects.push_back(piece);
    }
}

// The light that sweeps over the body after the body wash, drawn only inside the body's mask.
void CarBuilder::BuildSweep(engine::Transform& view, engine::SpriteRenderer& body) {
    // The light starts at the body's left edge and its end marker is at the right one, from x -1.3
    // to 1.3 on the passenger car.
    engine::GameObject& sweep = Object("Sweep", view, {}, false);
    _effects->_parent = &sweep;
    auto& mask = Object("Mask", sweep.GetTransform()).AddComponent<engine::SpriteMask>();
    // The mask copies the sprite the body wears now, the yellow one. The pair stored below keeps
    // the body's renderer next to its mask.
    mask.SetSprite(body.Sprite());
    _effects->_carMask.push_back({&body, &mask});
    engine::SpriteRenderer& light = Sprite("Light", sweep.GetTransform(), _layout.On(-0.5f, 0), "car_sweep_light", 17);
    light.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    _effects->_light = &light.GetTransform();
    _effects->_startLight = &Object("StartLight", sweep.GetTransform(), _layout.On(-0.5f, 0)).GetTransform();
    _effects->_endLight = &Object("EndLight", sweep.GetTransform(), _layout.On(0.5f, 0)).GetTransform();
}

// The parent stays active, since the bursts do not play on awake and so show nothing until
// started.
void CarBuilder::BuildEffects() {
    engine::GameObject& effects = Object("Effects", _root->GetTransform());
    for (const EffectLayout& effect : kEffects) {
        engine::GameObject& object =
            Object(engine::EnumName(effect.type), effects.GetTransform(), _layout.On(effect.x, effect.y));
        auto& sparks = object.AddComponent<engine::ParticleSystem>();
        Burst(sparks, effect.colour);
        _effects->Effect.push_back({effect.type, {&sparks}});
    }
}

}  // namespace game
