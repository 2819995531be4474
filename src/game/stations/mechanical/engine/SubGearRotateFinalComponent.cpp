/*
 * Runs one sequence per call, either a plain wait or the effect and the gear turn, and ends both
 * with the same null-checked callback, so the caller's next step follows on either path.
 */
#include "game/stations/mechanical/engine/SubGearRotateFinalComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubGearRotateFinalComponent::GearRotate(std::function<void()> onComplete) {
    auto done = [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    };
    if (!IsUsed) {
        _sequence = engine::Sequence::Create(*this).AppendInterval(_timeDontRotate).AppendCallback(std::move(done));
        return;
    }
    if (auto* effects = PartContext::CarComponent<EEffectFinalComponent>(*this)) effects->EffectPlay(EffectType::Gear);
    // RotateGears is started but not waited on; the interval of the same _timeRotate is what holds
    // the callback back until the turn has had its time.
    _sequence = engine::Sequence::Create(*this)
                    .AppendCallback([this] {
                        if (auto* gears = PartContext::CarComponent<EEngineGearsSystemComponent>(*this)) {
                            gears->RotateGears(_angle, _timeRotate);
                        }
                    })
                    .AppendInterval(_timeRotate)
                    .AppendCallback(std::move(done));
}

}  // namespace game
