#pragma once

#include "engine/Core/Component.h"
#include "game/timer/ActionName.h"

namespace Tolmar::Timer {

// A plain control that chooses a kid action, with neither press animation nor sound.
class ButtonParameter : public engine::Component {
public:
    // Scene values
    ActionName _action = ActionName::none;

    ActionName Action() const { return _action; }
    // For a UI binding.
    void OnClick();
};

}  // namespace Tolmar::Timer
