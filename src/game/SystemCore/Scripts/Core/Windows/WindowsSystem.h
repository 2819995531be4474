#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/TypeRegistry.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/WindowScreenType.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class SwapScreen;

// Owns the user-interface panels: registers each panel of its list by run-time type, initialises each once, and
// switches between the game's screens through the screen actions, indexed by WindowScreenType.
class WindowsSystem : public AbstarctSystemProvider {
public:
    // Scene values
    std::vector<engine::WeakRef<AbstractWindowPanel>> _allWindowList;
    engine::WeakRef<game::SwapScreen> _swapScreen;

    // Registers and initialises the panels in list order; a panel's Initialize runs before the next panel is
    // registered. A second panel of one type, or an error in a panel's Initialize, is logged and thrown on.
    void Initialized(GamePlaySystemProvider* provider) override;

    // The panel registered under exactly T; throws when there is none. Valid within the current call.
    template <class T>
    T& GetWindow() const {
        T* window = _windowDictionary ? _windowDictionary->Get<T>() : nullptr;
        if (!window) {
            throw std::out_of_range("The given key '" + engine::TypeName(typeid(T)) +
                                    "' was not present in the dictionary.");
        }
        return *window;
    }

    // Makes `type` the current screen (the current one becomes the previous) and runs its screen action; a type
    // without an action logs "No type screen List" and the screens have changed all the same.
    void SwapScreen(WindowScreenType type);
    WindowScreenType GetCurrentScreen() const { return _typeScreen; }
    WindowScreenType GetPreviousScreen() const { return _typePreviousScreen; }

private:
    void AddScreenActions();
    void RegisterWindows();

    WindowScreenType _typeScreen = WindowScreenType::MainWindow;
    WindowScreenType _typePreviousScreen = WindowScreenType::MainWindow;
    std::optional<engine::TypeRegistry<AbstractWindowPanel>> _windowDictionary;
    std::vector<std::function<void()>> _screenSettingsMethod;
};

}  // namespace game
