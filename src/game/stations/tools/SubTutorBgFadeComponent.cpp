/*
 * Animates one sprite's alpha through a single _sequence, which both fades kill before making
 * their own. OnEnable sets the alpha to 0 at once, SetBGFade takes it to the hint level, and
 * EndBGFade, also used by Clear, lowers it from wherever it stands.
 */
#include "game/stations/tools/SubTutorBgFadeComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kFadeOut = 0.1f;

}  // namespace

void SubTutorBgFadeComponent::SetBGFade(std::function<void()> onComplete) {
    engine::SpriteRenderer* bg = _bg.Get();
    if (!IsUsed || !bg) {
        // The callback still runs, so a caller waiting for the fade goes on without a shade.
        if (onComplete) onComplete();
        return;
    }
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Fade(*this, *bg, _bgFade, _bgTime));
    if (onComplete) _sequence.AppendCallback(std::move(onComplete));
}

void SubTutorBgFadeComponent::EndBGFade() {
    engine::SpriteRenderer* bg = _bg.Get();
    if (!IsUsed || !bg) return;
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this).Append(engine::Tween::Fade(*this, *bg, 0, kFadeOut));
}

void SubTutorBgFadeComponent::Clear() {
    EndBGFade();
}

void SubTutorBgFadeComponent::OnEnable() {
    if (engine::SpriteRenderer* bg = _bg.Get()) bg->SetColor(bg->GetColor().WithAlpha(0));
}

}  // namespace game
