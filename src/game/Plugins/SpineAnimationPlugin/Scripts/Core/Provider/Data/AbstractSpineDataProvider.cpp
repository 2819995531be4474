/*
 * Finds an animation by scanning the table in order and comparing names exactly.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AbstractSpineDataProvider.h"

namespace game {

const engine::AnimationReference* AbstractSpineDataProvider::FindReference(const std::vector<AnimationReference>& table,
                                                                           std::string_view name) {
    for (const AnimationReference& row : table) {
        // With duplicate names the earlier row wins. The pointer leads into the caller's table,
        // not to a copy.
        if (row.Index == name) return &row.AssetState;
    }
    return nullptr;
}

}  // namespace game
