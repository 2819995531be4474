/*
 * Assembles the jack from sprites under one root, so moving or hiding the root takes the whole
 * jack along. The style's Back and Front orders split it into two layers with room for a car
 * between them: with 28 and 35, the lines sort at 28, the plate at 29, the base at 35 and the
 * wheels at 36.
 */
#include "game/stations/mechanical/wheel/JackPicture.h"

#include "game/stations/mechanical/MechanicalBuilding.h"

namespace game {

namespace {

using Build = MechanicalBuilding;

// The lines and the tube at rest: short stubs between the base and the plate.
constexpr engine::Vec3 kStretchFoot{-0.05f, 0.22f, 0};
// Only y is reduced, so raising it later lengthens the piece without widening it.
constexpr engine::Vec3 kRestStretch{1, 0.1f, 1};

engine::SpriteRenderer& Stretching(engine::Engine& engine, const char* name, engine::Transform& root,
                                   const char* sprite, int order) {
    auto& renderer = Build::Sprite(engine, name, root, kStretchFoot, sprite, order);
    renderer.GetTransform().SetLocalScale(kRestStretch);
    return renderer;
}

}  // namespace

JackPicture BuildJackPicture(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                             engine::Vec3 at, const JackPictureStyle& style) {
    JackPicture jack;
    jack.Root = &Build::Object(engine, name, parent, at);
    engine::Transform& root = jack.Root->GetTransform();
    for (auto [wheel, x] : {std::pair{"Wheel_0", -0.25f}, {"Wheel_1", 0.35f}}) {
        jack.Wheels.emplace_back(
            &Build::Sprite(engine, wheel, root, {x, 0.09f, 0}, "mech_jack_wheel", style.Front + 1).GetTransform());
    }
    jack.Base = &Build::Sprite(engine, "Base", root, {0.05f, 0.17f, 0}, "mech_jack_base", style.Front);
    // Tube and Body stay null without Lift; code that uses them needs a lifting style.
    if (style.Lift) jack.Tube = &Stretching(engine, "Tube", root, "mech_jack_tube", style.Back);
    jack.Lines = &Stretching(engine, "Lines", root, "mech_jack_lines", style.Back);
    if (style.Lift)
        jack.Body = &Build::Sprite(engine, "Body", root, {-0.05f, 0.28f, 0}, "mech_jack_saddle", style.Back + 1);
    jack.Plate = &Build::Sprite(engine, "Plate", root, JackPicture::kPlateRest, "mech_jack_plate", style.Back + 1);
    return jack;
}

}  // namespace game
