/*
 * Static access for game code to the input system of the current engine, which is looked up again
 * on every call, so no reference outlives a change of engine.
 */
#include "engine/Input/Input.h"

#include "engine/Core/Engine.h"
#include "engine/Input/InputSystem.h"

namespace engine {

namespace {
InputSystem& System() {
    return Engine::Current().Get<InputSystem>();
}
}  // namespace

const std::vector<Touch>& Input::Touches() {
    return System().Touches();
}

std::vector<Touch> Input::TouchesBeganThisFrame() {
    std::vector<Touch> out;
    for (const Touch& t : System().Touches()) {
        const PointerState* p = System().FindPointer(t.Id);
        // Tests Began and not the touch's phase: a finger pressed and released within one frame
        // has phase Ended but still counts here.
        if (p && p->Began) out.push_back(t);
    }
    return out;
}

bool Input::PointerHeld(int id) {
    const PointerState* p = System().FindPointer(id);
    return p && !p->Ended;
}

bool Input::GetKey(Key key) {
    return System().KeyHeld(key);
}
float Input::GetAxisRaw(std::string_view axis) {
    return System().AxisRaw(axis);
}
bool Input::AnyKey() {
    return System().AnyHeld();
}
void Input::SetMultiTouch(bool enabled) {
    System().SetMultiTouch(enabled);
}
bool Input::MultiTouch() {
    return System().MultiTouch();
}

}  // namespace engine
