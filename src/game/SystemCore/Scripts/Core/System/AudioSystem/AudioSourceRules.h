#pragma once

#include <string>
#include <vector>

namespace game {

class AudioSystemProvider;

// The scene data an audio system needs: one source each of Voice, Effects, Music, Loop and CarEngine, no type
// twice, every listed source present, and its clip lists. Gives one message per broken rule, naming the object
// and the field; empty when the data is sound.
std::vector<std::string> CheckAudioSources(const AudioSystemProvider& system);

}  // namespace game
