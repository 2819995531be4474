/*
 * Builds the whole scanning stage in code: objects, sprites, components and the references between
 * them. BuildScanningModule makes the stage root and adds the move-in, the kit fade, the scanning
 * task, the hub and the lift. BuildTask assembles the task's parts and collects them in one list,
 * which becomes the registry that ScanningComponent later searches. The order matters where one
 * piece is handed to another: the scanner comes before its hoses, and the floor before the hub.
 */
#include "game/visit/Scanning/ScanningTemplate.h"

#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/visit/Hose/HoseTemplate.h"
#include "game/visit/Hub/HubTemplate.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/Move/MoveAnimationComponent.h"
#include "game/visit/Scanning/ScanningComponent.h"
#include "game/visit/Scanning/ScanningCustomizationsComponent.h"
#include "game/visit/Scanning/ScanningModule.h"
#include "game/visit/Scanning/SubPulsationAnimationComponent.h"
#include "game/visit/StageTemplate.h"

namespace game {

using Core::System::ModuleTools::ScanningModule::SubScanningHintComponent;
using Core::System::ModuleTools::ScanningModule::SubScanningPulsatorComponent;

namespace {

// Sorting orders: the car draws from 9 to 21.
constexpr int kMachineOrder = 20;
// From here up each layer covers the one before: the scan line lies over the car, then come the
// scanner, its rings, the progress bar, the stars and, on top, the hint.
constexpr int kLineOrder = 35;
constexpr int kScannerOrder = 40;
constexpr int kRingOrder = 41;
constexpr int kBarOrder = 50;
constexpr int kStarOrder = 55;
constexpr int kHintOrder = 60;
// Above the garage background, below everything of the visit.
constexpr int kFloorOrder = -900;

// BuildHoses measures the hoses' start points from this position, so they move along with the
// machine.
constexpr engine::Vec3 kMachine{-9.6f, -4.9f, 0};
constexpr float kSlotSpacing = 1.6f;

// The position is relative to the parent; left out, the object sits on the parent's own position.
engine::GameObject& Child(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                          engine::Vec3 at = {}, bool active = true) {
    engine::GameObject& go = engine.CreateGameObject(name, &parent);
    go.GetTransform().SetLocalPosition(at);
    go.SetActive(active);
    return go;
}

engine::SpriteRenderer& HiddenSprite(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                     const std::string& sprite, int order) {
    engine::SpriteRenderer& renderer = AddStageSprite(engine, name, parent, {}, sprite, order);
    renderer.GetGameObject().SetActive(false);
    return renderer;
}

// Handed to the progress bar as a function, so that the bar can make stars when it needs them. The
// star has no parent and no position set here.
engine::GameObject& BuildStar(engine::Engine& engine) {
    engine::GameObject& star = engine.CreateGameObject("ScanStar");
    auto& renderer = star.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get("visit_scan_star"));
    renderer.SetSortingOrder(kStarOrder);
    return star;
}

// Three rings on `parent`'s position, hidden, at their rest scale and alpha.
std::vector<engine::SpriteRenderer*> Rings(engine::Engine& engine, engine::Transform& parent, const char* sprite,
                                           float scale, float alpha) {
    // Holds exactly three entries, Ring_1 to Ring_3 in that order, so callers may index 0 to 2
    // without a check.
    std::vector<engine::SpriteRenderer*> rings;
    for (int i = 1; i <= 3; ++i) {
        engine::SpriteRenderer& ring = HiddenSprite(engine, "Ring_" + std::to_string(i), parent, sprite, kRingOrder);
        ring.GetTransform().SetLocalScale({scale, scale, 1});
        ring.SetColor(ring.GetColor().WithAlpha(alpha));
        rings.push_back(&ring);
    }
    return rings;
}

// Besides returning the scanner, this adds three parts to the list: the scanner, the highlight and
// the pulsation. Both effects are children of the scanner, so their rings travel with it.
SubScanningDraggableComponent& BuildScanner(engine::Engine& engine, engine::Transform& parent,
                                            std::vector<AbstractSubModuleComponent*>& parts) {
    engine::GameObject& go =
        AddStageSprite(engine, "Scanner", parent, ScanningLayout::ScannerEnd, "visit_scanner", kScannerOrder)
            .GetGameObject();
    // Starts hidden at its end position: the task shows it there and then lets it fly to the start
    // position.
    go.SetActive(false);
    auto& collider = go.AddComponent<engine::CircleCollider2D>();
    // Gives a grab area 1.4 units across at the scanner's normal scale.
    collider.SetRadius(0.7f);
    auto& scanner = go.AddComponent<SubScanningDraggableComponent>();
    scanner._dragCollider = &collider;
    scanner._startPos = ScanningLayout::ScannerStart;
    scanner._endPos = ScanningLayout::ScannerEnd;
    scanner._fingerAttachPoint = &Child(engine, "FingerAttachPoint", go.GetTransform(), {0, -0.45f, 0}).GetTransform();
    parts.push_back(&scanner);

    engine::GameObject& highlight = Child(engine, "Highlight", go.GetTransform());
    auto& lock = highlight.AddComponent<SubSlectModelAnimation>();
    lock.IsUsed = true;
    // Must match the scale of 3 given to Rings() below. ClearRings() puts the rings back to this
    // value, so a different one would change their size after the first clear.
    lock._startScale = {3, 3, 1};
    std::vector<engine::SpriteRenderer*> rings = Rings(engine, highlight.GetTransform(), "visit_scan_ring", 3, 0);
    lock._animationObjectOne = rings[0];
    lock._animationObjectTwo = rings[1];
    lock._animationObjectThree = rings[2];
    parts.push_back(&lock);

    engine::GameObject& pulsation = Child(engine, "Pulsation", go.GetTransform());
    auto& pulse = pulsation.AddComponent<SubPulsationAnimationComponent>();
    pulse.IsUsed = true;
    // Built at scale 1, which agrees with the default _startScale, so that field is not set here.
    // Unlike the highlight's rings, these rest fully opaque and are kept out of sight by being
    // inactive.
    rings = Rings(engine, pulsation.GetTransform(), "visit_scan_pulse", 1, 1);
    pulse._animationObjectOne = rings[0];
    pulse._animationObjectTwo = rings[1];
    pulse._animationObjectThree = rings[2];
    parts.push_back(&pulse);
    return scanner;
}

// The task must already exist, because each hose is added to its list; that list is how SetHoses()
// later shows and hides them.
void BuildHoses(engine::Engine& engine, engine::Transform& parent, SubScanningDraggableComponent& scanner,
                ScanningComponent& task) {
    AddStageSprite(engine, "ScannerMachine", parent, kMachine, "visit_scanner_machine", kMachineOrder);
    // One hose on each side of the centre. The same offset is used at both ends, so the two run
    // next to each other without crossing: they start at x -9.8 and -9.4, both at y -4.4.
    for (float side : {-0.2f, 0.2f}) {
        HoseLayout layout;
        layout.Start = kMachine + engine::Vec3{side, 0.5f, 0};
        // The anchors shape the curve. This one lies 4 units above the machine's position, at y
        // -0.9, and the one at the other end hangs 3.5 below the scanner's start position.
        layout.StartAnchor = kMachine + engine::Vec3{side, 4, 0};
        layout.EndAnchor = ScanningLayout::ScannerStart + engine::Vec3{side, -3.5f, 0};
        // Measured from ScannerEnd because that is where BuildScanner puts the scanner, so the
        // hose meets its underside from the beginning.
        layout.End = ScanningLayout::ScannerEnd + engine::Vec3{side, -0.6f, 0};
        task._subHoseRendererComponents.emplace_back(
            &BuildHose<SubScaningHoseRenderer>(engine, parent, layout, &scanner.GetTransform(), false));
    }
}

SubProgressBarComponent& BuildBar(engine::Engine& engine, engine::Transform& parent) {
    // Built inactive at its hidden position, the same one that is given to the bar as _startPos
    // below.
    engine::GameObject& go = Child(engine, "ProgressBar", parent, ScanningLayout::BarHidden, false);
    auto& bar = go.AddComponent<SubProgressBarComponent>();
    bar.IsUsed = true;
    bar._starsPrefab = &BuildStar;
    bar._startPos = ScanningLayout::BarHidden;
    bar._setPosition = ScanningLayout::BarShown;
    bar._durationPositionAnuim = 0.5f;
    bar._starsActiveSprite = engine::SpriteCatalog::Of(engine).Get("visit_scan_slot_full");
    bar._starsNoActiveSprite = engine::SpriteCatalog::Of(engine).Get("visit_scan_slot_empty");
    AddStageSprite(engine, "Back", go.GetTransform(), {}, "visit_scan_bar", kBarOrder);
    engine::SpriteRenderer& fill =
        AddStageSprite(engine, "Fill", go.GetTransform(), {-2.5f, 0, 0}, "visit_scan_bar_fill", kBarOrder + 1);
    // Zero width, so the bar starts out empty.
    fill.GetTransform().SetLocalScale({0, 1, 0});
    bar._progressFill = &fill.GetGameObject();
    for (int i = 0; i < ScanningLayout::StarSlots; ++i) {
        // Centres the row on the bar. Three slots would sit at -1.6, 0 and 1.6, and four at -2.4,
        // -0.8, 0.8 and 2.4; dividing by 2.0f keeps the half step that an even number needs.
        float x = (static_cast<float>(i) - (ScanningLayout::StarSlots - 1) / 2.0f) * kSlotSpacing;
        // Two orders above the back and one above the fill, so the slots stay visible as the bar
        // fills.
        bar._starsSprites.emplace_back(&AddStageSprite(engine, "Slot_" + std::to_string(i), go.GetTransform(),
                                                       {x, 0, 0}, "visit_scan_slot_empty", kBarOrder + 2));
    }
    return bar;
}

SubScanningLineAnimation& BuildLine(engine::Engine& engine, engine::GameObject& task) {
    auto& line = task.AddComponent<SubScanningLineAnimation>();
    engine::SpriteRenderer& sweep =
        AddStageSprite(engine, "ScanLine", task.GetTransform(), {-11, 0, 0}, "visit_scan_line", kLineOrder);
    // Only the sprite's own object is hidden. The component sits on the task's object and stays
    // active, so it can show the line when the animation starts.
    sweep.GetGameObject().SetActive(false);
    line._lineObject = &sweep.GetGameObject();
    line._animationSpeed = 3;
    return line;
}

SubScanningHintComponent& BuildHint(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& go = Child(engine, "Hint", parent);
    auto& hint = go.AddComponent<SubScanningHintComponent>();
    auto& info = hint._animationInfo;
    // Paw and ghost share this hidden body, so they appear and disappear together while the hint's
    // own object stays active.
    engine::GameObject& body = Child(engine, "Body", go.GetTransform(), {}, false);
    SkeletonRig paw = BuildSkeletonRig(engine, "Paw", &body.GetTransform(), "Hand_Cat");
    paw.World->SetSortingOrder(kHintOrder);
    // Uses the real scanner's picture, one order below the paw so that the paw appears to hold it.
    // The reduced alpha set next tells it apart from the scanner the child drags.
    engine::SpriteRenderer& ghost =
        AddStageSprite(engine, "GhostScanner", body.GetTransform(), {}, "visit_scanner", kHintOrder - 1);
    ghost.SetColor(ghost.GetColor().WithAlpha(0.6f));
    info.Delay = 3;
    info.Duration = 1.5f;
    info.KeepOnBrokenPartDuration = 1;
    info.ToolOffset = {0.3f, 0.45f, 0};
    info.AnimationCurve = engine::AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    info.FingerTransform = &paw.Object->GetTransform();
    info.PaintToolCopyTransform = &ghost.GetTransform();
    // Both points are created at the hint's own position; no route is laid down here.
    info.StartTransform = &Child(engine, "StartPoint", go.GetTransform()).GetTransform();
    info.EndTransform = &Child(engine, "EndPoint", go.GetTransform()).GetTransform();
    info.FingerSkeletonAnimation = paw.Launcher;
    info.Body = &body;
    return hint;
}

void BuildTask(engine::Engine& engine, ScanningModule& stage) {
    engine::GameObject& go = Child(engine, "Scanning", stage.GetTransform());
    auto& task = AddStageComponent<ScanningComponent>(stage, go);
    std::vector<AbstractSubModuleComponent*> parts;
    // Built first because the hoses need the scanner's transform to follow.
    SubScanningDraggableComponent& scanner = BuildScanner(engine, go.GetTransform(), parts);
    BuildHoses(engine, go.GetTransform(), scanner, task);
    parts.push_back(&BuildBar(engine, go.GetTransform()));
    parts.push_back(&BuildLine(engine, go));
    parts.push_back(&go.AddComponent<SubScanningPulsatorComponent>());
    parts.push_back(&BuildHint(engine, go.GetTransform()));
    // Comes last, when the list is complete. A part missing from it would not be found by
    // ScanningComponent::FetchParts(), which insists on all but the progress bar.
    AddPartRegistry(task, parts);
}

}  // namespace

// The car's place on the lowered lift, worked out from the lift's own measurements so that the
// move-in ends where the lift expects the car.
engine::Vec3 ScanningLayout::Bay() {
    const LiftTravel lift;
    return engine::Vec3(lift.Car(lift.LowHeight), 0);
}

engine::GameObject& BuildScanningModule(engine::Engine& engine) {
    auto& stage = BuildStageRoot<ScanningModule>(engine, "ScanningModule", ModuleType::ScanningModule);
    engine::Transform& root = stage.GetTransform();
    auto& move = AddStageComponent<MoveAnimationComponent>(stage, Child(engine, "MoveIn", root));
    move._movePosition = ScanningLayout::Bay();
    move._movableSpeed = 2;
    auto& kit = AddStageComponent<ScanningCustomizationsComponent>(stage, Child(engine, "BodyKitFade", root));
    kit._animationInterval = 0.5f;
    kit._animationDuration = 0.7f;
    BuildTask(engine, stage);
    // The same default measurements as in Bay(). Floor, lift and the car's stopping place line up
    // only while both use the same values.
    const LiftTravel travel;
    engine::GameObject& floor =
        AddStageSprite(engine, "GarageFloor", root, engine::Vec3(travel.Foot, 0), "visit_garage_floor", kFloorOrder)
            .GetGameObject();
    // The floor is passed in, so it has to be built before the hub.
    BuildHub(engine, stage, floor);
    // The hub drives the lift through its callbacks: no move of it ends a step of this stage.
    ElevatorComponent& lift = BuildElevator(engine, root, travel, {ElevatorMoveType::Up, ElevatorMoveType::DownUp});
    // Added by hand because BuildElevator() creates the component itself; being listed here, it is
    // handled along with the stage's other components.
    stage.ComponentProvider->Components.emplace_back(&lift);
    return stage.GetGameObject();
}

}  // namespace game
