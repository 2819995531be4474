#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"

namespace SpineCustom::Core::Provider::Event {

// A diagnostic table: one plain log line per handler call and nothing else.
class BoltSpineEventProvider : public game::AbstractSpineEventProvider {
public:
    void TrackEntryCustomEvents(engine::TrackEntry entry, const engine::SkeletonEvent& event) override;
    void TrackEntryComplete(engine::TrackEntry entry) override;
    void TrackEntryStart(engine::TrackEntry entry) override;
    void TrackEntryEnd(engine::TrackEntry entry) override;
};

}  // namespace SpineCustom::Core::Provider::Event
