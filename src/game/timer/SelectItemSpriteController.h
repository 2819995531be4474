#pragma once

#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"

namespace Tolmar::Timer {

class SelectItemSpriteModel;
class TimerSetterSettings;

// The preset buttons of the duration picker: a tapped preset is highlighted and the others greyed, and a plus or
// minus change greys them all. The first preset is selected when the controller is created, before the picker
// starts with its own starting duration, so the first preset must hold that duration (CheckPresets).
class SelectItemSpriteController : public engine::Component {
public:
    // Scene values
    engine::WeakRef<TimerSetterSettings> _setterTimer;
    // In the order the scene lays them out.
    std::vector<engine::WeakRef<SelectItemSpriteModel>> _selectItemSpriteModels;
    engine::Color _enableColor = engine::Color::White();
    engine::Color _disableColor = engine::Color::Black();

    // The presets must hold a row, and the first must hold `startMinutes`, the duration the picker starts with,
    // so that the highlighted preset is the duration a start takes. Throws std::invalid_argument naming the rule.
    static void CheckPresets(const std::vector<engine::WeakRef<SelectItemSpriteModel>>& models, int startMinutes);

    void Awake() override { Initialize(); }

    // Hooks every preset to the picker and to this controller, makes the picker's plus and minus grey the presets
    // unless they already do something else, and selects the first preset as a tap would (a click sounds, so the
    // timer's sound player must exist before this runs).
    void Initialize();
    void SelectItemModel(SelectItemSpriteModel& model);
    void DisableAllModel();
};

}  // namespace Tolmar::Timer
