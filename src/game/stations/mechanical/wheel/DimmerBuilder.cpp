/*
 * Builds the backdrop sprite under the given parent and wires each step's dimmer part to it by
 * pointer, so the backdrop has to exist before a dimmer is added.
 */
#include "game/stations/mechanical/wheel/DimmerBuilder.h"

#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"

namespace game {

engine::SpriteRenderer& BuildDimmerBackdrop(engine::Engine& engine, engine::Transform& parent) {
    auto& backdrop =
        MechanicalBuilding::Sprite(engine, "Dimmer", parent, {}, "mech_dimmer", SubBGFadeComponent::kRestOrder);
    // Replaces the alpha alone, so the sprite keeps its own colour for the later fade-in.
    backdrop.SetColor(backdrop.GetColor().WithAlpha(0));
    return backdrop;
}

SubBGFadeComponent& AddDimmer(engine::GameObject& host, SubModuleProvider& provider, engine::SpriteRenderer& backdrop,
                              bool used) {
    auto& dimmer = MechanicalBuilding::Part<SubBGFadeComponent>(host, provider, used);
    dimmer._bgSprite = &backdrop;
    return dimmer;
}

}  // namespace game
