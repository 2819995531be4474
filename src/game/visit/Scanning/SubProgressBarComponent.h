#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The scanning progress bar, on the bar's own object: it slides in when the task starts (only while IsUsed), its
// fill grows by one find at each find while a star flies from the found part into the next slot and the part's
// check mark pops (only with _isUsedFlyStars), and it slides out after the last find. The fill and the count run
// whether or not the bar is in use.
class SubProgressBarComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    bool _isUsedFlyStars = true;
    // The flying star.
    engine::TemplateBuilder _starsPrefab;
    // Its x scale shows the progress: 0 empty, 1 full.
    engine::WeakRef<engine::GameObject> _progressFill;
    // The bar's hidden and shown world positions.
    engine::Vec3 _startPos;
    engine::Vec3 _setPosition;
    float _durationPositionAnuim = 0.5f;
    // The star slots in the order they fill: one for each find of the car with the most broken parts.
    std::vector<engine::WeakRef<engine::SpriteRenderer>> _starsSprites;
    const engine::Sprite* _starsActiveSprite = nullptr;
    const engine::Sprite* _starsNoActiveSprite = nullptr;
    // A slot's scale at rest and at its zoom.
    engine::Vec3 _startScale{1, 1, 1};
    engine::Vec3 _zoomScale{1.3f, 1.3f, 1};

    // When in use: shows the bar and slides it to its shown position.
    void UseProgressBar();
    // One more find of maxProgress, of the car's scanning target targetIndex; the bar leaves once the fill shows
    // all of them. Reads the car of the parts registry's module.
    void AddProgress(int maxProgress, int targetIndex);
    // Count and fill back to 0, star flight, fill and slide cut, the star in flight destroyed, every slot empty, the
    // bar hidden at its hidden position. Slot scales and a check pop under way are left as they are.
    void Clear() override;

    int CurrentCountProgress() const { return _currentCountProgress; }

private:
    void StarsFlying(int index, int targetIndex, std::function<void()> onComplete);
    void FillSlider(engine::Vec2 scale, std::function<void()> onComplete);
    void CheckAnimation(engine::GameObject& check);
    // After a 0.5 s pause the bar slides back to its hidden position and hides.
    void Complete();

    engine::Sequence _fillAnimation;
    engine::Sequence _starFlyAnimation;
    engine::Sequence _checkAnimation;
    // The slide in or out under way.
    engine::Sequence _slideAnimation;
    engine::WeakRef<engine::GameObject> _currentStar;
    int _currentCountProgress = 0;
};

}  // namespace game
