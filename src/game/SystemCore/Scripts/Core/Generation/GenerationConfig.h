#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/SystemCore/Scripts/Core/Generation/GenerationModel.h"

namespace game {

// The generation configuration of a car type, loaded by resource path at each visit (PathResources names the
// path per car type).
//
// JSON: {"Models": {"ColorTypeList": [...], "CharacterType": {"Characters": [...]}, "SelectChangeModel": [...],
// "BrokenItemModel": [...], "CustomizationSpriteModel": [...]}}: every record with its fields under their own names,
// enumeration values by name, sprites by their catalog name (null where a look may show no sprite), colours as
// "#RRGGBB[AA]", gradients as {"ColorKeys": [{"Color", "Time"}], "AlphaKeys": [{"Alpha", "Time"}]}.
class GenerationConfig {
public:
    GenerationModel Models;
};

// Throws, naming the field and the rule, for a missing field or one of the wrong kind, an unknown enumeration
// name, a sprite no catalog lists, no broken set or no driver to draw from, a broken set naming one station twice,
// and a body-kit row naming one piece twice. Which car it dresses is not known here: the rules that depend on the
// car (GenerationRules.h) are checked when the game's configuration loads.
void from_json(const nlohmann::json& j, GenerationConfig& config);

}  // namespace game
