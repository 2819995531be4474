#pragma once

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/kit/ChestSlide.h"

namespace game {

// A chest slide whose chest is the object of the provider's lid part of class Lid.
template <class Lid>
class ChestSlideFor : public ChestSlide {
protected:
    ChestLid* FindLid() const override {
        SubModuleProvider* provider = _subProvider.Get();
        return provider ? provider->template GetSubModuleComponent<Lid>() : nullptr;
    }
};

}  // namespace game
