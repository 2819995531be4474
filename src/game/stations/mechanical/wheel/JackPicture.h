#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"

namespace engine {
class Engine;
}

namespace game {

// How a jack picture sorts: its lifting parts (tube, lines, body, plate) behind the car it lifts, its trolley
// (base and wheels) in front. `Lift` adds the tube and the body, which only the jack step raises.
struct JackPictureStyle {
    bool Lift = true;
    int Back = 28;
    int Front = 35;
};

// A floor jack standing on its root (the floor point under the jack): two trolley wheels (wheel 0 at the front,
// on the left), the base, the scissor lines and the top plate, with the tube and the body under the plate when
// the style lifts. The lines and the tube stretch upwards from their foot. The references live as long as the
// root.
struct JackPicture {
    engine::GameObject* Root = nullptr;
    std::vector<engine::WeakRef<engine::Transform>> Wheels;
    engine::SpriteRenderer* Base = nullptr;
    engine::SpriteRenderer* Lines = nullptr;
    engine::SpriteRenderer* Plate = nullptr;
    engine::SpriteRenderer* Tube = nullptr;
    engine::SpriteRenderer* Body = nullptr;

    // The plate's local position at rest.
    static constexpr engine::Vec3 kPlateRest{-0.05f, 0.32f, 0};
};

JackPicture BuildJackPicture(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                             engine::Vec3 at, const JackPictureStyle& style);

}  // namespace game
