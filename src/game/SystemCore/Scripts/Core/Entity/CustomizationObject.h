#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/AnimationCurve.h"
#include "game/SystemCore/Scripts/Core/Enums/BodyKitType.h"

namespace game {

// One body-kit piece on the car: the object that shows it, where it flies in from and where it sits, and its
// sprite. A piece on the radiator squashes the other way after its fly-in.
struct CustomizationObject {
    BodyKitType KitType = BodyKitType::Bumper_King;
    engine::WeakRef<engine::GameObject> Parent;
    engine::AnimationCurve XScaleCurve;
    engine::AnimationCurve YScaleCurve;
    engine::WeakRef<engine::Transform> StartPoint;
    engine::WeakRef<engine::Transform> EndPoint;
    engine::WeakRef<engine::SpriteRenderer> SpriteRenderer;
    bool Radiator = false;
};

}  // namespace game
