#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Audio/AudioBackend.h"

namespace engine {

// No device: nothing is decoded or heard. Keeps what tests assert on: every operation per source with its frame,
// the mixer parameter history, and the last snapshot pushed.
class HeadlessAudioBackend : public AudioBackend {
public:
    std::shared_ptr<const AudioPcm> Decode(const std::filesystem::path&) override { return nullptr; }
    void Push(std::shared_ptr<const AudioSnapshot> snapshot) override { _last = std::move(snapshot); }
    void SetPaused(bool paused) override { _paused = paused; }
    void RecordOperation(const AudioSource& source, const AudioOperation& operation) override;
    void RecordMixerWrite(const MixerParameterWrite& write) override { _mixerWrites.push_back(write); }

    // The operations on one source in call order; empty for a source never touched.
    const std::vector<AudioOperation>& Operations(const AudioSource& source) const;
    const std::vector<MixerParameterWrite>& MixerWrites() const { return _mixerWrites; }
    // Null before the first frame.
    const AudioSnapshot* LastSnapshot() const { return _last.get(); }
    bool Paused() const { return _paused; }

private:
    std::map<uint64_t, std::vector<AudioOperation>> _operations;  // by the source's serial
    std::vector<MixerParameterWrite> _mixerWrites;
    std::shared_ptr<const AudioSnapshot> _last;
    bool _paused = false;
};

}  // namespace engine
