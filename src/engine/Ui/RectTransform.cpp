/*
 * Computes UI rectangles from anchors and writes the resulting local positions. _laidParent
 * remembers the parent rectangle the position was last written against, so the anchored position
 * can be recovered from the local position and carried over to a new parent rectangle. Setters of
 * anchors, pivot and size go through Change, which re-anchors the object and then walks its
 * children. Reparented objects are marked stale and queued in UiSystem until LayOutMoved finds an
 * active canvas above them.
 */
#include "engine/Ui/RectTransform.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/UiSystem.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

engine::Rect RectTransform::ParentLocalRect() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : engine::Rect{};
}

engine::Rect RectTransform::ParentRectForLayout() const {
    // While stale or not yet laid, this asks the live parent, which may in turn ask its own
    // parent, and so on up.
    return _laid && !_stale ? _laidParent : ParentLocalRect();
}

Vec2 RectTransform::AnchorReference(const engine::Rect& parent) const {
    Vec2 lo{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
    Vec2 hi{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

Vec2 RectTransform::AnchoredPosition() const {
    Vec3 local = GetTransform().LocalPosition();
    // The remembered rectangle is used even when stale, because the local position was written
    // against it.
    return local.XY() - AnchorReference(_laid ? _laidParent : ParentLocalRect());
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    _laidParent = ParentLocalRect();
    _laid = true;
    _stale = false;
    Vec3 local = GetTransform().LocalPosition();
    Vec2 at = AnchorReference(_laidParent) + p;
    GetTransform().SetLocalPosition({at.x, at.y, local.z});
}

template <class F>
void RectTransform::Change(F&& f) {
    // Read before f runs: with new anchors or a new pivot, the same local position would give
    // another anchored position.
    Vec2 anchored = AnchoredPosition();
    f();
    SetAnchoredPosition(anchored);
    RelayoutChildren();
}

void RectTransform::SetAnchorMin(Vec2 a) {
    Change([&] { _anchorMin = a; });
}
void RectTransform::SetAnchorMax(Vec2 a) {
    Change([&] { _anchorMax = a; });
}
void RectTransform::SetPivot(Vec2 p) {
    Change([&] { _pivot = p; });
}
void RectTransform::SetSizeDelta(Vec2 s) {
    Change([&] { _sizeDelta = s; });
}

void RectTransform::SetRootSize(Vec2 size) {
    if (_isRoot && _rootSize == size) return;
    _isRoot = true;
    _rootSize = size;
    RelayoutChildren();
}

Vec2 RectTransform::Size() const {
    if (_isRoot) return _rootSize;
    engine::Rect parent = ParentRectForLayout();
    return {(_anchorMax.x - _anchorMin.x) * parent.width + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * parent.height + _sizeDelta.y};
}

engine::Rect RectTransform::GetRect() const {
    Vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

bool RectTransform::ContainsWorldPoint(Vec3 world) const {
    Vec3 local = GetTransform().InverseTransformPoint({world.x, world.y, GetTransform().Position().z});
    return GetRect().Contains(local.XY());
}

void RectTransform::GetWorldCorners(Vec3 (&c)[4]) const {
    engine::Rect r = GetRect();
    const Transform& t = GetTransform();
    c[0] = t.TransformPoint({r.x, r.y, 0});
    c[1] = t.TransformPoint({r.x + r.width, r.y, 0});
    c[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    c[3] = t.TransformPoint({r.x, r.y + r.height, 0});
}

void RectTransform::Relayout() {
    Relay(true);
}

void RectTransform::Relay(bool allChildren) {
    // A stale object already reads the live parent, so its rectangle can look unchanged below
    // although its children were not laid out. The saved flag forces the walk down in that case.
    bool wasStale = _stale;
    engine::Rect before = GetRect();
    if (!_isRoot) {
        engine::Rect parent = ParentLocalRect();
        // Reads against the old parent rectangle and writes against the new one. With both anchors
        // at x = 1 and a parent with a centred pivot growing from 100 to 200 wide, local x goes
        // from 60 to 110 and the anchored 10 is kept.
        if (!_laid || !(parent == _laidParent)) SetAnchoredPosition(AnchoredPosition());
    }
    _stale = false;
    if (allChildren || wasStale || !(GetRect() == before)) RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    for (Transform* child : GetTransform().Children()) {
        auto* rt = child->GetGameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        if (child->GetGameObject().ActiveSelf()) {
            rt->Relay(false);
        } else {
            rt->MarkStale();
        }
    }
}

void RectTransform::MarkStale() {
    _stale = true;
    for (Transform* child : GetTransform().Children()) {
        if (auto* rt = child->GetGameObject().GetComponent<RectTransform>()) rt->MarkStale();
    }
}

void RectTransform::OnEnable() {
    // A moved object is left to LayOutMoved, which lays it out once its canvas is active.
    if (_stale && !_moved) Relay(false);
}

void RectTransform::OnTransformParentChanged() {
    MarkStale();
    if (_moved) return;
    if (UiSystem* ui = GetEngine().Find<UiSystem>()) {
        // Keeps a second reparenting from queueing the object again. Without a UiSystem the flag
        // stays false, so OnEnable can still lay it out.
        _moved = true;
        ui->LayOutLater(*this);
    }
}

bool RectTransform::LayOutMoved() {
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    _moved = false;
    Relay(false);
    return true;
}

}  // namespace engine
