/*
 * Turns the renderers of the live scenes into the ordered runs a frame is drawn from.
 * BuildWorldLayers gathers the masks once, walks the list that SortedRenderers collects and sorts
 * with DrawOrderLess, and starts a new run whenever the mask treatment changes. The runs hold raw
 * pointers to renderers and masks and own neither.
 */
#include "engine/Render/WorldLayers.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/Transform.h"
#include "engine/Render/MaskRules.h"

namespace engine {

bool DrawOrderLess(const Renderer& a, const Renderer& b) {
    if (a.SortingLayerIndex() != b.SortingLayerIndex()) return a.SortingLayerIndex() < b.SortingLayerIndex();
    if (a.SortingOrder() != b.SortingOrder()) return a.SortingOrder() < b.SortingOrder();
    float za = a.GetTransform().Position().z, zb = b.GetTransform().Position().z;
    if (za != zb) return za > zb;
    return a.Serial() < b.Serial();
}

std::vector<const Renderer*> SortedRenderers(Engine& engine) {
    std::vector<const Renderer*> out;
    for (Scene* scene : engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
                if (r->Enabled()) out.push_back(r);
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) { return DrawOrderLess(*a, *b); });
    return out;
}

std::vector<WorldLayer> BuildWorldLayers(Engine& engine) {
    std::vector<const SpriteMask*> masks = ParticipatingMasks(engine);
    std::vector<WorldLayer> layers;
    for (const Renderer* r : SortedRenderers(engine)) {
        SpriteMaskInteraction mode = r->MaskInteraction();
        std::vector<const SpriteMask*> applicable;
        if (mode != SpriteMaskInteraction::None) applicable = ApplicableMasks(*r, masks);
        // Only the last layer is tried, since joining an earlier one would change the draw order:
        // unmasked, masked, unmasked gives three layers. An unmasked renderer keeps an empty mask
        // list, so unmasked neighbours match.
        bool joins = !layers.empty() && layers.back().interaction == mode && layers.back().masks == applicable;
        if (!joins) layers.push_back(WorldLayer{{}, mode, std::move(applicable)});
        layers.back().renderers.push_back(r);
    }
    return layers;
}

}  // namespace engine
