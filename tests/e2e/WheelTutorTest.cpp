#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "game/stations/mechanical/wheel/RemoveTutorComponent.h"
#include "game/stations/mechanical/wheel/SubRemoveTutorRotateWheelComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"
#include "game/stations/tools/SubTutorHintComponent.h"
#include "support/HubVisit.h"

using namespace engine;
using namespace game;

namespace {

// The wheel station the hub starts, on a fresh device: its idle tutorial during the jack step.
class WheelTutor : public testing_support::HubVisit {
protected:
    static constexpr const char* kStation = "GameScene/ModuleSystem/EntityConteiner/RemoveModuleDynamic";

    RemoveTutorComponent& Tutor() const {
        return *driver.Find(std::string(kStation) + "/RemoveTutor")->GetComponent<RemoveTutorComponent>();
    }
    // The jack stage's ghost renderers that draw.
    int GhostsShown() const {
        int shown = 0;
        for (const auto& ghost : Tutor()._item.front().ItemRenders) shown += ghost->Enabled() ? 1 : 0;
        return shown;
    }
    bool HandShown() const {
        GameObject* hand = driver.Find(std::string(kStation) + "/RemoveTutor/TutorKit/Hand");
        return hand != nullptr;
    }
    bool Said(const std::vector<std::string>& voices, const char* line) const {
        return std::any_of(voices.begin(), voices.end(),
                           [&](const std::string& v) { return v.find(line) != std::string::npos; });
    }
};

// Idle while the jack waits for the drag, a ghost jack with spinning wheels glides under the car; once the jack is in
// place, the next showing only taps the paw on the pump. The first run on a device speaks neither hint line: both
// flags were unset when the stage started.
TEST_F(WheelTutor, TheJackStageShowsTheDragThenThePump) {
    PlayToStation(SeedFor(ModuleType::RemoveModule), ModuleType::RemoveModule);
    int64_t from = Frame();
    ASSERT_TRUE(StepUntil([&] { return Tutor().Play && Tutor().StageType() == 0; }, 6));
    ASSERT_TRUE(StepUntil([&] { return Tutor().ShowTutor(); }, 5));
    EXPECT_TRUE(Tutor().FirstJackStep());
    EXPECT_EQ(GhostsShown(), static_cast<int>(Tutor()._item.front().ItemRenders.size()));
    auto* wheels = driver.Find(std::string(kStation) + "/RemoveTutor/GhostJack")
                       ->GetComponent<SubRemoveTutorRotateWheelComponent>();
    StepSeconds(0.6);
    EXPECT_TRUE(wheels->Spinning());
    EXPECT_TRUE(HandShown());

    std::string jack = std::string(kStation) + "/JackStep/Jack";
    ASSERT_TRUE(driver.DragPath({DragStop::On(jack), DragStop::At({1.0f, -0.4f, 0})}, 0.6, 2));
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_FALSE(Tutor().FirstJackStep());
    ASSERT_TRUE(StepUntil([&] { return Tutor().ShowTutor(); }, 5));
    EXPECT_EQ(GhostsShown(), 0);
    auto* pump = driver.Find(jack + "/Lever")->GetComponent<SubTapToPumpJackComponent>();
    StepSeconds(0.6);
    Transform& hand = driver.Find(std::string(kStation) + "/RemoveTutor/TutorKit/Hand")->GetTransform();
    EXPECT_LT(Vec3::Distance(hand.Position(), pump->TargetHint->Position()), 1e-3f);
    std::vector<std::string> voices = PlayedSince(AudioSourceType::Voice, from);
    EXPECT_FALSE(Said(voices, "murkosh_domcrat_slide"));
    EXPECT_FALSE(Said(voices, "murkosh_domcrat_tap"));
}

}  // namespace
