/*
 * Teaches the station's two gestures, dragging the hose to the valve and tapping the cat, as two
 * tutor stages. Each stage is a set of callbacks: Prepare finds the car's parts and sets the paw's
 * path, Tutor and Release tell the part that a showing begins or is over, and Show plays the
 * demonstration. The docking step drives the progress by calling SetTutor once for each gesture,
 * and both stages hand its OnComplete to the tutor base.
 */
#include "game/stations/mechanical/inflation/TutorInflantingWheelComponent.h"

#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/inflation/EInflantingWheelComponent.h"
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"
#include "game/stations/mechanical/inflation/EPumpCatModel.h"
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"

namespace game {

TutorInflantingWheelComponent::TutorInflantingWheelComponent() {
    // The order is fixed by the template, where ghost 0 is the hose and ghost 1 the tap, and by
    // the docking step, which starts the hose's stage first.
    DeclareStages({HoseStage(), PumpStage()});
}

void TutorInflantingWheelComponent::SetTutor() {
    SetTutorStage(++_typeCount);
}

TutorStage TutorInflantingWheelComponent::HoseStage() {
    TutorStage stage;
    stage.Flag = "InflatingHose";
    stage.Voice = VoiceKey::murkosh_flat_tire_pump;
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        auto* step = GetModuleComponent<NippleDockingComponent>();
        auto* anchors = StationLinks::CarComponent<EDiscardWheelComponent>(Module());
        EHoseInflatingDragComponent* hose = anchors ? anchors->EHoseInflatingDragComponent.Get() : nullptr;
        ENippelWheelComponent* valve = anchors ? anchors->ENippelWheelComponent.Get() : nullptr;
        // Kept for the Tutor and Release callbacks below, which use this hose without searching
        // the car again.
        _dragHose = hose;
        if (engine::Transform* target = valve ? valve->Target.Get() : nullptr) SetEndPosition(*target);
        if (hose) SetStart(hose->GetTransform());
        // Gives the address of the step's callback, not a copy, so that a handler assigned through
        // it is the one the step raises; null when the station has no docking step.
        return step ? &step->OnComplete : nullptr;
    };
    stage.Tutor = [this] {
        // The hose's hint listens to this event and stops its pulse and float, so the hose is
        // still while the paw demonstrates.
        if (EHoseInflatingDragComponent* hose = _dragHose.Get()) hose->OnTutor.Invoke();
    };
    stage.Show = [this](int) { TutorPlayBubbleItem(); };
    stage.Release = [this] {
        EHoseInflatingDragComponent* hose = _dragHose.Get();
        // The hint resumes only if the hose is not being dragged; otherwise its float would pull
        // the hose away from the child's finger.
        if (hose && !hose->Drag()) hose->OffTutor.Invoke();
    };
    return stage;
}

TutorStage TutorInflantingWheelComponent::PumpStage() {
    TutorStage stage;
    stage.Flag = "CatPump";
    stage.Voice = VoiceKey::murkosh_pump;
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        auto* step = GetModuleComponent<NippleDockingComponent>();
        auto* inflating = StationLinks::CarComponent<EInflantingWheelComponent>(Module());
        EPumpCatModel* cat = inflating ? inflating->CatPump.Get() : nullptr;
        _catModel = cat;
        if (engine::Transform* target = cat ? cat->Target.Get() : nullptr) {
            SetEndPosition(*target);
            // Start and end are the same point because a tap has no travel, unlike the hose's path
            // to the valve.
            SetStart(*target);
        }
        return step ? &step->OnComplete : nullptr;
    };
    stage.Tutor = [this] {
        if (EPumpCatModel* cat = _catModel.Get()) cat->OnTutor.Invoke();
    };
    stage.Show = [this](int) { TutorPlayBrushItem(); };
    stage.Release = [this] {
        EPumpCatModel* cat = _catModel.Get();
        if (cat && !cat->Drag()) cat->OffTutor.Invoke();
    };
    return stage;
}

void TutorInflantingWheelComponent::TutorPlayBubbleItem() {
    Demonstrate(false);
}

void TutorInflantingWheelComponent::TutorPlayBrushItem() {
    Demonstrate(true);
}

// Each pass brings the paw and the ghost in (the ghost first when `ghostFirst`) and takes them away at its end.
void TutorInflantingWheelComponent::Demonstrate(bool ghostFirst) {
    SetMove(
        kShowDelay,
        [this, ghostFirst] {
            if (ghostFirst) ItemFade(true);
            SetHint();
            if (!ghostFirst) ItemFade(true);
        },
        [this] {
            // The flag only orders the arrival; at the end of a pass the paw and the ghost leave
            // in this order for both gestures.
            SetHintFade();
            ItemFade(false);
        },
        {}, nullptr);
}

}  // namespace game
