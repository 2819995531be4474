#pragma once

#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

namespace game {

class EntityBaseModel;
class GenerationConfig;
class GenerationModel;
class GenerationColorAndSpriteModel;

// Dresses each new client car from its car type's generation configuration: draws the broken set, the body colour
// and the driver, and applies them with the driver's body kit and the skeleton skins through the car's
// ESetterEntityComponent. Re-dresses the car after the paint station has changed its colour.
//
// What the dressing needs:
// - in the scene, a system of the root's list implementing IVisitEntity (the module system), whose car is an
//   EntityBaseModel that Initialize() has registered, with ESetterEntityComponent (EntityParent set),
//   EScanningBrokenItemListComponent, EModelChangeComponent, EColorSelectorComponent,
//   ECustomizationObjectsComponent and ESpineComponent (its launcher with a skin provider);
// - the root's data model: MData.PathResources, and MConfig, whose GenerationConfig this system sets.
// The game's configuration loader (GameConfiguration.h) checks every car type of EntityConfig against these
// needs before any visit, so on loaded data the dressing does not fail.
class GenerationSystem : public AbstarctSystemProvider {
public:
    // Stores the root and reports "Module all ready".
    void Initialized(GamePlaySystemProvider* provider) override;

    // Dresses the car of the running visit; the module system calls it right after the car is created and
    // initialised, with the type of the car's template. Loads the configuration at PathResources' path for that
    // type into MConfig.GenerationConfig; when nothing loads it logs "Null generated config" and leaves the car as
    // its template made it. Otherwise, in this order: the broken set, the colour with its looks and palette, the
    // driver, the body kit, the skins (of the car's own EntityType). A missing look, wash, body-kit or skin row, an
    // empty list to draw from, or a missing system, data or car component throws (std::runtime_error or
    // std::out_of_range) to the caller, with the car dressed up to that point.
    void GenerationEntity(EntitySelectType type);
    // The paint station's new colour: the recorded colour, the intact sprites stored for later repairs (not shown),
    // the broken looks of the colour, the windshield-wash and removable-part bodies. Palette, broken looks shown,
    // overlays, body kit and skins stay. Needs the configuration of the running visit; throws without it or
    // without the colour's rows.
    void UpdateGenerationColorType(EntityColorType colorType);
    // Recomposes the car skeleton from the driver and the current colour only, without condition skins.
    void UpdateGenerationSetSpineSkin();

private:
    EntityBaseModel& Car() const;
    // Loads and stores the configuration of `type`; false, after logging, when none loads.
    bool SetGenerationConfig(EntitySelectType type);
    const GenerationModel& CurrentModel() const;
    const GenerationColorAndSpriteModel& LooksOf(const GenerationModel& model, EntitySelectType type) const;
    void DressColour(EntityBaseModel& car, const GenerationModel& model, EntitySelectType type);
    void DressSkins(EntityBaseModel& car, const GenerationModel& model);
};

}  // namespace game
