/*
 * Creates the child objects and components that tool sets are assembled from. Object makes the
 * bare child, and Spray and Particles build on it, while Picture adds a sprite to an object that
 * already exists. Sprays and particles are set up idle, so other code has to switch them on.
 */
#include "game/stations/tools/ToolBuilding.h"

#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"

namespace game {

engine::GameObject& ToolBuilding::Object(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                         engine::Vec3 at, bool active) {
    engine::GameObject& object = engine.CreateGameObject(name, &parent);
    // Local, so `at` counts from the parent given at creation.
    object.GetTransform().SetLocalPosition(at);
    object.SetActive(active);
    return object;
}

engine::SpriteRenderer& ToolBuilding::Picture(engine::Engine& engine, engine::GameObject& object, const char* sprite,
                                              int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

BubblePistolCollider& ToolBuilding::Spray(engine::Engine& engine, engine::Transform& parent, PistolType kind,
                                          float radius) {
    engine::GameObject& object = Object(engine, "Spray", parent);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(radius);
    // Starts disabled; the spray part gets hold of this trigger through _col below.
    trigger.SetEnabled(false);
    auto& spray = object.AddComponent<BubblePistolCollider>();
    spray.Type = kind;
    spray._col = &trigger;
    return spray;
}

engine::ParticleSystem& ToolBuilding::Particles(engine::Engine& engine, engine::Transform& parent, const char* name,
                                                engine::Color colour, bool looping) {
    auto& particles = Object(engine, name, parent).AddComponent<engine::ParticleSystem>();
    particles.PlayOnAwake = false;
    particles.Looping = looping;
    particles.Duration = looping ? 5 : 0.4f;
    particles.StartLifetime = 0.6f;
    particles.StartSpeed = 2;
    particles.StartSize = 0.15f;
    // A one-shot effect gives about 80 x 0.4 = 32 particles; a looping one keeps about 30 x 0.6 =
    // 18 alive.
    particles.RateOverTime = looping ? 30 : 80;
    particles.Radius = 0.2f;
    particles.StartColor = engine::ParticleColor(colour, colour.WithAlpha(0.5f));
    // One above the tools' default order, 26 against 25, so the effect draws over its tool.
    particles.SetSortingOrder(kToolOrder + 1);
    return particles;
}

}  // namespace game
