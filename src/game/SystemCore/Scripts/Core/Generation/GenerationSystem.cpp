/*
 * Dresses the car of the running visit by fetching rows from the loaded configuration and passing
 * them to the car's setter component. The car, the data model and the configuration are looked up
 * again on each call, so no pointer to them is kept in this class. State passes between calls
 * through MConfig.GenerationConfig and the setter's ColorType and CharacterType. GenerationEntity
 * has to run first in a visit because it stores the configuration that both update methods read.
 * Missing pieces surface as exceptions, except a configuration that does not load, which ends the
 * dressing with a log line.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"

#include <stdexcept>
#include <string>

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/Resources.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationConfig.h"
#include "game/SystemCore/Scripts/Core/Generation/IVisitEntity.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

namespace {

// Being [[noreturn]], it lets callers dereference right after their null check and lets Car() end
// without a return statement.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

template <class T>
T& Required(EntityBaseModel& car) {
    T* component = car.GetEntityComponent<T>();
    if (!component) Fail("The car has no " + engine::TypeName(typeid(T)));
    return *component;
}

// A null provider is reported like a missing data model, so callers can pass Provider() unchecked,
// even before Initialized().
DataModel& DataOf(const GamePlaySystemProvider* provider) {
    DataModel* data = provider ? provider->GetDataModel() : nullptr;
    if (!data) Fail("The generation system has no data model");
    return *data;
}

MConfig& ConfigsOf(const GamePlaySystemProvider* provider) {
    MConfig* config = DataOf(provider).Mconfig.Get();
    if (!config) Fail("The data model has no MConfig");
    return *config;
}

const PathResources& PathsOf(const GamePlaySystemProvider* provider) {
    MData* data = DataOf(provider).Mdata.Get();
    if (!data || !data->PathResources) Fail("The data model has no PathResources");
    return *data->PathResources;
}

// A list of the visit's configuration, shared with it rather than copied; it keeps the configuration alive.
template <class T>
std::shared_ptr<const T> SharedWith(const std::shared_ptr<const GenerationConfig>& config, const T& list) {
    // The aliasing constructor points at the list but shares ownership of the whole configuration.
    // A holder of the list therefore stays valid after the next visit replaces
    // MConfig.GenerationConfig.
    return std::shared_ptr<const T>(config, &list);
}

const GenerationSelectChangeModel& LookOf(const GenerationColorAndSpriteModel& looks, EntityColorType colour) {
    const GenerationSelectChangeModel* look = looks.GetSelectChangeModel(colour);
    if (!look) {
        Fail("The looks of " + engine::EnumName(looks.EntityType) + " have no row of the colour " +
             engine::EnumName(colour));
    }
    return *look;
}

const GenerationWashWindowAndRadiatorModel& WashOf(const GenerationColorAndSpriteModel& looks, EntityColorType colour) {
    const GenerationWashWindowAndRadiatorModel* wash = looks.GetWashWindowAndRadiatorModel(colour);
    if (!wash) {
        Fail("The looks of " + engine::EnumName(looks.EntityType) + " have no windshield-wash row of the colour " +
             engine::EnumName(colour));
    }
    return *wash;
}

}  // namespace

void GenerationSystem::Initialized(GamePlaySystemProvider* provider) {
    SetProvider(provider);
    engine::Log::Info("Initialize " + GetGameObject().Name() + " ");
    try {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log("Module all ready", TypeLog::Success);
    } catch (const std::exception& e) {
        LogTools::Log("==============================", TypeLog::Default);
        LogTools::Log(engine::Format("Module initialize error. {0}", e.what()), TypeLog::Error);
        // Rethrows the same exception once it is logged, so the caller still learns of the
        // failure.
        throw;
    }
}

void GenerationSystem::GenerationEntity(EntitySelectType type) {
    // Leaves before the car is looked up, so a configuration that does not load never touches the
    // car.
    if (!SetGenerationConfig(type)) return;
    EntityBaseModel& car = Car();
    const GenerationModel& model = CurrentModel();

    // One draw serves both uses below: the recorded broken type and the scanning parts must come
    // from the same set.
    const GeneratedBrokenItemScanningList& broken = model.GetBrokenItemScanningList();
    auto& setter = Required<ESetterEntityComponent>(car);
    setter.BrokenSelectModuleType = broken.BrokenType;
    Required<EScanningBrokenItemListComponent>(car).SetBrokenScanningParts(broken);

    // The order matters from here. DressSkins reads back the ColorType recorded by this call, and
    // the driver has to be in the setter before the body kit is chosen by it and the skins are
    // composed.
    DressColour(car, model, type);
    setter.CharacterType = model.GetCharacters();
    const CustomizationItemSpriteModel* kit = model.GetCustomizationSpriteModel(setter.CharacterType);
    if (!kit) Fail("No body-kit row for the driver " + engine::EnumName(setter.CharacterType));
    setter.SetBodyKit(*kit);
    DressSkins(car, model);
}

void GenerationSystem::UpdateGenerationColorType(EntityColorType colorType) {
    EntityBaseModel& car = Car();
    const GenerationColorAndSpriteModel& looks = LooksOf(CurrentModel(), car.EntityType);
    // Both rows and the setter are fetched before the first write, so a colour without its rows
    // throws while the car still has its old colour recorded.
    const GenerationSelectChangeModel& look = LookOf(looks, colorType);
    const GenerationWashWindowAndRadiatorModel& wash = WashOf(looks, colorType);
    auto& setter = Required<ESetterEntityComponent>(car);
    setter.ColorType = colorType;
    setter.UpdateSpriteDefaultModel(look.ChangeItemModel, look.DefaultItem);
    setter.SetWashWindowAndRadiatorSprite(wash);
    setter.SetRemovableSprite(look.RemovableSpreteModel.Sprite);
}

void GenerationSystem::UpdateGenerationSetSpineSkin() {
    EntityBaseModel& car = Car();
    auto& setter = Required<ESetterEntityComponent>(car);
    // Takes the colour from the setter, not from a parameter, so after a repaint
    // UpdateGenerationColorType has to run first or the skeleton gets the skins of the previous
    // colour.
    const GenerationSelectChangeModel& look = LookOf(LooksOf(CurrentModel(), car.EntityType), setter.ColorType);
    setter.UpdateSkinsSpine(look.SpineSkinModel, Required<ESpineComponent>(car));
}

// The first listed system that implements IVisitEntity decides the result; later ones are not
// tried. Between visits its VisitEntity() is null, the cast passes the null on, and the call
// throws.
EntityBaseModel& GenerationSystem::Car() const {
    GamePlaySystemProvider* provider = Provider();
    if (!provider) Fail("The generation system is not initialised");
    for (const auto& ref : provider->_systemsList) {
        auto* visits = dynamic_cast<IVisitEntity*>(ref.Get());
        if (!visits) continue;
        auto* car = dynamic_cast<EntityBaseModel*>(visits->VisitEntity());
        if (!car) Fail("No car of a visit to dress");
        return *car;
    }
    Fail("No system of the scene runs the visits");
}

bool GenerationSystem::SetGenerationConfig(EntitySelectType type) {
    std::string path = PathsOf(Provider()).GetPathGenerationConfig(static_cast<int>(type));
    std::shared_ptr<const GenerationConfig> config;
    // A car type without a path row yields an empty path, which skips the load and leaves config
    // null, the same outcome as a failed load.
    if (!path.empty()) config = engine::Resources::Load<GenerationConfig>(path);
    // Stored even when null, so the configuration of the previous visit cannot linger: a later
    // UpdateGenerationColorType then throws instead of using another car's looks.
    ConfigsOf(Provider()).GenerationConfig = config;
    if (config) return true;
    engine::Log::Error("Null generated config");
    return false;
}

// The reference points into the configuration held by MConfig, so take it after
// SetGenerationConfig and do not keep it across the next call of that method.
const GenerationModel& GenerationSystem::CurrentModel() const {
    const auto& config = ConfigsOf(Provider()).GenerationConfig;
    if (!config) Fail("No generation configuration of a running visit");
    return config->Models;
}

const GenerationColorAndSpriteModel& GenerationSystem::LooksOf(const GenerationModel& model,
                                                               EntitySelectType type) const {
    const GenerationColorAndSpriteModel* looks = model.GetSpriteChange(type);
    if (!looks) Fail("The generation configuration has no looks of " + engine::EnumName(type));
    return *looks;
}

void GenerationSystem::DressColour(EntityBaseModel& car, const GenerationModel& model, EntitySelectType type) {
    // Drawn once and reused for the look, the wash row and the recorded colour, so that all of
    // them agree.
    EntityColorType colour = model.GetColor(type);
    const GenerationColorAndSpriteModel& looks = LooksOf(model, type);
    const GenerationSelectChangeModel& look = LookOf(looks, colour);
    const GenerationWashWindowAndRadiatorModel& wash = WashOf(looks, colour);
    auto& setter = Required<ESetterEntityComponent>(car);
    setter.ColorType = colour;
    const std::shared_ptr<const GenerationConfig>& config = ConfigsOf(Provider()).GenerationConfig;
    // The palette lists are handed over as shared pointers because the setter may need them after
    // this call, while the sprites below are passed directly from the rows.
    setter.SetColorModel(SharedWith(config, looks.ColorPaintSettings), SharedWith(config, looks.СolorVariants));
    setter.SetSpriteDefaultModel(look.ChangeItemModel, look.DefaultItem);
    setter.SetWashWindowAndRadiatorSprite(wash);
    setter.SetRemovableSprite(look.RemovableSpreteModel.Sprite);
}

void GenerationSystem::DressSkins(EntityBaseModel& car, const GenerationModel& model) {
    auto& setter = Required<ESetterEntityComponent>(car);
    // Looks are chosen by the car's own EntityType, whereas DressColour uses the requested type;
    // the recorded colour must have a row under both.
    const GenerationSelectChangeModel& look = LookOf(LooksOf(model, car.EntityType), setter.ColorType);
    setter.SetSpineSkin(look.SpineSkinModel, Required<ESpineComponent>(car));
}

}  // namespace game
