/*
 * Checks small game helpers against the headless engine's services: each test sets up a service or
 * component, calls the helper and reads the result back from the return value, the stored
 * preferences, the log or the component. The first group needs no scene objects; the second
 * creates objects and drives their components by hand or by stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/Services/DateTime.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Utils/BaseExtensions.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/SystemCore/Scripts/Core/Utils/VibratorWrapper.h"
#include "engine/Services/PlayerPrefs.h"
#include "support/HeadlessEngine.h"

using namespace game;
using Tolmar::Core::BaseExtensions;

namespace {

class Utilities : public testing_support::HeadlessEngine {};

TEST_F(Utilities, ToEnumAcceptsExactNamesOnly) {
    struct Row {
        const char* text;
        EntitySelectType want;
    };
    const Row rows[] = {{"Truck", EntitySelectType::Truck},
                        {"truck", EntitySelectType::None},
                        {"3", EntitySelectType::None},
                        {"", EntitySelectType::None},
                        {"SportCar", EntitySelectType::SportCar}};
    // The second argument is the fallback, which the rows with wrong case, a number or empty text
    // get back.
    for (const Row& r : rows) EXPECT_EQ(BaseExtensions::ToEnum(r.text, EntitySelectType::None), r.want) << r.text;
}

TEST_F(Utilities, CurrentTimeCountsFromTheYear2000Utc) {
    // One day after 1 January 2000, 00:00 UTC: 24 * 60 * 60 = 86400 seconds, or 1440 minutes.
    services.clock->SetUtc(engine::DateTime::Utc(2000, 1, 2, 0, 0));
    EXPECT_DOUBLE_EQ(BaseExtensions::GetCurrentTimeSec(), 86400);
    EXPECT_DOUBLE_EQ(BaseExtensions::GetCurrentTimeMinut(), 1440);
}

TEST_F(Utilities, RefusedVibrationIsLogged) {
    Tolmar::Core::VibratorWrapper::Vibrate(50);
    EXPECT_TRUE(log.Contains("This device cant perform the action Vibrate"));
}

TEST_F(Utilities, PrefsBoolsColoursAndCounters) {
    EXPECT_TRUE(Prefs::GetBool("flag", true));
    // Reading with a default stores nothing: had the line above saved true, this toggle would give
    // false. The absent flag starts from the default false, flips, is stored as 1 and is returned
    // in its new state.
    EXPECT_TRUE(Prefs::ToggleBool("flag", false));
    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    Prefs::SetInt("flag", 2);
    EXPECT_FALSE(Prefs::GetBool("flag", true));  // only 1 reads as true

    Prefs::SetColor("tint", engine::Color{1, 0, 0, 0.5f});
    // Alpha 0.5 * 255 = 127.5 is stored as 128 (hex 80) and reads back as about 0.502, hence the
    // tolerance below.
    EXPECT_EQ(engine::PlayerPrefs::GetString("tint"), "#FF000080");
    engine::Color c = Prefs::GetColor("tint");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);

    // The number reads 1 before anything is counted, and the first increment keeps it at 1; only
    // the second moves it to 2.
    EXPECT_EQ(Prefs::GetSessionNumber(), 1);
    Prefs::IncrementSessionNumber();
    EXPECT_EQ(Prefs::GetSessionNumber(), 1);
    Prefs::IncrementSessionNumber();
    EXPECT_EQ(Prefs::GetSessionNumber(), 2);
}

}  // namespace

#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Utils/SliderNext.h"
#include "game/SystemCore/Scripts/Core/Utils/TestAnim.h"

namespace {

class UtilityComponents : public testing_support::HeadlessEngine {};

TEST_F(UtilityComponents, SliderNextTurnsAPressIntoAClick) {
    auto& slider = Create("slider").AddComponent<Tolmar::Core::UI::SliderNext>();
    int clicks = 0;
    // The handler stays subscribed after Release() and holds `clicks` by reference, so the counter
    // must outlive the press.
    slider.OnClick.Add([&] { ++clicks; }).Release();
    slider.OnPointerDown(engine::PointerEvent{});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(slider.Value(), 0);  // the press does not move the value
}

TEST_F(UtilityComponents, TestAnimCyclesTheLineTextureAtItsRate) {
    engine::GameObject& go = Create("line");
    auto& line = go.AddComponent<engine::LineRenderer>();
    auto& anim = go.AddComponent<game::TestAnim>();
    const engine::Sprite* a = engine::SpriteCatalog::Find("engine_test_red");
    const engine::Sprite* b = engine::SpriteCatalog::Find("engine_test_green");
    anim._line = &line;
    anim._fps = 25;  // one frame of texture every 0.04 s: every second 0.02 s frame
    anim._spriteAnim = {a, b};
    std::vector<const engine::Sprite*> seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        seen.push_back(line.Material().MainTexture());
    }
    // The first frame leaves the texture unset. Then each sprite lasts two 0.02 s frames and the
    // list wraps from b to a, so the eighth frame is the first of the second b.
    EXPECT_EQ(seen, (std::vector<const engine::Sprite*>{nullptr, a, a, b, b, a, a, b}));
}

}  // namespace
