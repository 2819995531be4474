/*
 * Lays the old paint over the car's body, marks where the can must pass, and finally fades and
 * removes the layer. Initialize must come first, as it finds the car's components, and
 * SetEntityGrey must come before the fade, which throws without a layer. CreateProgressPoints and
 * the finished fade each report the end of their step through CompleteComponents. Clear undoes the
 * layer, the points and the body's mask setting.
 */
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/bodywork/kit/RevealLayer.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

void PaintVisualStateComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _defaultParentElementModel = StationLinks::CarComponent<ESelectParentElementComponent>(module);
    _paintProgressPointCalculatorComponent = StationLinks::CarComponent<EPaintProgressPointCalculatorComponent>(module);
    _changeEntityComponent = StationLinks::CarComponent<EModelChangeComponent>(module);
}

void PaintVisualStateComponent::SetEntityGrey() {
    ESelectParentElementComponent* groups = _defaultParentElementModel.Get();
    if (!groups) throw std::logic_error("The paint layer has no car groups");
    if (engine::GameObject* view = groups->DefaultElement.ParentObject.Get()) view->SetActive(true);
    engine::SpriteRenderer* body = BodyRenderer(groups->DefaultElement);
    if (!body) throw std::logic_error("The car's default view has no body picture");
    _bodyUpperLayerSpriteRenderer = &BuildUpperLayer(GetEngine(), *body, 0, body->SortingOrder());
    _body = body;
    // Saved before the change so that Clear can put it back. A second call without Clear between
    // would save VisibleInside as the original.
    _bodyMaskInteraction = body->MaskInteraction();
    body->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
}

void PaintVisualStateComponent::CreateProgressPoints() {
    EPaintProgressPointCalculatorComponent* calculator = _paintProgressPointCalculatorComponent.Get();
    engine::SpriteRenderer* body = calculator ? calculator->TargetSpriteRenderer.Get() : nullptr;
    if (!body || !_progressPointPrefab) throw std::logic_error("The paint layer cannot lay out progress points");
    for (engine::Vec3 at : calculator->ProgressPoints) {
        SubPaintProgressPointComponent& point = _progressPointPrefab(GetEngine(), body->GetTransform());
        // The place is relative to the body: with an unscaled, unturned body at x = 2.5, a point
        // at x = 1 stands at x = 3.5 in the world and moves with the car.
        point.GetTransform().SetLocalPosition(at);
        _progressPoints.emplace_back(&point);
    }
    // Comes after the loop because completing may start the next step inside this call, and the
    // points must be listed by then.
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void PaintVisualStateComponent::ClearUpperLayerAlpha() {
    engine::SpriteRenderer* layer = _bodyUpperLayerSpriteRenderer.Get();
    if (!layer) throw std::logic_error("The paint layer has no upper layer to fade");
    // The handle is kept so that Clear can stop the fade.
    _fade = engine::Tween::Fade(*this, *layer, 0, _upperLayerFadeDuration).OnComplete([this] {
        if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
    });
}

void PaintVisualStateComponent::Clear() {
    // The fade is stopped before the layer it works on is destroyed.
    _fade.Kill();
    if (engine::SpriteRenderer* layer = _bodyUpperLayerSpriteRenderer.Get()) engine::Destroy(layer->GetGameObject());
    _bodyUpperLayerSpriteRenderer.Reset();
    if (engine::SpriteRenderer* body = _body.Get()) body->SetMaskInteraction(_bodyMaskInteraction);
    _body.Reset();
    for (const auto& ref : _progressPoints) {
        // The references are weak, so points already destroyed are passed over.
        if (SubPaintProgressPointComponent* point = ref.Get()) engine::Destroy(point->GetGameObject());
    }
    _progressPoints.clear();
}

// Matches by address. Clear empties the list, so a point from an earlier run is not held, and a
// reference that no longer resolves matches nothing.
bool PaintVisualStateComponent::Holds(const SubPaintProgressPointComponent& point) const {
    return std::any_of(_progressPoints.begin(), _progressPoints.end(),
                       [&point](const auto& ref) { return ref.Get() == &point; });
}

}  // namespace game
