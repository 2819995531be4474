/*
 * Ends a visit on the second of two taps. The first tap starts ArmAndWait, which swaps the sprite
 * and disarms after _waitTime seconds; a tap before then silences the sounds, disarms and reports
 * the return. _isActive tells which tap comes next, and _pendingDisarm holds the running wait so
 * that StopRoutine can cancel it.
 */
#include "game/SystemCore/Scripts/Core/Windows/ReturnButton.h"

#include <stdexcept>

#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/IVisitReturn.h"

namespace game {

void ReturnButton::ClickReturn() {
    if (!_isActive) {
        _pendingDisarm = StartRoutine(ArmAndWait());
        return;
    }
    // Resolved before anything changes, so a miswired button throws with the sounds and the armed
    // state untouched. It also proves _moduleSystem non-null for the dereference below.
    IVisitReturn& visits = Visits();
    StopSounds(*_moduleSystem.Get());
    // The wait is cancelled first, so the button is already disarmed when ReturnComplete runs.
    StopRoutine();
    visits.ReturnComplete();
}

void ReturnButton::CheckModuleSystem() const {
    Visits();
}

IVisitReturn& ReturnButton::Visits() const {
    AbstarctSystemProvider* system = _moduleSystem.Get();
    if (!system) throw std::logic_error("The back button has no module system");
    auto* visits = dynamic_cast<IVisitReturn*>(system);
    if (!visits)
        throw std::logic_error("The back button's system " + system->GetGameObject().Name() + " runs no visits");
    return *visits;
}

void ReturnButton::StopRoutine() {
    engine::Component::StopRoutine(_pendingDisarm);
    _pendingDisarm = {};
    SetArmed(false);
}

engine::Routine ReturnButton::ArmAndWait() {
    SetArmed(true);
    co_await engine::WaitSeconds(_waitTime);
    SetArmed(false);
    _pendingDisarm = {};
}

void ReturnButton::SetArmed(bool armed) {
    _isActive = armed;
    if (engine::Image* image = _image.Get()) image->SetSprite(armed ? _buttonOn : _buttonOf);
}

void ReturnButton::StopSounds(AbstarctSystemProvider& moduleSystem) {
    GamePlaySystemProvider* root = moduleSystem.Provider();
    if (!root) return;
    AudioSystemProvider& audio = root->GetSystem<AudioSystemProvider>();
    if (IAudioSourceProvider* loop = audio.Loop()) loop->StopSourse();
    if (IVoiceSourceProvider* voices = audio.Voices()) voices->StopSourse();
}

}  // namespace game
