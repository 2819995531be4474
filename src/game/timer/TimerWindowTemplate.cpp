/*
 * Builds the timer window as two hidden full-screen panels under one parent, one for choosing a
 * play time and one for the time left. The helpers create the controls, connect their presses and
 * store pointers to the texts and pictures in the components that use them. Start, stop and close
 * go straight to BlockTimer methods, while the step controls and the mode toggle go through
 * lambdas with weak references. Once built, the layout is driven by those components, and the code
 * here plays no further part.
 */
#include "game/timer/TimerWindowTemplate.h"

#include <string>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Ui/Toggle.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/DurationPickersTemplate.h"
#include "game/timer/PointerButton_KidAction.h"
#include "game/timer/TimerModes.h"
#include "game/timer/TimerSetterSettings.h"

namespace Tolmar::Timer {

namespace {

using game::UiRect;

// The plus and minus controls' signed steps, in minutes.
constexpr int kPickerStep = 5;
// The picker's kid actions in order; none has a row too, as the picture of no choice.
constexpr ActionName kPickedActions[] = {ActionName::toSleep, ActionName::toEat, ActionName::read,
                                         ActionName::clean,   ActionName::walk,  ActionName::washUp};

// Sprite names are built from the enum names, toSleep giving "timer_action_toSleep", so renaming
// or adding an action calls for a sprite of the matching name.
std::string ActionSprite(ActionName action) {
    return "timer_action_" + engine::EnumName(action);
}

// The anchor {1, 1} ties the control to the box's top right corner, so the same offset fits both
// the 1500 by 940 box and the 1000 by 700 one.
void AddCloseControl(engine::Engine& e, engine::GameObject& box, BlockTimer& timer) {
    game::AddUiButton(e, "CloseButton", box, UiRect::Anchored({1, 1}, {-40, -40}, {110, 110}), "window_button_close")
        .OnClick.Add(&timer, &BlockTimer::TimerWindowOnOff);
}

// The two objects callers need from a panel: root is the one to show and hide, box the parent for
// its controls. Both are references, so a copy still names the same objects.
struct Panel {
    engine::GameObject& root;
    engine::GameObject& box;
};

// A full-screen panel: a shade that takes the presses behind it, and the box of its controls.
Panel AddPanel(engine::Engine& e, const char* name, engine::GameObject& window, engine::Vec2 size) {
    engine::GameObject& panel = game::AddUiObject(e, name, window, UiRect::Stretch());
    // The shade is added before the box, so the box is drawn over it and its controls stay within
    // reach.
    game::AddUiShade(e, "Shade", panel, 0.6f);
    return {panel, game::AddUiImage(e, "Box", panel, UiRect::At({0, 0}, size), "window_panel").GetGameObject()};
}

void AddStepControl(engine::Engine& e, engine::GameObject& box, TimerSetterSettings& picker, const char* name, float x,
                    int step) {
    // The sign of the step chooses the picture as well as the change: -5 gives the minus sprite
    // and takes five minutes off.
    game::AddUiButton(e, name, box, UiRect::At({x, 200}, {120, 120}),
                      step > 0 ? "timer_button_plus" : "timer_button_minus")
        .OnClick
        .Add([picker = engine::WeakRef<TimerSetterSettings>(&picker), step] {
            // The weak reference turns a press after the picker is gone into nothing.
            if (TimerSetterSettings* p = picker.Get()) p->AddUpdateTime(step);
        })
        .Release();
}

// The duration with its plus and minus controls, the clock time the play would end at, and the preset buttons
// under it; the scroll picker stands beside it.
void BuildDurationPicker(engine::Engine& e, engine::GameObject& box, TimerSetterSettings& picker) {
    game::AddUiText(e, "DurationTitle", box, UiRect::At({-380, 300}, {600, 70}), "Play time", 44);
    // The minus and plus controls stand 210 to either side of the duration text: -380 - 210 = -590
    // and -380 + 210 = -170. Moving the text means moving both.
    AddStepControl(e, box, picker, "MinusButton", -590, -kPickerStep);
    picker._currentTimeText = &game::AddUiText(e, "DurationText", box, UiRect::At({-380, 200}, {280, 120}), "", 90);
    AddStepControl(e, box, picker, "PlusButton", -170, kPickerStep);
    game::AddUiText(e, "FinishTitle", box, UiRect::At({-470, 90}, {260, 70}), "Ends at", 40);
    // Like the duration text, this one starts empty and is filled by the picker through the stored
    // pointer.
    picker._finishTimeText = &game::AddUiText(e, "FinishTimeText", box, UiRect::At({-270, 90}, {200, 70}), "", 48);
    BuildDurationPresets(e, box, picker);
    BuildScrollPicker(e, box);
}

void BuildModeToggle(engine::Engine& e, engine::GameObject& box, TimerModes& modes) {
    engine::Image& frame = game::AddUiImage(e, "ModeToggle", box, UiRect::At({-560, -190}, {110, 110}), "timer_toggle");
    engine::Image& check =
        game::AddUiImage(e, "Checkmark", frame.GetGameObject(), UiRect::Stretch(), "timer_toggle_on");
    // The toggle sits on the frame, so the check mark drawn over it must let presses through.
    check.SetRaycastTarget(false);
    auto& toggle = frame.GetGameObject().AddComponent<engine::Toggle>();
    toggle.Checkmark = &check;
    // On matches the totalBlock that TimerModes starts with. It is set silently and before the
    // listener is added, so building the panel changes no mode and plays no sound.
    toggle.SetIsOnWithoutNotify(true);
    toggle.OnValueChanged
        .Add([modes = engine::WeakRef<TimerModes>(&modes), toggle = engine::WeakRef<engine::Toggle>(&toggle)](bool) {
            // The bool argument is not needed, as SetMode reads the state from the toggle itself.
            // Either object may be gone by then, so both are checked.
            if (modes.Get() && toggle.Get()) modes->SetMode(*toggle.Get());
        })
        .Release();
    // The link also runs the other way: through this pointer SetMode moves the toggle when a
    // stored mode is loaded.
    modes._toggle = &toggle;
    engine::Text& label =
        game::AddUiText(e, "ModeLabel", box, UiRect::At({-290, -190}, {400, 90}), "Block the game", 44);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
}

PointerButton_KidAction& AddKidAction(engine::Engine& e, engine::GameObject& row, ActionName action, engine::Vec2 at) {
    engine::Image& icon =
        game::AddUiImage(e, engine::EnumName(action), row, UiRect::At(at, {170, 170}), ActionSprite(action));
    engine::Image& highlight = game::AddUiImage(e, "Highlight", icon.GetGameObject(), UiRect::At({0, 0}, {200, 200}),
                                                "timer_action_highlight");
    // The highlight is 200 wide over an icon of 170, so it stands out by 15 on each side. It
    // covers the whole icon and must not take the press meant for the button there.
    highlight.SetRaycastTarget(false);
    highlight.GetGameObject().SetActive(false);
    auto& button = icon.GetGameObject().AddComponent<PointerButton_KidAction>();
    button.Init(action);
    // The highlight starts inactive, and the button gets its object rather than the image, so
    // selection is shown by switching the object.
    button._selectableIcons = &highlight.GetGameObject();
    button._animationState = game::ButtonAnimationState::rescalingDownUp;
    return button;
}

// The six kid-action buttons in two rows, and the chosen action's picture above them; a row for every action.
void BuildKidActions(engine::Engine& e, engine::GameObject& box, ActionsAfterTimer& actions) {
    // Appends to the lists in `actions`, so it has to run once for each ActionsAfterTimer; a
    // second run would double the buttons and rows.
    game::AddUiText(e, "ActionTitle", box, UiRect::At({380, 300}, {600, 70}), "When the time is up", 44);
    engine::Image& picture = game::AddUiImage(e, "ChosenPicture", box, UiRect::At({380, 170}, {170, 170}), "");
    picture.SetRaycastTarget(false);
    actions._parrentSelectTimerImage = &picture;
    engine::GameObject& row = game::AddUiObject(e, "KidActions", box, UiRect::At({380, -120}, {600, 340}));
    for (size_t i = 0; i < std::size(kPickedActions); ++i) {
        // The remainder gives the column and i < 3 the row: i = 4 gives x = -200 + 200 * 1 = 0 and
        // y = -100, the middle of the lower row.
        engine::Vec2 at{-200.0f + 200.0f * static_cast<float>(i % 3), i < 3 ? 80.0f : -100.0f};
        actions._actionsButton.emplace_back(&AddKidAction(e, row, kPickedActions[i], at));
    }
    engine::SpriteCatalog& sprites = engine::SpriteCatalog::Of(e);
    // The row for none comes first, so when both lists start empty the button at index i belongs
    // to the row at i + 1. Match them by action, not by index.
    actions._actionModel.push_back({ActionName::none, sprites.Get(ActionSprite(ActionName::none)), {}});
    for (ActionName action : kPickedActions)
        actions._actionModel.push_back({action, sprites.Get(ActionSprite(action)), {}});
}

engine::GameObject& BuildSettingPanel(engine::Engine& e, engine::GameObject& window, BlockTimer& timer,
                                      ActionsAfterTimer& actions, TimerModes& modes) {
    auto [panel, box] = AddPanel(e, "SettingPanel", window, {1500, 940});
    // The picker sits on the panel's root, so showing the panel enables it, and that is what
    // redraws the finish time.
    auto& picker = panel.AddComponent<TimerSetterSettings>();
    timer._timerSetterSettings = &picker;
    game::AddUiText(e, "Title", box, UiRect::At({0, 400}, {900, 90}), "Play-time timer", 60);
    BuildDurationPicker(e, box, picker);
    BuildModeToggle(e, box, modes);
    BuildKidActions(e, box, actions);
    game::AddUiButton(e, "StartButton", box, UiRect::At({0, -370}, {420, 130}), "timer_button_start", "Start", 56)
        .OnClick.Add(&timer, &BlockTimer::ClickOnStartTimer);
    AddCloseControl(e, box, timer);
    // The shade is a child of the panel, so hiding the panel also stops it from taking presses.
    panel.SetActive(false);
    return panel;
}

engine::GameObject& BuildRunningPanel(engine::Engine& e, engine::GameObject& window, BlockTimer& timer) {
    auto [panel, box] = AddPanel(e, "RunningPanel", window, {1000, 700});
    game::AddUiText(e, "Title", box, UiRect::At({0, 240}, {800, 90}), "Play time left", 60);
    // The BlockTimer receives the empty text to write the rest time into.
    timer._restTimeText = &game::AddUiText(e, "RestTimeText", box, UiRect::At({0, 40}, {700, 220}), "", 180);
    game::AddUiButton(e, "StopButton", box, UiRect::At({0, -220}, {380, 120}), "timer_button_stop", "Stop", 52)
        .OnClick.Add(&timer, &BlockTimer::ClickOnStopTimer);
    AddCloseControl(e, box, timer);
    panel.SetActive(false);
    return panel;
}

}  // namespace

engine::GameObject& BuildTimerWindow(engine::Engine& e, engine::GameObject& canvas, BlockTimer& timer,
                                     ActionsAfterTimer& actions, TimerModes& modes) {
    // The window object itself stays active and has no shade or picture; which panel is active
    // decides what is seen.
    engine::GameObject& window = game::AddUiObject(e, "TimerWindow", canvas, UiRect::Stretch());
    // The two field names tell the timer's state, not the panel's: the settings with Start belong
    // to a timer that is off, the rest time with Stop to one that is on.
    timer._onDisabledWindow = &BuildSettingPanel(e, window, timer, actions, modes);
    timer._onEnabledWindow = &BuildRunningPanel(e, window, timer);
    return window;
}

}  // namespace Tolmar::Timer
