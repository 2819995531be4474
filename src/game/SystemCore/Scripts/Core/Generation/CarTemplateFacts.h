#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Skeleton/SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Enums/BodyKitType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityChangeItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// What the dressing relies on of a car template, read from a copy built out of sight.
struct CarTemplateFacts {
    std::string Name;
    EntitySelectType EntityType = EntitySelectType::None;
    // The station type, Id, part and broken look of each scanning target, in Parts order.
    struct Target {
        ModuleType Type = ModuleType::WashModule;
        int Id = 0;
        EntityItemType Item = EntityItemType::Corpys;
        EntityChangeItemType Change = EntityChangeItemType::Rust;
    };
    std::vector<Target> Targets;
    int CountBroken = 0;
    // The kit type of each body-kit object, in CustomizationObjects order.
    std::vector<BodyKitType> KitTypes;
    // The skeleton the car's skins are composed on; null when the car has none to compose on.
    engine::SkeletonDataPtr Skeleton;
    // One child element of the car's default group: the part of the default view it is (none when it is no part's
    // object) and whether it carries a sprite renderer.
    struct Child {
        std::optional<EntityItemType> Part;
        bool HasSprite = false;
    };
    // The default group's child elements in ChildElements order; empty without an ESelectParentElementComponent.
    std::vector<Child> DefaultChildren;
    bool HasGroups = false;
    // The car components the dressing needs that the car does not register, by class name.
    std::vector<std::string> MissingComponents;

    // The number of scanning targets a station repairs.
    int TargetsOf(ModuleType type) const;
};

// Builds the template registered under `name` and reads its facts. Throws std::invalid_argument "at <pointer>: ..."
// for a name nobody registered or a root without an EntityBaseModel.
CarTemplateFacts ReadCarTemplateFacts(const std::string& pointer, const std::string& name);

}  // namespace game
