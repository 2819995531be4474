#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The spin of an idle tutor's ghost brush: one frame every _brushMaxSpeed seconds, wrapping to the first, the mask
// (when set) taking the same frame. The frame shown is kept between hints. A part that is off does nothing.
class SubTutorBrushRotateComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _brushRender;
    engine::WeakRef<engine::SpriteMask> _brushMask;
    std::vector<const engine::Sprite*> _brushSprites;
    // Seconds per frame.
    float _brushMaxSpeed = 0.05f;

    void SetBrushRotate();
    // The spin stops on the frame it shows.
    void BrushStop();
    void Clear() override;

    int Frame() const { return _brushRotate; }

private:
    engine::Sequence _sequence;
    int _brushRotate = 0;
};

}  // namespace game
