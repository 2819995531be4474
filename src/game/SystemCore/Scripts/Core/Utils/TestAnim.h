#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Sprite.h"

namespace game {

// Cycles a line renderer's texture through a list of frames at a set rate.
class TestAnim : public engine::Component {
public:
    // Scene values
    engine::WeakRef<engine::LineRenderer> _line;
    float _fps = 30;
    std::vector<const engine::Sprite*> _spriteAnim;

    void Update() override;

private:
    int _animStep = 0;
    float _fpsCounter = 0;
};

}  // namespace game
