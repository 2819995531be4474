#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// The stage point generator's working record: per set, the region pictures it lays its grid over and the
// positions it found. The Gizmo_ switches only tell an editor view which sets to show.
struct CarStagePoints {
    bool Gizmo_Paint = true;
    bool Gizmo_Foam = true;
    bool Gizmo_Dirt = true;
    bool Gizmo_Rust = true;
    bool Gizmo_WindShield = true;
    bool Gizmo_WindShieldDirt = true;
    bool Gizmo_RadiatorBubble = true;
    bool Gizmo_RadiatorDirt = true;

    std::vector<engine::Vec3> Foam_Positions;
    std::vector<engine::Vec3> Rust_Positions;
    std::vector<engine::Vec3> Dirt_Positions;
    std::vector<engine::Vec3> WindShield_Positions;
    std::vector<engine::Vec3> WindShield_Dirt_Positions;
    std::vector<engine::Vec3> Radiator_Foam_Positions;
    std::vector<engine::Vec3> Radiator_Dirt_Positions;

    std::vector<engine::WeakRef<engine::SpriteRenderer>> Foam_Renderers;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Rust_Renderers;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Dirt_Renderers;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> WindShield_Renders;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> WindShield_Dirt_Renders;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Radiator_Foam_Renders;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Radiator_Dirt_Renders;
};

}  // namespace game
