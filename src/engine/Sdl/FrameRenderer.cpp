#include "engine/Sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Render/MaskCoverage.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/WorldLayers.h"
#include "engine/Sdl/RectCopy.h"
#include "engine/Sdl/TextRasterizer.h"
#include "engine/Sdl/TriangleClip.h"
#include "engine/Ui/UiSystem.h"

namespace engine::sdl {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A whole texture's size on screen along one side, from the pixels that side covers and the share of the texture
// it shows.
float ShownSpan(float pixels, float share) {
    share = std::fabs(share);
    return share > 1e-4f ? pixels / share : pixels;
}

// Copies change a texture's blending and modulation; geometry takes both from its vertices.
void SetTextureState(SDL_Texture* texture, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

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
// Only what is on screen is split (see AppendVisible), and at most kMaxSplitDepth times, a triangle of 8192 pixels:
// each level costs four times the triangles. Triangles with a non-finite corner are not drawn.
constexpr float kMaxTexturedTrianglePixels = 256;
constexpr int kMaxSplitDepth = 5;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    SDL_Color color{mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
                    mid(a.color.a, b.color.a)};
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            color,
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out,
                 int depth = 0) {
    auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    float w = span(a.position.x, b.position.x, c.position.x);
    float h = span(a.position.y, b.position.y, c.position.y);
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    if ((w <= kMaxTexturedTrianglePixels && h <= kMaxTexturedTrianglePixels) || depth == kMaxSplitDepth) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSplit(a, ab, ca, out, depth + 1);
    AppendSplit(ab, b, bc, out, depth + 1);
    AppendSplit(ca, bc, c, out, depth + 1);
    AppendSplit(ab, bc, ca, out, depth + 1);
}

// Splits the part of a triangle on screen (with a pixel to spare): what lies off screen costs nothing, and no
// triangle SDL is given reaches far past the screen.
void AppendVisible(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 screen,
                   std::vector<SDL_Vertex>& out) {
    const float minX = -1, minY = -1, maxX = screen.x + 1, maxY = screen.y + 1;
    auto inside = [&](const SDL_Vertex& p) {
        return p.position.x >= minX && p.position.x <= maxX && p.position.y >= minY && p.position.y <= maxY;
    };
    if (inside(a) && inside(b) && inside(c)) {
        AppendSplit(a, b, c, out);
        return;
    }
    std::vector<SDL_Vertex> polygon = ClipTriangle(a, b, c, minX, minY, maxX, maxY);
    for (size_t i = 1; i + 1 < polygon.size(); ++i) AppendSplit(polygon[0], polygon[i], polygon[i + 1], out);
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer, _fonts) {}

FrameRenderer::~FrameRenderer() {
    for (auto& [key, text] : _text) SDL_DestroyTexture(text.texture);
}

void FrameRenderer::Draw(Engine& engine) {
    ++_frame;
    FrameView view = FrameView::Main(engine);
    _textures.SetOutputSize(view.width, view.height);
    _output = {static_cast<float>(view.width), static_cast<float>(view.height)};
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(view.background.r), ToByte(view.background.g), ToByte(view.background.b),
                           255);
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
        } else if (item.isQuad) {
            DrawQuad(item, view, offset);
        } else {
            DrawGeometry(item.texture, item.vertices.data(), static_cast<int>(item.vertices.size()),
                         item.indices.data(), static_cast<int>(item.indices.size()), view, offset);
        }
    }
}

void FrameRenderer::DrawQuad(const DrawItem& item, const FrameView& view, Vec2 offset) {
    // Blending at alpha 0 changes nothing; skipping it spares a full-screen fade its most expensive frames.
    if (ToByte(item.quad[0].color.a) == 0) return;
    Vec2 px[4], uv[4];
    for (int i = 0; i < 4; ++i) px[i] = view.WorldToPixel(item.quad[i].position) - offset, uv[i] = item.quad[i].uv;
    SpriteTexture texture;
    if (item.texture) {
        // The whole texture's size on screen: each side over the share of the texture it shows.
        Vec2 shown{ShownSpan(Vec2::Distance(px[0], px[1]), uv[1].x - uv[0].x),
                   ShownSpan(Vec2::Distance(px[0], px[3]), uv[3].y - uv[0].y)};
        texture = _textures.Get(*item.texture, shown);
    }
    if (CopyQuad(texture, px, uv, item.quad[0].color)) return;
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(item.texture, item.quad, 4, kQuadIndices, 6, view, offset);
}

// A rectangle on screen goes through SDL's copy (or fill, without a texture); false when it must be geometry.
bool FrameRenderer::CopyQuad(SpriteTexture texture, const Vec2 (&px)[4], const Vec2 (&uv)[4], Color color) {
    std::optional<RectCopy> copy = RectCopyOf(px, uv);
    if (!copy) return false;
    if (!texture.texture) return copy->angle == 0 && FillRect(*copy, color);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &tw, &th);
    std::optional<CopyPlacement> at = PlaceCopy(*copy, tw, th, _output);
    if (!at) return true;
    SDL_Rect src{static_cast<int>(at->src.x), static_cast<int>(at->src.y), static_cast<int>(at->src.width),
                 static_cast<int>(at->src.height)};
    SDL_FRect dst{at->dst.x, at->dst.y, at->dst.width, at->dst.height};
    Uint8 alpha = ToByte(color.a);
    // An opaque texture at full alpha is a plain copy; blending one without an alpha channel at full alpha would
    // take SDL's slowest path.
    SDL_SetTextureBlendMode(texture.texture, texture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture.texture, alpha);
    int flip = (copy->flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy->flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_renderer, texture.texture, &src, &dst, copy->angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool FrameRenderer::FillRect(const RectCopy& copy, Color color) {
    float left = copy.center.x - copy.size.x / 2, top = copy.center.y - copy.size.y / 2;
    float x0 = PixelEdge(left), y0 = PixelEdge(top);
    SDL_FRect dst{x0, y0, PixelEdge(left + copy.size.x) - x0, PixelEdge(top + copy.size.y) - y0};
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRectF(_renderer, &dst);
    return true;
}

void FrameRenderer::DrawGeometry(const Sprite* sprite, const DrawVertex* vertices, int count, const int* indices,
                                 int indexCount, const FrameView& view, Vec2 offset) {
    std::vector<SDL_Vertex> v;
    v.reserve(count);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f}, uvLo{1e30f, 1e30f}, uvHi{-1e30f, -1e30f};
    for (int i = 0; i < count; ++i) {
        const DrawVertex& d = vertices[i];
        Vec2 p = view.WorldToPixel(d.position) - offset;
        v.push_back({{p.x, p.y},
                     {ToByte(d.color.r), ToByte(d.color.g), ToByte(d.color.b), ToByte(d.color.a)},
                     {d.uv.x, d.uv.y}});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        uvLo = {std::min(uvLo.x, d.uv.x), std::min(uvLo.y, d.uv.y)};
        uvHi = {std::max(uvHi.x, d.uv.x), std::max(uvHi.y, d.uv.y)};
    }
    SDL_Texture* texture = nullptr;
    if (sprite) {
        Vec2 shown{ShownSpan(hi.x - lo.x, uvHi.x - uvLo.x), ShownSpan(hi.y - lo.y, uvHi.y - uvLo.y)};
        texture = _textures.Get(*sprite, shown).texture;
    }
    if (!texture) {
        SDL_RenderGeometry(_renderer, nullptr, v.data(), count, indices, indexCount);
        return;
    }
    std::vector<SDL_Vertex> split;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        AppendVisible(v[indices[i]], v[indices[i + 1]], v[indices[i + 2]], _output, split);
    }
    SetTextureState(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture, split.data(), static_cast<int>(split.size()), nullptr, 0);
}

void FrameRenderer::DrawText(const TextDraw& text, const FrameView& view, Vec2 offset) {
    if (ToByte(text.alpha) == 0) return;
    Vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = view.WorldToPixel(text.corners[i]) - offset;
    int w = static_cast<int>(std::lround(Vec2::Distance(c[0], c[1])));
    int h = static_cast<int>(std::lround(Vec2::Distance(c[0], c[3])));
    if (w <= 0 || h <= 0) return;
    std::string key = TextKey(text, w, h);
    CachedText& cached = _text[key];
    if (!cached.texture) {
        if (SDL_Surface* s = RasterizeText(_fonts, text, w, h)) {
            cached.texture = MakeTexture(_renderer, s, false);
            SDL_FreeSurface(s);
        }
    }
    cached.lastUsed = _frame;
    if (!cached.texture) return;
    // Corners arrive bottom left first; the texture's top row belongs at the top corners.
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (CopyQuad({cached.texture, false}, c, kUv, {1, 1, 1, text.alpha})) return;
    SDL_Color tint{255, 255, 255, ToByte(text.alpha)};
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) v[k] = {{c[k].x, c[k].y}, tint, {kUv[k].x, kUv[k].y}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SetTextureState(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, cached.texture, v, 4, idx, 6);
}

void FrameRenderer::DrawMasked(const WorldLayer& layer, const FrameView& view) {
    PixelRegion region = LayerRegion(layer, view);
    if (region.width <= 0 || region.height <= 0) return;
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, region.width, region.height);
    if (!target) return;
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    DrawList list;
    for (const Renderer* r : layer.renderers) r->Draw(list);
    _output = {static_cast<float>(region.width), static_cast<float>(region.height)};
    DrawItems(list, view, {static_cast<float>(region.x), static_cast<float>(region.y)});
    _output = {static_cast<float>(view.width), static_cast<float>(view.height)};
    std::vector<uint8_t> rgba(static_cast<size_t>(region.width) * region.height * 4);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), region.width * 4);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    ApplyCoverage(rgba, MaskCoverage(view, layer.masks, region),
                  layer.interaction == SpriteMaskInteraction::VisibleInside);
    SDL_Texture* composed =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, region.width, region.height);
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
