#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/IPlayAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AbstractSpineDataProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/AbstractSkinProvider.h"

namespace game {

// Plays named animations of one skeleton on track 0: no queue and no mix settings of its own. Every start
// re-applies the composed skin, and the event table (when set) is bound to the new entry alone.
class LauncherSkeletonAnimation : public engine::Component, public IPlayAnimation {
public:
    // Scene values
    engine::WeakRef<AbstractSpineDataProvider> Provider;
    engine::WeakRef<AbstractSpineEventProvider> EventProvider;
    engine::WeakRef<AbstractSkinProvider> SkinProvider;

    // Initialises the skins, stores the name, loop flag and time scale in the data provider, initialises the
    // skeleton, initialises the skins again (a rebuilt UI skeleton gets its composition back) and starts the
    // animation. A name the table lacks throws after the first four steps; track 0 keeps what it played.
    void PlayAnimations(std::string_view name, bool loop, float timeScale) override;
    // Starts on track 0 what the data provider holds, replacing what played there.
    void SetAnimation() override;

private:
    AbstractSpineDataProvider& RequireProvider() const;
    AbstractSkinProvider& RequireSkinProvider() const;
};

}  // namespace game
