#include "game/stations/tools/SubTutorBrushRotateComponent.h"

namespace game {

void SubTutorBrushRotateComponent::SetBrushRotate() {
    if (!IsUsed) return;
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(_brushMaxSpeed)
                    .AppendCallback([this] { NextFrame(); })
                    .SetLoops(-1, engine::LoopType::Restart);
}

void SubTutorBrushRotateComponent::NextFrame() {
    if (_brushSprites.empty()) return;
    _brushRotate = (_brushRotate + 1) % static_cast<int>(_brushSprites.size());
    const engine::Sprite* frame = _brushSprites[_brushRotate];
    if (engine::SpriteRenderer* head = _brushRender.Get()) head->SetSprite(frame);
    if (engine::SpriteMask* mask = _brushMask.Get()) mask->SetSprite(frame);
}

void SubTutorBrushRotateComponent::BrushStop() {
    if (IsUsed) _sequence.Kill();
}

void SubTutorBrushRotateComponent::Clear() {
    BrushStop();
}

}  // namespace game
