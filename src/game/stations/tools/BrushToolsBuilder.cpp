/*
 * Assembles the brush from a draggable handle with a scrubbing head, three fixed route points and
 * a set of logic parts. BuildHead makes the head and hands its pieces back in a Head, and
 * BuildBrushTools then wires them into the parts. One box on the head serves both spraying and
 * foam counting, so switching it affects the two together.
 */
#include "game/stations/tools/BrushToolsBuilder.h"

#include <string>

#include "engine/Physics/BoxCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

using B = ToolBuilding;

constexpr engine::Color kSoap{0.85f, 0.95f, 1, 0.9f};
// Number of head pictures, named tool_brush_head_0 to tool_brush_head_3; raising it needs a
// matching sprite for each new index.
constexpr int kFrames = 4;

// The head's pieces on their way from BuildHead to the parts that use them. The objects belong to
// the engine, so this holds references only.
struct Head {
    engine::GameObject& object;
    engine::SpriteRenderer& picture;
    BubblePistolCollider& spray;
    BrushBubbleCollider& bubbles;
    engine::ParticleSystem& soap;
};

// The head scrubs with a box the size of its picture: the brush's spray collider and the trigger the
// BrushBubbleCollider counts points with.
Head BuildHead(engine::Engine& engine, engine::Transform& handle) {
    engine::GameObject& head = B::Object(engine, "Head", handle);
    engine::SpriteRenderer& picture = B::Picture(engine, head, "tool_brush_head_0", B::kToolOrder + 1);
    auto& box = head.AddComponent<engine::BoxCollider2D>();
    box.SetIsTrigger(true);
    // Sized from frame 0, so the picture has to exist first. Later frames do not resize the box.
    box.SetSize(picture.Sprite()->Size());
    // Off at the start, because an enabled box is read as a brush being held.
    box.SetEnabled(false);
    auto& spray = head.AddComponent<BubblePistolCollider>();
    spray.Type = PistolType::WaterBrush;
    spray._col = &box;
    auto& bubbles = head.AddComponent<BrushBubbleCollider>();
    // The very box the spray switches, which is how the counter can tell held from resting.
    bubbles._col = &box;
    engine::ParticleSystem& soap = B::Particles(engine, head.GetTransform(), "Soap", kSoap, true);
    return {head, picture, spray, bubbles, soap};
}

}  // namespace

BrushTools BuildBrushTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                           const BrushToolsLayout& layout) {
    engine::GameObject& object = B::Object(engine, "Brush", parent, layout.Start, false);
    engine::SpriteRenderer& stick = B::Picture(engine, object, "tool_brush_handle");
    auto& touch = object.AddComponent<engine::BoxCollider2D>();
    // A separate box for the finger on the handle, 0.9 wide and as tall as the stick's picture.
    touch.SetSize({0.9f, stick.Sprite()->Size().y});
    Head head = BuildHead(engine, object.GetTransform());
    // The route points hang from the parent, not from the brush, so they stay put while the brush
    // moves.
    engine::GameObject& start = B::Object(engine, "BrushStart", parent, layout.Start);
    engine::GameObject& target = B::Object(engine, "BrushTarget", parent, layout.Target);
    engine::GameObject& end = B::Object(engine, "BrushEnd", parent, layout.End);
    engine::ParticleSystem& arrival = B::Particles(engine, target.GetTransform(), "ArrivalEffect", kSoap, false);
    // The logic parts get an object of their own because the brush starts inactive and would
    // switch them off with it.
    engine::GameObject& parts = B::Object(engine, "BrushParts", parent);

    auto& handle = B::Part<SubBrushDragComponent>(object, provider, layout.Used);
    handle._col = &touch;
    handle._timeMove = layout.TimeMove;
    handle._timeRestartPosition = layout.FlyBack;
    auto& brush = B::Part<SubBrushComponent>(parts, provider, layout.Used);
    brush._targetTrans = &target.GetTransform();
    brush._startTrans = &start.GetTransform();
    brush._endTrans = &end.GetTransform();
    brush._pistolCollider = &head.spray;
    // This is the head's transform, not that of the whole brush.
    brush._brushTrans = &head.object.GetTransform();
    brush._effect = &arrival;
    auto& rotate = B::Part<SubBrushRotateComponent>(parts, provider, layout.Used);
    rotate._brushRender = &head.picture;
    for (int i = 0; i < kFrames; ++i) {
        // Added in index order, so entry 0 is the picture the head already shows.
        rotate._brushSprites.push_back(engine::SpriteCatalog::Of(engine).Get("tool_brush_head_" + std::to_string(i)));
    }
    auto& effect = B::Part<SubBrushEffectComponent>(parts, provider, layout.Used);
    effect._brushCollider = &head.bubbles;
    effect._effect = &head.soap;
    auto& pulsar = B::Part<SubBrushPulsarComponent>(parts, provider, layout.Used);
    return {handle, brush, rotate, effect, pulsar, head.bubbles, head.spray};
}

}  // namespace game
