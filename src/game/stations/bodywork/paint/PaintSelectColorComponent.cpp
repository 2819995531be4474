/*
 * Runs the colour palette of the paint task, from filling its buttons to repainting the car.
 * Initialize must come first, since the car is looked up through the module it stores. A button's
 * OnSelect leads to ChangeSprite, which records the colour and hands it to the car, the spray and
 * the can, while OnTap only plays a sound. BlockColorSelection and Clear both hide the buttons
 * through Hide, and the panel moves through Slide, whose one tween handle lets a new move replace
 * the last.
 */
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"

#include <stdexcept>
#include <string>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/stations/bodywork/kit/RevealLayer.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

void PaintSelectColorComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _audioSystem = StationLinks::Audio(module);
}

void PaintSelectColorComponent::InitColorSelection() {
    auto* palette = StationLinks::CarComponent<EColorSelectorComponent>(_module.Get());
    if (!palette) throw std::logic_error("The client car has no palette");
    // Kept beyond this call because each later ChangeSprite looks up the can's sprite in it
    // through VariantOf.
    _colorVariants = palette->СolorVariants;
    PaintColorList colours = palette->PaintSelectColorSettings;
    engine::WeakRef<PaintSelectColorComponent> self = this;
    for (size_t i = 0; i < colours->size(); ++i) {
        const PaintColorSelectorSettings& setting = (*colours)[i];
        const ColorVariant* variant = VariantOf(setting.ColorType);
        // A list that is too short and an unset entry both end up null and throw. With six colours
        // and five buttons the loop throws at i = 5, after the first five buttons have been shown
        // and hooked.
        SubPaintColorSelectorController* slot = i < _colorsSelectors.size() ? _colorsSelectors[i].Get() : nullptr;
        if (!slot) throw std::logic_error("The palette has no button for its colour " + std::to_string(i));
        SubPaintColorSelectorController& button = *slot;
        button.Init(setting, variant ? variant->ColorSprite : nullptr,
                    variant ? variant->ColorSpriteSelected : nullptr);
        button.GetGameObject().SetActive(true);
        // The handler holds weak references to the palette and the button, so a selection that
        // arrives after either is gone does nothing.
        engine::WeakRef<SubPaintColorSelectorController> pressed = &button;
        button.OnSelect
            .Add([self, pressed](const PaintColorSelectorSettings& chosen) {
                PaintSelectColorComponent* palette = self.Get();
                SubPaintColorSelectorController* at = pressed.Get();
                if (palette && at) palette->ChangeSprite(chosen, *at);
            })
            .Release();
        button.OnTap.Add(this, &PaintSelectColorComponent::PlaySoundSelect);
    }
    // The loop has already thrown if the first button was missing, so the front reference resolves
    // here.
    if (!colours->empty()) ChangeSprite(colours->front(), *_colorsSelectors.front().Get());
    Slide(_colorPaletteEndPoint.Get());
}

// Returns the first match, as a pointer into the list held by _colorVariants. It is null for a
// colour without a variant, and also before InitColorSelection has stored the list.
const ColorVariant* PaintSelectColorComponent::VariantOf(EntityColorType color) const {
    if (!_colorVariants) return nullptr;
    for (const ColorVariant& variant : *_colorVariants) {
        if (variant.Color == color) return &variant;
    }
    return nullptr;
}

void PaintSelectColorComponent::ChangeSprite(const PaintColorSelectorSettings& setting,
                                             SubPaintColorSelectorController& button) {
    AbstractModuleModel* module = _module.Get();
    auto* groups = StationLinks::CarComponent<ESelectParentElementComponent>(module);
    engine::SpriteRenderer* body = groups ? BodyRenderer(groups->DefaultElement) : nullptr;
    // The old button is cleared before the new one is marked, so choosing the selected button
    // again leaves it selected.
    if (SubPaintColorSelectorController* selected = _selectedColorSelectorController.Get())
        selected->SetSelectedState(false);
    button.SetSelectedState(true);
    _selectedColorSelectorController = &button;
    GenerationSystem& generation = ModuleRoot(*module).GetSystem<GenerationSystem>();
    // The colour is recorded before the skins are refreshed. The sprites below are set after both
    // calls, so the body and the first parts end with this setting's CarColorSprite whatever those
    // calls put on them.
    generation.UpdateGenerationColorType(setting.ColorType);
    generation.UpdateGenerationSetSpineSkin();
    if (body) body->SetSprite(setting.CarColorSprite);
    if (auto* views = StationLinks::CarComponent<ESelectChangeItem>(module)) {
        for (const auto& ref : views->SelectChangeModel) {
            ESelectChangeModel* view = ref.Get();
            if (!view || view->Model.DefaultItems.empty()) continue;
            if (engine::SpriteRenderer* first = view->Model.DefaultItems.front().ItemSprite.Get())
                first->SetSprite(setting.CarColorSprite);
        }
    }
    for (const auto& ref : _flowLineRenderers) {
        if (engine::LineRenderer* line = ref.Get()) line->SetColorGradient(setting.FlowGradient);
    }
    _flowParticleSystems.SetPaint(setting.FlowColor, setting.FlowColorSub);
    const ColorVariant* variant = VariantOf(setting.ColorType);
    // A colour without a variant leaves the can's patch as it was; the car and the spray have
    // still changed.
    if (SubPaintToolComponent* can = _paintTool.Get(); can && variant) can->SetColor(variant->ToolSprite);
}

// Only the ways to choose are removed: the selected button's reference and the car's colour stay
// as the last ChangeSprite left them.
void PaintSelectColorComponent::BlockColorSelection() {
    for (const auto& ref : _colorsSelectors) {
        if (SubPaintColorSelectorController* button = ref.Get()) Hide(*button);
    }
    Slide(_colorPaletteStartPoint.Get());
}

void PaintSelectColorComponent::PlaySoundSelect() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundEffect(AudioKey::Popsound6_Derust, 0.5f, false);
}

void PaintSelectColorComponent::Clear() {
    for (const auto& ref : _colorsSelectors) {
        SubPaintColorSelectorController* button = ref.Get();
        if (!button) continue;
        Hide(*button);
        // Hide drops only the OnSelect handlers, so the tap sound added in InitColorSelection has
        // to be removed separately.
        button->OnTap.Remove(this, &PaintSelectColorComponent::PlaySoundSelect);
    }
}

// Clears the whole OnSelect event, including handlers added elsewhere. InitColorSelection has to
// add the palette's handler again before the button can apply a colour.
void PaintSelectColorComponent::Hide(SubPaintColorSelectorController& button) {
    button.GetGameObject().SetActive(false);
    button.OnSelect.Clear();
}

// Without a panel or an end point it returns before the Kill, so a move already under way is left
// alone. Otherwise the running move is stopped first, so that two tweens never pull the panel at
// once.
void PaintSelectColorComponent::Slide(engine::Transform* to) {
    engine::Transform* panel = _colorPaletteBg.Get();
    if (!panel || !to) return;
    _slide.Kill();
    _slide = engine::Tween::Move(*this, *panel, to->Position(), _colorPaletteMoveDuration);
}

}  // namespace game
