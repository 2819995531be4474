#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Input/Key.h"

namespace engine {

class Engine;

// One stop of a path drag: a world point, or an active object found by its path (the finger aims at its tap point,
// and follows it while the object moves).
struct DragStop {
    Vec3 world;
    // Empty for a world point.
    std::string path;

    static DragStop At(Vec3 point) { return {point, {}}; }
    static DragStop On(std::string objectPath) { return {{}, std::move(objectPath)}; }
    bool operator==(const DragStop&) const = default;
};

// Drives a headless engine the way a player would, for end-to-end tests and headless scripts: finds objects by
// their path from a scene root, feeds scripted input and steps frames.
//
// Scripted input goes through the engine's input queue, so it is applied at the next frame's poll exactly as the
// window front end's events are. The plain Pointer/Key calls only queue; the gestures (Tap, Drag, HoldStill,
// PressKey and the *Object forms) also step the frames they take. Gestures use pointer id 0.
class GameDriver {
public:
    explicit GameDriver(Engine& engine);

    Engine& GetEngine() const { return _engine; }

    // ---- Time
    void Step(int frames = 1);
    // Frames of the engine's frame time covering `seconds` (rounded to the nearest frame).
    void Wait(double seconds);
    // Steps until `done` holds (checked before each frame); false after `timeoutSeconds` of game time.
    bool WaitFor(const std::function<bool()>& done, double timeoutSeconds);
    void Pause(bool paused);

    // ---- Objects. Pointers are valid within the current call.
    // "Root/Child/Grandchild" from a root of a live scene; with several objects of one name, any that completes
    // the path. Inactive objects only on request.
    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    // Why Find fails: the deepest part of the path that exists and the name missing under it.
    std::string DescribeMissing(std::string_view path, bool includeInactive = false) const;
    // Every object with that name, in hierarchy order.
    std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = false) const;
    // Active, not being destroyed, and drawn: an enabled renderer, or a UI graphic the UI reports as drawn.
    bool IsVisible(const GameObject& go) const;
    // Every live scene's objects, indented, with their components; for failure messages.
    std::string DumpHierarchy() const;
    const std::string& ActiveSceneName() const;
    // Where a tap on the object lands, in screen pixels: its first collider's bounds centre, else its UI rect's
    // centre, else its position.
    Vec2 ScreenPointOf(const GameObject& go) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // ---- Scripted input, queued for the next frame
    void PointerDown(int id, Vec2 screen);
    void PointerMove(int id, Vec2 screen);
    void PointerUp(int id, Vec2 screen);
    void PointerDownWorld(int id, Vec3 world) { PointerDown(id, WorldToScreen(world)); }
    void PointerMoveWorld(int id, Vec3 world) { PointerMove(id, WorldToScreen(world)); }
    void PointerUpWorld(int id, Vec3 world) { PointerUp(id, WorldToScreen(world)); }
    void KeyDown(Key key);
    void KeyUp(Key key);

    // ---- Gestures, stepping
    // Down, a frame, up, a frame.
    void Tap(Vec3 world);
    void TapScreen(Vec2 screen);
    // Down, a frame; then one move per frame over `seconds` (at least one); up at the end, a frame.
    void Drag(Vec3 from, Vec3 to, double seconds);
    void DragScreen(Vec2 from, Vec2 to, double seconds);
    // Frames pass with every held pointer kept still.
    void HoldStill(double seconds) { Wait(seconds); }
    // Down, a frame; HoldStill(seconds); up, a frame.
    void Hold(Vec3 world, double seconds);
    void HoldScreen(Vec2 screen, double seconds);
    // Down, a frame, up, a frame.
    void PressKey(Key key);
    // The same on an active object found by path; false when the path finds none.
    bool TapObject(std::string_view path);
    bool DragObject(std::string_view path, Vec3 toWorld, double seconds);
    // HoldScreen on the object.
    bool HoldObject(std::string_view path, double seconds);
    // One finger along a path with a hold at each stop: down at the first stop, held there `holdSeconds`; then for
    // each next stop one move a frame over `moveSeconds` (at least one), aimed at where the stop is in that frame,
    // and a hold of `holdSeconds` during which the finger follows an object stop; up at the last stop, a frame. A
    // stop whose path finds no active object when the finger sets out for it ends the gesture: the finger is
    // lifted where it is and false is returned, with the reason in `why` when given. An object that goes away
    // while the finger holds on it or travels to it leaves the finger where it got to.
    bool DragPath(const std::vector<DragStop>& stops, double moveSeconds, double holdSeconds,
                  std::string* why = nullptr);

    // Renders the current frame to a PNG file; set by the renderer when one is available. Returns success.
    std::function<bool(const std::string& file)> Screenshot;
    // Runs before every frame the driver steps, paused or not (time passes in the background too); a front end
    // moves its clock here.
    std::function<void()> BeforeFrame;
    // Sets the wall clock to `seconds` since 2000-01-01 00:00 UTC, the steady clock untouched; set by a front end
    // whose clock can be moved. Returns success.
    std::function<bool(double seconds)> SetClock;
    // Ends the process at once, as the system kills it: no pause, quit or preference flush. Set by a front end.
    std::function<void()> Kill;

    static constexpr int kGesturePointer = 0;

private:
    void StepFrame();
    // Where a stop is in this frame; null when its object is gone.
    std::optional<Vec2> StopPoint(const DragStop& stop) const;
    // Frames of `seconds`, the finger following the stop; returns where it ended.
    Vec2 Follow(const DragStop& stop, Vec2 at, long frames);
    long FramesOf(double seconds) const;

    Engine& _engine;
};

}  // namespace engine
