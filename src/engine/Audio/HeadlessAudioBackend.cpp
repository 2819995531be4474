#include "engine/Audio/HeadlessAudioBackend.h"

#include "engine/Audio/AudioSource.h"

namespace engine {

void HeadlessAudioBackend::RecordOperation(const AudioSource& source, const AudioOperation& operation) {
    _operations[source.Serial()].push_back(operation);
}

const std::vector<AudioOperation>& HeadlessAudioBackend::Operations(const AudioSource& source) const {
    static const std::vector<AudioOperation> none;
    auto it = _operations.find(source.Serial());
    return it == _operations.end() ? none : it->second;
}

}  // namespace engine
