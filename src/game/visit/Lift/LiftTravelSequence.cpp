/*
 * Builds the tween sequence of one lift travel, with the support's height tween as its base and
 * the moves joined to it so that they run side by side.
 */
#include "game/visit/Lift/LiftTravelSequence.h"

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Tween.h"

namespace game {

engine::Sequence LiftTravelSequence(engine::Component& owner, engine::SpriteRenderer* support,
                                    engine::Transform& platform, engine::Transform* car, float width, float fromHeight,
                                    float toHeight, engine::Vec2 platformTo, engine::Vec2 carTo, float duration,
                                    std::function<void(float)> onHeight) {
    // The sprite is held weakly because it can go away while the tween runs; onHeight is still
    // called then, so the curtain threshold works without a column.
    auto setHeight = [sized = engine::WeakRef<engine::SpriteRenderer>(support), width,
                      onHeight = std::move(onHeight)](float height) {
        if (engine::SpriteRenderer* s = sized.Get()) s->SetSize({width, height});
        if (onHeight) onHeight(height);
    };
    // The getter returns the given height, so the travel starts there whatever size the support
    // has now.
    engine::Sequence sequence = engine::Sequence::Create(owner).Append(engine::Tween::Float(
        owner, [fromHeight] { return fromHeight; }, std::move(setHeight), toHeight, duration));
    sequence.Join(engine::Tween::Move(owner, platform, engine::Vec3(platformTo, 0), duration));
    // A lift without a car still moves its platform.
    if (car) sequence.Join(engine::Tween::Move(owner, *car, engine::Vec3(carTo, 0), duration));
    return sequence;
}

}  // namespace game
