#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StationChoiceScene.h"
#include "engine/Input/Key.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

class HubTutor : public StationChoice {
protected:
    float PawAlpha() const {
        return Tutor()._launcher->GetGameObject().GetComponent<SkeletonAnimation>()->GetColor().a;
    }
    bool HintShown() const { return Tutor()._hintTrans->ActiveInHierarchy(); }
    // A key held for one frame: input, as far as the tutor can tell.
    void PressKey() {
        driver.KeyDown(Key::Space);
        Step();
        driver.KeyUp(Key::Space);
    }
    // Steps until the paw starts showing; the seconds that took.
    double UntilShown() {
        const int64_t from = Frame();
        EXPECT_TRUE(StepUntil([&] { return Tutor().Showing(); }, 8));
        return (Frame() - from) * 0.02;
    }
    bool OnAnIcon() const {
        const std::vector<Vec3>& points = Tutor().Points();
        return std::find(points.begin(), points.end(), Tutor()._hintTrans->GetTransform().Position()) != points.end();
    }
};

// The very first offer on a device speaks its introduction and leaves the tutor silent; once a station has been
// played, every start of the tutor speaks.
TEST_F(HubTutor, TheFirstOfferIntroducesTheIconsAndTheTutorSpeaksOnlyFromTheNextOffer) {
    PlayToHub(kSeed);
    const int64_t offered = Frame();
    EXPECT_EQ(Prefs::GetInt("IconModule", 0), 1);
    StepSeconds(0.6);
    EXPECT_EQ(PlayedSince(AudioSourceType::Voice, offered), std::vector<std::string>{"+25 murkosh_tap_remont_start"});

    EXPECT_NEAR(UntilShown(), Tutor()._timeBefore - 0.6, 0.03);
    const int64_t silent = Frame();
    StepSeconds(1);
    EXPECT_TRUE(HintShown());
    EXPECT_TRUE(OnAnIcon());
    EXPECT_EQ(PlayedSince(AudioSourceType::Voice, silent), std::vector<std::string>{});

    ChooseStation(kOffered[0]);
    WaitForCurtain();
    TapDone(kOffered[0]);
    WaitForIcons();
    UntilShown();
    const int64_t spoken = Frame();
    StepSeconds(0.6);
    EXPECT_EQ(PlayedSince(AudioSourceType::Voice, spoken), std::vector<std::string>{"+25 murkosh_choise"});
}

TEST_F(HubTutor, ThePawTapsAnIconUntilAnyInputAndEachShowSpeaksOnce) {
    Prefs::SetInt("IconModule", 1);
    PlayToHub(kSeed);
    int64_t input = Frame();
    for (int show = 1; show <= 2; ++show) {
        SCOPED_TRACE(show);
        UntilShown();
        const int64_t shown = Frame();
        EXPECT_NEAR((shown - input) * 0.02, Tutor()._timeBefore, 0.03) << "idle seconds";
        EXPECT_TRUE(HintShown());
        EXPECT_TRUE(OnAnIcon());
        // Three taps of the paw, 1.3 s shown and faded and _timeAfter apart, and one voice line.
        StepSeconds(3 * (1.3 + Tutor()._timeAfter));
        EXPECT_TRUE(Tutor().Showing());
        EXPECT_EQ(PlayedSince(AudioSourceType::Voice, shown), std::vector<std::string>{"+25 murkosh_choise"});
        PressKey();
        input = Frame();
        EXPECT_FALSE(Tutor().Showing());
        StepSeconds(0.32);
        EXPECT_FALSE(HintShown());
        EXPECT_EQ(PawAlpha(), 0);
    }
}

// Each stop fades the paw out from the alpha it has, so it never flashes: neither when it is stopped half faded
// in, nor when a tap on an icon stops it while it is not showing.
TEST_F(HubTutor, AStopFadesThePawOutFromWhereItIs) {
    Prefs::SetInt("IconModule", 1);
    PlayToHub(kSeed);
    UntilShown();
    StepSeconds(0.1);
    float alpha = PawAlpha();
    ASSERT_GT(alpha, 0);
    ASSERT_LT(alpha, 1);
    PressKey();
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_LE(PawAlpha(), alpha + 1e-6f) << "frame " << frame;
        alpha = PawAlpha();
        Step();
    }
    EXPECT_EQ(alpha, 0);

    WaitForIcons();
    ASSERT_TRUE(driver.TapObject(IconPath(kOffered[1])));
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(PawAlpha(), 0) << "frame " << frame;
        Step();
    }
    EXPECT_FALSE(Tutor().IsPlay()) << "disarmed 0.6 s after the tap";
}

// A tutor switched off never shows; an icon switched off takes no tap; a tutor armed with no point has nothing
// to show, and says nothing.
TEST_F(HubTutor, PartsSwitchedOffAndATutorWithoutPointsShowNothing) {
    Tutor().IsUsed = false;
    PlayToIcons(kSeed);
    Icon(kOffered[0]).IsUsed = false;
    log.Clear();
    ASSERT_TRUE(driver.TapObject(IconPath(kOffered[0])));
    StepSeconds(Tutor()._timeBefore + 1);
    EXPECT_FALSE(log.Contains("Module select"));
    EXPECT_FALSE(Tutor().Showing());
    EXPECT_FALSE(HintShown());

    Tutor().IsUsed = true;
    int raised = 0;
    Tutor().onTutor = [&] { ++raised; };
    Tutor().SetTutor({});
    StepSeconds(2 * Tutor()._timeBefore + 0.1);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(HintShown());
}

}  // namespace
