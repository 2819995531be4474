#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

namespace game {

class WindowsSystem;

// Base of every user-interface panel. The window system registers each panel of its list under the panel's
// run-time type and initialises it once; a panel stores that system as its System.
class AbstractWindowPanel : public engine::Component {
public:
    // The system that registered the panel (the window system); empty until Initialize.
    engine::WeakRef<AbstarctSystemProvider> System;

    virtual void Initialize(AbstarctSystemProvider* system) = 0;

protected:
    // System as the window system. Throws when the panel was not initialised by one. Valid within the call.
    WindowsSystem& Windows() const;
};

}  // namespace game
