/*
 * Times and steps a brush head's frames, with the frame index kept by the caller.
 */
#include "game/stations/tools/BrushFrames.h"

namespace game {

engine::Sequence BrushFrames::Loop(engine::Component& owner, float seconds, std::function<void()> tick) {
    return engine::Sequence::Create(owner)
        .AppendInterval(seconds)
        .AppendCallback(std::move(tick))
        .SetLoops(-1, engine::LoopType::Restart);
}

void BrushFrames::Next(int& frame, const std::vector<const engine::Sprite*>& frames, engine::SpriteRenderer* head,
                       engine::SpriteMask* mask) {
    // An empty list would make the modulo below divide by zero.
    if (frames.empty()) return;
    // With four frames, 3 becomes (3 + 1) % 4 = 0.
    frame = (frame + 1) % static_cast<int>(frames.size());
    if (head) head->SetSprite(frames[frame]);
    if (mask) mask->SetSprite(frames[frame]);
}

}  // namespace game
