/*
 * Settles the colour of a car, by random index or by looking a wanted colour up in the list.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationColorEntityModel.h"

#include <algorithm>

#include "engine/Services/Random.h"

namespace game {

EntityColorType GenerationColorEntityModel::GetColor(bool random, EntityColorType colorType) const {
    if (random) return ColorList.at(engine::Random::Range(0, static_cast<int>(ColorList.size())));
    bool listed = std::find(ColorList.begin(), ColorList.end(), colorType) != ColorList.end();
    // Yellow is the answer here even when the list lacks it.
    return listed ? colorType : EntityColorType::Yellow;
}

}  // namespace game
