#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/wash/TutorWashModuleComponent.h"
#include "game/stations/cleaning/wash/WashModuleDynamic.h"
#include "support/GameRun.h"
#include "support/HubVisit.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// The committed script leaves the body wash's foam pistol alone until the hint shows, then stops it with a tap.
TEST(WashHintScript, TheHintShowsAfterTheWaitAndATapStopsIt) {
    std::filesystem::create_directories("build");
    for (const char* shot : {"build/wash-hint-shown.png", "build/wash-hint-gone.png"}) std::filesystem::remove(shot);
    testing_support::TempDir dir;
    testing_support::GameRun run = testing_support::RunGameScript("wash-hint.script", dir / "data", {"--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("Module select WashModule"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("build/wash-hint-shown.png"));
    EXPECT_TRUE(std::filesystem::exists("build/wash-hint-gone.png"));
}

// The hint line of the foam stage: silent while the foam pistol's introduction has never played on the device
// (the flag is read as the stage is armed, before the introduction stores it), spoken at every showing once it
// has: a later visit on the same preferences, which hold "BubbleWash" 1 from the first.
class WashHint : public testing_support::HubVisit, public testing::WithParamInterface<bool> {
protected:
    TutorWashModuleComponent& Tutor() const {
        return *Modules()
                    .GetModule<WashModuleDynamic>()
                    ->ComponentProvider->GetModuleComponent<TutorWashModuleComponent>();
    }
    // The hint lines started from `frame` on.
    std::vector<std::string> HintLines(int64_t frame) const {
        std::vector<std::string> lines;
        for (const std::string& clip : PlayedSince(AudioSourceType::Voice, frame)) {
            if (clip.ends_with(" murkosh_foam")) lines.push_back(clip);
        }
        return lines;
    }
};

TEST_P(WashHint, TheFoamHintSpeaksOnlyOnceTheIntroductionWasHeard) {
    const bool heardBefore = GetParam();
    if (heardBefore) PlayerPrefs::SetInt("BubbleWash", 1);
    PlayToStation(SeedFor(ModuleType::WashModule), ModuleType::WashModule);
    ASSERT_TRUE(StepUntil([&] { return Tutor().Play && Tutor().StageType() == 0; }, 8)) << "the foam stage armed";
    EXPECT_EQ(Tutor().TutorVoice(), heardBefore);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing + 1));
        int64_t from = Frame();
        ASSERT_TRUE(StepUntil([&] { return Tutor().ShowTutor(); }, Tutor()._timeBeforeShowing + 0.1));
        EXPECT_EQ(HintLines(from).size(), heardBefore ? 1u : 0u);
        driver.Tap(Vec3{6, 4, 0});
        Step();
        EXPECT_FALSE(Tutor().ShowTutor()) << "a touch stops the hint";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("BubbleWash"), 1) << "the introduction stored the flag";
    EXPECT_FALSE(log.Contains("Exception in"));
}

INSTANTIATE_TEST_SUITE_P(FirstAndLaterVisits, WashHint, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Later" : "First"; });

}  // namespace
