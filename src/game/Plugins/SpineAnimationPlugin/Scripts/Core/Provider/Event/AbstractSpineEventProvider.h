#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/Core/Component.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/WeakRef.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Event/IEventsDataProvider.h"

namespace game {

class LauncherSkeletonAnimation;

// Base of the per-skeleton event tables: small behaviours that belong to a skeleton rather than to a station (an
// idle after a one-shot animation, the car's motor callbacks).
class AbstractSpineEventProvider : public engine::Component, public IEventsDataProvider {
public:
    // Declared here as well, so the launcher can bind them as methods of the table.
    void TrackEntryCustomEvents(engine::TrackEntry entry, const engine::SkeletonEvent& event) override = 0;
    void TrackEntryComplete(engine::TrackEntry entry) override = 0;
    void TrackEntryStart(engine::TrackEntry entry) override = 0;
    void TrackEntryEnd(engine::TrackEntry entry) override = 0;

protected:
    // Plays from inside a handler. An unset launcher fails the handler; the animation must be in the launcher's
    // table.
    static void Play(const engine::WeakRef<LauncherSkeletonAnimation>& launcher, std::string_view name, bool loop,
                     float timeScale);
    // The same, naming the animation by an enumeration value of its skeleton.
    template <class E>
    static void Play(const engine::WeakRef<LauncherSkeletonAnimation>& launcher, E animation, bool loop,
                     float timeScale) {
        Play(launcher, std::string_view(engine::EnumName(animation)), loop, timeScale);
    }
    // The entry's animation as a value of E (exact, case-sensitive names); empty for a name E does not hold.
    template <class E>
    static std::optional<E> AnimationOf(const engine::TrackEntry& entry) {
        return engine::TryParseEnum<E>(entry.Animation().Name());
    }
    // When `rules` lists the entry's animation as {completed, next}, plays that next animation.
    template <class E, size_t N>
    static void PlayNext(const engine::WeakRef<LauncherSkeletonAnimation>& launcher, const engine::TrackEntry& entry,
                         const std::pair<E, E> (&rules)[N], bool loop, float timeScale) {
        std::optional<E> completed = AnimationOf<E>(entry);
        if (!completed) return;
        for (const auto& [from, next] : rules) {
            if (from != *completed) continue;
            Play(launcher, next, loop, timeScale);
            return;
        }
    }
};

}  // namespace game
