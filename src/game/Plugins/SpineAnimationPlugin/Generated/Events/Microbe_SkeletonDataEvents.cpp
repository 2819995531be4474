/*
 * Keeps a body and its mask in step by driving two launchers from the events of one track entry.
 * Either start animation sends the mask its own start, and on completion both parts go to their
 * idles. Other completions concern the body alone and go through a table of pairs.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Microbe_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbe_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Microbe_SkeletonData;

namespace {

// An entry with no matching enum value gives an empty optional, which equals neither start, so the
// result is false.
bool IsStart(std::optional<Microbe_SkeletonData> animation) {
    return animation == Microbe_SkeletonData::Start || animation == Microbe_SkeletonData::Start2;
}

// The starts are missing on purpose: they need a second play on the mask, which a pair cannot
// express.
constexpr std::pair<Microbe_SkeletonData, Microbe_SkeletonData> kBackToIdle[] = {
    {Microbe_SkeletonData::Idle, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Blue, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Green, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Green_2, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Red, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Yellow, Microbe_SkeletonData::Idle},
    {Microbe_SkeletonData::Fear_Purple, Microbe_SkeletonData::Idle},
};

}  // namespace

void Microbe_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    // Returning here keeps the two-launcher case apart from the table lookup below.
    if (IsStart(AnimationOf<Microbe_SkeletonData>(entry))) {
        Play(Launcher, Microbe_SkeletonData::Idle, true, 1);
        Play(LauncherMask, Microbe_SkeletonData::Idle_Mask, true, 1);
        return;
    }
    PlayNext(Launcher, entry, kBackToIdle, true, 1);
}

void Microbe_SkeletonDataEvents::TrackEntryStart(engine::TrackEntry entry) {
    // The mask start is not looped; the body's completion replaces it with Idle_Mask.
    if (IsStart(AnimationOf<Microbe_SkeletonData>(entry)))
        Play(LauncherMask, Microbe_SkeletonData::Start_Mask, false, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
