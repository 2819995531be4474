/*
 * Plays a generated WAV through the SDL backend and checks the sound that comes out, with no sound
 * card. The fixture points SDL at a file in a per-process temporary directory; the test writes a
 * clip and its catalog there, installs the backend, loops the clip in real time and reads the
 * device file back. The environment has to be set before the backend is installed, and the engine
 * has to be gone before the device file is read.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "AudioFixture.h"
#include "engine/Sdl/SdlAudioBackend.h"

using namespace engine;

namespace {

// SDL's "disk" driver stands in for a sound card: it writes what the device plays to a file, in real time.
class SdlAudioBackendTest : public AudioFixture {
public:
    SdlAudioBackendTest() : dir(std::filesystem::temp_directory_path() / ("garage_audio_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir / "audio");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir / "device.raw").c_str(), 1);
    }
    ~SdlAudioBackendTest() override {
        engine.reset();  // closes the device before its file goes
        std::filesystem::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // A 16-bit mono 22050 Hz file: the device decodes it to 48 kHz stereo floats.
    void WriteWav(const std::string& name, double seconds) {
        const int rate = 22050;
        std::vector<int16_t> samples(static_cast<size_t>(rate * seconds));
        // The peak is 16000 / 32768, about 0.49 as a float, which leaves room above the 0.3 the
        // test asks for.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(16000 * std::sin(i * 0.2));
        std::ofstream out(dir / "audio" / (name + ".wav"), std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
        // The RIFF size counts what follows its own field: 4 + 24 + 8 header bytes make 36, so
        // 11025 samples (22050 bytes) give 22086.
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
            u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
        out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    }
    void WriteCatalog() {
        std::ofstream(dir / "audio" / "clips.json") << R"({"clips": [{"name": "hum", "length": 0.5}]})";
        Audio().Clips().SetAssetRoot(dir);
    }

    std::filesystem::path dir;
};

TEST_F(SdlAudioBackendTest, DecodesFilesAtTheDeviceRateAndPlaysThemThroughTheHook) {
    WriteWav("hum", 0.5);
    WriteCatalog();
    ASSERT_TRUE(InstallSdlAudio(Engine()));
    EXPECT_EQ(Audio().Headless(), nullptr);
    AudioClipPtr hum = Clip("hum");
    ASSERT_NE(hum->Samples(), nullptr);
    EXPECT_EQ(hum->Samples()->sampleRate, 48000);
    EXPECT_NEAR(hum->Samples()->Frames(), 24000, 100);

    AudioSource& source = NewSource();
    source.SetClip(hum);
    source.SetLoop(true);
    source.Play();
    // The driver keeps real time, so the loop sleeps: 15 turns of 20 ms give it about 300 ms to
    // write.
    for (int i = 0; i < 15; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    engine.reset();
    std::ifstream raw(dir / "device.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), {});
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));
    // 4800 floats are 2400 stereo frames, or 50 ms at 48 kHz, so a slow device start still passes.
    ASSERT_GT(played.size(), 4800u);
    float peak = 0;
    for (float s : played) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.3f);
}

}  // namespace
