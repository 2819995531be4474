#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"

namespace game {

// The brush head's spin as a frame animation: one frame every _brushMinSpeed seconds while the brush rests, every
// _brushMaxSpeed seconds while it is held, wrapping from the last frame to the first. A part that is off does
// nothing.
class SubBrushRotateComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _brushRender;
    std::vector<const engine::Sprite*> _brushSprites;
    float _brushMinSpeed = 0.15f;
    float _brushMaxSpeed = 0.05f;

    void SetBrushRotate();
    // Frames stopped, back on the first.
    void Clear() override;

    void RotateMax();
    void RotateMin();

    int Frame() const { return _brushRotate; }

private:
    void RotateBrush();
    void Step();

    engine::WeakRef<SubBrushDragComponent> _dragComponent;
    engine::Sequence _sequence;
    int _brushRotate = 0;
    float _brushSpeed = 0;
};

}  // namespace game
