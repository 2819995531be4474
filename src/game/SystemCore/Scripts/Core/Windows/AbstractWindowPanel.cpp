/*
 * Finds the window system behind a panel by a checked cast at each call, so an empty or
 * differently typed System throws with the panel's name.
 */
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

#include <stdexcept>

#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

WindowsSystem& AbstractWindowPanel::Windows() const {
    auto* windows = dynamic_cast<WindowsSystem*>(System.Get());
    if (!windows) throw std::logic_error("The panel " + GetGameObject().Name() + " has no window system");
    return *windows;
}

}  // namespace game
