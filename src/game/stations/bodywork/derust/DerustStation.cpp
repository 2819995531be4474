/*
 * Turns the derust station into a queue of small steps, run in the order BuildSteps adds them.
 * FetchComponents fills the weak references, and the steps look them up when they run, not when
 * they are queued. The _ended latch, shared by NextModule and CompleteComponents, lets one end
 * through per Initialized call.
 */
#include "game/stations/bodywork/derust/DerustStation.h"

namespace game {

namespace {

constexpr engine::Vec3 kGrindSpot{2.5f, 0, 0};
constexpr engine::Vec3 kExit{25, 0, 0};

}  // namespace

void DerustStation::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    // Lowered before the base initialises, so that a reused station, whose last visit left the
    // latch set, can run and end again.
    _ended = false;
    BodyworkStation::Initialized(model, system);
}

void DerustStation::NextModule() {
    if (_ended) return;
    // Set before the base call, so that a second NextModule arriving from inside it returns at
    // once.
    _ended = true;
    BodyworkStation::NextModule();
}

void DerustStation::CompleteComponents() {
    if (_ended) return;
    BodyworkStation::CompleteComponents();
}

void DerustStation::FetchComponents(ModuleComponentProvider& components) {
    _derustMoveComponent = components.GetModuleComponent<DerustMoveComponent>();
    // Without microbes the reference stays empty, which is harmless because AddMicrobeStep then
    // queues nothing that would require it.
    if (_withMicrobes) _derustMicrobeComponent = components.GetModuleComponent<DerustMicrobeComponent>();
    _derustVisualStateComponent = components.GetModuleComponent<DerustVisualStateComponent>();
    _derustToolComponent = components.GetModuleComponent<DerustToolComponent>();
    _derustWinParticlesComponent = components.GetModuleComponent<DerustWinParticlesComponent>();
}

// Gives 8 steps with microbes and 5 without. The order matters: the microbes are placed before the
// car drives in and wake only once it has arrived.
void DerustStation::BuildSteps() {
    _componentsLogic.emplace_back([this] { LayOut(); });
    AddMicrobeStep(&DerustMicrobeComponent::CreateMicrobes);
    _componentsLogic.emplace_back([this] { Drive(kGrindSpot, true); });
    AddMicrobeStep(&DerustMicrobeComponent::StartMicrobesMove);
    _componentsLogic.emplace_back([this] { BringGrinder(); });
    AddMicrobeStep(&DerustMicrobeComponent::StopNewMicrobesInstantiation);
    _componentsLogic.emplace_back([this] { Finish(); });
    _componentsLogic.emplace_back([this] { Drive(kExit, false); });
}

void DerustStation::AddMicrobeStep(void (DerustMicrobeComponent::*step)()) {
    if (!_withMicrobes) return;
    _componentsLogic.emplace_back([this, step] { (Required(_derustMicrobeComponent, "rust microbes").*step)(); });
}

// Only the default view shows while the car is ground, whatever the stage before left showing.
void DerustStation::LayOut() {
    Groups().EnableModelElement(DefaultElement());
    DerustVisualStateComponent& layer = Required(_derustVisualStateComponent, "derust layer");
    layer.SetEntityGrey();
    layer.SetEntityRustPoints();
}

// With fromStart false the car is not sent back to the scene's start, so the exit drive begins
// where it stands. The settings and target go in first because MoveAnimation builds the drive at
// once.
void DerustStation::Drive(engine::Vec3 to, bool fromStart) {
    DerustMoveComponent& drive = Required(_derustMoveComponent, "drive");
    if (fromStart) drive.MoveEntityToStartPosition();
    drive.SetSettingsAnimation(DefaultElement(), true);
    drive.SetPosition(to);
    drive.MoveAnimation();
}

void DerustStation::BringGrinder() {
    Required(_derustMoveComponent, "drive").StopRotationAnimation();
    Required(_derustToolComponent, "grinder").ShowDerustTool();
}

void DerustStation::Finish() {
    DerustVisualStateComponent& layer = Required(_derustVisualStateComponent, "derust layer");
    layer.InactiveAllRustPoints();
    layer.ClearUpperLayerAlpha();
    DerustToolComponent& grinder = Required(_derustToolComponent, "grinder");
    Required(_derustWinParticlesComponent, "finish").ShowWinParticles(grinder.GetDerustToolTransform());
}

}  // namespace game
