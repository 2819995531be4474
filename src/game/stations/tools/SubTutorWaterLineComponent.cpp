/*
 * Draws a water jet from several lines with a splash at its far end. SetWaterLine opens the splash
 * if needed, moves it to the target and passes the length to SetWaterDistance, which lays the
 * points; WaterOff and EndWaterLine bring the length to 0 through that same method.
 * `_waterDistance` carries the length between calls, so a shrink begins at the last length drawn.
 */
#include "game/stations/tools/SubTutorWaterLineComponent.h"

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/s_SkeletonData.h"
#include "game/stations/tools/JetLine.h"

namespace game {

namespace {

using Splash = SpineCustom::Enum::s_SkeletonData;

constexpr float kShrink = 0.1f;

}  // namespace

engine::LineRenderer* SubTutorWaterLineComponent::Line(size_t index) const {
    return index < _lineRenderer.size() ? _lineRenderer[index].Get() : nullptr;
}

void SubTutorWaterLineComponent::SetWaterLine(engine::Vec3 pos) {
    engine::LineRenderer* reference = Line(0);
    if (!IsUsed || !reference) return;
    // The flag keeps the idle animation from being started anew on every call while the jet is
    // open.
    if (!_waterOpen) {
        if (engine::Transform* splash = _waterTrans.Get()) splash->GetGameObject().SetActive(true);
        _waterOpen = true;
        if (LauncherSkeletonAnimation* water = _water.Get())
            water->PlayAnimations(engine::EnumName(Splash::Idle), true, 1);
    }
    if (engine::LineRenderer* behind = Line(1)) behind->SetSortingOrder(reference->SortingOrder() - 1);
    engine::Vec3 nozzle = reference->GetTransform().Position();
    if (engine::Transform* splash = _waterTrans.Get()) splash->SetPosition({pos.x, pos.y, nozzle.z});
    // Depth does not count: from a nozzle at (1, 1) to a target at (4, 5) the length is 5.
    SetWaterDistance(engine::Vec2::Distance({nozzle.x, nozzle.y}, {pos.x, pos.y}));
}

void SubTutorWaterLineComponent::WaterOff() {
    if (!IsUsed) return;
    if (_waterOpen) {
        _waterOpen = false;
        if (LauncherSkeletonAnimation* water = _water.Get())
            water->PlayAnimations(engine::EnumName(Splash::End), false, 1);
    }
    engine::Tween::Float(
        *this, [this] { return _waterDistance; }, [this](float d) { SetWaterDistance(d); }, 0, kShrink);
}

void SubTutorWaterLineComponent::EndWaterLine() {
    if (IsUsed) SetWaterDistance(0);
}

void SubTutorWaterLineComponent::Clear() {
    EndWaterLine();
}

void SubTutorWaterLineComponent::SetWaterDistance(float distance) {
    _waterDistance = distance;
    engine::LineRenderer* reference = Line(0);
    // The first point serves as the nozzle, so a line without points has nothing to start from.
    if (!reference || reference->PositionCount() == 0) return;
    engine::Vec3 nozzle = reference->GetPosition(0);
    engine::Vec3 step = JetLine::Step(nozzle, {0, distance, 1}, reference->PositionCount());
    for (const auto& ref : _lineRenderer) {
        if (engine::LineRenderer* line = ref.Get()) JetLine::Lay(*line, nozzle, step, line->PositionCount());
    }
}

}  // namespace game
