/*
 * Plays the brush head's frames on a timer loop whose interval follows the handle's state.
 * SetBrushRotate starts the slow loop and subscribes, RotateMax and RotateMin pick the interval,
 * and RotateBrush rebuilds the loop with it. Step works on the shared index _brushRotate.
 */
#include "game/stations/tools/SubBrushRotateComponent.h"

#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/tools/BrushFrames.h"

namespace game {

void SubBrushRotateComponent::SetBrushRotate() {
    SubModuleProvider* provider = _subProvider.Get();
    SubBrushDragComponent* handle = provider ? provider->GetSubModuleComponent<SubBrushDragComponent>() : nullptr;
    if (!IsUsed || !handle) return;
    _dragComponent = handle;
    _brushSpeed = _brushMinSpeed;
    RotateBrush();
    handle->OnDragDown.Add(this, &SubBrushRotateComponent::RotateMax);
    handle->OnDragUp.Add(this, &SubBrushRotateComponent::RotateMin);
}

void SubBrushRotateComponent::RotateMax() {
    // Despite the name this is seconds per frame, so the smaller value spins faster: 0.05 s gives
    // 20 frames a second, 0.15 s about 6.7.
    _brushSpeed = _brushMaxSpeed;
    RotateBrush();
}

void SubBrushRotateComponent::RotateMin() {
    _brushSpeed = _brushMinSpeed;
    RotateBrush();
}

void SubBrushRotateComponent::RotateBrush() {
    // The interval is handed over when the loop is made, so a new speed needs a new loop.
    // _brushRotate is kept, and the spin goes on from the frame shown.
    _sequence.Kill();
    _sequence = BrushFrames::Loop(*this, _brushSpeed, [this] { Step(); });
}

void SubBrushRotateComponent::Step() {
    BrushFrames::Next(_brushRotate, _brushSprites, _brushRender.Get());
}

void SubBrushRotateComponent::Clear() {
    if (!IsUsed) return;
    _sequence.Kill();
    // The index and the sprite go back together, so the next loop starts from the frame on show.
    _brushRotate = 0;
    engine::SpriteRenderer* head = _brushRender.Get();
    if (head && !_brushSprites.empty()) head->SetSprite(_brushSprites.front());
    if (SubBrushDragComponent* handle = _dragComponent.Get()) {
        handle->OnDragDown.Remove(this, &SubBrushRotateComponent::RotateMax);
        handle->OnDragUp.Remove(this, &SubBrushRotateComponent::RotateMin);
    }
}

}  // namespace game
