#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

namespace SpineCustom::Core::Provider::Event {

// The inflating wheel: each inflation step but the last settles into the next resting pose, once.
class Wheel_SkeletonDataEvents : public game::AbstractSpineEventProvider {
public:
    // Scene values
    engine::WeakRef<game::LauncherSkeletonAnimation> Launcher;

    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) override {}
    void TrackEntryComplete(engine::TrackEntry entry) override;
    void TrackEntryStart(engine::TrackEntry) override {}
    void TrackEntryEnd(engine::TrackEntry) override {}
};

}  // namespace SpineCustom::Core::Provider::Event
