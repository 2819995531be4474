/*
 * Builds the wheel-inflation station as an object tree and registers the builder under the
 * template's name. The root comes first, then the lift, the backdrop, the docking step and the
 * tutor, all placed under it. The order matters: the docking step's dimmer needs the backdrop to
 * exist. The docking step and the tutor each carry a SubModuleProvider of their own, through which
 * they find their smaller parts at run time.
 */
#include "game/stations/mechanical/inflation/InflationStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/inflation/InflatingWheelModuleDynamic.h"
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"
#include "game/stations/mechanical/inflation/SubPulsarHoseWheelComponent.h"
#include "game/stations/mechanical/inflation/TutorInflantingWheelComponent.h"
#include "game/stations/mechanical/wheel/DimmerBuilder.h"
#include "game/stations/tools/TutorKitBuilder.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Lift/ElevatorTemplate.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// The tutor: the ghosts draw above the close-up window's hose and above the view's cat, the hand above them.
constexpr int kHoseGhostOrder = 32;
// Above InflationGeometry::kViewOrder (34), the base order of the view's copies, and below the
// hand at 50.
constexpr int kPumpGhostOrder = 40;
constexpr int kHandOrder = 50;
// At rest a ghost sorts under the scene's backdrop: a showing cut short leaves it where the paw was, half faded,
// and nothing of this station stands over that spot to hide it.
constexpr int kGhostRest = -1001;
constexpr float kIdleSeconds = 4;
// One pass of the hose demonstration and of the tap, and the pause after each.
constexpr float kHosePass = 1.5f;
constexpr float kTapPass = 0.6f;
constexpr float kPause = 1;

void BuildDockingStep(engine::Engine& engine, AbstractModuleModel& station, engine::SpriteRenderer& backdrop) {
    engine::GameObject& host = Build::Object(engine, "NippleDocking", station.GetTransform());
    auto& step = AddStageComponent<NippleDockingComponent>(station, host);
    auto& provider = host.AddComponent<SubModuleProvider>();
    // The step looks for its dimmer and hose hint only through this reference, so without it both
    // lookups give null and the step runs without them.
    step._subProvider = &provider;
    AddDimmer(host, provider, backdrop);
    Build::Part<SubPulsarHoseWheelComponent>(host, provider, true);
}

void AddGhost(engine::Engine& engine, engine::Transform& parent, const TutorKitParts& kit, const char* sprite,
              float pass, TutorItemInfo& item, int order) {
    auto& record = AddTutorPath(engine, parent, kit.Mover, kit.Hand, {}, {});
    // Pass and pause together come to 2.5 s for the hose (1.5 + 1) and 1.6 s for the tap (0.6 +
    // 1).
    record.Duration = pass;
    record.TimeAfterShowing = kPause;
    item.OrderItemMax = order;
    item.OrderItemMin = kGhostRest;
    engine::SpriteRenderer& ghost = AddTutorGhost(engine, parent, sprite, {}, item, record);
    // Starts fully transparent, keeping its colour, so that the ghost is unseen until a
    // demonstration fades it in.
    ghost.SetColor(ghost.GetColor().WithAlpha(0));
}

void BuildTutor(engine::Engine& engine, AbstractModuleModel& station) {
    engine::GameObject& host = Build::Object(engine, "Tutor", station.GetTransform());
    auto& tutor = AddStageComponent<TutorInflantingWheelComponent>(station, host);
    auto& provider = host.AddComponent<SubModuleProvider>();
    tutor._subProvider = &provider;
    tutor._timeBeforeShowing = kIdleSeconds;
    TutorKitParts kit = BuildTutorKit(engine, host.GetTransform(), provider, {.Stages = 2, .HandOrder = kHandOrder});
    // Sized before the ghosts are added, because AddGhost takes a reference to an element that
    // must already exist. Entry 0 is the hose and entry 1 the pump, the same order in which the
    // tutor declares its stages.
    tutor._item.resize(2);
    AddGhost(engine, host.GetTransform(), kit, "mech_inflate_hose", kHosePass, tutor._item[0], kHoseGhostOrder);
    AddGhost(engine, host.GetTransform(), kit, "mech_inflate_tap", kTapPass, tutor._item[1], kPumpGhostOrder);
}

}  // namespace

engine::GameObject& BuildInflatingWheelModuleDynamic(engine::Engine& engine) {
    auto& station =
        BuildStageRoot<InflatingWheelModuleDynamic>(engine, "InflatingWheelModuleDynamic", ModuleType::InflatingModule);
    ElevatorComponent& lift =
        BuildElevator(engine, station.GetTransform(), LiftTravel{}, {ElevatorMoveType::DownUp, ElevatorMoveType::Up});
    // CheckInflationStation tests these three switches together: DownUp ends the first step, and
    // because Up ends the last one, Load has to stay off.
    lift.UseCompliteDownUp = true;
    lift.UseCompliteUp = true;
    lift.UseCompliteLoad = false;
    // The lift is listed by hand because BuildElevator is given only the station's transform; the
    // docking step and the tutor are added through AddStageComponent, which is given the station
    // itself. Listing it here, before those two are built, puts it first.
    station.ComponentProvider->Components.emplace_back(&lift);
    engine::SpriteRenderer& backdrop = BuildDimmerBackdrop(engine, station.GetTransform());
    BuildDockingStep(engine, station, backdrop);
    BuildTutor(engine, station);
    return station.GetGameObject();
}

void RegisterInflationStationTemplates() {
    engine::Templates::Register("InflatingWheelModuleDynamic", BuildInflatingWheelModuleDynamic);
}

}  // namespace game
