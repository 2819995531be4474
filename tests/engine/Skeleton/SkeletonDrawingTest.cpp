/*
 * Renders the rig to a PNG and compares single pixels with colours mixed by hand. The fixture sets
 * up the screen, the sprite folder and a camera, so that a world position maps to a pixel by
 * simple arithmetic. World rigs and a UI rig are drawn into the same picture, which is then loaded
 * back and sampled. A last test checks the bounds of a rig without drawing it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SkeletonFixture.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Sdl/ImageFile.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

using namespace engine;

namespace {

// 640 x 480 pixels over 10 units of height: 48 pixels per unit, origin at the centre.
class SkeletonDrawingTest : public SkeletonFixture {
public:
    SkeletonDrawingTest() {
        Screen::Of(Engine()).SetSize(640, 480);
        SpriteCatalog::Of(Engine()).SetFolder(std::string(GARAGE_SOURCE_ASSETS) + "/sprites");
        GameObject& camera = Create("Main Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().SetBackgroundColor(background);
    }

    SkeletonAnimation& WorldRig(const char* name, Vec3 at) {
        SkeletonAnimation& s = NewSkeleton(name);
        s.GetTransform().SetPosition(at);
        s.GetTransform().SetLocalScale({2, 2, 1});
        return s;
    }
    // World y points up and image rows run down, hence the minus: (-3, -1.2) becomes column 176
    // and row 297, with the fraction cut off.
    static Color Pixel(const Bitmap& img, Vec2 world) {
        return img.Get(int(320 + world.x * 48), int(240 - world.y * 48));
    }
    static Color Over(Color top, float alpha, Color below) { return Color::Lerp(below, top, alpha); }
    // The tolerance of 0.03 is just under 8 steps of an 8-bit channel, which leaves room for
    // rounding in drawing and in the file.
    static void ExpectNear(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.03f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.03f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.03f) << where;
    }

    // Member values are set before the constructor body runs, so the camera can already use this
    // one there.
    const Color background{0.1f, 0.1f, 0.1f, 1};
    const Color body = *ParseHtmlColor("#3060C0"), red = *ParseHtmlColor("#E03030"), green = *ParseHtmlColor("#30C030");
    const float hatAlpha = 0xC0 / 255.0f;
};

// Bones place the regions: the body 100 pixels (at scale 2) above the object, the hat 80 more, over the body in
// slot order and at its slot's alpha; the skeleton's alpha multiplies every slot; the UI skeleton draws in its
// canvas with the graphic's colour.
TEST_F(SkeletonDrawingTest, SlotsDrawAsSpritesAtTheirBonesWithAlphaApplied) {
    WorldRig("Opaque", {-3, -2, 0});
    SkeletonAnimation& faded = WorldRig("Faded", {2, -2, 0});
    faded.SetColor(faded.GetColor().WithAlpha(0.5f));

    GameObject& canvas = Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& paw = Create("Paw", &canvas.GetTransform());
    paw.AddComponent<RectTransform>().SetAnchoredPosition({0, 100});
    auto& ui = paw.AddComponent<SkeletonGraphic>();
    ui.SkeletonDataAsset = Rig();
    // Has to be set before Initialize, which builds the skeleton with this skin.
    ui.InitialSkinName = "Hat/Green";
    ui.Initialize(false);
    Step();

    std::string path = std::string(GARAGE_BINARY_DIR) + "/skeleton-drawing.png";
    // Without this, a picture from an earlier run could be read in place of a new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(sdl::RenderToPng(Engine(), path));
    auto img = sdl::LoadPng(path);
    ASSERT_TRUE(img);
    // The body covers y from -1.8 to -0.2. So -1.2 meets the body alone, -0.4 the hat on top of
    // it, and 0 the hat over the background.
    ExpectNear(Pixel(*img, {-3, -1.2f}), body, "world body");
    ExpectNear(Pixel(*img, {-3, 0}), Over(red, hatAlpha, background), "world hat at its slot's alpha");
    ExpectNear(Pixel(*img, {-3, -0.4f}), Over(red, hatAlpha, body), "the hat over the body");
    ExpectNear(Pixel(*img, {2, -1.2f}), Over(body, 0.5f, background), "skeleton alpha");
    // Dividing by 48 undoes the factor in Pixel, so this is 150 pixels above the centre: 100 for
    // the object and 50 for the body's bone, at scale 1.
    ExpectNear(Pixel(*img, {0, 150 / 48.0f}), body, "UI body");
    ExpectNear(Pixel(*img, {0, 200 / 48.0f}), Over(green, hatAlpha, background), "UI hat from the initial skin");
    ExpectNear(Pixel(*img, {5, 4}), background, "empty corner");
}

TEST_F(SkeletonDrawingTest, BoundsCoverTheDrawnRegions) {
    SkeletonAnimation& s = WorldRig("Rig", {-3, -2, 0});
    Bounds b = s.Bounds();
    // The lower left corner belongs to the body, 1.2 to the left of the object at -3 and 0.2 above
    // its y of -2.
    EXPECT_NEAR(b.Min().x, -4.2f, 1e-4);
    EXPECT_NEAR(b.Min().y, -1.8f, 1e-4);
    EXPECT_GT(b.Max().y, 0.0f);  // the tilted hat reaches above the body's top at -0.2
}

}  // namespace
