/*
 * Turns the three authored row lists into key-to-clip maps through one shared template.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SoundList.h"

#include <stdexcept>
#include <string>

#include "engine/Core/EnumNames.h"

namespace game {

namespace {

template <class Row, class Key>
void AddRows(const std::vector<Row>& rows, std::map<Key, engine::AudioClipPtr>& clips) {
    for (const Row& row : rows) {
        // emplace keeps an existing entry and reports false, so the first row's clip survives the
        // throw.
        if (!clips.emplace(row.Key, row.Clip).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        engine::EnumName(row.Key));
        }
    }
}

}  // namespace

// The maps are not cleared first, so repeating a filled list throws.
void SoundList::Init() {
    AddRows(_sounds, SoundsClip);
    AddRows(_music, MusicClip);
    AddRows(_voice, VoiceClip);
}

}  // namespace game
