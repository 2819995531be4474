/*
 * Checks the scene data of an audio system without changing it and without stopping at the first
 * problem. One pass over the source list reports missing, repeated and incomplete sources while
 * collecting the types it meets, and a second pass reports the needed types that were never met.
 * AudioSystemProvider throws at the first missing or repeated source when it initialises, whereas
 * here all the messages are gathered in one list.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceRules.h"

#include <set>

#include "engine/Core/EnumNames.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

namespace game {

std::vector<std::string> CheckAudioSources(const AudioSystemProvider& system) {
    std::vector<std::string> problems;
    std::string at = system.GetGameObject().Path() + ": ";
    std::set<AudioSourceType> types;
    for (const auto& ref : system._componentSourceList) {
        const AudioSourceComponent* component = ref.Get();
        if (!component) {
            problems.push_back(at + "_componentSourceList: a listed source is missing");
        } else if (!types.insert(component->Type()).second) {
            // The insert in the condition also records the type, so a source without an audio
            // source still counts as present below.
            problems.push_back(at + "_componentSourceList: two sources of type " + engine::EnumName(component->Type()));
        } else if (!component->Source()) {
            problems.push_back(at + "_componentSourceList: the " + engine::EnumName(component->Type()) +
                               " source has no audio source");
        }
    }
    for (AudioSourceType needed : {AudioSourceType::Voice, AudioSourceType::Effects, AudioSourceType::Music,
                                   AudioSourceType::Loop, AudioSourceType::CarEngine}) {
        if (!types.contains(needed)) {
            problems.push_back(at + "_componentSourceList: no source of type " + engine::EnumName(needed));
        }
    }
    if (!system.SoundList.Get()) problems.push_back(at + "SoundList: the clip lists are not set");
    return problems;
}

}  // namespace game
