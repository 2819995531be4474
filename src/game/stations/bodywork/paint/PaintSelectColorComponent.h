#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Entity/ColorVariant.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/bodywork/paint/ParticlePaint.h"
#include "game/stations/bodywork/paint/SubPaintColorSelectorController.h"
#include "game/stations/bodywork/paint/SubPaintToolComponent.h"

namespace game {

class AudioSystemProvider;

// The colour palette of the paint task: a panel with a button for each colour of the client car's palette (button
// i for colour i), which slides into view when the station builds it. Applying a colour dresses the whole car in
// it (the generation system records it and re-dresses the colour-dependent looks and skins), the body under the
// paint layer and the first part of every station view take its body sprite, and the spray lines, the spray
// particles and the can's colour patch follow it. Building the palette applies its first colour; a tap applies the
// button's colour (and pops). The choice is open until the station locks it at the can's first drag.
class PaintSelectColorComponent : public AbstractModuleComponent {
public:
    // Scene values
    ParticlePaint _flowParticleSystems;
    std::vector<engine::WeakRef<engine::LineRenderer>> _flowLineRenderers;
    std::vector<engine::WeakRef<SubPaintColorSelectorController>> _colorsSelectors;
    engine::WeakRef<engine::Transform> _colorPaletteBg;
    engine::WeakRef<engine::Transform> _colorPaletteStartPoint;
    engine::WeakRef<engine::Transform> _colorPaletteEndPoint;
    float _colorPaletteMoveDuration = 0.5f;
    // The can whose colour patch follows the chosen colour.
    engine::WeakRef<SubPaintToolComponent> _paintTool;

    // Stores the module and takes the audio system.
    void Initialize(AbstractModuleModel* module) override;
    // Fills a button per colour of the car's palette, shows them, applies the first colour and slides the panel in.
    // The car's palette must list at least one colour and no more than there are buttons, each with its variant.
    void InitColorSelection();
    // Applies a colour and marks its button selected.
    void ChangeSprite(const PaintColorSelectorSettings& setting, SubPaintColorSelectorController& button);
    // Hides every button, drops their select handlers and slides the panel back out.
    void BlockColorSelection();
    void PlaySoundSelect();
    void SetPaintToolReference(SubPaintToolComponent* tool) { _paintTool = tool; }
    // Hides every button and drops its handlers; the panel, the selection and the car's colour stay.
    void Clear() override;

    SubPaintColorSelectorController* Selected() const { return _selectedColorSelectorController.Get(); }

private:
    const ColorVariant* VariantOf(EntityColorType color) const;
    void Slide(engine::Transform* to);
    void Hide(SubPaintColorSelectorController& button);

    ColorVariantList _colorVariants;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
    engine::WeakRef<SubPaintColorSelectorController> _selectedColorSelectorController;
    engine::TweenHandle _slide;
};

}  // namespace game
