/*
 * Starts the window system and switches screens. Initialisation first fills the table of screen
 * actions, then registers and initialises the panels. SwapScreen later uses the screen type as an
 * index into that table.
 */
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Windows/SwapScreen.h"

namespace game {

void WindowsSystem::Initialized(GamePlaySystemProvider* provider) {
    engine::Log::Info("Initialize " + GetGameObject().Name() + " ");
    SetProvider(provider);
    AddScreenActions();
    try {
        RegisterWindows();
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("Window initialize error. {0}", e.what()), TypeLog::Error);
        // Rethrows the original exception with its type intact, so the caller still sees the
        // failure after it is logged.
        throw;
    }
    LogTools::Log("==============================", TypeLog::Default);
    LogTools::Log("Window all ready", TypeLog::Success);
}

void WindowsSystem::AddScreenActions() {
    if (!_swapScreen) throw std::invalid_argument("The window system has no screen actions");
    using Action = void (game::SwapScreen::*)();
    // The position in this list is the screen type's numeric value: 0 runs SwapMainMenu and 3 runs
    // LoadWindowModule. A new type needs its action at the matching place.
    for (Action action : {&game::SwapScreen::SwapMainMenu, &game::SwapScreen::SwapGame, &game::SwapScreen::LoadWindow,
                          &game::SwapScreen::LoadWindowModule}) {
        _screenSettingsMethod.push_back([swap = _swapScreen, action] {
            if (game::SwapScreen* s = swap.Get()) (s->*action)();
        });
    }
}

void WindowsSystem::RegisterWindows() {
    if (!_windowDictionary) {
        _windowDictionary.emplace("windows", engine::TypeRegistry<AbstractWindowPanel>::Duplicates::Throw);
    }
    for (auto& ref : _allWindowList) {
        AbstractWindowPanel* window = ref.Get();
        if (!window) throw std::invalid_argument("A panel of the list is missing");
        // Added before Initialize, so a panel can already find itself and the earlier panels
        // through GetWindow, but not the later ones.
        _windowDictionary->Add(*window);
        window->Initialize(this);
    }
}

void WindowsSystem::SwapScreen(WindowScreenType type) {
    _typePreviousScreen = _typeScreen;
    _typeScreen = type;
    auto index = static_cast<size_t>(type);
    if (static_cast<int>(type) < 0 || index >= _screenSettingsMethod.size()) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log("No type screen List", TypeLog::Error);
        return;
    }
    // Runs a copy, so the callable stays alive even if the table changes during the call.
    auto action = _screenSettingsMethod[index];
    action();
}

}  // namespace game
