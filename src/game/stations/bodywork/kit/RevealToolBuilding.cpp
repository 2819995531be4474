/*
 * Builds the scene objects that the reveal tools have in common. HintPass creates the pose points,
 * the path and the hidden paw first and then links them into the caller's hint record, while
 * Highlight only makes and shapes a sparkle.
 */
#include "game/stations/bodywork/kit/RevealToolBuilding.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SplinePath.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

using B = ToolBuilding;

constexpr float kEndTurn = 12;
constexpr float kEndScale = 0.9f;
constexpr float kDelay = 3;
constexpr float kPass = 2.5f;

}  // namespace

engine::GameObject& RevealToolBuilding::HintPass(engine::Engine& engine, engine::Transform& holder,
                                                 RevealHintPass& info, engine::Vec3 start,
                                                 const std::vector<engine::Vec3>& path, int pawOrder) {
    engine::Transform& from = B::Object(engine, "HintStart", holder, start).GetTransform();
    // The path needs at least one point, because back() on an empty vector is undefined.
    engine::Transform& to = B::Object(engine, "HintEnd", holder, path.back()).GetTransform();
    to.SetLocalEulerAngles({0, 0, kEndTurn});
    to.SetLocalScale({kEndScale, kEndScale, 1});
    auto& spline = B::Object(engine, "HintPath", holder).AddComponent<engine::SplinePath>();
    spline.Points = path;
    // Hidden from the start, so the paw and any ghost tool the caller adds below it stay out of
    // sight until the hint shows Body.
    engine::GameObject& body = B::Object(engine, "Body", holder, {}, false);
    SkeletonRig paw = BuildSkeletonRig(engine, "Paw", &body.GetTransform(), "Hand_Cat", SkeletonSpace::World);
    paw.World->SetSortingOrder(pawOrder);
    // Delay and Duration overwrite the record's defaults, so a pass takes 2.5 s instead of 2 s;
    // the animation curve is left as the record has it.
    info.Delay = kDelay;
    info.Duration = kPass;
    info.PathSpline = &spline;
    info.FingerTransform = &paw.Object->GetTransform();
    info.StartTransform = &from;
    info.EndTransform = &to;
    info.FingerSkeletonAnimation = paw.Launcher;
    info.Body = &body;
    return body;
}

engine::ParticleSystem& RevealToolBuilding::Highlight(engine::Engine& engine, engine::Transform& parent) {
    engine::ParticleSystem& sparkle =
        B::Particles(engine, parent, "Highlight", engine::Color{1, 0.95f, 0.6f, 1}, false);
    sparkle.StartSize = 0.2f;
    sparkle.Radius = 0.5f;
    sparkle.ShapeType = engine::ParticleShapeType::Circle;
    return sparkle;
}

}  // namespace game
