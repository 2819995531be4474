#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"

namespace game {

class SubModuleProvider;

// Base of a part of a component. What IsUsed means is each part's own: an optional part skips its work while it
// is off; the spray can and the grinder ignore touches while it is on; the wheel station's jack handle, wrench and
// pump arm react to the pointer only while it is on; a rust stain has it on once cleaned.
class AbstractSubModuleComponent : public engine::Component {
public:
    // Scene values
    engine::WeakRef<SubModuleProvider> _subProvider;
    bool IsUsed = false;

    virtual void Clear() = 0;
};

}  // namespace game
