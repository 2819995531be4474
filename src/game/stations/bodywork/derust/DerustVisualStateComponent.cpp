/*
 * Puts the rusty layer on the car body for the derust task, fades it, and takes it down again.
 * SetEntityGrey lays the layer and records the body with its colour and material, which
 * ResetVisualState later puts back. SetEntityRustPoints fills the stain list that other holders of
 * the same list object see. ClearUpperLayerAlpha needs the layer from SetEntityGrey and throws
 * without it. Car parts, layer and stains are held weakly, so a reset skips whatever has already
 * gone with the car.
 */
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"

#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/bodywork/kit/RevealLayer.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

namespace {

// The upper layer's mask draws what sorts in (20, 100] only over the body: the stains and the microbes.
constexpr int kMaskBack = 20;
constexpr int kMaskFront = 100;
constexpr float kFadeTime = 0.5f;

}  // namespace

void DerustVisualStateComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _defaultParentElementModel = StationLinks::CarComponent<ESelectParentElementComponent>(module);
    _rustPointCalculatorComponent = StationLinks::CarComponent<ERustPointCalculatorComponent>(module);
    _changeEntityComponent = StationLinks::CarComponent<EModelChangeComponent>(module);
}

engine::SpriteRenderer& DerustVisualStateComponent::Body() const {
    ESelectParentElementComponent* groups = _defaultParentElementModel.Get();
    if (!groups) throw std::logic_error("The derust layer has no car groups");
    engine::SpriteRenderer* body = BodyRenderer(groups->DefaultElement);
    if (!body) throw std::logic_error("The car's default view has no body picture");
    return *body;
}

void DerustVisualStateComponent::SetEntityGrey() {
    engine::SpriteRenderer& body = Body();
    // Must come before ChangeModel below: after that call the body already shows the derusted
    // picture, and the copy would hold no rust.
    engine::SpriteRenderer& layer = BuildUpperLayer(GetEngine(), body, kMaskBack, kMaskFront);
    _bodyUpperLayerSpriteRenderer = &layer;
    // Body() has thrown by now if the groups were missing, so the reference is followed here
    // without a test.
    if (engine::GameObject* view = _defaultParentElementModel->DefaultElement.ParentObject.Get()) view->SetActive(true);
    _mask = layer.GetGameObject().GetComponent<engine::SpriteMask>();
    _body = &body;
    _startColor = body.GetColor();
    _startMaterial = body.SharedMaterial();
    if (EModelChangeComponent* looks = _changeEntityComponent.Get())
        looks->ChangeModel(EntityChangeItemType::DeRust, EntityItemType::Corpys);
}

void DerustVisualStateComponent::SetEntityRustPoints() {
    ERustPointCalculatorComponent* calculator = _rustPointCalculatorComponent.Get();
    engine::SpriteRenderer* body = calculator ? calculator->TargetSpriteRenderer.Get() : nullptr;
    // A missing calculator leaves body null as well, so this test covers calculator, body and
    // template before a single stain is made.
    if (!body || !_rustPointPrefab) throw std::logic_error("The derust layer cannot lay out rust stains");
    for (engine::Vec3 at : calculator->RustPoints) {
        engine::Quat turn = engine::Quat::Identity();
        // The z component of a random rotation serves as a factor of 360: a z of 0.25 gives an
        // angle of 90 about the z axis.
        if (_randomRotation) turn = engine::Quat::AngleAxis(360 * engine::Random::Rotation().z, {0, 0, 1});
        SubRustPointComponent& stain = _rustPointPrefab(GetEngine(), body->GetTransform());
        stain.GetTransform().SetLocalPosition(at);
        stain.GetTransform().SetRotation(turn);
        engine::SpriteRenderer* sprite = stain.SpriteRenderer.Get();
        // With no sprites listed, the stain keeps the picture its template gave it.
        if (sprite && !_rustSprites.empty())
            sprite->SetSprite(_rustSprites[engine::Random::Range(0, static_cast<int>(_rustSprites.size()))]);
        stain.TakeLook();
        RustPoints->emplace_back(&stain);
    }
    // The step ends only once the list is full, so what the module runs next finds the whole set
    // of stains.
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void DerustVisualStateComponent::InactiveAllRustPoints() {
    for (const auto& ref : *RustPoints) {
        if (SubRustPointComponent* stain = ref.Get()) stain->SetActiveState(false);
    }
}

void DerustVisualStateComponent::ClearUpperLayerAlpha() {
    engine::SpriteRenderer* layer = _bodyUpperLayerSpriteRenderer.Get();
    if (!layer) throw std::logic_error("The derust layer has no upper layer to fade");
    // Kept in _fade so that ResetVisualState can stop it.
    _fade = engine::Tween::Fade(*this, *layer, 0, kFadeTime).OnComplete([this] {
        if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
    });
}

void DerustVisualStateComponent::ResetVisualState() {
    // Stopped first, because the fade writes to the layer that is destroyed below.
    _fade.Kill();
    for (const auto& ref : *RustPoints) {
        if (SubRustPointComponent* stain = ref.Get()) engine::Destroy(stain->GetGameObject());
    }
    if (engine::SpriteRenderer* layer = _bodyUpperLayerSpriteRenderer.Get()) engine::Destroy(layer->GetGameObject());
    _bodyUpperLayerSpriteRenderer.Reset();
    _mask.Reset();
    if (engine::SpriteRenderer* body = _body.Get()) {
        body->SetColor(_startColor);
        body->SetSharedMaterial(_startMaterial);
    }
    // The old list object is emptied before it is replaced: others may still hold it, and this way
    // they find no stains of the finished run in it. The next run's stains go into the new object,
    // so holders must be given the list again.
    RustPoints->clear();
    RustPoints = std::make_shared<RustPointList>();
}

}  // namespace game
