#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Canvas.h"

namespace game {

class AbstarctSystemProvider;
class AudioSystemProvider;

// A scene reference a curtain cannot run without; throws naming it when it is missing. Valid within the call.
template <class T>
T& CurtainPart(const engine::WeakRef<T>& ref, const char* what) {
    if (T* part = ref.Get()) return *part;
    throw std::logic_error(std::string("The curtain has no ") + what);
}

// The curtains read their door points as world positions, possibly while the systems initialise and before the
// canvas has laid itself out for the first time: lay the door's canvas out first.
inline void LayOutCurtainCanvas(engine::Transform& door) {
    if (auto* canvas = door.GetGameObject().GetComponentInParent<engine::Canvas>()) canvas->UpdateLayout();
}

// The audio system of the root that initialised `system`; throws when there is none. Valid within the call.
AudioSystemProvider& CurtainAudioSystem(AbstarctSystemProvider& system);
// The garage door's sound, once on the effects source.
void PlayDoorSound(AudioSystemProvider* audio);
// Cuts the voice line that is speaking.
void StopVoice(AudioSystemProvider* audio);

}  // namespace game
