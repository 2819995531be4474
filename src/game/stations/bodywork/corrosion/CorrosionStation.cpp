/*
 * Defines the station where a car is cleared of rust and then repainted. FetchComponents collects
 * the components, and BuildSteps lays out the visit as an ordered list of steps: rust and microbes
 * first, then the paint layer, the spray can, the finish and the final lift. The steps share the
 * fetched components, so the components must be in place before a step runs.
 */
#include "game/stations/bodywork/corrosion/CorrosionStation.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

void CorrosionStation::FetchComponents(ModuleComponentProvider& components) {
    _derustVisualStateComponent = components.GetModuleComponent<DerustVisualStateComponent>();
    _derustToolComponent = components.GetModuleComponent<DerustToolComponent>();
    _derustWinParticlesComponent = components.GetModuleComponent<DerustWinParticlesComponent>();
    _derustElevatorComponent = components.GetModuleComponent<DerustElevatorComponent>();
    _derustMicrobeComponent = components.GetModuleComponent<DerustMicrobeComponent>();
    _paintSelectColorComponent = components.GetModuleComponent<PaintSelectColorComponent>();
    _paintVisualStateComponent = components.GetModuleComponent<PaintVisualStateComponent>();
    _paintToolComponent = components.GetModuleComponent<PaintToolComponent>();
    _paintWinParticlesComponent = components.GetModuleComponent<PaintWinParticlesComponent>();
}

// The order matters: the microbes are created before the lift moves and set moving after it, and
// the grinder appears only then. The rust layer is cleared before Repaint prepares the paint
// layer.
void CorrosionStation::BuildSteps() {
    Step([this] {
        DerustLayer().SetEntityGrey();
        DerustLayer().SetEntityRustPoints();
    });
    Step([this] { Microbes().CreateMicrobes(); });
    Step([this] { Lift().ElevatorMove(DerustElevatorMoveType::DownUp); });
    Step([this] { Microbes().StartMicrobesMove(); });
    Step([this] { Required(_derustToolComponent, "grinder").ShowDerustTool(); });
    Step([this] { Microbes().StopNewMicrobesInstantiation(); });
    Step([this] {
        DerustLayer().InactiveAllRustPoints();
        DerustLayer().ClearUpperLayerAlpha();
    });
    Step([this] { Repaint(); });
    Step([this] { BringCan(); });
    Step([this] { Required(_paintVisualStateComponent, "paint layer").ClearUpperLayerAlpha(); });
    Step([this] { ShowFinish(); });
    Step([this] { RaiseCar(); });
}

void CorrosionStation::Repaint() {
    // The rust layer is reset first, before the paint layer is set up for its own pass.
    DerustLayer().ResetVisualState();
    PaintVisualStateComponent& layer = Required(_paintVisualStateComponent, "paint layer");
    layer.SetEntityGrey();
    layer.CreateProgressPoints();
}

// The encouragement starts as the can starts to fly in; the can's own first-time line may follow its arrival.
void CorrosionStation::BringCan() {
    PaintSelectColorComponent& palette = Required(_paintSelectColorComponent, "palette");
    PaintToolComponent& can = Required(_paintToolComponent, "spray can");
    // The palette gets its reference to the tool before colour selection is initialised.
    palette.SetPaintToolReference(can.PaintTool());
    palette.InitColorSelection();
    engine::WeakRef<PaintSelectColorComponent> locked = &palette;
    // Registered before the can is shown, so that the first drag cannot come before its handler.
    // The drag locks the colour choice, and the weak reference makes this a no-op if the palette
    // is gone.
    can.OnFirstDragAction([locked] {
        if (PaintSelectColorComponent* p = locked.Get()) p->BlockColorSelection();
    });
    can.ShowPaintTool();
    // Only the on-demand form has the voice line; in other forms the step ends once the can is
    // shown.
    if (Form() != StationForm::OnDemand) return;
    if (AudioSystemProvider* audio = StationLinks::Audio(this)) audio->PlaySupportVoice(1);
}

void CorrosionStation::ShowFinish() {
    Required(_paintWinParticlesComponent, "finish").ShowWinParticles();
    if (Form() != StationForm::OnDemand) return;
    // Without an audio system the finish still plays, just without the voice.
    if (AudioSystemProvider* audio = StationLinks::Audio(this)) audio->PlaySuccessVoice(1);
}

void CorrosionStation::RaiseCar() {
    // The default model element is enabled before the lift starts, so it is already on when the
    // car goes up.
    Groups().EnableModelElement(DefaultElement());
    Lift().ElevatorMove(DerustElevatorMoveType::Up);
}

}  // namespace game
