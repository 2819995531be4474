#include "game/stations/mechanical/MechanicalBuilding.h"

#include "engine/Render/SpriteCatalog.h"

namespace game {

engine::GameObject& MechanicalBuilding::Object(engine::Engine& engine, const std::string& name,
                                               engine::Transform& parent, engine::Vec3 at, bool active) {
    engine::GameObject& object = engine.CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    object.SetActive(active);
    return object;
}

engine::SpriteRenderer& MechanicalBuilding::Picture(engine::Engine& engine, engine::GameObject& object,
                                                    const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::SpriteRenderer& MechanicalBuilding::Sprite(engine::Engine& engine, const std::string& name,
                                                   engine::Transform& parent, engine::Vec3 at,
                                                   const std::string& sprite, int order) {
    return Picture(engine, Object(engine, name, parent, at), sprite, order);
}

engine::ParticleSystem& MechanicalBuilding::Puff(engine::Engine& engine, const std::string& name,
                                                 engine::Transform& parent, int order) {
    auto& puff = Object(engine, name, parent).AddComponent<engine::ParticleSystem>();
    puff.PlayOnAwake = false;
    puff.Looping = false;
    puff.Duration = 0.3f;
    puff.StartLifetime = 0.5f;
    puff.RateOverTime = 40;
    puff.StartSize = 0.15f;
    puff.StartSpeed = 1.5f;
    puff.StartColor = engine::ParticleColor(engine::Color{0.85f, 0.85f, 0.8f, 0.8f});
    puff.SetSortingOrder(order);
    return puff;
}

}  // namespace game
