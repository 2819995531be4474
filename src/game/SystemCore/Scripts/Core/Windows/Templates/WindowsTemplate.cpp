/*
 * Assembles the window system from its panels and connects it to the rest of the scene.
 * BuildWindows creates the system, its screen actions and the canvas, then lists the panels. The
 * Connect functions run after that but before the system initialises, so they search the panel
 * list and the object tree instead of the type registry, which is filled only during
 * initialisation.
 */
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadStartWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindowModule.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ReturnButton.h"
#include "game/SystemCore/Scripts/Core/Windows/ScrollWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SwapScreen.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowPanelTemplates.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

namespace {

// The panel of type T in the system's list; throws when there is none.
template <class T>
T& ListedPanel(WindowsSystem& windows) {
    // Returns the first panel that is a T or derives from it. A reference whose panel is gone
    // yields null, which dynamic_cast passes through, so the entry is skipped.
    for (auto& ref : windows._allWindowList) {
        if (auto* panel = dynamic_cast<T*>(ref.Get())) return *panel;
    }
    throw std::invalid_argument("The window system lists no " + engine::TypeName(typeid(T)));
}

// The settings panel's button `name` ("SoundButton", "MusicButton", "TimerButton"); throws when it is missing.
engine::Button& SwitchButton(SettingsWindow& settings, const std::string& name) {
    // The path follows the tree made by BuildSettingsPanel. A missing panel, a missing child and a
    // child without a button all end in the same exception below.
    engine::Transform* t =
        settings._settingWindow ? settings._settingWindow->GetTransform().Find("Box/" + name) : nullptr;
    engine::Button* button = t ? t->GetGameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) throw std::invalid_argument("The settings panel has no " + name);
    return *button;
}

// Finds a direct child of the button by name. Unlike SwitchButton it returns null when there is
// none, and the caller stores that result as it is.
engine::GameObject* Overlay(engine::Button& button, const char* name) {
    engine::Transform* t = button.GetTransform().Find(name);
    return t ? &t->GetGameObject() : nullptr;
}

}  // namespace

WindowsSystem& BuildWindows(engine::Engine& engine, engine::Transform* parent) {
    engine::GameObject& go = engine.CreateGameObject("Windows", parent);
    auto& system = go.AddComponent<WindowsSystem>();
    auto& swap = go.AddComponent<SwapScreen>();
    // The link goes both ways: the actions work on the system, and the system calls them when the
    // screen changes. AddScreenActions throws if _swapScreen is empty.
    swap._system = &system;
    system._swapScreen = &swap;

    engine::GameObject& canvas = AddScreenCanvas(engine, go);
    // A braced list is evaluated from left to right, so this order decides the creation order on
    // the canvas, the draw order and the order of initialisation. Moving an entry changes all
    // three.
    AbstractWindowPanel* panels[] = {
        &BuildMainMenu(engine, canvas),
        &BuildShield(engine, canvas),
        &BuildGameControls(engine, canvas),
        &BuildRateUs(engine, canvas),
        &BuildParentGate(engine, canvas),
        &BuildEndOfVisitCurtain(engine, canvas),
        &BuildBetweenStagesCurtain(engine, canvas),
        &BuildOpeningCurtain(engine, canvas),
    };
    for (AbstractWindowPanel* panel : panels) system._allWindowList.emplace_back(panel);
    return system;
}

void ConnectBackButton(WindowsSystem& windows, AbstarctSystemProvider& moduleSystem) {
    ReturnButton* back = ListedPanel<SettingsWindow>(windows)._retern.Get();
    if (!back) throw std::invalid_argument("The game controls have no back button");
    // Must be set before the check below, which is there to reject an unsuitable system at once.
    back->_moduleSystem = &moduleSystem;
    back->CheckModuleSystem();
}

void ConnectAudioSwitches(WindowsSystem& windows, AudioSystemProvider& audio) {
    SettingsWindow& settings = ListedPanel<SettingsWindow>(windows);
    // Both buttons are looked up before any handler is added, so a missing one throws without
    // leaving the audio half connected.
    engine::Button& sound = SwitchButton(settings, "SoundButton");
    engine::Button& music = SwitchButton(settings, "MusicButton");
    sound.OnClick.Add(&audio, &AudioSystemProvider::SoundButtonClick);
    music.OnClick.Add(&audio, &AudioSystemProvider::MusicButtonClick);
    audio._soundButtonOff = Overlay(sound, "SoundOff");
    audio._musicButtonOff = Overlay(music, "MusicOff");
}

void ConnectTimerFacade(WindowsSystem& windows, TimerFacade& facade) {
    // The facade is given the gate itself, so its requests for a parent go through the same panel
    // as the settings button's.
    facade._parentControlWindow = &ListedPanel<ParentControlWindow>(windows);
    SwitchButton(ListedPanel<SettingsWindow>(windows), "TimerButton").OnClick.Add(&facade, &TimerFacade::OpenTimer);
}

}  // namespace game
