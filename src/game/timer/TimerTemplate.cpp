/*
 * Assembles the timer's object tree in code and wires its components to one another. The
 * components without a picture come first under the root, then the canvas with its layers, which
 * take those components by reference and bind their controls to them. The remaining links are set
 * at the end, when both sides exist. The order of creation matters among the components for which
 * starts first, and on the canvas for which layer covers which.
 */
#include "game/timer/TimerTemplate.h"

#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Render/Animator.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Ui/Canvas.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/Analytic.h"
#include "game/timer/BlockScreenTemplate.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/ParentControl2.h"
#include "game/timer/ParentControlTemplate.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerAudioTemplate.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerModes.h"
#include "game/timer/TimerWindowTemplate.h"

namespace Tolmar::Timer {

namespace {

using game::UiRect;

// Above the windows' canvas and its curtains.
constexpr int kCanvasSortOrder = 10;
// The indicator and the timer button share the corner left of the settings button.
const UiRect kCorner = UiRect::Anchored({1, 1}, {-290, -110}, {150, 150});

// Puts the component on a child object of its own, so parts can be found by name under the root
// and switched separately.
template <class T>
T& AddPart(engine::Engine& e, const char* name, engine::GameObject& root) {
    return e.CreateGameObject(name, &root.GetTransform()).AddComponent<T>();
}

// A swell and back, played whenever the indicator changes colour.
std::shared_ptr<const engine::AnimatorController> JumpController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::ClipTrack still{"", {}, {{0, {1, 1, 1}}}, {}, {}, {}};
    // The scale goes from 1 to 1.3 at 0.15 s and is back at 1 at 0.3 s, the clip's full length, so
    // the change to Idle shows no step in size.
    engine::ClipTrack jump{"", {}, {{0, {1, 1, 1}}, {0.15f, {1.3f, 1.3f, 1}}, {0.3f, {1, 1, 1}}}, {}, {}, {}};
    controller->states = {{"Idle", {"Idle", 1, true, {still}}}, {"Jump", {"Jump", 0.3f, false, {jump}}}};
    controller->transitions = {{"", "Jump", "Jump"}, {"Jump", "Idle", ""}};
    // The trigger name must match the one in the first transition and the one the indicator's code
    // fires.
    controller->triggers = {"Jump"};
    return controller;
}

void BuildIndicator(engine::Engine& e, engine::GameObject& canvas, TimerButtonAndIndicator& button) {
    engine::Image& ring = game::AddUiImage(e, "TimerIndicator", canvas, kCorner, "timer_indicator",
                                           engine::Color{0.24f, 0.71f, 0.29f, 1});
    ring.SetFillMethod(engine::FillMethod::Radial360);
    // The ring is only a display, so presses in its corner must pass through it.
    ring.SetRaycastTarget(false);
    ring.SetEnabled(false);
    auto& animator = ring.GetGameObject().AddComponent<engine::Animator>();
    animator.Controller = JumpController();
    // The ring and its animator are handed over together, as the fill, the colour and the swell
    // all belong to the same picture.
    button._timerVisual = &ring;
    button._animator = &animator;
}

// The button that lets a parent in while the game is blocked, through the captcha.
void BuildTimerButton(engine::Engine& e, engine::GameObject& canvas, TimerButtonAndIndicator& button) {
    engine::Button& control = game::AddUiButton(e, "TimerButton", canvas, kCorner, "timer_button");
    control.OnClick.Add(&button, &TimerButtonAndIndicator::ClickOnTimerButton);
    // The click handler lives on a separate object under the root, so switching this control's
    // object off leaves the handler's own object active.
    button._root = &control.GetGameObject();
}

// One play emits for 0.1 s at 300 a second, about 30 particles, each living 0.6 s, so the burst is
// over after about 0.7 s. It neither loops nor plays on awake, so it appears only when told to.
// World space leaves particles already in flight where they are when the object moves to the next
// tap.
engine::ParticleSystem& BuildTapBurst(engine::Engine& e, engine::GameObject& root) {
    auto& burst = AddPart<engine::ParticleSystem>(e, "TapBurst", root);
    burst.Looping = false;
    burst.PlayOnAwake = false;
    burst.Duration = 0.1f;
    burst.RateOverTime = 300;
    burst.StartLifetime = 0.6f;
    burst.StartSpeed = 4;
    burst.StartSize = 0.5f;
    burst.ShapeType = engine::ParticleShapeType::Circle;
    burst.Radius = 0.1f;
    burst.SimulationSpace = engine::ParticleSimulationSpace::World;
    burst.StartColor = engine::ParticleColor(engine::Color{1, 0.85f, 0.2f, 1}, engine::Color{1, 1, 1, 1});
    burst.SetSortingOrder(1000);
    return burst;
}

}  // namespace

ParentalTimer BuildParentalTimer(engine::Engine& e) {
    engine::GameObject& root = e.CreateGameObject("Timer");
    // The object that BuildTimerAudio returns has to carry the TimerAudio itself, since the
    // pointer is dereferenced at once.
    auto& audio = *BuildTimerAudio(e, &root.GetTransform()).GetComponent<TimerAudio>();
    // Before the engine: the button takes its indicator's colour when it starts, before the first tick.
    auto& button = AddPart<TimerButtonAndIndicator>(e, "TimerButtonAndIndicator", root);
    auto& timer = AddPart<BlockTimer>(e, "BlockTimer", root);
    auto& actions = AddPart<ActionsAfterTimer>(e, "ActionsAfterTimer", root);
    auto& modes = AddPart<TimerModes>(e, "TimerModes", root);
    AddPart<Analytic>(e, "Analytic", root)._timerModes = &modes;
    engine::ParticleSystem& burst = BuildTapBurst(e, root);

    engine::GameObject& canvas = game::AddScreenCanvas(e, root);
    canvas.GetComponent<engine::Canvas>()->SortOrder = kCanvasSortOrder;
    // Later children are drawn over earlier ones, so moving one of these calls changes what covers
    // what.
    BuildIndicator(e, canvas, button);
    BuildBlockScreen(e, canvas, timer, actions, modes, burst);
    BuildTimerWindow(e, canvas, timer, actions, modes);
    button._parentControl = &BuildParentControl(e, canvas, button, actions);
    BuildTimerButton(e, canvas, button);

    // These links run in circles, the button knowing the actions and the actions the button, so
    // they can only be set once both exist.
    button._actionsAfterTimer = &actions;
    actions._buttonAndIndicator = &button;
    timer._buttonAndIndicator = &button;
    timer._actionsAfterTimer = &actions;
    timer._timerModes = &modes;
    return {timer, actions, button, audio};
}

}  // namespace Tolmar::Timer
