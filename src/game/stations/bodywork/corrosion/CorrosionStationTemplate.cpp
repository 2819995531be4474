#include "game/stations/bodywork/corrosion/CorrosionStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/corrosion/EliminationCorrosionModule.h"
#include "game/stations/bodywork/corrosion/EliminationCorrosionModuleDynamic.h"
#include "game/stations/bodywork/derust/DerustStationTemplate.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

using B = ToolBuilding;

// The lift stands where the car is worked on; its foot lies below the screen. Heights are the support's: the car
// starts out of sight below, works at y = -0.5 and leaves out of sight above.
constexpr engine::Vec2 kFoot{2.5f, -10};
constexpr float kWidth = 3.6f;
constexpr float kBelow = 0.3f;
constexpr float kWorking = 8.75f;
constexpr float kAbove = 19.25f;
constexpr float kCarAbovePlatform = 0.75f;
constexpr float kTravelTime = 1.5f;
// The loading screen comes once the support passes 19.25 / 1.5, about 0.6 s into the Up move.
constexpr float kLoadAt = 1.5f;

DerustElevatorAnimationSettingModel Travel(DerustElevatorMoveType type, float from, float to) {
    DerustElevatorAnimationSettingModel s;
    s.Type = type;
    s.CofficientTime = kLoadAt;
    s.DurationAniamtion = kTravelTime;
    s.StartSupportPos = {kWidth, from};
    s.EndSupportPos = {kWidth, to};
    s.StartElevatorPos = {kFoot.x, kFoot.y + from};
    s.EndElevatorPos = {kFoot.x, kFoot.y + to};
    s.StartEntityPos = {kFoot.x, kFoot.y + from + kCarAbovePlatform};
    s.EndEntityPos = {kFoot.x, kFoot.y + to + kCarAbovePlatform};
    return s;
}

engine::SpriteRenderer& LiftPicture(engine::Engine& engine, engine::GameObject& lift, const char* name,
                                    const char* sprite, int order, float height) {
    engine::GameObject& object = B::Object(engine, name, lift.GetTransform());
    object.GetTransform().SetPosition({kFoot.x, kFoot.y + height, 0});
    return B::Picture(engine, object, sprite, order);
}

// The DownUp end and the loading screen's wait end their steps.
DerustElevatorComponent& BuildLift(engine::Engine& engine, AbstractModuleModel& station, engine::Transform& parent) {
    engine::GameObject& holder = B::Object(engine, "Lift", parent, engine::Vec3(kFoot, 0));
    auto& lift = AddStageComponent<DerustElevatorComponent>(station, holder);
    engine::SpriteRenderer& support = LiftPicture(engine, holder, "Support", "visit_lift_support", 2, 0);
    support.SetDrawMode(engine::SpriteDrawMode::Sliced);
    support.SetSize({kWidth, kBelow});
    lift._spriteSupportElevator = &support;
    lift._spriteElevetor = &LiftPicture(engine, holder, "Platform", "visit_lift_platform", 3, kBelow);
    lift._elevatorAnimationSettingModels = {Travel(DerustElevatorMoveType::DownUp, kBelow, kWorking),
                                            Travel(DerustElevatorMoveType::Up, kWorking, kAbove)};
    lift.UseCompliteDownUp = true;
    lift.UseCompliteLoad = true;
    return lift;
}

// The registry lists the derust layer, the grinder, the derust finish, the lift, the microbes, the palette, the
// paint layer, the can and the paint finish.
template <class TModule>
engine::GameObject& BuildCorrosionStation(engine::Engine& engine, const char* name) {
    auto& station = BuildStageRoot<TModule>(engine, name, ModuleType::EliminationCorrosionModule);
    engine::Transform& root = station.GetTransform();
    engine::Transform& derust = B::Object(engine, "Derust", root).GetTransform();
    BuildDerustLayer(engine, station, derust);
    BuildGrinder(engine, station, derust);
    BuildDerustWin(engine, station, derust);
    BuildLift(engine, station, root);
    BuildDerustMicrobes(engine, station, derust);
    engine::Transform& paint = B::Object(engine, "Paint", root).GetTransform();
    PaintSelectColorComponent& palette = BuildPalette(engine, station, paint);
    BuildPaintLayer(engine, station, paint);
    WirePaletteToCan(palette, BuildPaintCan(engine, station, paint));
    AddStageComponent<PaintWinParticlesComponent>(station, B::Object(engine, "Win", paint));
    return station.GetGameObject();
}

}  // namespace

engine::GameObject& BuildEliminationCorrosionModule(engine::Engine& engine) {
    return BuildCorrosionStation<EliminationCorrosionModule>(engine, "EliminationCorrosionModule");
}

engine::GameObject& BuildEliminationCorrosionModuleDynamic(engine::Engine& engine) {
    return BuildCorrosionStation<EliminationCorrosionModuleDynamic>(engine, "EliminationCorrosionModuleDynamic");
}

// The fixed-route form is a stage a visit's stage list may name.
void RegisterCorrosionStationTemplates() {
    RegisterStageTemplate("EliminationCorrosionModule", &BuildEliminationCorrosionModule);
    engine::Templates::Register("EliminationCorrosionModuleDynamic", &BuildEliminationCorrosionModuleDynamic);
}

const std::vector<std::string>& CorrosionStationTemplates() {
    static const std::vector<std::string> names = {"EliminationCorrosionModule", "EliminationCorrosionModuleDynamic"};
    return names;
}

}  // namespace game
