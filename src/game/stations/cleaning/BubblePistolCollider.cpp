/*
 * The collider's enabled flag is the only spraying state; without a collider, switching does
 * nothing and IsSpraying is false.
 */
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

void BubblePistolCollider::SetCollider(bool enable) {
    if (engine::Collider2D* col = _col.Get()) col->SetEnabled(enable);
}

bool BubblePistolCollider::IsSpraying() const {
    engine::Collider2D* col = _col.Get();
    return col && col->Enabled();
}

}  // namespace game
