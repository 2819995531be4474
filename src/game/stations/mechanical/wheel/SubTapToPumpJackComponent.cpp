/*
 * Alternates the pump arm between an idle nod and a pumping stroke, both run through
 * _jackUpAnimate so that starting one stops the other. StartSubComponent sets the count and
 * enables clicks, a release starts a stroke, and EndStroke either returns to the nod or completes
 * the jack step. The click collider is off during a stroke, which keeps taps from overlapping.
 */
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"

namespace game {

engine::Transform* SubTapToPumpJackComponent::Arm() const {
    engine::SpriteRenderer* arm = _jackModel.ArmPanelJack.Get();
    return arm ? &arm->GetTransform() : nullptr;
}

void SubTapToPumpJackComponent::StartSubComponent() {
    _count = _countPump;
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
    OnTutor = [this] {
        _jackUpAnimate.Kill();
        if (engine::Transform* arm = Arm()) arm->SetLocalEulerAngles(_startRotate);
    };
    // While a press is held the hint stays off; the arm must remain at rest until the release.
    OffTutor = [this] {
        if (!Click) RotateArm();
    };
    RotateArm();
    JackDarggableModel::Switch(_jackModel.ClickCollider, true);
}

void SubTapToPumpJackComponent::RotateArm() {
    _jackUpAnimate.Kill();
    engine::Transform* arm = Arm();
    if (!arm) return;
    _jackUpAnimate = engine::Sequence::Create(*this)
                         .AppendInterval(1.5f)
                         .Append(engine::Tween::LocalRotate(*this, *arm, _endPulsarRotate, 0.15f))
                         .Append(engine::Tween::LocalRotate(*this, *arm, _startRotate, 0.15f))
                         .OnComplete([this] {
                             // The hint repeats by calling itself after each 1.8 s cycle (1.5 +
                             // 0.15 + 0.15) and ends once the count reaches 0.
                             if (_count > 0) RotateArm();
                         });
}

void SubTapToPumpJackComponent::OnPointerDown(const engine::PointerEvent&) {
    if (Click) return;
    _jackUpAnimate.Kill();
    // The press may catch the arm in mid-nod, so it is set back to rest for the stroke to begin
    // there.
    if (engine::Transform* arm = Arm()) arm->SetLocalEulerAngles(_startRotate);
    Click = true;
}

void SubTapToPumpJackComponent::OnPointerUp(const engine::PointerEvent&) {
    if (!IsUsed || _count <= 0) return;
    Click = false;
    // Switched off before OnUpJack and the 0.65 s stroke (0.25 + 0.4); EndStroke switches it on
    // again.
    JackDarggableModel::Switch(_jackModel.ClickCollider, false);
    _jackUpAnimate.Kill();
    OnUpJack.Invoke();
    engine::Transform* arm = Arm();
    _jackUpAnimate = engine::Sequence::Create(*this);
    if (arm) {
        _jackUpAnimate.Append(engine::Tween::LocalRotate(*this, *arm, _endRotate, 0.25f))
            .Append(engine::Tween::LocalRotate(*this, *arm, _startRotate, 0.4f));
    }
    _jackUpAnimate.OnComplete([this] { EndStroke(); });
}

void SubTapToPumpJackComponent::EndStroke() {
    JackDarggableModel::Switch(_jackModel.ClickCollider, true);
    // Compares the count before lowering it: from 3, the first two strokes leave 2 and 1 and bring
    // the hint back, and the third finds 1, leaves 0 and goes on to finish the step.
    if (_count-- != 1) {
        Click = false;
        RotateArm();
        return;
    }
    JackDarggableModel::Switch(_jackModel.ClickCollider, false);
    AbstractModuleModel* module = StationLinks::Module(*this);
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    // Completion is reported through the module's component list, so without an
    // InstallationJackComponent there the last stroke ends with no further step.
    if (auto* step = components ? components->GetModuleComponent<InstallationJackComponent>() : nullptr) {
        step->CompleteComponentLogic();
    }
}

void SubTapToPumpJackComponent::Clear() {
    _jackUpAnimate.Kill();
    JackDarggableModel::Switch(_jackModel.ClickCollider, false);
    JackDarggableModel::Switch(_jackModel.DraggableCollider, false);
}

}  // namespace game
