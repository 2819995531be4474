#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Component.h"

namespace engine {

class RectTransform;

// A list whose children are its items, laid at a fixed spacing along one axis (left to right, or top to bottom),
// with the current item at the list's centre. Dragging scrolls; a release snaps to the nearest item over 0.2 s
// (out-quad). OnSelectionChanged reports only changes the user made by dragging, never ScrollTo.
class SnapScrollList : public Component {
public:
    // Scene values
    bool Horizontal = true;
    float Spacing = 100;  // canvas units between item centres
    float SnapDuration = 0.2f;

    Event<int> OnSelectionChanged;

    int CurrentIndex() const { return _current; }
    int ItemCount() const;
    // Clamped to the items. Animated, it snaps there over the snap duration; otherwise it is there at once.
    void ScrollTo(int index, bool animate);
    // Scroll offset in canvas units: index x spacing when resting on an item.
    float ScrollPosition() const { return _scroll; }

    void Awake() override { Layout(); }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    float AxisOffset(const PointerEvent& event) const;
    float MaxScroll() const;
    void SnapTo(int index);
    void Layout();

    int _current = 0;
    float _scroll = 0;
    bool _dragging = false;
    float _dragStartScroll = 0;
    float _dragStartOffset = 0;
    bool _snapping = false;
    float _snapFrom = 0, _snapTo = 0, _snapTime = 0;
};

}  // namespace engine
