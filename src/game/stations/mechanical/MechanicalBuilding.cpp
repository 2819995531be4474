/*
 * Adds sprites, dust puffs and marker points to mechanical stations, each as a new child under
 * `parent`, and returns a reference to what was made.
 */
#include "game/stations/mechanical/MechanicalBuilding.h"

namespace game {

engine::SpriteRenderer& MechanicalBuilding::Sprite(engine::Engine& engine, const std::string& name,
                                                   engine::Transform& parent, engine::Vec3 at, const char* sprite,
                                                   int order) {
    return Picture(engine, Object(engine, name, parent, at), sprite, order);
}

engine::ParticleSystem& MechanicalBuilding::Puff(engine::Engine& engine, const char* name, engine::Transform& parent,
                                                 int order) {
    engine::ParticleSystem& puff = Particles(engine, parent, name, engine::Color{0.85f, 0.85f, 0.8f, 0.8f}, false);
    // The order is set on the finished puff, since the Particles call above takes none.
    puff.SetSortingOrder(order);
    return puff;
}

engine::Transform& MechanicalBuilding::Point(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                             engine::Vec3 worldAt) {
    engine::Transform& point = Object(engine, name, parent).GetTransform();
    // The child is created without a position and then placed in world space, so `worldAt` holds
    // wherever the parent stands.
    point.SetPosition(worldAt);
    return point;
}

}  // namespace game
