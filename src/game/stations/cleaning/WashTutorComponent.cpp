/*
 * Plays the showings of the wash tutors' carried tool, brush and water pistol. Each Show method
 * hands the inherited movement its callbacks: one for the start of a pass, which leads to
 * PassBegin, and for brush and water also one for its end. The Stop methods halt the parts a
 * showing drives. Parts are looked up at each use and skipped when absent, so tutors with
 * different parts share this code.
 */
#include "game/stations/cleaning/WashTutorComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/stations/cleaning/EMicrobeComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/tools/SubTutorBgFadeComponent.h"
#include "game/stations/tools/SubTutorBrushRotateComponent.h"
#include "game/stations/tools/SubTutorWaterLineComponent.h"
#include "game/stations/tools/SubTutorWaterPistolRotateComponent.h"

namespace game {

namespace {

// The ghost jet's end and the ghost pistol's aim stay this far above the hand.
constexpr engine::Vec3 kJetAboveHand{0, 2, 0};

}  // namespace

void WashTutorComponent::PassBegin() {
    SetHint();
    if (auto* shade = Part<SubTutorBgFadeComponent>()) shade->SetBGFade({});
    SetEffect();
}

void WashTutorComponent::ShowCarried(SubPistolDragComponent* handle) {
    ShowCarrying(handle ? &handle->GetTransform() : nullptr, [this] { PassBegin(); });
}

void WashTutorComponent::ShowBrush() {
    SetMove(
        kShowDelay,
        [this] {
            ItemFade(true);
            PassBegin();
            if (auto* spin = Part<SubTutorBrushRotateComponent>()) spin->SetBrushRotate();
        },
        [this] {
            SetHintFade();
            ItemFade(false);
            EndEffect();
        },
        std::nullopt, nullptr);
}

void WashTutorComponent::StopBrush() {
    if (auto* spin = Part<SubTutorBrushRotateComponent>()) spin->BrushStop();
}

// A water showing starts the hand at the microbe picked, when one lives.
void WashTutorComponent::ShowWater(int pick) {
    // A negative pick, one past the list, or a microbe gone since it was collected leaves the
    // hand's start as it is.
    if (pick >= 0 && pick < static_cast<int>(_microbes.size())) {
        if (engine::Transform* microbe = _microbes[pick].Get()) SetStartPosition(*microbe);
    }
    SetMove(
        kShowDelay, [this] { PassBegin(); },
        [this] {
            SetHintFade();
            if (auto* jet = Part<SubTutorWaterLineComponent>()) jet->WaterOff();
            EndEffect();
        },
        std::nullopt,
        [this](engine::Vec3 hand) {
            // Jet and pistol get the same point, so the pistol aims where the jet ends: a hand at
            // (1, 0, 0) gives (1, 2, 0).
            if (auto* jet = Part<SubTutorWaterLineComponent>()) jet->SetWaterLine(hand + kJetAboveHand);
            if (auto* aim = Part<SubTutorWaterPistolRotateComponent>()) aim->SearchAngle(hand + kJetAboveHand);
        });
}

void WashTutorComponent::StopJet() {
    auto* jet = Part<SubTutorWaterLineComponent>();
    if (jet) jet->EndWaterLine();
    if (auto* aim = Part<SubTutorWaterPistolRotateComponent>()) aim->EndRotatePistol();
    if (jet) jet->WaterOff();
}

int WashTutorComponent::CollectMicrobes(MicrobeType kind) {
    // Cleared before any early return, so a failed lookup leaves an empty list to match its count
    // of 0.
    _microbes.clear();
    AbstractModuleModel* module = Module();
    auto* car = module ? dynamic_cast<EntityBaseModel*>(module->Model.Get()) : nullptr;
    auto* slots = car ? car->GetEntityComponent<EMicrobeCreatePointComponent>() : nullptr;
    const MicrobeInfo* record = slots ? slots->Info(kind) : nullptr;
    if (!record) return 0;
    for (const auto& ref : record->MicrobePoint) {
        EMicrobeComponent* microbe = ref.Get();
        // Skipped slots leave no gap, so a pick indexes this list and not the slots: with slots
        // live, off, live, pick 1 is the third slot.
        if (microbe && microbe->GetGameObject().ActiveSelf()) _microbes.emplace_back(&microbe->GetTransform());
    }
    return static_cast<int>(_microbes.size());
}

}  // namespace game
