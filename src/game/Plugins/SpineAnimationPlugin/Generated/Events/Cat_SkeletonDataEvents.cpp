/*
 * Chains the cat's animations: when one completes, the table names the one that follows, and the
 * launcher plays it.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Cat_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Cat_SkeletonData;

namespace {

// Left is the completed animation, right its successor. No successor has a row of its own, so each
// chain is one step long: Nasos_1_Start leads to Nasos_1_Idle and stops there, and no row leads on
// to Nasos_1_Activ.
constexpr std::pair<Cat_SkeletonData, Cat_SkeletonData> kNext[] = {
    {Cat_SkeletonData::Five_Start, Cat_SkeletonData::Five_Idle},
    {Cat_SkeletonData::Five_End, Cat_SkeletonData::Like_Idle},
    {Cat_SkeletonData::Surprised, Cat_SkeletonData::idle2},
    {Cat_SkeletonData::Five_End_Dance, Cat_SkeletonData::Dance},
    {Cat_SkeletonData::Five_End_Happy, Cat_SkeletonData::Happy},
    {Cat_SkeletonData::Nasos_1_Start, Cat_SkeletonData::Nasos_1_Idle},
    {Cat_SkeletonData::Nasos_2_Start, Cat_SkeletonData::Nasos_2_Idle},
    {Cat_SkeletonData::Nasos_1_Activ, Cat_SkeletonData::Nasos_1_Trubka_Idle},
    {Cat_SkeletonData::Nasos_2_Activ, Cat_SkeletonData::Nasos_2_Trubka_Idle},
    {Cat_SkeletonData::Nasos_1_End, Cat_SkeletonData::idle},
    {Cat_SkeletonData::Nasos_2_End, Cat_SkeletonData::idle},
};

}  // namespace

void Cat_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    PlayNext(Launcher, entry, kNext, true, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
