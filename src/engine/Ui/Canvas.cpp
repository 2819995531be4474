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
    UiSystem::Of(GetEngine());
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
    t.SetPosition({view.center.x, view.center.y, z});
    t.SetRotation(Quat::Identity());
    Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vec3::One();
    auto safe = [](float v) { return v != 0 ? v : 1.0f; };
    t.SetLocalScale({worldPerUnit / safe(parentScale.x), worldPerUnit / safe(parentScale.y), 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetRootSize({view.width / _scaleFactor, view.height / _scaleFactor});
    rect->Relayout();
}

}  // namespace engine
