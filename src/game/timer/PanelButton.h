#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace Tolmar::Timer {

// A digit key of the parents' captcha. One key at a time can be down: the flag is shared by every key, so a second
// finger's key is ignored until a key is released.
class PanelButton : public engine::Component {
public:
    // Scene values
    // The key's digit.
    int _buttonCode = 1;
    // The pressed look.
    engine::WeakRef<engine::GameObject> _selectableBtn;

    // A key shown again starts up: the flag is cleared, since a key hidden while held never hears its release.
    void OnEnable() override;
    // Presses the key into the captcha's single instance.
    void OnPointerDown(const engine::PointerEvent& event) override;
    // Any key's release clears the shared flag; only this key's look goes up.
    void OnPointerUp(const engine::PointerEvent& event) override;

    static bool Selected() { return _selected; }

private:
    void SetPressedLook(bool pressed);

    static inline bool _selected = false;
};

}  // namespace Tolmar::Timer
