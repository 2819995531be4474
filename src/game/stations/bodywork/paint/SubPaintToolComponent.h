#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/bodywork/kit/RevealToolPart.h"

namespace game {

// The draggable spray can. It is held 1.3 units below the finger, so the child sees where it sprays, and its
// spray effect shows only while it is dragged (and never while it is locked).
class SubPaintToolComponent : public RevealToolPart {
public:
    // Scene values
    // The colour patch on the can.
    engine::WeakRef<engine::SpriteRenderer> _colorSprite;
    // The spray effect.
    engine::WeakRef<engine::GameObject> _paintParticles;

    // Locks or unlocks the can; the spray effect goes off either way.
    void SetUsedState(bool used) override;
    void SetColor(const engine::Sprite* sprite);
    // The colour patch's sprite; owned by the sprite catalog.
    const engine::Sprite* GetColorSprite() const;

protected:
    engine::Vec3 Lift() const override { return {0, 1.3f, 0}; }
    void ShowWorking(bool working) override;
};

}  // namespace game
