#pragma once

#include <memory>

#include "engine/Core/Color.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace engine {

enum class SpriteDrawMode : int { Simple = 0, Sliced = 1 };
ENGINE_ENUM_NAMES(SpriteDrawMode, Simple, Sliced)

// A sprite drawn at its object's transform as a textured, colour-modulated quad; sliced draws stretch the centre
// and edges of a nine-slice to `Size` and keep the corners.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    // Null draws nothing. The sprite is owned by the catalog.
    const engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // World units before the object's scale. Simple draws use the sprite's own size and ignore it.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    // The renderer's own instance, made from the shared material on first use; the reference lives as long as
    // the renderer keeps that material.
    engine::Material& Material();
    const std::shared_ptr<engine::Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);

    // The local rectangle it covers (pivot at the origin), before the transform.
    engine::Rect LocalRect() const;
    engine::Bounds Bounds() const override;
    void Draw(DrawList& out) const override;

private:
    void DrawSliced(DrawList& out, Color color) const;

    const engine::Sprite* _sprite = nullptr;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1, 1};
    std::shared_ptr<engine::Material> _material;
    bool _ownsInstance = false;
};

}  // namespace engine
