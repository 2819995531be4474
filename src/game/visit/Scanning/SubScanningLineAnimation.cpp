/*
 * Drives the sweep as one looping sequence on this component: a move in x, then a callback that
 * requests the sound. PlayAnimation records the line's position before the first move, and Clear,
 * which ends the loop, puts that position back.
 */
#include "game/visit/Scanning/SubScanningLineAnimation.h"

#include <stdexcept>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/visit/Scanning/PartModule.h"
#include "game/visit/StageServices.h"

namespace game {

namespace {

constexpr float kSweepEndX = 20;
constexpr float kBeepPause = 1;
constexpr float kBeepVolume = 0.5f;

}  // namespace

void SubScanningLineAnimation::PlayAnimation() {
    engine::GameObject* line = _lineObject.Get();
    if (!line) throw std::logic_error("The scan line " + GetGameObject().Name() + " has no line");
    // Looked up before the line is shown, so a failed lookup leaves the line as it was. Held
    // weakly because the loop's callback runs long after this call.
    engine::WeakRef<AudioSystemProvider> audio = &StageAudio(PartModule(*this));
    _startPos = line->GetTransform().Position();
    _hasStartPos = true;
    line->SetActive(true);
    _lineAnimate =
        engine::Sequence::Create(*this)
            .Append(engine::Tween::MoveX(*this, line->GetTransform(), kSweepEndX, _animationSpeed))
            .AppendCallback([audio] {
                if (AudioSystemProvider* system = audio.Get()) {
                    system->PlaySoundAfterPause(AudioKey::retro_ui_menu_popup_07_Scan, kBeepPause, kBeepVolume);
                }
            })
            .SetLoops(-1, engine::LoopType::Restart);
}

void SubScanningLineAnimation::Clear() {
    _lineAnimate.Kill();
    engine::GameObject* line = _lineObject.Get();
    if (!line) return;
    // Until a sweep has been started, _startPos holds no position of the line.
    if (_hasStartPos) line->GetTransform().SetPosition(_startPos);
    line->SetActive(false);
}

}  // namespace game
