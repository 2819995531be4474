#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"
#include "game/stations/bodywork/derust/SubRustPointComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

// The rust stains of one run. The grinder and the rust microbes share the one list object the layer hands out.
using RustPointList = std::vector<engine::WeakRef<SubRustPointComponent>>;

// Builds one rust stain under `parent` and gives it; the object is the stain.
using RustPointTemplate = std::function<SubRustPointComponent&(engine::Engine&, engine::Transform& parent)>;

// The derust task's layer over the car body: an upper layer keeps the rusty look while the body's own picture
// already shows the derusted one, and the grinder's masks cut the upper layer away. Its body-shaped mask draws the
// stains and the microbes (sorting orders 21 to 100) only over the body. The layer, its mask and the stains are
// objects under the body: they stay on the car until ResetVisualState or until the car goes.
class DerustVisualStateComponent : public AbstractModuleComponent {
public:
    // Scene values
    RustPointTemplate _rustPointPrefab;
    bool _randomRotation = true;
    std::vector<const engine::Sprite*> _rustSprites;

    // This run's stains; ResetVisualState empties this list object and puts a new one here.
    std::shared_ptr<RustPointList> RustPoints = std::make_shared<RustPointList>();

    // Stores the module and takes the car's groups, stain positions and looks.
    void Initialize(AbstractModuleModel* module) override;
    // Lays the rusty upper layer over the body (a copy of the picture it shows now), shows the default view and
    // switches the body to its derusted look.
    void SetEntityGrey();
    // One stain per listed position, under the body; then ends the step.
    void SetEntityRustPoints();
    // Every stain is cleaned: collider off, fading out.
    void InactiveAllRustPoints();
    // Fades the upper layer out in 0.5 s; then ends the step. The layer stays, at alpha 0.
    void ClearUpperLayerAlpha();
    // Removes the stains, the upper layer and its mask; the body keeps its derusted picture with the colour and
    // material it had before SetEntityGrey.
    void ResetVisualState();
    // Leaves the layer and the stains to the car.
    void Clear() override {}

    engine::SpriteRenderer* UpperLayer() const { return _bodyUpperLayerSpriteRenderer.Get(); }
    engine::SpriteMask* Mask() const { return _mask.Get(); }

private:
    engine::SpriteRenderer& Body() const;

    engine::WeakRef<ESelectParentElementComponent> _defaultParentElementModel;
    engine::WeakRef<ERustPointCalculatorComponent> _rustPointCalculatorComponent;
    engine::WeakRef<EModelChangeComponent> _changeEntityComponent;
    engine::WeakRef<engine::SpriteMask> _mask;
    std::shared_ptr<engine::Material> _startMaterial;
    engine::Color _startColor;
    engine::WeakRef<engine::SpriteRenderer> _bodyUpperLayerSpriteRenderer;
    engine::WeakRef<engine::SpriteRenderer> _body;
    engine::TweenHandle _fade;
};

}  // namespace game
