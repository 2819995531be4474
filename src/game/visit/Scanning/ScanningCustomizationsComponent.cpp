/*
 * Shows the car's kit pieces at their end points, holds them for a moment, fades them together and
 * then ends the module's step. One sequence carries the pause and the fades, and its completion
 * calls FadeEnded. Clear cuts that sequence and restores the sprites' opacity for the next run.
 * Initialize must come first, because Kit() throws without the car's kit.
 */
#include "game/visit/Scanning/ScanningCustomizationsComponent.h"

#include <stdexcept>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

// Does nothing when the sprite or the point is missing, so an incomplete piece stays where it is.
void PlaceAt(const CustomizationObject& piece, const engine::WeakRef<engine::Transform>& point) {
    engine::SpriteRenderer* sprite = piece.SpriteRenderer.Get();
    engine::Transform* at = point.Get();
    if (sprite && at) sprite->GetTransform().SetPosition(at->Position());
}

}  // namespace

void ScanningCustomizationsComponent::Initialize(AbstractModuleModel* module) {
    if (!module) throw std::invalid_argument("The body-kit fade " + GetGameObject().Name() + " was given no module");
    _module = module;
    _customizationObjectsComponent = &CarPart<ECustomizationObjectsComponent>(*module);
}

ECustomizationObjectsComponent& ScanningCustomizationsComponent::Kit() const {
    ECustomizationObjectsComponent* kit = _customizationObjectsComponent.Get();
    if (!kit) throw std::logic_error("The body-kit fade " + GetGameObject().Name() + " has no car");
    return *kit;
}

void ScanningCustomizationsComponent::DisableCustomizationObjects() {
    ECustomizationObjectsComponent& kit = Kit();
    // Cuts an earlier run first, so that two fades never work on the same sprites.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this);
    kit.EnableCustomizationObjects();
    _sequence.AppendInterval(_animationInterval);
    for (const CustomizationObject& piece : kit.CustomizationObjects) {
        PlaceAt(piece, piece.EndPoint);
        if (engine::SpriteRenderer* sprite = piece.SpriteRenderer.Get()) {
            // Inserted at a fixed time instead of appended, so the fades run side by side. With a
            // pause of 0.5 s and a fade of 0.7 s the whole sequence takes 1.2 s, however many
            // pieces there are.
            _sequence.Insert(_animationInterval, engine::Tween::Fade(*this, *sprite, 0, _animationDuration));
        }
        // The piece is captured by copy because the handler runs long after this loop has ended.
        // Each pass replaces the handler, so CompleteComponents() is called once and not once per
        // piece.
        _sequence.OnComplete([this, piece] { FadeEnded(piece); });
    }
}

void ScanningCustomizationsComponent::FadeEnded(const CustomizationObject& piece) {
    if (engine::GameObject* parent = piece.Parent.Get()) parent->SetActive(false);
    AbstractModuleModel* module = _module.Get();
    if (module) {
        ESetterEntityComponent& setter = CarPart<ESetterEntityComponent>(*module);
        setter.DisableVisualDirt();
        setter.DisableVisualRust();
    }
    // Moved only after its parent is hidden, so the jump back to the start point is not seen.
    PlaceAt(piece, piece.StartPoint);
    if (module) module->CompleteComponents();
}

void ScanningCustomizationsComponent::EnableCustomizationObjects() {
    ECustomizationObjectsComponent& kit = Kit();
    for (const CustomizationObject& piece : kit.CustomizationObjects) {
        if (engine::GameObject* parent = piece.Parent.Get()) parent->SetActive(true);
        PlaceAt(piece, piece.EndPoint);
    }
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void ScanningCustomizationsComponent::Clear() {
    _sequence.Kill();
    // Reads the reference directly instead of calling Kit(), which would throw if Clear() ran
    // before Initialize().
    ECustomizationObjectsComponent* kit = _customizationObjectsComponent.Get();
    if (!kit) return;
    for (const CustomizationObject& piece : kit->CustomizationObjects) {
        if (engine::GameObject* parent = piece.Parent.Get()) parent->SetActive(false);
        if (engine::SpriteRenderer* sprite = piece.SpriteRenderer.Get()) {
            // A fade leaves the alpha at or near 0; without this the piece would stay invisible
            // the next time its parent is shown.
            sprite->SetColor(sprite->GetColor().WithAlpha(1));
        }
    }
}

}  // namespace game
