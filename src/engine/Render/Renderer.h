#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Render/SortingLayers.h"

namespace engine {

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

private:
    std::string _sortingLayerName = "Default";
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
