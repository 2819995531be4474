#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Renderer.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Chest_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// What the two scrap-chest lids share (the wheel's, SubRemoveChestOpenComponent, and the gears',
// SubChestOpenComponent). The lid part sits on the chest object itself, which carries the chest's trigger
// collider: a dragged part that enters it asks the lid for its drop point. The lid opens and closes the chest's
// skeletons in answer to the dragged parts' events, and switches the chest's drawing order between its high order
// (in front of a part falling into it) and its low order (at rest). Each lid hooks its own parts' events in
// SetOpenClose and unhooks them in Clear; IsUsed off: it hooks nothing, so it never opens, closes or sounds, but
// parts can still be dropped into the chest.
class ChestLid : public AbstractSubModuleComponent {
public:
    // Scene values
    // The point inside the chest that a dropped part jumps to.
    engine::WeakRef<engine::Transform> _target;
    // The renderer whose sorting order puts the chest in front of or behind the falling part.
    engine::WeakRef<engine::Renderer> _meshRenderer;
    // The chest's skeletons, each with the animations "Open" and "Close".
    std::vector<engine::WeakRef<LauncherSkeletonAnimation>> _garbage;

    // On: hooks the lid's handlers to the events of the parts that will be dragged into the chest.
    virtual void SetOpenClose() = 0;
    // Every skeleton plays "Open" (or "Close"), once, at time scale 1.
    void OpenChest();
    void CloseChest();
    // A part starts falling in: the high order, then (on) the lid closes.
    virtual void OpenMask();
    // The part is gone: the low order.
    void CloseMask();
    // The drop point, in world space.
    engine::Vec3 SetTarget() const;

    virtual int HighOrder() const = 0;
    virtual int LowOrder() const = 0;

protected:
    void PlayAll(SpineCustom::Enum::Chest_SkeletonData animation);
    void SetOrder(int order);
    void HideChest();
};

}  // namespace game
