#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

namespace SpineCustom::Core::Provider::Event {

// The two-part wash microbe: the mask starts with the body, and after the body's start the body and the
// mask idle together; a fright or an idle loop goes back to idling.
class Microbe_SkeletonDataEvents : public game::AbstractSpineEventProvider {
public:
    // Scene values
    engine::WeakRef<game::LauncherSkeletonAnimation> Launcher;
    engine::WeakRef<game::LauncherSkeletonAnimation> LauncherMask;

    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) override {}
    void TrackEntryComplete(engine::TrackEntry entry) override;
    void TrackEntryStart(engine::TrackEntry entry) override;
    void TrackEntryEnd(engine::TrackEntry) override {}
};

}  // namespace SpineCustom::Core::Provider::Event
