/*
 * Turns a name into a running track entry. PlayAnimations stores the request in the data provider
 * and prepares skins and skeleton, then SetAnimation reads the request back, starts it and binds
 * the event table. A table callback may ask a launcher for the next animation, which comes back
 * through the same path.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonError.h"

namespace game {

void LauncherSkeletonAnimation::PlayAnimations(std::string_view name, bool loop, float timeScale) {
    RequireSkinProvider().Initialize();
    // Checked only after the first skin initialisation, so a launcher without a data provider
    // throws with its skins already initialised.
    AbstractSpineDataProvider& provider = RequireProvider();
    provider.IsLoop = loop;
    provider.TimeScale = timeScale;
    // Copied into a string, so the caller's text need not outlive the call.
    provider.AnimationReferenceName = std::string(name);
    provider.InitializeData();
    RequireSkinProvider().Initialize();
    SetAnimation();
}

void LauncherSkeletonAnimation::SetAnimation() {
    AbstractSpineDataProvider& provider = RequireProvider();
    engine::AnimationState& state = provider.ReferenseState();
    // Looked up before the track is touched, so an unknown name throws while the old animation
    // still plays.
    const engine::AnimationReference* reference = provider.GetCurrentState();
    if (!reference) {
        throw engine::SkeletonError("No animation is registered under \"" + provider.AnimationReferenceName + "\" on " +
                                    GetGameObject().Name());
    }
    // Plays the referenced animation's own name, which may differ from the table index the caller
    // passed.
    engine::TrackEntry entry = state.SetAnimation(0, reference->Name(), provider.IsLoop);
    entry.SetTimeScale(provider.TimeScale);
    AbstractSpineEventProvider* table = EventProvider.Get();
    // Without an event table the animation still plays, but nothing reacts to its events.
    if (!table) return;
    // The callbacks go on this entry, not on the state, so repeated starts do not pile them up.
    // The table is held by raw pointer here.
    entry.Complete().Add(table, &AbstractSpineEventProvider::TrackEntryComplete);
    entry.Event().Add(table, &AbstractSpineEventProvider::TrackEntryCustomEvents);
    entry.Start().Add(table, &AbstractSpineEventProvider::TrackEntryStart);
    entry.End().Add(table, &AbstractSpineEventProvider::TrackEntryEnd);
}

AbstractSpineDataProvider& LauncherSkeletonAnimation::RequireProvider() const {
    AbstractSpineDataProvider* provider = Provider.Get();
    if (!provider) throw std::runtime_error("The launcher on " + GetGameObject().Name() + " has no data provider");
    return *provider;
}

AbstractSkinProvider& LauncherSkeletonAnimation::RequireSkinProvider() const {
    AbstractSkinProvider* provider = SkinProvider.Get();
    if (!provider) throw std::runtime_error("The launcher on " + GetGameObject().Name() + " has no skin provider");
    return *provider;
}

}  // namespace game
