#pragma once

namespace engine {
class Engine;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class SubBGFadeComponent;
class SubModuleProvider;

// The wheel station's backdrop: "Dimmer", a black sprite over the whole screen at alpha 0, sorted at rest. The
// station builds one and every wheel step's dimmer drives it, so a chained step hands the dimming over without a
// dip. The reference lives as long as the station.
engine::SpriteRenderer& BuildDimmerBackdrop(engine::Engine& engine, engine::Transform& parent);

// A step's dimmer on `host`, listed in the step's part provider, driving `backdrop` at the default 0.7.
SubBGFadeComponent& AddDimmer(engine::GameObject& host, SubModuleProvider& provider, engine::SpriteRenderer& backdrop,
                              bool used = true);

}  // namespace game
