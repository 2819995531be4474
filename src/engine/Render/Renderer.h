#pragma once

#include <string>

#include "engine/Core/Bounds.h"
#include "engine/Core/Component.h"
#include "engine/Core/EnumNames.h"
#include "engine/Render/SortingLayers.h"

namespace engine {

class DrawList;

// How a renderer relates to the sprite masks that apply to it.
enum class SpriteMaskInteraction : int { None = 0, VisibleInside = 1, VisibleOutside = 2 };
ENGINE_ENUM_NAMES(SpriteMaskInteraction, None, VisibleInside, VisibleOutside)

// Base of everything drawn in the world (sprites, lines, particles, skeletons). Draw order across renderers:
// sorting layer, then sorting order, then the farther z first, then creation order. Pointer hits use the same
// layer and order to pick the topmost object.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        _sortingLayer = SortingLayers::IndexOf(name);
        _sortingLayerName = std::move(name);
    }
    int SortingLayerIndex() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Switchable at run time; the draw path and MaskVisibleAt read it at each use.
    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    // The world-space box of what it draws (zero size at its position when it draws nothing).
    virtual engine::Bounds Bounds() const;
    // Appends its geometry in world units to `out`. Called only while it is enabled on an active object.
    virtual void Draw(DrawList& /*out*/) const {}

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
