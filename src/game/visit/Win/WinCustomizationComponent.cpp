/*
 * Builds one tween sequence per chosen kit piece, each waiting a step longer than the one before,
 * and lets the last one finish the module's step. StartAnimation needs Initialize first, because
 * that finds the car's kit. The flight moves the piece's sprite, while the squash scales the
 * piece's parent.
 */
#include "game/visit/Win/WinCustomizationComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/visit/StageServices.h"

namespace game {

void WinCustomizationComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _customizationObjectsComponent = &CarPart<ECustomizationObjectsComponent>(*module);
}

void WinCustomizationComponent::StartAnimation() {
    ECustomizationObjectsComponent& kit = Required(_customizationObjectsComponent, "body kit");
    kit.EnableCustomizationObjects();
    _myAnimate.clear();
    for (size_t i = 0; i < kit.SelectList.size(); ++i) {
        const CustomizationObject& piece = kit.SelectList[i].second;
        engine::SpriteRenderer& sprite = Required(piece.SpriteRenderer, "kit sprite");
        engine::Transform& parent = Required(piece.Parent, "kit piece").GetTransform();
        sprite.GetTransform().SetPosition(Required(piece.StartPoint, "kit start").Position());
        sprite.SetColor(sprite.GetColor().WithAlpha(1));
        // A radiator is squeezed narrow and tall, other pieces wide and flat; the last tween
        // brings either back to scale 1.
        engine::Vec3 squash = piece.Radiator ? engine::Vec3{0.8f, 1.2f, 1} : engine::Vec3{1.2f, 0.8f, 1};
        // With the default values piece 0 waits 0.15 s, lands at 0.65 s and ends its squash at
        // 1.05 s; piece 2 waits 0.45 s and ends at 1.35 s.
        engine::Sequence fly =
            engine::Sequence::Create(*this)
                .AppendInterval(_timeStep * static_cast<float>(i + 1))
                .Append(engine::Tween::Move(*this, sprite.GetTransform(),
                                            Required(piece.EndPoint, "kit end").Position(), _moveAnimationDuration)
                            .SetEase(_easeType))
                .Append(engine::Tween::Scale(*this, parent, squash, 0.2f))
                .Append(engine::Tween::Scale(*this, parent, engine::Vec3{1, 1, 1}, 0.2f));
        // After the wait the sequences are equally long, so with a positive _timeStep the last in
        // the list is also the last to finish and can speak for the others.
        if (i + 1 == kit.SelectList.size()) fly.OnComplete([this] { End(); });
        _myAnimate.push_back(fly);
    }
}

void WinCustomizationComponent::End() {
    if (ECustomizationObjectsComponent* kit = _customizationObjectsComponent.Get()) kit->DisableCustomizationObjects();
    Required(_module, "module").CompleteComponents();
}

void WinCustomizationComponent::Clear() {
    _myAnimate.clear();
    ECustomizationObjectsComponent* kit = _customizationObjectsComponent.Get();
    if (!kit) return;
    for (const auto& [type, piece] : kit->SelectList) {
        if (engine::GameObject* parent = piece.Parent.Get()) {
            parent->GetTransform().SetLocalScale({1, 1, 1});
            parent->SetActive(false);
        }
    }
}

}  // namespace game
