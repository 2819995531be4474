#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/engine/GearInfo.h"

namespace game {

class EGearComponent;

// The car's gear set on its engine view: a fixed row of slots, of which _brokenGear break on each visit. It picks
// the broken gears, shows, hides, resets and spins the set, and lends its slots to the engine station's steps and
// its idle tutorial.
class EEngineGearsSystemComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The whole set, in slot order.
    std::vector<GearInfo> _gears;
    // How many gears break per visit; at most the number of slots.
    int _brokenGear = 1;

    // This visit's broken gears, in the order they were picked.
    std::vector<engine::WeakRef<EGearComponent>> BrokenList;

    // Resets every slot (index, working look, collider size, a solid collider when `enable` and a trigger
    // otherwise, collider off, at its place, shown, not broken), then picks _brokenGear distinct slots uniformly
    // (Random::Range over the slots left) and breaks them: with `enable` they show their broken look and wobble,
    // without it they are hidden in their outline look.
    void EnableGears(bool enable);
    // True hides every gear and its dot, false shows them all.
    void DisableGears(bool disable);
    // Each broken gear becomes an empty slot again: at its place, scale 1, a trigger collider, the outline look.
    void ReplacementGears();
    // Each gear's transform, then its dot's, in slot order; the pointers are valid within the current call.
    std::vector<engine::Transform*> GetGearTransform() const;
    // A copy of the set, in slot order.
    std::vector<GearInfo> GetGear() const { return _gears; }
    // Every gear and its dot turn to z = angle (-angle for a gear with Rotate set), beyond 360 degrees where the
    // angle says so, over `time` seconds, in-out sine.
    void RotateGears(float angle, float time);

    // The slots, for lookups by their index.
    EGearComponent* GearAt(int index) const;
};

}  // namespace game
