#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Input/UiInput.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"
#include "support/HeadlessEngine.h"

// An 800 x 600 screen with a camera and a canvas without scaler, so canvas units are screen pixels and the
// canvas centre is the screen centre (400, 300).
class UiFixture : public testing_support::HeadlessEngine {
protected:
    UiFixture() {
        engine::Screen::Of(Engine()).SetSize(800, 600);
        engine::GameObject& cam = Create("Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>();
        canvas = &Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // A centred-anchor element at `pos` (canvas units from the centre) of `size`, with an image unless `image` is
    // false.
    engine::GameObject& Element(const char* name, engine::Vec2 pos, engine::Vec2 size,
                                engine::GameObject* parent = nullptr, bool image = true) {
        engine::GameObject& go = Create(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        if (image) go.AddComponent<engine::Image>();
        return go;
    }

    engine::UiInputSink& Sink() { return *Engine().Get<engine::UiInput>().sink; }
    // A release, then the clicks it makes, as the input phase delivers them.
    void Up(const engine::PointerEvent& e) {
        Sink().PointerUp(e);
        engine::UiSystem::Of(Engine()).DeliverClicks();
    }
    engine::PointerEvent At(engine::Vec2 screen, int id = 0,
                            engine::PointerButton button = engine::PointerButton::Left) {
        engine::PointerEvent e;
        e.PointerId = id;
        e.Position = e.PressPosition = screen;
        e.Button = button;
        return e;
    }

    engine::GameObject* canvas = nullptr;
};
