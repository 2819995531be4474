#include <gtest/gtest.h>

#include <algorithm>

#include "PaintScene.h"
#include "game/SystemCore/Scripts/Core/Entity/EColorSelectorComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/stations/bodywork/kit/RevealLayer.h"

namespace paint_test {

using namespace game;

// The on-demand station on a car whose palette holds its first three colours; the palette has five buttons.
class PaletteTest : public PaintScene {
protected:
    void SetUp() override {
        Build();
        StartVisit();
        Step();
        auto& palette = *Car().GetEntityComponent<EColorSelectorComponent>();
        std::vector<PaintColorSelectorSettings> three(palette.PaintSelectColorSettings->begin(),
                                                      palette.PaintSelectColorSettings->begin() + 3);
        palette.SetPaintColor(std::make_shared<const std::vector<PaintColorSelectorSettings>>(three));
        StartOnDemand();
    }

    SubPaintColorSelectorController& Button(int i) const { return *Palette()._colorsSelectors[i].Get(); }
    const PaintColorSelectorSettings& Colour(int i) const {
        return (*Car().GetEntityComponent<EColorSelectorComponent>()->PaintSelectColorSettings)[i];
    }
    const ColorVariant& Variant(int i) const {
        const auto& variants = *Car().GetEntityComponent<EColorSelectorComponent>()->СolorVariants;
        return *std::find_if(variants.begin(), variants.end(),
                             [&](const ColorVariant& v) { return v.Color == Colour(i).ColorType; });
    }
    const engine::Sprite* Swatch(int i) const { return Button(i)._colorSpriteRenderer->Sprite(); }
    const engine::Sprite* Background(int i) const { return Button(i)._backgroundSpriteRenderer->Sprite(); }
    float Scale(int i) const { return Button(i).GetTransform().LocalScale().x; }
    int Pops() const {
        std::vector<std::string> clips = Started(AudioSourceType::Effects);
        return static_cast<int>(std::count(clips.begin(), clips.end(), "Popsound6_Derust"));
    }
    void Tap(int i) { driver->Tap(Button(i).GetTransform().Position()); }
    // The largest scale the button reaches over `frames` frames.
    float Peak(int i, int frames) {
        float peak = Scale(i);
        for (int f = 0; f < frames; ++f) {
            Step();
            peak = std::max(peak, Scale(i));
        }
        return peak;
    }
    // The car wears colour i everywhere the palette dresses it.
    void ExpectWorn(int i) const {
        const PaintColorSelectorSettings& colour = Colour(i);
        EXPECT_EQ(Car().GetEntityComponent<ESetterEntityComponent>()->ColorType, colour.ColorType);
        EXPECT_EQ(BodyRenderer(Car().GetEntityComponent<ESelectParentElementComponent>()->DefaultElement)->Sprite(),
                  colour.CarColorSprite);
        for (const auto& view : Car().GetEntityComponent<ESelectChangeItem>()->SelectChangeModel) {
            EXPECT_EQ(view->Model.DefaultItems.front().ItemSprite->Sprite(), colour.CarColorSprite);
        }
        EXPECT_EQ(Can().GetColorSprite(), Variant(i).ToolSprite);
        EXPECT_EQ(Palette()._flowParticleSystems.PaitParticle->StartColor.min, colour.FlowColor);
        EXPECT_EQ(Palette()._flowParticleSystems.PaitSmokeSub->StartColor.min, colour.FlowColorSub);
        EXPECT_EQ(Palette()._flowLineRenderers.front()->ColorGradient().Evaluate(0), colour.FlowGradient.Evaluate(0));
    }
};

// Three buttons come up for three colours; the other two keep the state the scene gave them. The first colour is
// applied and its button selected and pulsed, without the pop a tap makes.
TEST_F(PaletteTest, BuildingThePaletteAppliesTheFirstColourWithoutAPop) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Button(i).GetGameObject().ActiveSelf(), i < 3) << i;
    EXPECT_EQ(Palette().Selected(), &Button(0));
    EXPECT_EQ(Swatch(0), Variant(0).ColorSpriteSelected);
    EXPECT_EQ(Background(0), Button(0)._selectedBgSprite);
    EXPECT_EQ(Swatch(1), Variant(1).ColorSprite);
    EXPECT_EQ(Background(1), Button(1)._defaultBgSprite);
    ExpectWorn(0);
    EXPECT_NEAR(Peak(0, 10), 1.1f, 0.01f);
    Step(6);
    EXPECT_FLOAT_EQ(Scale(0), 1);
    EXPECT_EQ(Pops(), 0);
    EXPECT_FALSE(Button(3).OnSelect.HasHandlers());
}

// A tap on the selected button applies its colour again, pulses it again and pops; a tap on another deselects the
// first (swatch and background back, its scale left alone) and dresses the car in the second colour.
TEST_F(PaletteTest, TapsApplyTheirColourAndPop) {
    Step(20);
    Tap(0);
    EXPECT_EQ(Pops(), 1);
    EXPECT_NEAR(Peak(0, 10), 1.1f, 0.01f);
    ExpectWorn(0);
    Step(10);
    Tap(2);
    EXPECT_EQ(Pops(), 2);
    EXPECT_EQ(Palette().Selected(), &Button(2));
    EXPECT_EQ(Swatch(0), Variant(0).ColorSprite);
    EXPECT_EQ(Background(0), Button(0)._defaultBgSprite);
    EXPECT_FALSE(Button(0).IsPulsing());
    EXPECT_FLOAT_EQ(Peak(0, 10), 1);
    EXPECT_EQ(Swatch(2), Variant(2).ColorSpriteSelected);
    ExpectWorn(2);
}

// A tap while the car drives in reaches the button through its path, as a script taps it.
TEST_F(PaletteTest, AColourCanBeTappedDuringTheDriveIn) {
    Step(10);
    ASSERT_EQ(Station().CurrentStep(), 1);
    ASSERT_TRUE(driver->TapObject(Button(1).GetGameObject().Path()));
    ExpectWorn(1);
    EXPECT_EQ(Station().CurrentStep(), 1);
}

// The can's first drag locks the palette: the buttons go, the panel slides out, and taps there change nothing.
TEST_F(PaletteTest, TheFirstDragLocksThePalette) {
    WaitForCan();
    engine::Vec3 spot = Button(1).GetTransform().Position();
    GrabCan();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Button(i).GetGameObject().ActiveSelf()) << i;
    EXPECT_FALSE(Button(0).OnSelect.HasHandlers());
    ReleaseFinger();
    Step(30);
    EXPECT_NEAR(Palette()._colorPaletteBg->Position().x, Palette()._colorPaletteStartPoint->Position().x, 1e-3);
    driver->Tap(spot);
    ExpectWorn(0);
    EXPECT_EQ(Pops(), 0);
}

}  // namespace paint_test
