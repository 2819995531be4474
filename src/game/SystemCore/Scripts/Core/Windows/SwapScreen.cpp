/*
 * Carries out screen changes by switching parts of several windows, all looked up through one
 * window system. SwapMainMenu and SwapGame set the same four parts to opposite states, so a part
 * added to one needs its counterpart in the other.
 */
#include "game/SystemCore/Scripts/Core/Windows/SwapScreen.h"

#include <stdexcept>

#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindowModule.h"
#include "game/SystemCore/Scripts/Core/Windows/ScrollWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/ShieldInfoWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

WindowsSystem& SwapScreen::System() const {
    WindowsSystem* system = _system.Get();
    if (!system) throw std::logic_error("The screen actions have no window system");
    return *system;
}

void SwapScreen::SwapMainMenu() {
    WindowsSystem& system = System();
    system.GetWindow<ScrollWindow>().EnableSelectScroll();
    // This also cancels a half-finished double tap, so no arming carries over into the next visit.
    system.GetWindow<SettingsWindow>().DisableBackButton();
    system.GetWindow<SettingsWindow>().EnableSettingButton();
    system.GetWindow<ShieldInfoWindow>().EnableShield();
}

void SwapScreen::SwapGame() {
    WindowsSystem& system = System();
    system.GetWindow<ScrollWindow>().DisableSelectScroll();
    system.GetWindow<SettingsWindow>().EnableBackButton();
    system.GetWindow<SettingsWindow>().DisableSettingButton();
    system.GetWindow<ShieldInfoWindow>().DisableShield();
}

void SwapScreen::LoadWindow() {
    // The game:: prefix is needed because inside this class LoadWindow names the method, which
    // hides the window type.
    System().GetWindow<game::LoadWindow>().EnableLoadingScreen();
}

void SwapScreen::LoadWindowModule() {
    System().GetWindow<game::LoadWindowModule>().EnableLoadingScreen();
}

}  // namespace game
