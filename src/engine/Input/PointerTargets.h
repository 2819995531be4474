#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"

namespace engine {

class Engine;

// The topmost world pointer target under a screen point, or null. Targets are the objects of participating
// colliders (triggers too) that have an enabled component implementing a pointer handler. Topmost: the highest
// sorting layer, then the highest sorting order of the object's renderer (none counts as order 0 in "Default"),
// then the smallest world z, then the latest in hierarchy order. Valid within the current call.
GameObject* TopmostPointerTarget(Engine& engine, Vec2 screen);

// Whether the object has an enabled component on it that implements a pointer handler.
bool HasPointerHandler(const GameObject& go);

// True when a comes before b in hierarchy order (the persistent scene's objects first, then pre-order).
bool HierarchyBefore(const GameObject& a, const GameObject& b);

}  // namespace engine
