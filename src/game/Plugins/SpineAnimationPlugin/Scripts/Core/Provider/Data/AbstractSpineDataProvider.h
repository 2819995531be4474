#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AnimationReference.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/IAnimationDataProvider.h"

namespace game {

// Base of the data providers: the skeleton, its animation state, and the table that maps the names callers pass
// to animations. IsLoop, TimeScale and AnimationReferenceName hold the last start; only the launcher writes them.
class AbstractSpineDataProvider : public engine::Component, public IAnimationDataProvider {
public:
    bool IsLoop = false;
    float TimeScale = 0;
    std::string AnimationReferenceName;

protected:
    // The first row whose Index is exactly `name`, or null.
    static const engine::AnimationReference* FindReference(const std::vector<AnimationReference>& table,
                                                           std::string_view name);
};

}  // namespace game
