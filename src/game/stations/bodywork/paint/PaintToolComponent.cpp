/*
 * Fits the general reveal tool to spraying: the constructor hands the base a policy and two
 * settings, and the overrides name its parts, targets and masks. Touches arrive from the collide
 * controller, which HookTargets ties to OnPointTouched; there a point is checked against the paint
 * layer, counted and switched off. FetchParts has to run before the target hooks, which quietly do
 * nothing without that controller.
 */
#include "game/stations/bodywork/paint/PaintToolComponent.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"

namespace game {

namespace {

// A free function, because the base constructor needs the policy before this object's own members
// exist.
RevealToolPolicy SprayCan() {
    RevealToolPolicy policy;
    policy.Loop = AudioKey::gas_leak_02_loop_1_Derust;
    policy.LoopVolume = 0.4f;
    policy.VoicePref = "PaintVoice";
    policy.FirstLine = VoiceKey::murkosh_new_color_tutor;
    policy.LaterLine = VoiceKey::murkosh_new_color;
    policy.VoiceDelay = 1;
    return policy;
}

}  // namespace

PaintToolComponent::PaintToolComponent() : RevealToolComponent(SprayCan()) {
    maskCreationRate = 0.03f;
    // The share of points to cover, which leaves room for a few missed ones: 0.95 of 40 points is
    // 38.
    _completionThreshold = 0.95f;
}

engine::Transform* PaintToolComponent::GetToolTransform() const {
    SubPaintToolComponent* can = _subPaintToolComponent.Get();
    return can ? &can->GetTransform() : nullptr;
}

void PaintToolComponent::FetchParts(SubModuleProvider& parts) {
    _subPaintToolComponent = parts.GetSubModuleComponent<SubPaintToolComponent>();
    _subHintPaintTool = parts.GetSubModuleComponent<SubPaintToolHintComponent>();
    _subPaintToolPulsatorComponent = parts.GetSubModuleComponent<SubPaintToolPulsatorComponent>();
    _subPaintCollideActionController = parts.GetSubModuleComponent<SubPaintCollideActionController>();
}

void PaintToolComponent::HookTargets() {
    if (SubPaintCollideActionController* trigger = _subPaintCollideActionController.Get()) {
        trigger->OnCollideProgressPoint.Add(this, &PaintToolComponent::OnPointTouched);
    }
}

// Clears the whole event rather than just this component's handler, so other listeners on it are
// dropped too.
void PaintToolComponent::UnhookTargets() {
    if (SubPaintCollideActionController* trigger = _subPaintCollideActionController.Get()) {
        trigger->OnCollideProgressPoint.Clear();
    }
}

void PaintToolComponent::SetTargetsActive(bool active) {
    if (SubPaintCollideActionController* trigger = _subPaintCollideActionController.Get()) {
        trigger->SetActiveState(active);
    }
}

// Takes the size of the list from which the layer lays out its points, not the points still
// active, so the total does not shrink as points are switched off. It is 0 without a car or a
// calculator.
int PaintToolComponent::TargetCount() const {
    EntityBaseModel* car = Car();
    auto* calculator = car ? car->GetEntityComponent<EPaintProgressPointCalculatorComponent>() : nullptr;
    return calculator ? static_cast<int>(calculator->ProgressPoints.size()) : 0;
}

engine::Vec3 PaintToolComponent::MaskPoint() const {
    engine::Transform* point = _maskInstantiatePoint.Get();
    return point ? point->Position() : GetTransform().Position();
}

void PaintToolComponent::DressMask(engine::SpriteMask& mask) {
    if (_paintSprites.empty()) return;
    // Relies on Range leaving out its upper bound: with 4 shapes the index must be 0 to 3.
    mask.SetSprite(_paintSprites[engine::Random::Range(0, static_cast<int>(_paintSprites.size()))]);
}

// The completion may end the step, and start the next, inside CountTouch; the point counts once either way.
void PaintToolComponent::OnPointTouched(SubPaintProgressPointComponent& point) {
    // A point from another run is neither counted nor switched off.
    if (!OfThisRun(point)) return;
    CountTouch();
    // Switching the point off keeps a second pass over the same spot from counting again.
    point.SetActiveState(false);
}

// Looks the layer up afresh for each touch. If the module, its provider or the layer is missing
// the answer is false, so no touch counts.
bool PaintToolComponent::OfThisRun(const SubPaintProgressPointComponent& point) const {
    AbstractModuleModel* module = _module.Get();
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    auto* layer = components ? components->GetModuleComponent<PaintVisualStateComponent>() : nullptr;
    return layer && layer->Holds(point);
}

}  // namespace game
