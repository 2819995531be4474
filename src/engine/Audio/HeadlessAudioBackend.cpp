/*
 * Keeps bounded histories of what the sources and the mixer were told to do. Each operation goes
 * into its source's own list and stamps that list from a counter shared by the sources, which
 * decides which history makes room for a new source. Trimming follows the append, so the newest
 * entry survives.
 */
#include "engine/Audio/HeadlessAudioBackend.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"

namespace engine {

namespace {

// Drops the oldest quarter once the list is a quarter over the bound, so trimming costs little per entry.
template <class T>
void Trim(std::vector<T>& list) {
    // With 2048 kept the slack is 512: a list grows to 2560 entries, then drops back to 2048.
    constexpr size_t kSlack = HeadlessAudioBackend::KeptOperations / 4;
    if (list.size() < HeadlessAudioBackend::KeptOperations + kSlack) return;
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kSlack));
}

}  // namespace

void HeadlessAudioBackend::RecordOperation(const AudioSource& source, const AudioOperation& operation) {
    auto it = _operations.find(source.Serial());
    if (it == _operations.end()) {
        // Evict before inserting: a new history has lastWrite 0 and would itself be picked as the
        // stalest.
        if (_operations.size() >= KeptSources) ForgetStalestSource();
        it = _operations.emplace(source.Serial(), History{}).first;
    }
    it->second.operations.push_back(operation);
    it->second.lastWrite = ++_writes;
    Trim(it->second.operations);
}

void HeadlessAudioBackend::RecordMixerWrite(const MixerParameterWrite& write) {
    _mixerWrites.push_back(write);
    Trim(_mixerWrites);
}

void HeadlessAudioBackend::ForgetStalestSource() {
    auto stalest = std::min_element(_operations.begin(), _operations.end(), [](const auto& a, const auto& b) {
        return a.second.lastWrite < b.second.lastWrite;
    });
    if (stalest != _operations.end()) _operations.erase(stalest);
}

const std::vector<AudioOperation>& HeadlessAudioBackend::Operations(const AudioSource& source) const {
    static const std::vector<AudioOperation> none;
    auto it = _operations.find(source.Serial());
    return it == _operations.end() ? none : it->second.operations;
}

}  // namespace engine
