/*
 * Decides which sprite masks affect a renderer and whether a world point of it stays visible.
 * MaskVisibleAt collects the participating masks, narrows them by sorting range and tests
 * coverage, building both lists anew at each call unless the renderer ignores masks.
 */
#include "engine/Render/MaskRules.h"

#include <tuple>

#include "engine/Core/Engine.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteMask.h"

namespace engine {

bool MaskApplies(const SpriteMask& mask, const Renderer& renderer) {
    if (!mask.Participates()) return false;
    if (!mask.IsCustomRangeActive()) return true;
    auto key = std::make_tuple(renderer.SortingLayerIndex(), renderer.SortingOrder());
    auto back = std::make_tuple(mask.BackSortingLayerIndex(), mask.BackSortingOrder());
    auto front = std::make_tuple(mask.FrontSortingLayerIndex(), mask.FrontSortingOrder());
    // Tuples compare the layer first, then the order: with back (0, 2) and front (1, 0), the key
    // (0, 2) is out, while (0, 3) and (1, 0) are in.
    return back < key && key <= front;
}

std::vector<const SpriteMask*> ParticipatingMasks(Engine& engine) {
    std::vector<const SpriteMask*> out;
    for (Scene* scene : engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            for (SpriteMask* m : root->GetComponentsInChildren<SpriteMask>()) {
                if (m->Participates()) out.push_back(m);
            }
        }
    }
    return out;
}

std::vector<const SpriteMask*> ApplicableMasks(const Renderer& renderer, const std::vector<const SpriteMask*>& all) {
    std::vector<const SpriteMask*> out;
    for (const SpriteMask* m : all) {
        if (MaskApplies(*m, renderer)) out.push_back(m);
    }
    return out;
}

bool MaskVisibleAt(const Renderer& renderer, Vec3 worldPoint) {
    SpriteMaskInteraction mode = renderer.MaskInteraction();
    if (mode == SpriteMaskInteraction::None) return true;
    bool covered = false;
    for (const SpriteMask* m : ApplicableMasks(renderer, ParticipatingMasks(renderer.GetEngine()))) {
        if (m->Covers(worldPoint)) {
            covered = true;
            break;
        }
    }
    // With no applicable mask `covered` stays false, so VisibleInside hides the point and
    // VisibleOutside shows it.
    return mode == SpriteMaskInteraction::VisibleInside ? covered : !covered;
}

}  // namespace engine
