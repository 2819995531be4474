#include "game/stations/tools/SubBrushDragComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Input/Ui.h"
#include "engine/Tween/Tween.h"

namespace game {

void SubBrushDragComponent::Awake() {
    Clear();
}

void SubBrushDragComponent::OnEnable() {
    _uiCheck = false;
}

void SubBrushDragComponent::Clear() {
    GetTransform().SetLocalPosition({17, 0, 1});
    SetCollider(false);
}

void SubBrushDragComponent::OnPointerDown(const engine::PointerEvent& event) {
    if (engine::Ui::IsPointerOverUi(event.PointerId)) _uiCheck = true;
    if (!IsDraggable || _uiCheck) return;
    _sequence.Kill();
    OnDragDown.Invoke();
    _drag = true;
}

void SubBrushDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    if (!IsDraggable) {
        KillFollow();
        _sequence.Kill();
        _drag = false;
        return;
    }
    if (!_uiCheck) SubBrushDraggableComponent::OnPointerDrag(event);
}

void SubBrushDragComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (IsDraggable) {
        KillFollow();
        ErrorPosition({});
        OnDragUp.Invoke();
        _drag = false;
    }
    _uiCheck = false;
}

bool SubBrushDragComponent::GetItemPosition() {
    return engine::Vec3::Distance(GetTransform().Position(), StartPos) * 0.1f >= 0.2f;
}

void SubBrushDragComponent::CompletePosition(std::function<void()> /*onComplete*/) {
    OnComplete.Invoke();
}

void SubBrushDragComponent::ErrorPosition(std::function<void()> /*onComplete*/) {
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, GetTransform(), StartPos, _timeRestartPosition))
                    .AppendCallback([this] {
                        SetCollider(true);
                        OnComplete.Invoke();
                    });
}

void SubBrushDragComponent::SetCollider(bool enable) {
    if (engine::Collider2D* col = _col.Get()) col->SetEnabled(enable);
}

}  // namespace game
