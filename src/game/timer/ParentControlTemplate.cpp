/*
 * Assembles the parents' captcha as a tree of UI objects and wires its components to one another.
 * BuildParentControl puts ParentControl2 and RefusalWait on one root, then creates the shade, the
 * window, the task, the answer slots and the keypad, and stores a pointer to each part in the
 * component that uses it. The task text is shared by both components. Everything is built once and
 * starts closed: the shade has its image disabled and the window is inactive.
 */
#include "game/timer/ParentControlTemplate.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/PanelButton.h"
#include "game/timer/ParentControl2.h"
#include "game/timer/TimerButtonAndIndicator.h"

namespace Tolmar::Timer {

namespace {

using game::UiRect;

constexpr float kDimming = 0.7f;
constexpr int kKeyCount = 10;
constexpr int kKeysPerRow = 5;
const engine::Color kTaskColor{0.1f, 0.3f, 0.7f, 1};

// The key's pressed look lies under its digit.
PanelButton& AddKey(engine::Engine& e, engine::GameObject& keypad, int digit, engine::Vec2 at) {
    engine::Image& key =
        game::AddUiImage(e, "Key" + std::to_string(digit), keypad, UiRect::At(at, {150, 130}), "window_gate_cell");
    engine::Image& pressed =
        game::AddUiImage(e, "Pressed", key.GetGameObject(), UiRect::Stretch(), "timer_key_pressed");
    // The pressed look stretches over the whole key, so it is kept out of raycasts to leave the
    // press to the key beneath it.
    pressed.SetRaycastTarget(false);
    pressed.GetGameObject().SetActive(false);
    game::AddUiText(e, "Label", key.GetGameObject(), UiRect::Stretch(), std::to_string(digit), 64);
    auto& button = key.GetGameObject().AddComponent<PanelButton>();
    // The code is the digit itself, not the key's position: the tenth key carries 0.
    button._buttonCode = digit;
    button._selectableBtn = &pressed.GetGameObject();
    return button;
}

// Two rows: 1 to 5, then 6 to 9 and 0.
engine::CanvasGroup& BuildKeypad(engine::Engine& e, engine::GameObject& window) {
    engine::GameObject& keypad = game::AddUiObject(e, "Keys", window, UiRect::At({0, -150}, {900, 320}));
    for (int i = 0; i < kKeyCount; ++i) {
        // Columns stand at -340, -170, 0, 170 and 340; with keys 150 wide that leaves gaps of 20
        // and keeps the outer edges, at 415 either side, inside the 900-wide holder.
        float x = -340.0f + 170.0f * static_cast<float>(i % kKeysPerRow);
        float y = i < kKeysPerRow ? 80.0f : -80.0f;
        // The remainder turns position into digit: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0.
        AddKey(e, keypad, (i + 1) % kKeyCount, {x, y});
    }
    // One group on the holder gives RefusalWait a single handle on all ten keys.
    return keypad.AddComponent<engine::CanvasGroup>();
}

// Returns the digit's text rather than its frame, because the text is what the captcha keeps in
// _answerTexts.
engine::Text& AddAnswerSlot(engine::Engine& e, const char* name, engine::GameObject& window, float x) {
    engine::Image& slot = game::AddUiImage(e, name, window, UiRect::At({x, 80}, {120, 110}), "window_gate_input");
    return game::AddUiText(e, "Digit", slot.GetGameObject(), UiRect::Stretch(), "", 64);
}

}  // namespace

ParentControl2& BuildParentControl(engine::Engine& e, engine::GameObject& canvas,
                                   TimerButtonAndIndicator& buttonAndIndicator, ActionsAfterTimer& actions) {
    engine::GameObject& root = game::AddUiObject(e, "ParentControl", canvas, UiRect::Stretch());
    auto& captcha = root.AddComponent<ParentControl2>();
    captcha._buttonAndIndicator = &buttonAndIndicator;
    captcha._actionsAfterTimer = &actions;
    engine::Image& darker = game::AddUiShade(e, "Darker", root, kDimming);
    darker.SetEnabled(false);
    captcha._darker = &darker;

    engine::GameObject& window =
        game::AddUiImage(e, "Window", root, UiRect::At({0, 0}, {1100, 860}), "window_panel").GetGameObject();
    game::AddUiText(e, "Title", window, UiRect::At({0, 350}, {900, 90}), "For parents", 60);
    // RefusalWait sits on the root, not on the window, so deactivating the window leaves its
    // object active.
    auto& wait = root.AddComponent<game::RefusalWait>();
    captcha._refusalWait = &wait;
    wait._taskTitle = &game::AddUiText(e, "TaskTitle", window, UiRect::At({0, 270}, {900, 70}), "Tap the digits:", 44)
                           .GetGameObject();
    captcha._taskText = &game::AddUiText(e, "TaskText", window, UiRect::At({0, 190}, {900, 80}), "", 60, kTaskColor);
    wait._taskText = captcha._taskText;
    // The order matters: index 0 is the left slot and index 1 the right one.
    captcha._answerTexts = {&AddAnswerSlot(e, "FirstAnswer", window, -80),
                            &AddAnswerSlot(e, "SecondAnswer", window, 80)};
    wait._keys = &BuildKeypad(e, window);
    // The only control bound to the captcha's parameterless toggle: opening is the timer button's.
    game::AddUiButton(e, "CloseButton", window, UiRect::Anchored({1, 1}, {-40, -40}, {110, 110}), "window_button_close")
        .OnClick.Add(&captcha, &ParentControl2::ParentControlOnOff);
    window.SetActive(false);
    captcha._parentControlWindow = &window;
    return captcha;
}

}  // namespace Tolmar::Timer
