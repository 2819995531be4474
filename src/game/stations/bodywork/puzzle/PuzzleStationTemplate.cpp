/*
 * Builds the object trees of both puzzle stations and registers their builders by name.
 * BuildStation makes the root, then adds the pull task, the fit task with its shelf and slots, and
 * the car move, in the same way for either station type. These three components are the ones
 * PuzzleStation later fetches by type. Within the fit task the order matters: its part registry
 * must be linked before the slots copy that link.
 */
#include "game/stations/bodywork/puzzle/PuzzleStationTemplate.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteMask.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/bodywork/puzzle/PuzzleModule.h"
#include "game/stations/bodywork/puzzle/PuzzleModuleDynamic.h"
#include "game/stations/bodywork/puzzle/PuzzleShelfLayout.h"
#include "game/stations/bodywork/puzzle/SubComponentSpriteRemove.h"
#include "game/stations/bodywork/puzzle/SubMoveDraggableGridLine.h"
#include "game/stations/bodywork/puzzle/SubPositionComponent.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"
#include "game/stations/bodywork/puzzle/SubReSizeItemGridLineComponent.h"
#include "game/stations/bodywork/puzzle/SubShiftGridLineComponent.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

using B = ToolBuilding;
using Shelf = PuzzleShelfLayout;

void BuildPullTask(engine::Engine& engine, AbstractModuleModel& station) {
    engine::GameObject& object = B::Object(engine, "RemovableItem", station.GetTransform());
    auto& task = AddStageComponent<RemovableItemComponent>(station, object);
    task._maxRemovableComponent = Shelf::kMaxRemovable;
    // The registry sits on the task's own object. The fit task gets a separate one, so the parts
    // of the two tasks do not mix.
    auto& parts = object.AddComponent<SubModuleProvider>();
    task._subProvider = &parts;
    B::Part<SubComponentSpriteRemove>(object, parts, true);
}

// Makes one inactive slot and appends it to the task, so its place in _subComponent equals its
// index as long as the calls run upwards from 0. The slots start alike, with the same icon sprite
// and the collider off.
void BuildSlot(engine::Engine& engine, SettingItemPointComponent& task, engine::Transform& slots, int index) {
    engine::GameObject& object = B::Object(engine, "Slot_" + std::to_string(index), slots, {}, false);
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(Shelf::kSlotBox);
    collider.SetEnabled(false);
    auto& icon = AddStageSprite(engine, "Icon", object.GetTransform(), {}, "puzzle_icon_light", Shelf::kIconOrder);
    icon.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    auto& slot = object.AddComponent<SubPuzzleDragableComponent>();
    // The slot shares the fit task's registry, which BuildFitTask sets before the loop that calls
    // this.
    slot._subProvider = task._subProvider;
    slot.IsUsed = true;
    slot._itemModel.Icons = &icon;
    slot._itemModel.Collider = &collider;
    slot._itemModel.ScaleModiffer = Shelf::kDragScale;
    slot._itemModel.ThisObject = &object;
    task._subComponent.emplace_back(&slot);
}

// The shelf's content slides in from the right; its window masks the icons, so slots past the third stay out of
// sight until one glides to the centre.
engine::Transform& BuildShelf(engine::Engine& engine, SettingItemPointComponent& task, SubModuleProvider& parts) {
    engine::GameObject& shelf = B::Object(engine, "Shelf", task.GetTransform(), {}, false);
    task._gridDraggElement = &shelf;
    // Board, window, plank and slots all hang under Content, so moving this one transform slides
    // the whole shelf. It starts at x 13, beyond the right screen edge at 9.6, and is shown at x
    // 7.2.
    engine::GameObject& content = B::Object(engine, "Content", shelf.GetTransform(), Shelf::kStart);
    AddStageSprite(engine, "Board", content.GetTransform(), {}, "puzzle_shelf_board", Shelf::kBoardOrder);
    auto& window = B::Object(engine, "Window", content.GetTransform()).AddComponent<engine::SpriteMask>();
    window.SetSprite(engine::SpriteCatalog::Of(engine).Get("puzzle_shelf_window"));
    SkeletonRig plank = BuildSkeletonRig(engine, "Plank", &content.GetTransform(), "imported");
    plank.Object->GetTransform().SetLocalPosition(Shelf::kPlank);
    // Order 31 puts the plank over the board at 30 and under the icons at 33.
    plank.World->SetSortingOrder(Shelf::kBoardOrder + 1);
    auto& slide = B::Part<SubMoveDraggableGridLine>(task.GetGameObject(), parts, true);
    slide._lineSpineLauncher = plank.Launcher;
    slide._lineContent = &content.GetTransform();
    slide._startPosition = Shelf::kStart;
    slide._movePosition = Shelf::kShown;
    slide._moveSpeed = Shelf::kSlideSeconds;
    // With this holder at y 3 and a step of -3, slots 0, 1 and 2 belong at y 3, 0 and -3 in
    // Content, and slot 3 at -6, below the screen edge at -5.4. The centre, local y -3, is
    // therefore y 0 in Content.
    return B::Object(engine, "Slots", content.GetTransform(), Shelf::kFirstSlot).GetTransform();
}

void BuildFitTask(engine::Engine& engine, AbstractModuleModel& station) {
    engine::GameObject& object = B::Object(engine, "SettingItemPoint", station.GetTransform());
    auto& task = AddStageComponent<SettingItemPointComponent>(station, object);
    auto& parts = object.AddComponent<SubModuleProvider>();
    task._subProvider = &parts;
    engine::Transform& slots = BuildShelf(engine, task, parts);
    B::Part<SubPositionComponent>(object, parts, true)._offset = Shelf::kSlotStep;
    auto& resize = B::Part<SubReSizeItemGridLineComponent>(object, parts, true);
    resize._maxSizeSpriteX = Shelf::kIconMaxPixels;
    resize._maxSizeSpriteY = Shelf::kIconMaxPixels;
    B::Part<SubShiftGridLineComponent>(object, parts, true)._centerPos = Shelf::kCentre;
    // Five slots satisfy CheckPuzzleStation for cars of up to five parts; a car with six would be
    // reported until kSlots grows.
    for (int i = 0; i < Shelf::kSlots; ++i) BuildSlot(engine, task, slots, i);
}

MoveAnimationComponent& BuildMove(engine::Engine& engine, AbstractModuleModel& station) {
    auto& move =
        AddStageComponent<MoveAnimationComponent>(station, B::Object(engine, "MoveIn", station.GetTransform()));
    // The drive-in of PuzzleModule keeps this stop, x -3, while its drive-out sets ExitPosition
    // before moving.
    move._movePosition = Shelf::kCarStop;
    move._movableSpeed = Shelf::kDriveSeconds;
    return move;
}

template <class T>
T& BuildStation(engine::Engine& engine, const char* name) {
    // Both stations carry the same module type and differ only in T and the name of the root.
    auto& station = BuildStageRoot<T>(engine, name, ModuleType::PuzzleModule);
    BuildPullTask(engine, station);
    BuildFitTask(engine, station);
    BuildMove(engine, station);
    return station;
}

}  // namespace

engine::GameObject& BuildPuzzleModule(engine::Engine& engine) {
    return BuildStation<PuzzleModule>(engine, "PuzzleModule").GetGameObject();
}

engine::GameObject& BuildPuzzleModuleDynamic(engine::Engine& engine) {
    return BuildStation<PuzzleModuleDynamic>(engine, "PuzzleModuleDynamic").GetGameObject();
}

void RegisterPuzzleStationTemplates() {
    // PuzzleModule is registered as a stage template, PuzzleModuleDynamic directly with the
    // engine's templates. Each key equals the name its builder gives the root.
    RegisterStageTemplate("PuzzleModule", BuildPuzzleModule);
    engine::Templates::Register("PuzzleModuleDynamic", BuildPuzzleModuleDynamic);
}

}  // namespace game
