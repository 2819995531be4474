/*
 * Plays back a queue of prepared results. The Queue methods append tagged entries and return the
 * object for chaining; each draw passes through Take, which checks the kind and removes the front
 * entry, and then the draw checks the value against its own range. Any mismatch throws, with the
 * call's text in most messages.
 */
#include "engine/Services/ScriptedRandom.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Format.h"

namespace engine {

namespace {
// Indexed by the value of Kind, so the names must stay in the order of that enum.
const char* KindName(int kind) {
    static const char* names[] = {"Range(int)", "Range(float)", "Value()", "Rotation()"};
    return names[kind];
}
}  // namespace

ScriptedRandom& ScriptedRandom::QueueInt(int value) {
    _queue.push_back({Kind::Int, value, 0, Quat::Identity()});
    return *this;
}

ScriptedRandom& ScriptedRandom::QueueFloat(float value) {
    _queue.push_back({Kind::Float, 0, value, Quat::Identity()});
    return *this;
}

ScriptedRandom& ScriptedRandom::QueueValue(float value) {
    _queue.push_back({Kind::Value, 0, value, Quat::Identity()});
    return *this;
}

ScriptedRandom& ScriptedRandom::QueueRotation(Quat value) {
    _queue.push_back({Kind::Rotation, 0, 0, value});
    return *this;
}

ScriptedRandom::Result ScriptedRandom::Take(Kind kind, const std::string& call) {
    // Counted before the checks, so the first draw is reported as call 1 even when it fails.
    ++_calls;
    std::string where = "scripted random, call " + std::to_string(_calls) + " " + call;
    if (_queue.empty()) throw ScriptedRandomError(where + ": no scripted result left");
    Result next = _queue.front();
    if (next.kind != kind) {
        // Thrown before the pop, so an entry of the wrong kind stays at the front of the queue.
        throw ScriptedRandomError(where + ": the next scripted result is for " + KindName(int(next.kind)));
    }
    _queue.pop_front();
    return next;
}

int ScriptedRandom::Range(int a, int b) {
    // Returns before Take, so an empty range neither uses an entry nor raises the call count.
    if (b <= a) return a;
    std::string call = Format("Range({0}, {1})", a, b);
    int v = Take(Kind::Int, call).i;
    if (v < a || v >= b) throw ScriptedRandomError("scripted random: " + std::to_string(v) + " is outside " + call);
    return v;
}

float ScriptedRandom::Range(float a, float b) {
    std::string call = Format("Range({0}f, {1}f)", a, b);
    float v = Take(Kind::Float, call).f;
    // The ends may come in either order. The negated test also rejects NaN, for which both
    // comparisons are false.
    if (!(v >= std::min(a, b) && v <= std::max(a, b))) {
        throw ScriptedRandomError("scripted random: " + ToInvariant(v) + " is outside " + call);
    }
    return v;
}

float ScriptedRandom::Value() {
    float v = Take(Kind::Value, "Value()").f;
    if (!(v >= 0 && v <= 1)) throw ScriptedRandomError("scripted random: " + ToInvariant(v) + " is outside Value()");
    return v;
}

Quat ScriptedRandom::Rotation() {
    Quat q = Take(Kind::Rotation, "Rotation()").q;
    // Compares the squared length with 1, allowing 0.001 either way for float rounding.
    if (std::fabs(Quat::Dot(q, q) - 1.0f) > 1e-3f) {
        throw ScriptedRandomError("scripted random: Rotation() result is not a unit quaternion");
    }
    return q;
}

}  // namespace engine
