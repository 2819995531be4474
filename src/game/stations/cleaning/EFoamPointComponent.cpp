/*
 * Changes a point's look when a tool's spray enters its trigger: foam makes it opaque, the brush
 * swaps in the half-transparent stain picture, and water fades it out. _stageCompletion has one
 * flag per PistolType and blocks a second hit of the same kind. A stage calls SetVisuals and sets
 * a hit handler before the sprays arrive, or uses ColorFade to jump to a finished look without
 * reporting a hit; Clear returns the point to its inactive state.
 */
#include "game/stations/cleaning/EFoamPointComponent.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"
#include "game/stations/cleaning/BubblePistolCollider.h"

namespace game {

namespace {

constexpr engine::Color kStainColor{1, 1, 1, 0.5f};

// Gives the tool that leaves a point in this look, so ColorFade can mark that tool as done: Bubble
// comes from the foam pistol, Brush from the brush, and None from the water pistol.
PistolType FlagOf(game::FoamType type) {
    switch (type) {
        case game::FoamType::Brush:
            return PistolType::WaterBrush;
        case game::FoamType::Bubble:
            return PistolType::FoamPistol;
        case game::FoamType::None:
            break;
    }
    return PistolType::WaterPistol;
}

engine::Color ColorOf(game::FoamType type) {
    switch (type) {
        case game::FoamType::Brush:
            return kStainColor;
        case game::FoamType::Bubble:
            return engine::Color::White();
        case game::FoamType::None:
            break;
    }
    return EFoamPointComponent::ClearCol;
}

}  // namespace

void EFoamPointComponent::SetVisuals(float scale, const engine::Sprite* sprite, bool dirt) {
    // Fades stop first, since one still running would overwrite the colour set below, and a fade
    // to clear would end by switching the renderer off.
    StopFades();
    if (engine::SpriteRenderer* sr = Sr.Get()) {
        sr->SetEnabled(dirt);
        sr->SetColor(dirt ? engine::Color::White() : ClearCol);
        sr->SetSprite(sprite);
    }
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetSprite(sprite);
    // FoamType, Radiator and _brush are not touched here; Clear is what resets those.
    _stageCompletion.fill(false);
    GetTransform().SetLocalScale({scale, scale, scale});
}

void EFoamPointComponent::Init(std::function<void()> onHit, const engine::Sprite* stainSprite) {
    _onHit = std::move(onHit);
    if (stainSprite) _stainSprite = stainSprite;
}

void EFoamPointComponent::SetAction(std::function<void()> onHit) {
    _onHit = std::move(onHit);
}

void EFoamPointComponent::ShowBubble() {
    // A foam point waits with its renderer off, so the fade would not be seen without this.
    SetRenderer(true);
    ChangeColor(0.1f, engine::Color::White());
}

void EFoamPointComponent::ChangeColor(float duration, engine::Color target) {
    engine::SpriteRenderer* sr = Sr.Get();
    if (!IsActiveAndEnabled() || !sr) return;
    engine::Color start = sr->GetColor();
    if (_colCor) StopRoutine(_colCor);
    // The renderer is fetched anew at each step because the weak reference may expire while the
    // fade runs.
    auto update = [this, start, target](float t) {
        if (engine::SpriteRenderer* r = Sr.Get()) r->SetColor(engine::Color::Lerp(start, target, t));
    };
    auto done = [this, target] {
        engine::SpriteRenderer* r = Sr.Get();
        if (!r) return;
        // A fade to ClearCol (alpha 0) ends with the renderer off, while one to the stain colour
        // (alpha 0.5) ends by setting the exact target.
        if (target.a < 0.01f) {
            r->SetEnabled(false);
        } else {
            r->SetColor(target);
        }
    };
    _colCor = StartRoutine(CorCol::LerpValue01(duration, update, done));
}

void EFoamPointComponent::ColorFade(game::FoamType type, bool enable) {
    SetRenderer(true);
    if (type == game::FoamType::None) SetMask(false);
    engine::SpriteRenderer* sr = Sr.Get();
    if (enable && sr) {
        _fade.Kill();
        _fade = engine::Tween::Fade(*this, *sr, 1, 0.5f);
    } else {
        ChangeColor(0.5f, ColorOf(type));
    }
    FoamType = type;
    _stageCompletion[static_cast<int>(FlagOf(type))] = true;
}

void EFoamPointComponent::StageComplete(int index, bool enable) {
    // The index comes from the caller as a plain int, so values outside the array are ignored
    // instead of written.
    if (index >= 0 && index < static_cast<int>(_stageCompletion.size())) _stageCompletion[index] = enable;
}

void EFoamPointComponent::Brush() {
    _brush = true;
}

void EFoamPointComponent::Clear() {
    // Stopped before the object goes inactive, so that no old fade is left to act on the point's
    // next use.
    StopFades();
    Radiator = false;
    // Inside the class the member FoamType hides the enum of the same name, hence the game::
    // prefix.
    FoamType = game::FoamType::None;
    _stageCompletion.fill(false);
    _brush = false;
    GetGameObject().SetActive(false);
}

void EFoamPointComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* spray = other ? other->GetGameObject().GetComponent<BubblePistolCollider>() : nullptr;
    // The order of tools is not checked, only repeats: a brush that arrives before any foam still
    // acts.
    if (!spray || _stageCompletion[static_cast<int>(spray->Type)]) return;
    switch (spray->Type) {
        case PistolType::FoamPistol:
            Foam();
            break;
        case PistolType::WaterBrush:
            Stain();
            break;
        case PistolType::WaterPistol:
            Rinse();
            break;
    }
}

void EFoamPointComponent::Foam() {
    ShowBubble();
    _stageCompletion[static_cast<int>(PistolType::FoamPistol)] = true;
    FoamType = game::FoamType::Bubble;
    SetMask(true);
    // The hit is reported last, so the handler sees the new look and flag, and a Clear made from
    // it is not undone by later lines.
    Hit();
}

void EFoamPointComponent::Stain() {
    FoamType = game::FoamType::Brush;
    // The stain appears at once, without a fade. The renderer is not switched on here, so it shows
    // only where the renderer is on already.
    if (engine::SpriteRenderer* sr = Sr.Get()) {
        sr->SetColor(kStainColor);
        sr->SetSprite(_stainSprite);
    }
    SetMask(false);
    _stageCompletion[static_cast<int>(PistolType::WaterBrush)] = true;
    if (!_brush) Hit();
}

void EFoamPointComponent::Rinse() {
    FoamType = game::FoamType::None;
    ChangeColor(0.2f, ClearCol);
    _stageCompletion[static_cast<int>(PistolType::WaterPistol)] = true;
    SetMask(false);
    // Without Radiator the rinse goes unreported, but Clean() is true from here on.
    if (Radiator) Hit();
}

void EFoamPointComponent::Hit() {
    _onHit.Invoke();
}

void EFoamPointComponent::StopFades() {
    if (_colCor) StopRoutine(_colCor);
    _fade.Kill();
}

void EFoamPointComponent::SetMask(bool enable) {
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetEnabled(enable);
}

void EFoamPointComponent::SetRenderer(bool enable) {
    if (engine::SpriteRenderer* sr = Sr.Get()) sr->SetEnabled(enable);
}

}  // namespace game
