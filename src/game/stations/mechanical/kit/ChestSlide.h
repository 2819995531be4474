#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/mechanical/kit/ChestLid.h"

namespace game {

// What the two scrap-chest slides share (the wheel's, SubRemoveChestMoveComponent, and the gears',
// SubChestMoveComponent): the chest is the object of the lid part of the same provider, which slides from its
// off-screen point to its working point and back, single world-position moves of the tween library's default
// ease. Each slide kills the one under way. IsUsed off: the moves take 0 s, so the callbacks still come, from the
// sequence. A chest run: SetChestMove, the lid's SetOpenClose, the child's drags, EndMove, the lid's Clear.
class ChestSlide : public AbstractSubModuleComponent {
public:
    static constexpr float kSlideTime = 0.5f;

    // Scene values
    // The chest's working point and its off-screen point.
    engine::WeakRef<engine::Transform> _startTarget;
    engine::WeakRef<engine::Transform> _endTarget;

    // Fetches the lid, puts the chest at _endTarget and shows it, and slides it to _startTarget; onComplete (when
    // given) follows. A slide under way is killed and its callback never runs.
    void SetChestMove(std::function<void()> onComplete);
    // Slides the chest to _endTarget; at the end it is hidden, then OnComplete (when given) runs. Without a chest
    // fetched by SetChestMove nothing happens.
    void EndMove(std::function<void()> OnComplete);
    // The slide under way is killed; a fetched chest goes back to _endTarget and is hidden.
    void Clear() override;

    ChestLid* Chest() const { return _chestComponent.Get(); }
    // The slide under way; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

protected:
    // The lid part of this slide's kind in the same provider, or null. Valid within the current call.
    virtual ChestLid* FindLid() const = 0;

private:
    void Slide(engine::Transform* to, std::function<void()> onComplete, bool hideAtEnd);

    engine::WeakRef<ChestLid> _chestComponent;
    engine::Sequence _sequence;
};

}  // namespace game
