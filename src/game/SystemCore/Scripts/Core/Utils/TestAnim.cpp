/*
 * Adds up frame time and, once 1 / _fps seconds have passed, puts the next sprite on the line's
 * material, wrapping at the end of the list; a rate of 0 or less sets nothing.
 */
#include "game/SystemCore/Scripts/Core/Utils/TestAnim.h"

#include "engine/Core/Time.h"

namespace game {

void TestAnim::Update() {
    _fpsCounter += engine::Time::DeltaTime();
    if (_fps <= 0 || _fpsCounter < 1.0f / _fps) return;
    if (_animStep == static_cast<int>(_spriteAnim.size())) _animStep = 0;
    engine::LineRenderer* line = _line.Get();
    if (line && _animStep < static_cast<int>(_spriteAnim.size())) line->Material().SetMainTexture(_spriteAnim[_animStep]);
    ++_animStep;
    _fpsCounter = 0;
}

}  // namespace game
