#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Routine/Routine.h"
#include "engine/Ui/Image.h"

namespace game {

class AbstarctSystemProvider;
class IVisitReturn;

// The back button is a double tap: the first tap arms it for _waitTime seconds, a second tap while armed ends
// the visit.
class ReturnButton : public engine::Component {
public:
    // Scene values
    // The module system (an IVisitReturn) whose visit the button ends; the audio system is reached through its
    // root.
    engine::WeakRef<AbstarctSystemProvider> _moduleSystem;
    const engine::Sprite* _buttonOf = nullptr;
    const engine::Sprite* _buttonOn = nullptr;
    engine::WeakRef<engine::Image> _image;
    float _waitTime = 1.5f;

    // The back button's click handler.
    void ClickReturn();
    // Stops the pending disarm and disarms at once.
    void StopRoutine();
    bool IsActive() const { return _isActive; }
    // Throws std::logic_error unless _moduleSystem is a system that runs visits. Checked when the scene is wired
    // and when the window system starts, so a miswired back button fails the scene at once, not at a second tap.
    void CheckModuleSystem() const;

private:
    // The system whose visits the button ends; throws as CheckModuleSystem does. Valid within the call.
    IVisitReturn& Visits() const;
    engine::Routine ArmAndWait();
    void SetArmed(bool armed);
    static void StopSounds(AbstarctSystemProvider& moduleSystem);

    bool _isActive = false;
    engine::RoutineHandle _pendingDisarm;
};

}  // namespace game
