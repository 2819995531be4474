/*
 * Keeps one scroll offset, _scroll, from which Layout places every child. Dragging sets the offset
 * directly, while a release or an animated ScrollTo starts a snap that Update eases to its end. A
 * new press or an immediate ScrollTo cancels a running snap, so the two don't compete for the
 * offset.
 */
#include "engine/Ui/SnapScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"

namespace engine {

int SnapScrollList::ItemCount() const { return GetTransform().ChildCount(); }

float SnapScrollList::MaxScroll() const { return std::max(0, ItemCount() - 1) * Spacing; }

void SnapScrollList::Layout() {
    int i = 0;
    for (Transform* child : GetTransform().Children()) {
        // At spacing 100 and scroll 150, item 2 lies at 50. An item is centred when the scroll
        // equals its index x spacing.
        float along = i++ * Spacing - _scroll;
        Vec2 pos = Horizontal ? Vec2{along, 0} : Vec2{0, -along};
        if (auto* rt = child->GetGameObject().GetComponent<RectTransform>()) {
            rt->SetAnchoredPosition(pos);
        } else {
            child->SetLocalPosition({pos.x, pos.y, child->LocalPosition().z});
        }
    }
}

void SnapScrollList::ScrollTo(int index, bool animate) {
    // The inner max keeps the upper bound at 0 for an empty list, where it would otherwise be -1.
    index = std::clamp(index, 0, std::max(0, ItemCount() - 1));
    _current = index;
    if (animate) {
        SnapTo(index);
        return;
    }
    _snapping = false;
    _scroll = index * Spacing;
    Layout();
}

void SnapScrollList::SnapTo(int index) {
    _snapping = true;
    // Starts from wherever the list is now, so a snap begun during another one doesn't jump.
    _snapFrom = _scroll;
    _snapTo = index * Spacing;
    _snapTime = 0;
}

void SnapScrollList::Update() {
    if (!_snapping) return;
    _snapTime += Time::DeltaTime();
    float t = SnapDuration > 0 ? std::min(_snapTime / SnapDuration, 1.0f) : 1.0f;
    // Fast at first, then slowing: halfway through the time, 0.5 x 1.5 = 0.75 of the distance is
    // done.
    float eased = t * (2 - t);  // out-quad
    _scroll = _snapFrom + (_snapTo - _snapFrom) * eased;
    if (t >= 1) _snapping = false;
    Layout();
}

// The pointer's position along the list's axis, in the list's own units, growing toward later items.
float SnapScrollList::AxisOffset(const PointerEvent& event) const {
    Vec3 world = UiSystem::ScreenToWorld(GetEngine(), event.Position);
    Vec3 local = GetTransform().InverseTransformPoint({world.x, world.y, GetTransform().Position().z});
    return Horizontal ? -local.x : local.y;
}

void SnapScrollList::OnPointerDown(const PointerEvent& event) {
    _dragging = true;
    _snapping = false;
    _dragStartScroll = _scroll;
    _dragStartOffset = AxisOffset(event);
}

void SnapScrollList::OnPointerDrag(const PointerEvent& event) {
    if (!_dragging) return;
    // Measured from the press in the list's own space, which stays put while the children scroll.
    _scroll = std::clamp(_dragStartScroll + AxisOffset(event) - _dragStartOffset, 0.0f, MaxScroll());
    Layout();
}

void SnapScrollList::OnPointerUp(const PointerEvent& event) {
    if (!_dragging) return;
    // Takes in the release position before the nearest item is chosen.
    OnPointerDrag(event);
    _dragging = false;
    // A scroll of 160 at spacing 100 rounds 1.6 to item 2.
    int nearest = Spacing > 0 ? static_cast<int>(std::lround(_scroll / Spacing)) : 0;
    nearest = std::clamp(nearest, 0, std::max(0, ItemCount() - 1));
    SnapTo(nearest);
    if (nearest != _current) {
        // Stored before the event, so a listener reading CurrentIndex gets the new item.
        _current = nearest;
        OnSelectionChanged.Invoke(nearest);
    }
}

}  // namespace engine
