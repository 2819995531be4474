#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"

namespace game {

class WindowsSystem;

// The screen actions the window system runs by WindowScreenType: the main menu, the game screen, and the two
// curtains of the game.
class SwapScreen : public engine::Component {
public:
    // Scene values
    engine::WeakRef<WindowsSystem> _system;

    // Scroller, settings button and shield shown; back button hidden and disarmed.
    void SwapMainMenu();
    // Scroller, settings button and shield hidden; back button shown.
    void SwapGame();
    // The end-of-visit curtain.
    void LoadWindow();
    // The between-stages curtain.
    void LoadWindowModule();

private:
    WindowsSystem& System() const;
};

}  // namespace game
