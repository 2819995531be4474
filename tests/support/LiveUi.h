#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Driver/GameDriver.h"

namespace testing_support {

// What a finger could reach on the screen at this moment, found by walking every live scene: the controls and
// world objects a tap would really land on, the places a drag may end, and the tasks that ask for digits named in
// words. Pointers are valid within the current call.
struct LiveUi {
    struct Spot {
        engine::GameObject* object = nullptr;
        engine::Vec2 screen;  // where a tap on it lands, in screen pixels
    };
    // A text naming digits in words ("seven one") and the controls, labelled with those digits, to tap in order.
    struct DigitTask {
        engine::GameObject* text = nullptr;
        std::string words;
        std::vector<Spot> answer;
    };

    // UI elements that take presses (interactable controls, keys and other elements with a pointer handler) and
    // are drawn, on screen and the topmost UI under their centre.
    std::vector<Spot> controls;
    // World objects with a pointer handler that are the topmost pointer target under their point, with no UI above.
    std::vector<Spot> pointerTargets;
    // Every participating collider, and every drawn world renderer, whose centre is on screen: where a drag may
    // end (a car part, a slot, a chest, a filler).
    std::vector<Spot> dropPoints;
    std::vector<DigitTask> digitTasks;

    static LiveUi Scan(engine::GameDriver& driver);
    // The digits a text names in words, in order, in any language the game writes them in ("seven one",
    // "Sieben Eins"); empty unless every word of it is one.
    static std::vector<int> DigitWords(const std::string& text);
};

}  // namespace testing_support
