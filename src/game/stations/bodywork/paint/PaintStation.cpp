/*
 * Builds the paint station as an ordered list of steps that hand their work to the fetched
 * components. FetchComponents has to fill the references before a step runs, because the steps
 * reach them through Required. A step mostly starts something and returns; its end is reported by
 * the component, as the paint layer does with CompleteComponents.
 */
#include "game/stations/bodywork/paint/PaintStation.h"

namespace game {

namespace {

constexpr engine::Vec3 kPaintSpot{2.5f, 0, 0};
constexpr engine::Vec3 kExit{25, 0, 0};

}  // namespace

void PaintStation::FetchComponents(ModuleComponentProvider& components) {
    _paintMoveComponent = components.GetModuleComponent<PaintMoveComponent>();
    _paintSelectColorComponent = components.GetModuleComponent<PaintSelectColorComponent>();
    _paintVisualStateComponent = components.GetModuleComponent<PaintVisualStateComponent>();
    _paintToolComponent = components.GetModuleComponent<PaintToolComponent>();
    _paintWinParticlesComponent = components.GetModuleComponent<PaintWinParticlesComponent>();
}

void PaintStation::BuildSteps() {
    _componentsLogic.emplace_back([this] { LayOut(); });
    _componentsLogic.emplace_back([this] { DriveIn(); });
    _componentsLogic.emplace_back([this] { BringCan(); });
    _componentsLogic.emplace_back(
        [this] { Required(_paintVisualStateComponent, "paint layer").ClearUpperLayerAlpha(); });
    _componentsLogic.emplace_back([this] { DriveOut(); });
}

// Only the default view shows while the car is painted, whatever the stage before left showing.
void PaintStation::LayOut() {
    Groups().EnableModelElement(DefaultElement());
    PaintVisualStateComponent& layer = Required(_paintVisualStateComponent, "paint layer");
    // Must precede InitColorSelection in DriveIn: the upper layer is built from the body before
    // the first colour is applied beneath it.
    layer.SetEntityGrey();
    // Stays last, because it completes the step and DriveIn may run before it returns.
    layer.CreateProgressPoints();
}

void PaintStation::DriveIn() {
    PaintSelectColorComponent& palette = Required(_paintSelectColorComponent, "palette");
    palette.InitColorSelection();
    // A weak reference, so a first drag after the palette is gone does nothing.
    engine::WeakRef<PaintSelectColorComponent> locked = &palette;
    Required(_paintToolComponent, "spray can").OnFirstDragAction([locked] {
        if (PaintSelectColorComponent* p = locked.Get()) p->BlockColorSelection();
    });
    PaintMoveComponent& drive = Required(_paintMoveComponent, "drive");
    drive.MoveEntityToStartPosition();
    // The wheels and the target are set before MoveAnimation starts the drive.
    drive.SetSettingsAnimation(DefaultElement(), true);
    drive.SetPosition(kPaintSpot);
    drive.MoveAnimation();
}

void PaintStation::BringCan() {
    Required(_paintMoveComponent, "drive").StopRotationAnimation();
    Required(_paintToolComponent, "spray can").ShowPaintTool();
}

// Unlike DriveIn it does not reset the start position, so the car leaves from where it stands:
// from x = 2.5 to x = 25 is 22.5 units.
void PaintStation::DriveOut() {
    PaintMoveComponent& drive = Required(_paintMoveComponent, "drive");
    drive.SetSettingsAnimation(DefaultElement(), true);
    drive.SetPosition(kExit);
    drive.MoveAnimation();
}

}  // namespace game
