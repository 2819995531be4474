#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace Tolmar::Timer {

class TimerSetterSettings;

// A preset button of the duration picker: one fixed number of minutes, taken as they are, past the picker's
// bounds too, with its highlighted and its grey look.
class SelectItemSpriteModel : public engine::Component {
public:
    // Scene values
    int TimeSetCount = 5;
    engine::WeakRef<engine::Image> SelectImage;
    // Sprites live as long as the sprite catalog.
    const engine::Sprite* EnableSprite = nullptr;
    const engine::Sprite* Disabelprite = nullptr;
    engine::WeakRef<engine::Text> CountTimeText;

    // Raised by a tap, after the picker took the minutes.
    engine::Event<SelectItemSpriteModel&> OnSelect;

    // The button's binding: the picker takes TimeSetCount, a click sounds, then OnSelect.
    void SetTimeAndGetModel();
    void SetTimerSetter(TimerSetterSettings& setterSettings);

private:
    engine::WeakRef<TimerSetterSettings> _setterSettings;
};

}  // namespace Tolmar::Timer
