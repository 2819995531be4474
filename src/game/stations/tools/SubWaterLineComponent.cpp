/*
 * Stretches a water jet from the pistol to the spray collider while the aiming point is dragged.
 * SetWaterLine attaches the handlers: a move calls WaterLine, which opens the splash and sets the
 * length, and a release calls WaterOff, which starts the shrink. Both end in SetWaterDistance,
 * which lays the points of jet and mask and adjusts the texture.
 */
#include "game/stations/tools/SubWaterLineComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/s_SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/JetLine.h"

namespace game {

namespace {

using Splash = SpineCustom::Enum::s_SkeletonData;

constexpr float kShrink = 0.1f;

}  // namespace

void SubWaterLineComponent::SetWaterLine() {
    SubModuleProvider* provider = _subProvider.Get();
    SubPistolDragComponent* aim = provider ? provider->GetSubModuleComponent<SubPistolDragComponent>() : nullptr;
    if (!IsUsed || !aim) return;
    _dragComponent = aim;
    aim->OnDragUp.Add(this, &SubWaterLineComponent::WaterOff);
    aim->OnDragMove.Add(this, &SubWaterLineComponent::WaterLine);
}

void SubWaterLineComponent::WaterLine() {
    engine::Transform* splash = _waterTrans.Get();
    BubblePistolCollider* spray = _pistolCollider.Get();
    engine::LineRenderer* jet = LineRenderer.Get();
    // Checked before anything changes, so the jet is not marked open while a part it needs is
    // absent.
    if (!splash || !spray || !jet) return;
    if (!_waterOpen) {
        splash->GetGameObject().SetActive(true);
        _waterOpen = true;
        if (LauncherSkeletonAnimation* water = _water.Get())
            water->PlayAnimations(engine::EnumName(Splash::Idle), true, 1);
    }
    engine::Vec3 target = spray->GetTransform().Position();
    engine::Vec3 nozzle = jet->GetTransform().Position();
    splash->SetPosition({target.x, target.y, nozzle.z});
    // A shrink left from the last release would go on pulling the length toward 0 against the new
    // drag.
    _shrink.Kill();
    SetWaterDistance(engine::Vec2::Distance({nozzle.x, nozzle.y}, {target.x, target.y}));
}

void SubWaterLineComponent::WaterOff() {
    if (_waterOpen) {
        _waterOpen = false;
        if (LauncherSkeletonAnimation* water = _water.Get())
            water->PlayAnimations(engine::EnumName(Splash::End), false, 1);
    }
    // WaterOff can come twice, at the release and again through EndWater; the kill leaves a single
    // tween writing the length.
    _shrink.Kill();
    _shrink = engine::Tween::Float(
        *this, [this] { return _waterDistance; }, [this](float d) { SetWaterDistance(d); }, 0, kShrink);
}

void SubWaterLineComponent::EndWater() {
    if (IsUsed) WaterOff();
}

void SubWaterLineComponent::Clear() {
    if (!IsUsed) return;
    // Killed before the length is set, or the tween's next step would stretch the jet again.
    _shrink.Kill();
    SetWaterDistance(0);
    if (SubPistolDragComponent* aim = _dragComponent.Get()) {
        aim->OnDragUp.Remove(this, &SubWaterLineComponent::WaterOff);
        aim->OnDragMove.Remove(this, &SubWaterLineComponent::WaterLine);
    }
}

void SubWaterLineComponent::SetWaterDistance(float distance) {
    _waterDistance = distance;
    engine::LineRenderer* jet = LineRenderer.Get();
    if (!jet || jet->PositionCount() == 0) return;
    engine::Vec3 nozzle = jet->GetPosition(0);
    engine::Vec3 end{0, distance, 1};
    if (_waterMaterial) {
        engine::Vec4 st = _waterMaterial->GetVector("_MainTex_ST");
        // The two cases meet at 6, where 6 / 3 is 2, so the texture does not jump; a jet of 12
        // gets 4. The other three components are written back as read.
        st.x = distance > 6 ? distance / 3 : 2;
        _waterMaterial->SetVector("_MainTex_ST", st);
    }
    int count = jet->PositionCount();
    JetLine::Lay(*jet, nozzle, JetLine::Step(nozzle, end, count), count);
    if (engine::LineRenderer* mask = _mask.Get()) mask->SetPositions(jet->GetPositions());
}

}  // namespace game
