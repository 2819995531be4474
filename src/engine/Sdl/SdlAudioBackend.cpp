/*
 * Plays the game's own mix through SDL2_mixer. Push stores the newest snapshot, and the music hook
 * on SDL's audio thread takes a reference to it and renders from that. The mutex guards just the
 * pointer, so Push does not wait for a render to end. Decode relies on the device format set in
 * Open.
 */
#include "engine/Sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/Audio/Audio.h"
#include "engine/Core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No allowed changes: SDL converts for the hardware, so the hook always sees 48 kHz stereo floats.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_HookMusic(&SdlAudioBackend::HookCallback, backend.get());
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Unhooking takes SDL_mixer's audio lock, so after this no callback can still be using the
    // snapshot or the renderer.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioPcm> SdlAudioBackend::Decode(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    // The 1 hands rw over: SDL_mixer closes it even when decoding fails.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Warning(file.string() + ": cannot decode (" + Mix_GetError() + "); playing a placeholder");
        return nullptr;
    }
    auto pcm = std::make_shared<AudioPcm>();
    pcm->sampleRate = SampleRate;
    // The chunk is already in the device format, so alen counts bytes of interleaved floats: 8000
    // bytes give 2000 samples, or 1000 stereo frames.
    pcm->samples.resize(chunk->alen / sizeof(float));
    std::memcpy(pcm->samples.data(), chunk->abuf, pcm->samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return pcm;
}

void SdlAudioBackend::Push(std::shared_ptr<const AudioSnapshot> snapshot) {
    std::lock_guard lock(_mutex);
    _latest = std::move(snapshot);
}

void SdlAudioBackend::HookCallback(void* self, unsigned char* stream, int length) {
    // The length is in bytes and a stereo frame takes 8, so 8192 bytes are 1024 frames.
    static_cast<SdlAudioBackend*>(self)->Fill(reinterpret_cast<float*>(stream),
                                              length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioBackend::Fill(float* out, int frames) {
    std::shared_ptr<const AudioSnapshot> snapshot;
    {
        std::lock_guard lock(_mutex);
        // This reference keeps the snapshot alive through Render even if Push replaces it
        // meanwhile.
        snapshot = _latest;
    }
    if (_paused.load() || !snapshot) {
        std::memset(out, 0, sizeof(float) * 2 * frames);
        return;
    }
    _renderer.Render(*snapshot, out, frames);
}

bool InstallSdlAudio(Engine& engine) {
    auto backend = SdlAudioBackend::Open();
    if (!backend) return false;
    Audio::Of(engine).SetBackend(std::move(backend));
    return true;
}

}  // namespace engine
