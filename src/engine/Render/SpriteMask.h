#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Render/Sprite.h"

namespace engine {

// A sprite-shaped stencil. Renderers whose mask interaction is VisibleInside draw only where an applicable mask
// covers; VisibleOutside ones only where none does. With a custom range the mask applies to renderers whose
// (sorting layer, order) lies in (back, front]: back exclusive, front inclusive.
class SpriteMask : public Component {
public:
    const engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }
    // A texel covers when its alpha is at least this.
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    bool IsCustomRangeActive() const { return _customRange; }
    void SetCustomRangeActive(bool active) { _customRange = active; }
    const std::string& BackSortingLayerName() const { return _backLayerName; }
    void SetBackSortingLayerName(std::string name);
    int BackSortingLayerIndex() const { return _backLayer; }
    int BackSortingOrder() const { return _backOrder; }
    void SetBackSortingOrder(int order) { _backOrder = order; }
    const std::string& FrontSortingLayerName() const { return _frontLayerName; }
    void SetFrontSortingLayerName(std::string name);
    int FrontSortingLayerIndex() const { return _frontLayer; }
    int FrontSortingOrder() const { return _frontOrder; }
    void SetFrontSortingOrder(int order) { _frontOrder = order; }

    // Enabled, on an active object, with a sprite.
    bool Participates() const;
    // Whether the mask's sprite covers the world point (xy; z is ignored).
    bool Covers(Vec3 worldPoint) const;

private:
    const engine::Sprite* _sprite = nullptr;
    float _alphaCutoff = 0.5f;
    bool _customRange = false;
    std::string _backLayerName = "Default";
    std::string _frontLayerName = "Default";
    int _backLayer = 0, _backOrder = 0, _frontLayer = 0, _frontOrder = 0;
};

}  // namespace engine
