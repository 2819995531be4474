/*
 * Builds the parental gate and the rate-us window. In both, the panel component sits on an outer
 * object that is left active, while the visible content is an inner object that starts hidden, so
 * showing the window means activating that inner object. A tap on a digit cell goes to the gate's
 * ClickOnAnswer with the cell's digit. The gate and its RefusalWait share the task label, and the
 * stars and their controller refer to each other.
 */
#include <string>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/StarPlace.h"
#include "game/SystemCore/Scripts/Core/Windows/StarsController.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowPanelTemplates.h"

namespace game {

namespace {

// Digits 1 to 9: a held first answer of 0 means none, so the gate never asks for 0.
std::vector<ParentNumberModel> GateDigits() {
    return {{1, "one"}, {2, "two"},   {3, "three"}, {4, "four"}, {5, "five"},
            {6, "six"}, {7, "seven"}, {8, "eight"}, {9, "nine"}};
}

// Ten digit cells in two rows, 1 to 5 and 6 to 9 then 0; each passes its own digit.
void BuildDigitCells(engine::Engine& e, engine::GameObject& box, ParentControlWindow& gate, RefusalWait& wait) {
    engine::GameObject& cells = AddUiObject(e, "Cells", box, UiRect::At({0, -150}, {900, 320}));
    // One group spans all ten cells, which gives RefusalWait a single handle on the whole keypad.
    wait._keys = &cells.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 10; ++i) {
        // Shifts the index so that 0 comes last: i = 0 gives 1, i = 8 gives 9, and i = 9 gives 10
        // % 10 = 0.
        int digit = (i + 1) % 10;
        // Columns are 170 apart, from -340 to 340, which leaves 20 units between cells 150 wide.
        // For i = 9 the column is 4 and the row is the lower one, so digit 0 lands at (340, -80).
        float x = -340.0f + 170.0f * static_cast<float>(i % 5);
        float y = i < 5 ? 80.0f : -80.0f;
        engine::Button& cell = AddUiButton(e, "Cell" + std::to_string(digit), cells, UiRect::At({x, y}, {150, 130}),
                                           "window_gate_cell", std::to_string(digit), 64);
        // A lambda is used because the handler needs the cell's digit, which is captured by value.
        // The weak reference turns a tap into a no-op once the gate is gone.
        cell.OnClick
            .Add([gate = engine::WeakRef<ParentControlWindow>(&gate), digit] {
                if (ParentControlWindow* g = gate.Get()) g->ClickOnAnswer(digit);
            })
            .Release();
    }
}

// Creates an input slot and returns the text inside it, not the slot's image, because the gate
// writes to the label. The label starts as a single space.
engine::Text& BuildAnswerLabel(engine::Engine& e, const char* name, engine::GameObject& box, float x) {
    engine::GameObject& slot =
        AddUiImage(e, name, box, UiRect::At({x, 80}, {120, 110}), "window_gate_input").GetGameObject();
    return AddUiText(e, "Digit", slot, UiRect::Stretch(), " ", 64);
}

// Five stars, each with its filled star hidden until chosen.
StarsController& BuildStars(engine::Engine& e, engine::GameObject& box) {
    engine::GameObject& row = AddUiObject(e, "Stars", box, UiRect::At({0, 40}, {1000, 180}));
    auto& controller = row.AddComponent<StarsController>();
    for (int num = 1; num <= 5; ++num) {
        // Stars are 200 apart around the row's centre: num = 1 sits at -400, 3 at 0 and 5 at 400.
        // At 170 wide, the outer ones reach 485 and stay inside the 1000-unit row.
        engine::Button& button = AddUiButton(
            e, "Star" + std::to_string(num), row,
            UiRect::At({-400.0f + 200.0f * static_cast<float>(num - 1), 0}, {170, 170}), "window_star_empty");
        engine::GameObject& filled =
            AddUiImage(e, "Filled", button.GetGameObject(), UiRect::Stretch(), "window_star_full").GetGameObject();
        // The filled star covers the whole button, so it must not take presses; they land on the
        // button's own image.
        filled.GetComponent<engine::Image>()->SetRaycastTarget(false);
        filled.SetActive(false);
        auto& place = button.GetGameObject().AddComponent<StarPlace>();
        place._controller = &controller;
        place._starButton = &button;
        place.Star = &filled;
        place.Num = num;
        // Places are added in ascending order, so index 0 holds Num 1 and index 4 holds Num 5.
        controller._places.emplace_back(&place);
    }
    return controller;
}

}  // namespace

ParentControlWindow& BuildParentGate(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "ParentGate", canvas, UiRect::Stretch());
    auto& gate = go.AddComponent<ParentControlWindow>();
    gate._isUseStartTimerWindow = false;
    gate._parentNumberModels = GateDigits();
    engine::Image& darker = AddUiShade(e, "Darker", go, 0.7f);
    // Only the image is disabled, and its object stays active. The shade lies outside the box, so
    // showing the box does not bring it up; it has to be enabled separately.
    darker.SetEnabled(false);
    gate._darker = &darker;

    engine::GameObject& box =
        AddUiImage(e, "GatePanel", go, UiRect::At({0, 0}, {1100, 860}), "window_panel").GetGameObject();
    AddUiText(e, "Title", box, UiRect::At({0, 350}, {900, 90}), "For parents", 60);
    auto& wait = go.AddComponent<RefusalWait>();
    gate._refusalWait = &wait;
    wait._taskTitle =
        &AddUiText(e, "TaskTitle", box, UiRect::At({0, 270}, {900, 70}), "Tap the digits:", 44).GetGameObject();
    gate._taskText =
        &AddUiText(e, "TaskText", box, UiRect::At({0, 190}, {900, 80}), "", 60, engine::Color{0.1f, 0.3f, 0.7f, 1});
    // The same label the gate holds, so text written through either one replaces what the other
    // wrote.
    wait._taskText = gate._taskText;
    gate._ferstInputLabelText = &BuildAnswerLabel(e, "FirstInput", box, -80);
    gate._lastInputLabelText = &BuildAnswerLabel(e, "LastInput", box, 80);
    // Must come after RefusalWait is added, since it stores the keypad's group in it.
    BuildDigitCells(e, box, gate, wait);
    AddUiButton(e, "CloseButton", box, UiRect::Anchored({1, 1}, {-40, -40}, {110, 110}), "window_button_close")
        .OnClick.Add(&gate, &ParentControlWindow::CloseWindow);
    // Hides the content only. The outer object with the gate and RefusalWait stays active.
    box.SetActive(false);
    gate._parentControlWindow = &box;
    return gate;
}

RateUsWindow& BuildRateUs(engine::Engine& e, engine::GameObject& canvas) {
    engine::GameObject& go = AddUiObject(e, "RateUs", canvas, UiRect::Stretch());
    auto& window = go.AddComponent<RateUsWindow>();
    engine::GameObject& view = AddUiObject(e, "View", go, UiRect::Stretch());
    AddUiShade(e, "Shade", view, 0.6f);
    engine::GameObject& box =
        AddUiImage(e, "Box", view, UiRect::At({0, 0}, {1100, 700}), "window_panel").GetGameObject();
    AddUiText(e, "Title", box, UiRect::At({0, 230}, {900, 90}), "Do you like the game?", 56);
    window._starsController = &BuildStars(e, box);
    // This button and the close button are only handed to the window, with no handler added here,
    // unlike "Not now", which is wired directly.
    window.RateUsButton = &AddUiButton(e, "RateButton", box, UiRect::At({180, -220}, {380, 120}), "window_button_rate");
    AddUiButton(e, "ComplainButton", box, UiRect::At({-240, -220}, {320, 100}), "window_button_link", "Not now", 40)
        .OnClick.Add(&window, &RateUsWindow::ComplainButtonPressed);
    window.CloseButton =
        &AddUiButton(e, "CloseButton", box, UiRect::Anchored({1, 1}, {-40, -40}, {110, 110}), "window_button_close");
    // Hides the shade and the box together, while the window component on the outer object stays
    // active.
    view.SetActive(false);
    window.View = &view;
    return window;
}

}  // namespace game
