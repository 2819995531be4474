#pragma once

#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/AbstractSpineEventProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"

namespace SpineCustom::Core::Provider::Event {

// The client car: a start or a stop falls back to its talking idle, and the car skeleton's custom events
// raise the callbacks of the car's ESpineComponent ("Talk_event" and any other name raise nothing).
class Car_1_SkeletonDataEvents : public game::AbstractSpineEventProvider {
public:
    // Scene values
    engine::WeakRef<game::ESpineComponent> _spineComponent;
    engine::WeakRef<game::LauncherSkeletonAnimation> Launcher;

    void TrackEntryCustomEvents(engine::TrackEntry entry, const engine::SkeletonEvent& event) override;
    void TrackEntryComplete(engine::TrackEntry entry) override;
    void TrackEntryStart(engine::TrackEntry) override {}
    void TrackEntryEnd(engine::TrackEntry) override {}
};

}  // namespace SpineCustom::Core::Provider::Event
