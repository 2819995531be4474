#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "support/HeadlessEngine.h"

namespace tween_test {

// Owns the tweens of a test.
class Owner : public engine::Component {};

// Stand-ins for the colour and alpha targets of the renderers and the UI.
class FakeSprite : public engine::Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color c) { _color = c; }

private:
    engine::Color _color;
};

class FakeCanvasGroup : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }

private:
    float _alpha = 1;
};

// A headless engine at 0.02 s a frame with one owner component, a few helpers to make targets, and an event log
// that callbacks write to ("name@frame").
class TweenFixture : public testing_support::HeadlessEngine {
protected:
    TweenFixture() : owner(Create("owner").AddComponent<Owner>()) {}

    engine::Transform& Target(const std::string& name = "target", engine::Vec3 at = {}) {
        engine::GameObject& go = Create(name);
        go.GetTransform().SetLocalPosition(at);
        return go.GetTransform();
    }
    int64_t Frame() { return Engine().FrameCount(); }
    // A callback that appends "name@frame" to `events`.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Frame())); };
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    // Steps `frames` frames and returns `read()` after each.
    std::vector<float> Trace(int frames, const std::function<float()>& read) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back(read());
        }
        return out;
    }

    Owner& owner;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Element-wise comparison within `tolerance`, with the index of the first mismatch in the message.
inline void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, float tolerance = 1e-4f) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "at frame " << i + 1;
    }
}

}  // namespace tween_test
