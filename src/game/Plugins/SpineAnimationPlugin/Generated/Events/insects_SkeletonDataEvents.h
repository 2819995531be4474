#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

namespace SpineCustom::Core::Provider::Event {

// The air-gun insects: an insect that has been blown at dies one of two ways, drawn with equal chance,
// and stays on the last frame.
class insects_SkeletonDataEvents : public game::AbstractSpineEventProvider {
public:
    // Scene values
    engine::WeakRef<game::LauncherSkeletonAnimation> Launcher;

    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) override {}
    void TrackEntryComplete(engine::TrackEntry entry) override;
    void TrackEntryStart(engine::TrackEntry) override {}
    void TrackEntryEnd(engine::TrackEntry) override {}
};

}  // namespace SpineCustom::Core::Provider::Event
