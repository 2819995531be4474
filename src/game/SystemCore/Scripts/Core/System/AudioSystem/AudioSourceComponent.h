#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"

namespace game {

// One of the game scene's audio sources and the role it plays. The audio system wraps it when it starts.
class AudioSourceComponent : public engine::Component {
public:
    // Scene values
    AudioSourceType _type = AudioSourceType::Voice;
    engine::WeakRef<engine::AudioSource> _source;
    float _volume = 1;
    bool _isLoop = false;

    AudioSourceType Type() const { return _type; }
    // Null once the source is destroyed. Valid within the current call.
    engine::AudioSource* Source() const { return _source.Get(); }

    // Called once by the audio system as it starts: applies the loop flag and the volume and reports the source.
    void InitializedSource();
};

}  // namespace game
