#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Audio/AudioBackend.h"

namespace engine {

// No device: nothing is decoded or heard. Keeps what tests assert on: the operations per source with their frames,
// the mixer parameter history, and the last snapshot pushed. The history is bounded, so a long headless run (many
// visits, each with sources of its own) holds a fixed amount: the latest operations of each source, the sources
// written to most recently, and the latest mixer writes.
class HeadlessAudioBackend : public AudioBackend {
public:
    // Per source, and for the mixer: at least this many of the latest entries are kept, at most a quarter more.
    static constexpr size_t KeptOperations = 2048;
    // Sources with a history; the one written to least recently is forgotten first.
    static constexpr size_t KeptSources = 64;

    std::shared_ptr<const AudioPcm> Decode(const std::filesystem::path&) override { return nullptr; }
    void Push(std::shared_ptr<const AudioSnapshot> snapshot) override { _last = std::move(snapshot); }
    void SetPaused(bool paused) override { _paused = paused; }
    void RecordOperation(const AudioSource& source, const AudioOperation& operation) override;
    void RecordMixerWrite(const MixerParameterWrite& write) override;

    // The latest operations on one source in call order; empty for a source never touched (or long forgotten).
    // A count taken from it indexes the same entries later only while fewer than KeptOperations / 4 were added.
    const std::vector<AudioOperation>& Operations(const AudioSource& source) const;
    const std::vector<MixerParameterWrite>& MixerWrites() const { return _mixerWrites; }
    // Null before the first frame.
    const AudioSnapshot* LastSnapshot() const { return _last.get(); }
    bool Paused() const { return _paused; }

private:
    struct History {
        std::vector<AudioOperation> operations;
        uint64_t lastWrite = 0;
    };
    void ForgetStalestSource();

    std::map<uint64_t, History> _operations;  // by the source's serial
    uint64_t _writes = 0;
    std::vector<MixerParameterWrite> _mixerWrites;
    std::shared_ptr<const AudioSnapshot> _last;
    bool _paused = false;
};

}  // namespace engine
