/*
 * Looks up a station view by a linear search that skips unset references, so gaps in the list are
 * allowed.
 */
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"

namespace game {

ESelectChangeModel* ESelectChangeItem::GetModel(ModuleType type) const {
    for (const auto& ref : SelectChangeModel) {
        ESelectChangeModel* view = ref.Get();
        if (view && view->Type == type) return view;
    }
    return nullptr;
}

}  // namespace game
