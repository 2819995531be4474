#pragma once

#include <functional>

#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The windshield wash's finale: the wiper loop sound, the windshield finish effect and the wipers' sweep. Off, it
// skips all of it and calls back at once.
class SubWiperFinalComponent : public AbstractSubModuleComponent {
public:
    static constexpr float kLoopVolume = 0.7f;

    // `onComplete` when the sweep is over; the loop sound stops just after it.
    void SetWiperAnimation(std::function<void()> onComplete);
    // Stops the loop sound; in use, the wipers back at rest.
    void Clear() override;
};

}  // namespace game
