#include "engine/Sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Render/MaskCoverage.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/WorldLayers.h"
#include "engine/Sdl/TextRasterizer.h"
#include "engine/Ui/UiSystem.h"

namespace engine::sdl {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

std::string TextKey(const TextDraw& t, int w, int h) {
    std::string key;
    key.append(std::to_string(w)).append("x").append(std::to_string(h));
    key.append("/").append(std::to_string(t.pixelSize)).append("/");
    key.push_back(static_cast<char>('0' + static_cast<int>(t.hAlign)));
    key.push_back(static_cast<char>('0' + static_cast<int>(t.vAlign)));
    key.push_back(t.wrap ? 'w' : 'n');
    for (const TextRun& r : t.runs) {
        key.append("|").append(r.color.ToHtmlRGBA()).append(r.bold ? "b" : "").append(r.italic ? "i" : "");
        key.append(":").append(r.text);
    }
    return key;
}

// The pixel box around the renderers' bounds, clipped to the frame.
PixelRegion LayerRegion(const WorldLayer& layer, const FrameView& view) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Renderer* r : layer.renderers) {
        engine::Bounds b = r->Bounds();
        for (Vec2 c : {b.Min().XY(), b.Max().XY()}) {
            Vec2 p = view.WorldToPixel(c);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(view.width, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(view.height, static_cast<int>(std::ceil(y1)) + 1);
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// Premultiplied colour (what blending onto a cleared target leaves) back to straight alpha, times the coverage.
void ApplyCoverage(std::vector<uint8_t>& rgba, const std::vector<uint8_t>& coverage, bool inside) {
    for (size_t i = 0; i < coverage.size(); ++i) {
        uint8_t* p = &rgba[i * 4];
        bool keep = inside ? coverage[i] != 0 : coverage[i] == 0;
        if (!keep || p[3] == 0) {
            p[0] = p[1] = p[2] = p[3] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, p[c] * 255 / p[3]));
    }
}

// SDL's software renderer misplaces texels of textured triangles several hundred pixels across (and may read out
// of bounds doing so). Colours and texture coordinates are affine over a triangle, so splitting one at its edge
// midpoints draws the same picture; big textured triangles are split until each spans at most this many pixels.
constexpr float kMaxTexturedTrianglePixels = 256;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    SDL_Color color{mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
                    mid(a.color.a, b.color.a)};
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            color,
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
    auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    float w = span(a.position.x, b.position.x, c.position.x);
    float h = span(a.position.y, b.position.y, c.position.y);
    if (w <= kMaxTexturedTrianglePixels && h <= kMaxTexturedTrianglePixels) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSplit(a, ab, ca, out);
    AppendSplit(ab, b, bc, out);
    AppendSplit(ca, bc, c, out);
    AppendSplit(ab, bc, ca, out);
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

FrameRenderer::~FrameRenderer() {
    for (auto& [sprite, texture] : _textures) SDL_DestroyTexture(texture);
    for (auto& [key, text] : _text) SDL_DestroyTexture(text.texture);
}

SDL_Texture* FrameRenderer::TextureFor(const Sprite* sprite) {
    if (!sprite) return nullptr;
    if (auto it = _textures.find(sprite); it != _textures.end()) return it->second;
    const Bitmap& px = sprite->Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, px.width, px.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_LockSurface(surface);
        for (int y = 0; y < px.height; ++y) {
            std::copy_n(px.At(0, y), px.width * 4, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        }
        SDL_UnlockSurface(surface);
        if (const PlaceholderArt* art = sprite->Placeholder()) DrawLabel(_fonts, surface, art->label, art->fill);
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _textures[sprite] = texture;
    return texture;
}

void FrameRenderer::Draw(Engine& engine) {
    ++_frame;
    FrameView view = FrameView::Main(engine);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(view.background.r), ToByte(view.background.g),
                           ToByte(view.background.b), 255);
    SDL_RenderClear(_renderer);
    for (const WorldLayer& layer : BuildWorldLayers(engine)) {
        if (layer.interaction != SpriteMaskInteraction::None) {
            DrawMasked(layer, view);
            continue;
        }
        DrawList list;
        for (const Renderer* r : layer.renderers) r->Draw(list);
        DrawItems(list, view, {});
    }
    if (UiSystem* ui = engine.Find<UiSystem>()) {
        DrawList list;
        ui->Draw(list);
        DrawItems(list, view, {});
    }
    ForgetUnusedText();
}

void FrameRenderer::DrawItems(const DrawList& list, const FrameView& view, Vec2 offset) {
    for (const DrawItem& item : list.Items()) {
        if (item.text) {
            DrawText(*item.text, view, offset);
        } else {
            DrawGeometry(item, view, offset);
        }
    }
}

void FrameRenderer::DrawGeometry(const DrawItem& item, const FrameView& view, Vec2 offset) {
    std::vector<SDL_Vertex> v;
    v.reserve(item.vertices.size());
    for (const DrawVertex& d : item.vertices) {
        Vec2 p = view.WorldToPixel(d.position) - offset;
        v.push_back({{p.x, p.y}, {ToByte(d.color.r), ToByte(d.color.g), ToByte(d.color.b), ToByte(d.color.a)},
                     {d.uv.x, d.uv.y}});
    }
    SDL_Texture* texture = TextureFor(item.texture);
    if (!texture) {
        SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), item.indices.data(),
                           static_cast<int>(item.indices.size()));
        return;
    }
    std::vector<SDL_Vertex> split;
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        AppendSplit(v[item.indices[i]], v[item.indices[i + 1]], v[item.indices[i + 2]], split);
    }
    SDL_RenderGeometry(_renderer, texture, split.data(), static_cast<int>(split.size()), nullptr, 0);
}

void FrameRenderer::DrawText(const TextDraw& text, const FrameView& view, Vec2 offset) {
    Vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = view.WorldToPixel(text.corners[i]) - offset;
    int w = static_cast<int>(std::lround(Vec2::Distance(c[0], c[1])));
    int h = static_cast<int>(std::lround(Vec2::Distance(c[0], c[3])));
    if (w <= 0 || h <= 0) return;
    std::string key = TextKey(text, w, h);
    CachedText& cached = _text[key];
    if (!cached.texture) {
        if (SDL_Surface* s = RasterizeText(_fonts, text, w, h)) {
            cached.texture = SDL_CreateTextureFromSurface(_renderer, s);
            SDL_FreeSurface(s);
            if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
    }
    cached.lastUsed = _frame;
    if (!cached.texture) return;
    SDL_Color tint{255, 255, 255, ToByte(text.alpha)};
    // Corners arrive bottom left first; the texture's top row belongs at the top corners.
    SDL_Vertex v[4] = {{{c[0].x, c[0].y}, tint, {0, 1}}, {{c[1].x, c[1].y}, tint, {1, 1}},
                       {{c[2].x, c[2].y}, tint, {1, 0}}, {{c[3].x, c[3].y}, tint, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, cached.texture, v, 4, idx, 6);
}

void FrameRenderer::DrawMasked(const WorldLayer& layer, const FrameView& view) {
    PixelRegion region = LayerRegion(layer, view);
    if (region.width <= 0 || region.height <= 0) return;
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            region.width, region.height);
    if (!target) return;
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    DrawList list;
    for (const Renderer* r : layer.renderers) r->Draw(list);
    DrawItems(list, view, {static_cast<float>(region.x), static_cast<float>(region.y)});
    std::vector<uint8_t> rgba(static_cast<size_t>(region.width) * region.height * 4);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), region.width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    ApplyCoverage(rgba, MaskCoverage(view, layer.masks, region),
                  layer.interaction == SpriteMaskInteraction::VisibleInside);
    SDL_Texture* composed = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              region.width, region.height);
    if (!composed) return;
    SDL_UpdateTexture(composed, nullptr, rgba.data(), region.width * 4);
    SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{region.x, region.y, region.width, region.height};
    SDL_RenderCopy(_renderer, composed, nullptr, &dst);
    SDL_DestroyTexture(composed);
}

// Text that changes every frame (a counter) would otherwise pile up textures.
void FrameRenderer::ForgetUnusedText() {
    for (auto it = _text.begin(); it != _text.end();) {
        if (_frame - it->second.lastUsed > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
