#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "game/stations/bodywork/paint/SubPaintProgressPointComponent.h"

namespace game {

// The paint task's reveal layer over the car body: the upper layer keeps the body's old look while the body's own
// picture (which the palette then recolours) shows only inside the body-shaped mask and the spray's masks; the
// progress points over the body count how much has been sprayed. The layer, its mask and the points are objects
// under the body: they stay on the car until Clear or until the car goes.
class PaintVisualStateComponent : public AbstractModuleComponent {
public:
    // Scene values
    ProgressPointTemplate _progressPointPrefab;
    float _upperLayerFadeDuration = 0.5f;

    // Stores the module and takes the car's groups, progress-point positions and looks.
    void Initialize(AbstractModuleModel* module) override;
    // Shows the car's default view and lays the upper layer over the body, copying the picture the body shows now:
    // call it before anything recolours the body.
    void SetEntityGrey();
    // One point per listed position, under the body; then ends the step.
    void CreateProgressPoints();
    // Fades the upper layer out over _upperLayerFadeDuration; then ends the step. The layer stays, at alpha 0.
    void ClearUpperLayerAlpha();
    // Removes the upper layer and this run's points; the body draws as it did before SetEntityGrey, so that it does
    // not vanish with the mask it was drawn inside.
    void Clear() override;

    // Whether the point is one of this run's.
    bool Holds(const SubPaintProgressPointComponent& point) const;
    const std::vector<engine::WeakRef<SubPaintProgressPointComponent>>& Points() const { return _progressPoints; }
    engine::SpriteRenderer* UpperLayer() const { return _bodyUpperLayerSpriteRenderer.Get(); }

private:
    engine::WeakRef<ESelectParentElementComponent> _defaultParentElementModel;
    engine::WeakRef<EModelChangeComponent> _changeEntityComponent;
    engine::WeakRef<engine::SpriteRenderer> _bodyUpperLayerSpriteRenderer;
    // The body under the layer, and how it drew before.
    engine::WeakRef<engine::SpriteRenderer> _body;
    engine::SpriteMaskInteraction _bodyMaskInteraction = engine::SpriteMaskInteraction::None;
    engine::WeakRef<EPaintProgressPointCalculatorComponent> _paintProgressPointCalculatorComponent;
    std::vector<engine::WeakRef<SubPaintProgressPointComponent>> _progressPoints;
    engine::TweenHandle _fade;
};

}  // namespace game
