/*
 * Dresses a bolt hole in its colour and shifts the marker's depth while a bolt is worked on.
 * SetLayer changes the marker's order and scale, and SetType undoes both, so the hole can be
 * dressed again for another round.
 */
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"

namespace game {

void EBoltHoleComponent::SetType(BoltHoleType value, const engine::Sprite* sprite, const engine::Sprite* holeSprite) {
    engine::SpriteRenderer* marker = _sr.Get();
    if (marker) {
        // Zero stands for nothing remembered yet. A marker first seen at order 10 has 10 stored,
        // and a later call writes 10 back even if SetLayer has since set 44.
        if (_layer != 0) {
            marker->SetSortingOrder(_layer);
        } else {
            _layer = marker->SortingOrder();
        }
    }
    GetTransform().SetLocalPosition(_startPosition);
    Type = value;
    if (marker) {
        marker->SetSprite(sprite);
        marker->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (engine::SpriteRenderer* hole = _srHole.Get()) hole->SetSprite(holeSprite);
}

void EBoltHoleComponent::SetLayer(bool enable) {
    engine::SpriteRenderer* marker = _sr.Get();
    if (!marker) return;
    marker->SetSortingOrder(enable ? kFrontOrder : kBehindOrder);
    // The shrink applies for either value of enable; the next SetType brings the scale back to 1.
    marker->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

void EBoltHoleComponent::SetCollider(bool enable) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enable);
}

engine::Vec3 EBoltHoleComponent::Target() const {
    engine::Transform* point = _target.Get();
    return point ? point->Position() : GetTransform().Position();
}

engine::Vec3 EBoltHoleComponent::EndTarget() const {
    engine::Transform* point = _endTarget.Get();
    return point ? point->Position() : GetTransform().Position();
}

// Reads the coloured marker in _sr, while SpriteNutBolt reads _srHole.
const engine::Sprite* EBoltHoleComponent::SpriteHole() const {
    engine::SpriteRenderer* marker = _sr.Get();
    return marker ? marker->Sprite() : nullptr;
}

const engine::Sprite* EBoltHoleComponent::SpriteNutBolt() const {
    engine::SpriteRenderer* hole = _srHole.Get();
    return hole ? hole->Sprite() : nullptr;
}

}  // namespace game
