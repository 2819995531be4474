#include "game/visit/VisitStreet.h"

#include "engine/Core/Engine.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

// Behind everything of a stage, in front of the scene's still background.
constexpr int kStreetOrder = -900;

struct Prop {
    const char* name;
    const char* sprite;
    engine::Vec3 at;
};

// Placed along the road so that a scroll reads as driving; the garage stands behind the stopped car.
constexpr Prop kProps[] = {
    {"Road", "visit_street_road", {0, -0.75f, 0}}, {"Garage", "visit_street_garage", {2.6f, 2.75f, 0}},
    {"House", "visit_street_house", {-9, 2, 0}},   {"House", "visit_street_house", {17, 2, 0}},
    {"Tree", "visit_street_tree", {-14, 1.5f, 0}}, {"Tree", "visit_street_tree", {-4.5f, 1.5f, 0}},
    {"Tree", "visit_street_tree", {10, 1.5f, 0}},  {"Tree", "visit_street_tree", {24, 1.5f, 0}},
    {"Tree", "visit_street_tree", {31, 1.5f, 0}},
};

}  // namespace

engine::Transform& VisitStreet::Build(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& street = engine.CreateGameObject("Street", &parent);
    street.GetTransform().SetPosition(AtGarage);
    int order = kStreetOrder;
    for (const Prop& prop : kProps)
        AddStageSprite(engine, prop.name, street.GetTransform(), prop.at, prop.sprite, order++);
    return street.GetTransform();
}

}  // namespace game
