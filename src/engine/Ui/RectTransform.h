#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"
#include "engine/Render/Rect.h"

namespace engine {

// The layout of a UI object inside its parent's rectangle: anchors (fractions of the parent rectangle), pivot
// (fraction of its own), anchored position (pivot relative to the anchor point) and size delta (size beyond the
// anchors' span). It writes the object's local position, so UI objects have real world positions; the anchored
// position is kept when the parent's rectangle changes. Units are canvas units.
//
// Layout is done when something changes, not every frame: the setters (and a canvas whose size changed) re-lay
// what they affect at once, down the children whose rectangles change; a child hidden by its own active flag is
// re-laid when it is next activated. An object moved under another parent is re-anchored at the next layout pass
// (see UiSystem::UpdateLayout). Sizes always reflect the current hierarchy.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 a);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 a);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 p);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 s);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Its size in canvas units, and its rectangle in its own local space (the pivot at the origin).
    Vec2 Size() const;
    engine::Rect GetRect() const;
    // Whether a world point lies inside its (possibly rotated) rectangle.
    bool ContainsWorldPoint(Vec3 world) const;
    // Corners in world space: bottom left, bottom right, top right, top left.
    void GetWorldCorners(Vec3 (&corners)[4]) const;

    // The canvas sets the size of its own root rectangle.
    void SetRootSize(Vec2 size);
    // Re-anchors after the parent's rectangle changed, then its children.
    void Relayout();
    // The layout pass's part: re-anchors an object moved under another parent. False while it waits for its
    // canvas to be active (the pass keeps it).
    bool LayOutMoved();

    void OnEnable() override;
    void OnTransformParentChanged() override;

private:
    RectTransform* ParentRect() const;
    engine::Rect ParentLocalRect() const;
    // The parent rectangle its size and anchored position are computed from.
    engine::Rect ParentRectForLayout() const;
    Vec2 AnchorReference(const engine::Rect& parent) const;
    // Applies a change of anchors, pivot or size without moving the anchored position.
    template <class F>
    void Change(F&& f);
    // Re-anchors if the parent's rectangle changed, then the children if its own rectangle changed (or always).
    void Relay(bool allChildren);
    void RelayoutChildren();
    // Sizes below are read from the live hierarchy until a layout reaches them again.
    void MarkStale();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    bool _isRoot = false;
    Vec2 _rootSize;
    bool _laid = false;
    engine::Rect _laidParent;
    bool _stale = false;  // _laidParent may differ from the parent's rectangle
    bool _moved = false;  // reparented; waiting for the layout pass
};

}  // namespace engine
