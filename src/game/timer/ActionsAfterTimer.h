#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"

namespace Tolmar::Timer {

class TimerButtonAndIndicator;

// Switches the timer's block on and off. The block layer covers the game while the block is on and no timer
// panel covers the layer.
class ActionsAfterTimer : public engine::Component, public engine::Singleton<ActionsAfterTimer> {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _block;
    // May be unset; the block then shows no timer button.
    engine::WeakRef<TimerButtonAndIndicator> _buttonAndIndicator;

    // The first instance claims the single instance; a later copy destroys its own object.
    void Awake() override;

    bool BlockEnabled() const { return _blockEnabled; }
    // The game hears of the block (OnBlockTimer of the facade) before the layer shows.
    void EnableBlock();
    // The game hears of the unlock (OnUnlockTimer) first; the layer, the indicator and the button go.
    void DisableBlock();
    // Broadcast "showBlock"; the layer shows again when the block is on.
    void ShowBlock();
    // The layer goes while a timer panel covers it; broadcast "hideBlock".
    void HideBlock();

private:
    void SetBlockLayer(bool visible);

    bool _showBlockAnimation = true;
    bool _blockEnabled = false;
};

}  // namespace Tolmar::Timer
