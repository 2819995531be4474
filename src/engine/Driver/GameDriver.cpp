/*
 * Turns object paths and world points into screen points, and turns gestures into queued input
 * events mixed with engine steps. The find, tap and drag-by-path calls share one walk over the
 * live scenes, which matches names part by part. A point then goes through the camera to pixels
 * and into the input system's queue, where the next frame picks it up. That is why gestures step a
 * frame after each event. Objects are looked up by path again instead of being kept across frames,
 * since a step may destroy or move them.
 */
#include "engine/Driver/GameDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/UiInput.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"

namespace engine {

namespace {

// The parts are views into the caller's text, which must outlive them. A trailing slash is
// dropped, but a leading or doubled one gives an empty part: "A//B" becomes "A", "" and "B", and
// matches only if an object with an empty name lies between.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return parts;
}

bool Usable(const GameObject& go, bool includeInactive) {
    return includeInactive || go.ActiveInHierarchy();
}

// The object at parts[depth..] under `go` (which matched parts[depth - 1]); `deepest` records how far any branch got.
GameObject* Walk(GameObject& go, const std::vector<std::string_view>& parts, size_t depth, bool includeInactive,
                 size_t& deepest, GameObject*& deepestObject) {
    // Here `depth` counts the parts matched so far, `go` included. The strict comparison keeps the
    // first branch to reach a given depth, so later branches that get equally far don't replace
    // it.
    if (depth > deepest) {
        deepest = depth;
        deepestObject = &go;
    }
    if (depth == parts.size()) return &go;
    for (Transform* child : go.GetTransform().Children()) {
        GameObject& c = child->GetGameObject();
        if (c.Name() != parts[depth] || !Usable(c, includeInactive)) continue;
        // A branch that fails doesn't end the search: with two children named "Box", the second is
        // tried when the first lacks the rest of the path.
        if (GameObject* found = Walk(c, parts, depth + 1, includeInactive, deepest, deepestObject)) return found;
    }
    return nullptr;
}

void Dump(const GameObject& go, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go.Name();
    if (!go.ActiveSelf()) out += " [inactive]";
    if (!go.Components().empty()) {
        out += " (";
        for (size_t i = 0; i < go.Components().size(); ++i) {
            // Binding to a reference makes typeid report the component's concrete type instead of
            // Component.
            const Component& c = *go.Components()[i];
            out += (i ? ", " : "") + TypeName(typeid(c));
        }
        out += ")";
    }
    out += '\n';
    for (Transform* child : go.GetTransform().Children()) Dump(child->GetGameObject(), depth + 1, out);
}

// Parents come before their children, and the descent goes on below a match, so nested objects of
// the same name are all collected. An object that isn't usable cuts off its whole subtree.
void CollectNamed(GameObject& go, std::string_view name, bool includeInactive, std::vector<GameObject*>& out) {
    if (!Usable(go, includeInactive)) return;
    if (go.Name() == name) out.push_back(&go);
    for (Transform* child : go.GetTransform().Children())
        CollectNamed(child->GetGameObject(), name, includeInactive, out);
}

// Null when the engine has no UiInput or when no sink is set on it; callers then go on without the
// UI.
UiInputSink* SinkOf(Engine& engine) {
    auto* ui = engine.Find<UiInput>();
    return ui ? ui->sink : nullptr;
}

}  // namespace

GameDriver::GameDriver(Engine& engine) : _engine(engine) {}

// ---------------------------------------------------------------------------------------------------------------
// Time

void GameDriver::StepFrame() {
    // Every frame the driver steps passes through here, so the hook can't be skipped by a gesture
    // or a wait. The test is needed because calling an empty std::function throws.
    if (BeforeFrame) BeforeFrame();
    _engine.Step();
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame();
}

void GameDriver::Wait(double seconds) {
    // The count is fixed before the first frame. With a frame time of 0.02, 0.05 seconds is 2.5
    // frames and rounds to 3, while 0.005 seconds rounds to 0 and steps nothing.
    long frames = std::lround(std::max(seconds, 0.0) / _engine.FrameTime());
    for (long i = 0; i < frames; ++i) StepFrame();
}

bool GameDriver::WaitFor(const std::function<bool()>& done, double timeoutSeconds) {
    double limit = _engine.GameTime() + timeoutSeconds;
    // The first check runs before any frame is stepped, so the engine is made current here for
    // whatever `done` looks up.
    _engine.MakeCurrent();
    while (!done()) {
        // The tolerance absorbs rounding in the summed frame times, which could otherwise cost one
        // more frame at the limit. A paused engine ends the wait, as the limit is measured in game
        // time. Because `done` is tested first, a condition that holds at the deadline still
        // counts as success, even with a timeout of 0.
        if (_engine.GameTime() >= limit - 1e-9 || _engine.IsPaused()) return false;
        StepFrame();
    }
    return true;
}

void GameDriver::Pause(bool paused) {
    _engine.SetPaused(paused);
}

// ---------------------------------------------------------------------------------------------------------------
// Objects

GameObject* GameDriver::Find(std::string_view path, bool includeInactive) const {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    // Walk needs somewhere to record its progress; the values are read in DescribeMissing, not
    // here.
    size_t deepest = 0;
    GameObject* deepestObject = nullptr;
    for (Scene* scene : _engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            if (root->Name() != parts[0] || !Usable(*root, includeInactive)) continue;
            if (GameObject* found = Walk(*root, parts, 1, includeInactive, deepest, deepestObject)) return found;
        }
    }
    return nullptr;
}

// Repeats Find's walk for the record it leaves, so it expects a path and flag on which Find fails.
// For "Root/A/B" where A exists without B, `deepest` is 2, `deepestObject` is A and parts[2] is
// the missing "B".
std::string GameDriver::DescribeMissing(std::string_view path, bool includeInactive) const {
    auto parts = SplitPath(path);
    if (parts.empty()) return "empty object path";
    size_t deepest = 0;
    GameObject* deepestObject = nullptr;
    for (Scene* scene : _engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            if (root->Name() == parts[0] && Usable(*root, includeInactive)) {
                Walk(*root, parts, 1, includeInactive, deepest, deepestObject);
            }
        }
    }
    std::string what = includeInactive ? "object" : "active object";
    // Walk records the root itself at depth 1, so null here means that no usable root matched the
    // first part.
    if (!deepestObject)
        return "no " + what + " at path '" + std::string(path) + "': no scene root named '" + std::string(parts[0]) +
               "'";
    return "no " + what + " at path '" + std::string(path) + "': '" + deepestObject->Path() + "' has no child '" +
           std::string(parts[deepest]) + "'";
}

std::vector<GameObject*> GameDriver::FindAll(std::string_view name, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (Scene* scene : _engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) CollectNamed(*root, name, includeInactive, out);
    }
    return out;
}

bool GameDriver::IsVisible(const GameObject& go) const {
    if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return false;
    for (const auto& c : go.Components()) {
        // The cast accepts every kind of renderer. Nothing here compares the object with the
        // camera's view, so one that is off screen still counts.
        if (dynamic_cast<const Renderer*>(c.get()) && c->IsActiveAndEnabled()) return true;
    }
    UiInputSink* sink = SinkOf(_engine);
    return sink && sink->IsDrawn(go);
}

std::string GameDriver::DumpHierarchy() const {
    std::string out;
    for (Scene* scene : _engine.LiveScenes()) {
        out += "Scene " + scene->Name() + ":\n";
        for (GameObject* root : scene->Roots()) Dump(*root, 1, out);
    }
    return out;
}

const std::string& GameDriver::ActiveSceneName() const {
    return _engine.ActiveSceneName();
}

Vec2 GameDriver::WorldToScreen(Vec3 world) const {
    // Camera::Main takes no engine, so this driver's engine has to be the current one before the
    // call.
    _engine.MakeCurrent();
    Camera* camera = Camera::Main();
    // Without a main camera the world x and y are used directly as pixels.
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

Vec2 GameDriver::ScreenPointOf(const GameObject& go) const {
    if (const auto* collider = go.GetComponent<Collider2D>()) return WorldToScreen(collider->Bounds().Center);
    if (UiInputSink* sink = SinkOf(_engine)) {
        // The sink may have no rectangle for the object, in which case the position below is used.
        if (auto centre = sink->ScreenRectCentre(go)) return *centre;
    }
    return WorldToScreen(go.GetTransform().Position());
}

// ---------------------------------------------------------------------------------------------------------------
// Scripted input

void GameDriver::PointerDown(int id, Vec2 screen) {
    _engine.Get<InputSystem>().PushPointerDown(id, screen);
}
void GameDriver::PointerMove(int id, Vec2 screen) {
    _engine.Get<InputSystem>().PushPointerMove(id, screen);
}
void GameDriver::PointerUp(int id, Vec2 screen) {
    _engine.Get<InputSystem>().PushPointerUp(id, screen);
}
void GameDriver::KeyDown(Key key) {
    _engine.Get<InputSystem>().PushKeyDown(key);
}
void GameDriver::KeyUp(Key key) {
    _engine.Get<InputSystem>().PushKeyUp(key);
}

// The point is converted once, so press and release land on the same pixel even if the camera
// moves in between.
void GameDriver::Tap(Vec3 world) {
    TapScreen(WorldToScreen(world));
}

void GameDriver::TapScreen(Vec2 screen) {
    PointerDown(kGesturePointer, screen);
    // Gives the press a frame of its own; otherwise press and release would be waiting for the
    // same poll. The step after the release lets the engine handle it before the caller goes on.
    Step();
    PointerUp(kGesturePointer, screen);
    Step();
}

void GameDriver::Drag(Vec3 from, Vec3 to, double seconds) {
    DragScreen(WorldToScreen(from), WorldToScreen(to), seconds);
}

void GameDriver::DragScreen(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so a drag of 0 seconds still travels. At a frame time of 0.02, 0.5
    // seconds gives 25 moves, the fifth with t = 0.2 and the last with t = 1; the press and the
    // release add a frame each.
    long moves = std::max(1L, std::lround(std::max(seconds, 0.0) / _engine.FrameTime()));
    PointerDown(kGesturePointer, from);
    Step();
    for (long i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        PointerMove(kGesturePointer, from + (to - from) * t);
        Step();
    }
    PointerUp(kGesturePointer, to);
    Step();
}

void GameDriver::PressKey(Key key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
}

bool GameDriver::TapObject(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return false;
    // The screen point is worked out before any frame is stepped, so `go` isn't used after a step
    // that might destroy it.
    TapScreen(ScreenPointOf(*go));
    return true;
}

bool GameDriver::DragObject(std::string_view path, Vec3 toWorld, double seconds) {
    GameObject* go = Find(path);
    if (!go) return false;
    // Both ends are fixed before the press; unlike DragPath, this doesn't follow an object that
    // moves during the drag.
    DragScreen(ScreenPointOf(*go), WorldToScreen(toWorld), seconds);
    return true;
}

void GameDriver::Hold(Vec3 world, double seconds) {
    HoldScreen(WorldToScreen(world), seconds);
}

void GameDriver::HoldScreen(Vec2 screen, double seconds) {
    PointerDown(kGesturePointer, screen);
    Step();
    HoldStill(seconds);
    PointerUp(kGesturePointer, screen);
    Step();
}

bool GameDriver::HoldObject(std::string_view path, double seconds) {
    GameObject* go = Find(path);
    if (!go) return false;
    HoldScreen(ScreenPointOf(*go), seconds);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Path drags

long GameDriver::FramesOf(double seconds) const {
    return std::lround(std::max(seconds, 0.0) / _engine.FrameTime());
}

// Looks the stop up afresh on each call, so the answer is true for the current frame. A world
// point is projected again too, and so shifts on screen when the camera moves; it can't fail, so
// nullopt always means an object stop.
std::optional<Vec2> GameDriver::StopPoint(const DragStop& stop) const {
    if (stop.path.empty()) return WorldToScreen(stop.world);
    GameObject* go = Find(stop.path);
    if (!go) return std::nullopt;
    return ScreenPointOf(*go);
}

Vec2 GameDriver::Follow(const DragStop& stop, Vec2 at, long frames) {
    for (long i = 0; i < frames; ++i) {
        // A move is queued only when the point has changed, so a still target produces no events.
        // If the object is gone, `at` keeps its last value while the frames run on.
        if (std::optional<Vec2> now = StopPoint(stop); now && !(*now == at)) {
            at = *now;
            PointerMove(kGesturePointer, at);
        }
        Step();
    }
    return at;
}

// An empty list succeeds without any input. The first stop is resolved before the press, so
// failing there leaves nothing queued and no frame stepped.
bool GameDriver::DragPath(const std::vector<DragStop>& stops, double moveSeconds, double holdSeconds,
                          std::string* why) {
    auto missing = [&](const DragStop& stop) {
        if (why) *why = DescribeMissing(stop.path);
        return false;
    };
    if (stops.empty()) return true;
    std::optional<Vec2> first = StopPoint(stops.front());
    if (!first) return missing(stops.front());
    Vec2 at = *first;
    PointerDown(kGesturePointer, at);
    Step();
    at = Follow(stops.front(), at, FramesOf(holdSeconds));
    const long moves = std::max(1L, FramesOf(moveSeconds));
    for (size_t s = 1; s < stops.size(); ++s) {
        // Checked before setting out, so the finger is released where it is instead of staying
        // down after the failure.
        if (!StopPoint(stops[s])) {
            PointerUp(kGesturePointer, at);
            Step();
            return missing(stops[s]);
        }
        // The start stays fixed for the leg while the target is read again each frame, so the last
        // move lands on the target's latest point. With 2 moves from x = 0 and a target that goes
        // from 100 to 120 between them, the finger goes to 50 and then to 120.
        Vec2 from = at;
        for (long i = 1; i <= moves; ++i) {
            // If the target vanishes on the way, the remaining frames still pass with the finger
            // at rest.
            if (std::optional<Vec2> to = StopPoint(stops[s])) {
                float t = static_cast<float>(i) / static_cast<float>(moves);
                at = from + (*to - from) * t;
                PointerMove(kGesturePointer, at);
            }
            Step();
        }
        at = Follow(stops[s], at, FramesOf(holdSeconds));
    }
    PointerUp(kGesturePointer, at);
    Step();
    return true;
}

}  // namespace engine
