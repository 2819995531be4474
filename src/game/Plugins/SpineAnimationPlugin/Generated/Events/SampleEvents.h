/*
 * Overrides the four track entry callbacks with empty bodies, so a launcher bound to it plays its
 * animation and nothing follows from the entry's events. It holds no launcher, since it never
 * starts an animation.
 */
#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

namespace SpineCustom::Core::Provider::Event {

// A sample table that reacts to nothing.
class SampleEvents : public game::AbstractSpineEventProvider {
public:
    void TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) override {}
    void TrackEntryComplete(engine::TrackEntry) override {}
    void TrackEntryStart(engine::TrackEntry) override {}
    void TrackEntryEnd(engine::TrackEntry) override {}
};

}  // namespace SpineCustom::Core::Provider::Event
