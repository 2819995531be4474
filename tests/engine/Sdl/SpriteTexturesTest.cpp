/*
 * Checks at what size SpriteTextures makes the texture of a placeholder sprite, and when it hands
 * out the same one again. The fixture gives it a software renderer that draws into a surface in
 * memory, so no window is needed. Reuse is seen by comparing texture pointers, and size by asking
 * SDL.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Render/Sprite.h"
#include "engine/Sdl/Fonts.h"
#include "engine/Sdl/SpriteTextures.h"

using namespace engine;
using namespace engine::sdl;

namespace {

class SpriteTexturesTest : public ::testing::Test {
protected:
    SpriteTexturesTest() {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    }
    // The renderer draws into the surface, so it has to go before the surface does.
    ~SpriteTexturesTest() override {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    static Sprite Placeholder(PlaceholderShape shape) {
        Sprite::Settings s;
        s.name = "box";
        s.pixelWidth = 200;
        s.pixelHeight = 100;
        s.placeholder = PlaceholderArt{shape, Color{0.2f, 0.4f, 0.8f, 1}, {}, "", {}};
        return Sprite(s);
    }
    static Vec2 SizeOf(SDL_Texture* texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// Made at the size shown, kept while it grows a little or shrinks, made again once clearly larger, and never
// beyond twice the output on a side.
TEST_F(SpriteTexturesTest, APlaceholderIsMadeAtTheSizeItIsShown) {
    // Creating the renderer can fail, and a constructor cannot use a fatal assertion, so the test
    // checks it here.
    ASSERT_TRUE(_renderer);
    Fonts fonts;
    SpriteTextures textures(_renderer, fonts);
    textures.SetOutputSize(800, 600);
    const Sprite box = Placeholder(PlaceholderShape::Rect);
    SpriteTexture first = textures.Get(box, {100, 50});
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(SizeOf(first.texture), (Vec2{100, 50}));
    EXPECT_TRUE(first.opaque);
    // A tenth larger than the texture is still served by it; half as large again, as below, is
    // not.
    EXPECT_EQ(textures.Get(box, {110, 55}).texture, first.texture);
    EXPECT_EQ(textures.Get(box, {40, 20}).texture, first.texture);
    EXPECT_EQ(SizeOf(textures.Get(box, {150, 75}).texture), (Vec2{150, 75}));
    // Twice the 800 x 600 output allows 1600 x 1200. The width meets its limit first, so both
    // sides shrink by 0.2 and the shape stays 2 : 1.
    EXPECT_EQ(SizeOf(textures.Get(box, {8000, 4000}).texture), (Vec2{1600, 800}));
    // A circle leaves the corners of its box bare, so it cannot count as opaque.
    EXPECT_FALSE(textures.Get(Placeholder(PlaceholderShape::Circle), {100, 50}).opaque);
}

}  // namespace
