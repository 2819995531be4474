/*
 * Plays the ghost brush's frames with one timer loop. SetBrushRotate replaces a running loop, and
 * BrushStop, which Clear forwards to, ends it without resetting _brushRotate.
 */
#include "game/stations/tools/SubTutorBrushRotateComponent.h"

#include "game/stations/tools/BrushFrames.h"

namespace game {

void SubTutorBrushRotateComponent::SetBrushRotate() {
    if (!IsUsed) return;
    // Without this a second start would leave two loops stepping _brushRotate, and the spin would
    // run too fast.
    _sequence.Kill();
    _sequence = BrushFrames::Loop(*this, _brushMaxSpeed, [this] {
        BrushFrames::Next(_brushRotate, _brushSprites, _brushRender.Get(), _brushMask.Get());
    });
}

void SubTutorBrushRotateComponent::BrushStop() {
    if (IsUsed) _sequence.Kill();
}

void SubTutorBrushRotateComponent::Clear() {
    BrushStop();
}

}  // namespace game
