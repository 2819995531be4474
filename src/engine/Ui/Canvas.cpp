/*
 * Fits a canvas to the main view: Awake registers it with the UI system and lays it out once, and
 * UpdateLayout can be repeated to follow changes in the view, camera or scaler. Each pass derives
 * scale, position and root size afresh, but writes the pose only if it differs from the last
 * placement or the transform was changed since.
 */
#include "engine/Ui/Canvas.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/FrameView.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    UiSystem::Of(GetEngine()).AddCanvas(*this);
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    GameObject& go = GetGameObject();
    RectTransform* rect = go.GetComponent<RectTransform>();
    if (!rect) rect = &go.AddComponent<RectTransform>();
    FrameView view = FrameView::Main(GetEngine());
    auto* scaler = go.GetComponent<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFactor(view.width, view.height) : 1.0f;
    float worldPerUnit = _scaleFactor / view.PixelsPerUnit();
    Transform& t = GetTransform();
    float z = -10 + PlaneDistance;
    if (Camera* cam = Camera::Main()) z = cam->GetTransform().Position().z + PlaneDistance;
    Vec3 position{view.center.x, view.center.y, z};
    Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vec3::One();
    auto safe = [](float v) { return v != 0 ? v : 1.0f; };
    // Divides out the parent's scale, as only the local one is set: 0.01 wanted under a parent
    // scaled by 2 gives 0.005. A zero parent scale counts as 1 to avoid dividing by zero.
    Vec3 scale{worldPerUnit / safe(parentScale.x), worldPerUnit / safe(parentScale.y), 1};
    // Writing the pose again would mark every object below as moved, every frame.
    if (!_placed || t.Version() != _placedVersion || !(position == _placedPosition) || !(scale == _placedScale)) {
        t.SetPosition(position);
        t.SetRotation(Quat::Identity());
        t.SetLocalScale(scale);
        _placed = true, _placedPosition = position, _placedScale = scale;
    }
    if (!(rect->Pivot() == Vec2{0.5f, 0.5f})) rect->SetPivot({0.5f, 0.5f});
    // The root is sized in canvas units: a view 1920 wide at scale factor 2 gives 960.
    rect->SetRootSize({view.width / _scaleFactor, view.height / _scaleFactor});
    // Read after all the writes above, so the canvas's own changes are not taken for an outside
    // move in the next pass.
    _placedVersion = t.Version();
}

}  // namespace engine
