#pragma once

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "support/HeadlessEngine.h"

// A headless engine whose clips come from the project's catalog; its test clips last 0.1, 0.2 and 0.3 s, that is
// 5, 10 and 15 frames of 0.02 s.
class AudioFixture : public testing_support::HeadlessEngine {
public:
    AudioFixture() { Audio().Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS); }

    engine::Audio& Audio() { return engine::Audio::Of(Engine()); }
    engine::AudioClipPtr Clip(const char* name) { return Audio().Clips().Load(name); }
    engine::AudioSource& NewSource(const char* name = "Source") {
        return Create(name).AddComponent<engine::AudioSource>();
    }
    engine::HeadlessAudioBackend& Recorder() { return *Audio().Headless(); }
};
