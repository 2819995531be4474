/*
 * Builds the win stage's object tree in code and wires the pieces into the fields of its
 * components. The tables at the top hold the layout and the particle looks, and the helpers turn
 * them into objects and return what BuildWinModule has to link. The backdrop, the fountains and
 * the balloons are built switched off, and the tap zone's collider is off too;
 * WinParticleComponent and WinBalloonAnimationComponent switch them on when the step runs. The
 * components refer to these objects through weak references and do not own them.
 */
#include "game/visit/Win/WinTemplate.h"

#include <memory>

#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/Win/BaseWinAnimationComponent.h"
#include "game/visit/Win/SubTapAnimationComponent.h"
#include "game/visit/Win/WinBalloonAnimationComponent.h"
#include "game/visit/Win/WinCustomizationComponent.h"
#include "game/visit/Win/WinModule.h"
#include "game/visit/Win/WinParticleComponent.h"

namespace game {

namespace {

// Drawing order over the car: the backdrop, the cat, the balloons, the particles.
constexpr int kBackdropOrder = 30;
constexpr int kCatOrder = 40;
constexpr int kBalloonOrder = 45;
constexpr int kParticleOrder = 50;

constexpr engine::Vec3 kCatAt{-3.5f, 0, 0};
// Where the paw is while it is raised ("Five_Idle"), on the cat.
constexpr engine::Vec3 kPawAt{0.4f, 1.25f, 0};

// One row per balloon: the name of its picture, its holder's place within the "Balloons" group,
// and the seconds of one full bob. The periods in the table differ, so the balloons do not move in
// step.
struct BalloonLayout {
    const char* sprite;
    engine::Vec3 at;
    float bobSeconds;
};

constexpr BalloonLayout kBalloons[] = {
    {"visit_balloon_red", {-11, 4.5f, 0}, 2},
    {"visit_balloon_blue", {-7, 6, 0}, 2.4f},
    {"visit_balloon_yellow", {7, 5.5f, 0}, 1.8f},
    {"visit_balloon_green", {11.5f, 4, 0}, 2.2f},
};

// How a particle effect of the win looks and runs.
struct ParticleLook {
    float lifetime;
    float speed;
    float size;
    float gravity;
    // Particles per second. A fountain at 30 a second with a lifetime of 2.5 s keeps about 75 in
    // the air once it is running.
    float rate;
    engine::ParticleShapeType shape;
    float radius;
    // A burst plays once, when told; a fountain loops from the moment it shows.
    bool burst;
};

constexpr ParticleLook kFountain{2.5f, 9, 0.3f, 0.6f, 30, engine::ParticleShapeType::Cone, 0.3f, false};
constexpr ParticleLook kConfetti{1, 4, 0.2f, 0.5f, 150, engine::ParticleShapeType::Circle, 0.3f, true};

// Adds a particle object under `parent` at the local position `at`. Picture, colours, drawing
// order and angle are the same for both looks; the rest comes from `look`.
engine::ParticleSystem& AddParticles(engine::Engine& engine, const std::string& name, engine::Transform& parent,
                                     engine::Vec3 at, const ParticleLook& look) {
    engine::GameObject& object = engine.CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(at);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.ParticleSprite = engine::SpriteCatalog::Of(engine).Get("visit_confetti");
    particles.StartColor = engine::ParticleColor(engine::Color{1, 0.3f, 0.4f, 1}, engine::Color{0.3f, 0.7f, 1, 1});
    particles.SetSortingOrder(kParticleOrder);
    particles.StartLifetime = look.lifetime;
    particles.StartSpeed = look.speed;
    particles.StartSize = look.size;
    particles.GravityModifier = look.gravity;
    particles.RateOverTime = look.rate;
    particles.ShapeType = look.shape;
    particles.Radius = look.radius;
    particles.Angle = 15;
    // A fountain keeps the component's defaults for these three settings. The confetti, at 150 a
    // second for 0.2 s, comes to about 30 pieces and waits until it is told to play.
    if (look.burst) {
        particles.Looping = false;
        particles.PlayOnAwake = false;
        particles.Duration = 0.2f;
    }
    return particles;
}

// Two fountains of confetti from the lower corners.
engine::GameObject& BuildCelebrationParticles(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& group = engine.CreateGameObject("Particles", &parent);
    // A mirrored pair: the left one stands at x -12 and is turned by -20 degrees, the right one at
    // x 12 by 20 degrees.
    for (auto [name, x, lean] : {std::tuple{"Left", -12.0f, -20.0f}, std::tuple{"Right", 12.0f, 20.0f}}) {
        AddParticles(engine, name, group.GetTransform(), {x, -4, 0}, kFountain)
            .GetTransform()
            .SetLocalEulerAngles({0, 0, lean});
    }
    // Fountains run from the moment they show, so switching this group on is what starts them.
    group.SetActive(false);
    return group;
}

// The balloon bobs up and down on the spot over `seconds`.
std::shared_ptr<const engine::AnimatorController> BobController(float seconds) {
    engine::AnimationClip clip;
    clip.name = "Float";
    clip.duration = seconds;
    clip.loop = true;
    engine::ClipTrack track;
    // For a 2 s bob the balloon is at 0, then 0.3 up at 1 s, then at 0 again at 2 s. The first and
    // last keys are equal, so the loop has no jump.
    track.localPosition = {{0, {0, 0, 0}}, {seconds / 2, {0, 0.3f, 0}}, {seconds, {0, 0, 0}}};
    clip.tracks.push_back(track);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back({"Float", clip});
    return controller;
}

SubBalloonComponent& BuildBalloon(engine::Engine& engine, engine::Transform& parent, const BalloonLayout& layout,
                                  int index) {
    // The holder carries the balloon's place in the stage, because the bob writes the local
    // position of the balloon itself. Without a holder the animation would pull the balloon to the
    // group's origin.
    engine::GameObject& holder = engine.CreateGameObject("Balloon_" + std::to_string(index), &parent);
    holder.GetTransform().SetLocalPosition(layout.at);
    engine::SpriteRenderer& sprite =
        AddStageSprite(engine, "Balloon", holder.GetTransform(), {}, layout.sprite, kBalloonOrder);
    engine::GameObject& balloon = sprite.GetGameObject();
    auto& collider = balloon.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.55f);
    auto& animator = balloon.AddComponent<engine::Animator>();
    // Each balloon gets a controller of its own, since the clip's length depends on its row.
    animator.Controller = BobController(layout.bobSeconds);
    engine::ParticleSystem& confetti = AddParticles(engine, "Confetti", balloon.GetTransform(), {}, kConfetti);
    // Hidden separately from the holder, so that showing the balloon does not show its confetti.
    confetti.GetGameObject().SetActive(false);
    auto& part = balloon.AddComponent<SubBalloonComponent>();
    part.ParrentObject = &holder;
    part._animator = &animator;
    part._animationSprite = &sprite;
    part._confettiParticle = &confetti;
    part._thisColider = &collider;
    // Switched off once the parts are wired; WinBalloonAnimationComponent::StartBalloonAnimation
    // reaches it through ParrentObject and switches it on.
    holder.SetActive(false);
    return part;
}

// The zone is a child of the cat, so kPawAt is measured from the cat and the zone follows wherever
// the cat is placed.
void BuildTapZone(engine::Engine& engine, WinParticleComponent& celebration, engine::Transform& cat) {
    engine::GameObject& zone = engine.CreateGameObject("TapZone", &cat);
    zone.GetTransform().SetLocalPosition(kPawAt);
    auto& collider = zone.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.6f);
    // No tap is taken until the paw is up; WinParticleComponent switches the collider on at that
    // point of its sequence.
    collider.SetEnabled(false);
    auto& tap = zone.AddComponent<SubTapAnimationComponent>();
    tap._tapCollider = &collider;
    // Without this the zone would ignore both taps and ColliderStatus, and the paw could never be
    // switched on.
    tap.IsUsed = true;
    // WinParticleComponent::Initialize fetches the tap zone from this registry, so the zone has to
    // be listed here.
    AddPartRegistry(celebration, {&tap});
}

}  // namespace

engine::GameObject& BuildWinModule(engine::Engine& engine) {
    auto& stage = BuildStageRoot<WinModule>(engine, "WinModule", ModuleType::GarageModule);
    engine::GameObject& root = stage.GetGameObject();
    root.AddComponent<BaseWinAnimationComponent>();
    auto& celebration = AddStageComponent<WinParticleComponent>(stage, root);
    auto& balloons = AddStageComponent<WinBalloonAnimationComponent>(stage, root);
    AddStageComponent<WinCustomizationComponent>(stage, root);

    engine::SpriteRenderer& backdrop =
        AddStageSprite(engine, "Backdrop", root.GetTransform(), {}, "visit_win_backdrop", kBackdropOrder);
    // Starts fully transparent, the same state Clear leaves, so the first fade also runs from 0 up
    // to the backdrop's final opacity.
    backdrop.SetColor(backdrop.GetColor().WithAlpha(0));
    backdrop.GetGameObject().SetActive(false);
    celebration._bgBlack = &backdrop;
    celebration._winParticlesParent = &BuildCelebrationParticles(engine, root.GetTransform());
    SkeletonRig cat = BuildStageCat(engine, root.GetTransform(), kCatAt, kCatOrder);
    celebration._launcherAnimation = cat.Launcher;
    celebration._winParticlesDuration = 5;
    BuildTapZone(engine, celebration, cat.Object->GetTransform());

    engine::GameObject& group = engine.CreateGameObject("Balloons", &root.GetTransform());
    // The holders are named in table order, from "Balloon_0" for the red one to "Balloon_3" for
    // the green one.
    int index = 0;
    for (const BalloonLayout& layout : kBalloons) {
        balloons._allSubBallonComponent.emplace_back(&BuildBalloon(engine, group.GetTransform(), layout, index++));
    }
    return root;
}

}  // namespace game
