/*
 * Finds the body picture of a car group and lays a masked copy over it, so that the body's own
 * picture stays hidden until something cuts the copy away.
 */
#include "game/stations/bodywork/kit/RevealLayer.h"

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteMask.h"

namespace game {

engine::SpriteRenderer* BodyRenderer(const EParentElementModel& group) {
    if (group.ChildElements.empty()) return nullptr;
    engine::GameObject* body = group.ChildElements.front().Element.Get();
    return body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer& BuildUpperLayer(engine::Engine& engine, engine::SpriteRenderer& body, int maskBack,
                                        int maskFront) {
    engine::GameObject& layer = engine.CreateGameObject("UpperLayer", &body.GetTransform());
    layer.GetTransform().SetLocalPosition({0, 0, 0});
    auto& renderer = layer.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(body.Sprite());
    renderer.SetSortingLayerName(body.SortingLayerName());
    renderer.SetSortingOrder(body.SortingOrder() + 1);
    // The layer's own mask has the same outline as the copy, so the custom range must leave out
    // the copy's order or the whole copy vanishes. For a body at order 10 the copy draws at 11,
    // and a range of (11, 20] spares it.
    renderer.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutside);
    auto& mask = layer.AddComponent<engine::SpriteMask>();
    mask.SetSprite(body.Sprite());
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingLayerName(body.SortingLayerName());
    mask.SetBackSortingOrder(maskBack);
    mask.SetFrontSortingLayerName(body.SortingLayerName());
    mask.SetFrontSortingOrder(maskFront);
    return renderer;
}

}  // namespace game
