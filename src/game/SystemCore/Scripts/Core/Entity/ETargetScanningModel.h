#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityChangeItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

// One scanning target on the car: the part, the look it takes when broken, the station that repairs it, and the
// objects the scanner, the progress bar and the station choice use. Id equals the target's index in the list.
struct ETargetScanningModel {
    EntityItemType ItemType = EntityItemType::Corpys;
    EntityChangeItemType ChangeType = EntityChangeItemType::Rust;
    game::ModuleType ModuleType = game::ModuleType::WashModule;
    int Id = 0;
    engine::WeakRef<engine::GameObject> TargetPart;
    // Optional: the part's normal look, hidden when broken.
    engine::WeakRef<engine::SpriteRenderer> ItemSprite;
    engine::WeakRef<engine::SpriteRenderer> BrokenSprite;
    engine::WeakRef<engine::SpriteRenderer> CompliteSprite;
};

}  // namespace game
