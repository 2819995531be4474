/*
 * Plays the scanning stage from end to end and checks what is seen and heard at each step. The
 * first test follows the step counter from the roll-in (0) through the kit fade (1) and the scan
 * (2) to the hub (3). The second plays two visits in a row, since a stored flag makes the first
 * one speak differently. MarkSounds() opens a stretch of time, and Effects() or Voices() lists the
 * clips started in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"
#include "game/visit/Scanning/ScanningTemplate.h"

using namespace engine;
using namespace game;
using namespace visit_test;
using Core::System::ModuleTools::ScanningModule::SubScanningHintComponent;

namespace {

class ScanningStageTest : public ScanningRig {
protected:
    ESelectParentElementComponent& Groups() const {
        return *ClientCar().GetEntityComponent<ESelectParentElementComponent>();
    }
    bool Shown(const EParentElementModel& group) const { return group.ParentObject->ActiveSelf(); }
    GameObject& Fill() { return *Part<SubProgressBarComponent>()._progressFill.Get(); }
    // The clip names of "+<frames> once <clip> <volume>" lines.
    static std::vector<std::string> Clips(const std::vector<std::string>& starts) {
        std::vector<std::string> clips;
        for (const std::string& start : starts) {
            // The 6 is the length of " once ". In "+12 once beep 0.5" the match is at 3, so `at`
            // is 9 and the text up to the next space is "beep".
            size_t at = start.find(" once ") + 6;
            clips.push_back(start.substr(at, start.find(' ', at) - at));
        }
        return clips;
    }
};

TEST_F(ScanningStageTest, AVisitRollsInFadesTheKitScansEveryBrokenPartAndWaitsAtTheHub) {
    StartVisit();
    EXPECT_EQ(Stage().CurrentStep(), 0);
    EXPECT_TRUE(Stage().GetGameObject().ActiveSelf());
    EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 1; }, 2.1));
    EXPECT_EQ(ClientCar().GetTransform().Position(), ScanningLayout::Bay());
    EXPECT_TRUE(Shown(Groups().DefaultElement));
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 2; }, 1.3));
    EXPECT_TRUE(Shown(Groups().ScaningPartsModelElement));
    RunToScanner();
    EXPECT_EQ(Part<SubProgressBarComponent>().GetTransform().Position(), ScanningLayout::BarShown);
    EXPECT_TRUE(Part<SubScanningLineAnimation>()._lineObject->ActiveSelf());

    const std::vector<int> ids = TargetIds();
    ASSERT_EQ(ids, Broken().BrokenId);
    ASSERT_EQ(static_cast<int>(ids.size()), Broken().CountBroken);
    for (size_t n = 1; n <= ids.size(); ++n) {
        SCOPED_TRACE(Format("find {0}", n));
        // Marked anew for each find, so exactly two effects belong to it. The 1.2 s wait is past
        // the second sound at 0.6 s but, after the last find, still before the hub's own sound,
        // which would make three.
        MarkSounds();
        FindTarget(ids[n - 1]);
        StepSeconds(1.2);
        EXPECT_NEAR(Fill().GetTransform().LocalScale().x, static_cast<float>(n) / ids.size(), 1e-5f);
        std::vector<std::string> effects = Effects();
        ASSERT_EQ(effects.size(), 2u);
        EXPECT_NE(effects[0].find("once ui_menu_button_confirm_14_Scan 0.5"), std::string::npos) << effects[0];
        EXPECT_NE(effects[1].find("once ui_menu_button_confirm_01_Scan 0.5"), std::string::npos) << effects[1];
    }
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 3; }, 1.5));
    EXPECT_FALSE(Scanner().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(Groups().ScaningPartsModelElement));
    EXPECT_TRUE(Shown(Groups().DefaultElement));
    EXPECT_FALSE(Part<SubScanningLineAnimation>()._lineObject->ActiveSelf());
}

// The second visit is the replay that follows the first, so the flag it reads is the one the first stored.
TEST_F(ScanningStageTest, TheFirstVisitOnADeviceSpeaksTheDiagnosisAtOnceAndLaterVisitsLetTheHintSpeak) {
    // An empty list means that silence is expected. The loop also uses atStart to tell the visits
    // apart: only the first has a clip there, so only there must the stored flag still be 0.
    struct Row {
        const char* visit;
        std::vector<std::string> atStart, atFirstHint;
    };
    auto& modules = dynamic_cast<ModuleSystem&>(Modules());
    StartVisit();
    for (Row row : {Row{"first", {"murkosh_diagnost_tutor"}, {}}, Row{"second", {}, {"murkosh_scaner"}}}) {
        SCOPED_TRACE(row.visit);
        // StartVisit is called once, before the loop. The second visit starts by itself after
        // ReturnComplete.
        ASSERT_TRUE(StepUntil([&] { return Stage().IsInitialize && Stage().CurrentStep() == 1; }, 6));
        EXPECT_EQ(Prefs::GetInt("Scanning", 0), row.atStart.empty() ? 1 : 0);
        MarkSounds();
        // Counted before the scan step, so an unchanged count later shows that the spoken
        // diagnosis wrote nothing to the mixer.
        const size_t mixerWrites = Audio::Of(Engine()).Headless()->MixerWrites().size();
        ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 2; }, 1.3));
        // A voice still sounding (the greeting) fades out for 0.3 s first.
        StepSeconds(0.4);
        EXPECT_EQ(Clips(Voices()), row.atStart);
        EXPECT_EQ(Prefs::GetInt("Scanning", 0), 1);
        EXPECT_EQ(Audio::Of(Engine()).Headless()->MixerWrites().size(), mixerWrites) << "no muffling";
        RunToScanner();
        MarkSounds();
        StepSeconds(3.1);
        EXPECT_TRUE(Part<SubScanningHintComponent>()._animationInfo.Body->ActiveSelf());
        EXPECT_EQ(Clips(Voices()), row.atFirstHint);
        modules.ReturnComplete();
        // The next round waits for an initialised stage, so this visit must be cleared first.
        ASSERT_TRUE(StepUntil([&] { return !Stage().IsInitialize; }, 2));
    }
}

}  // namespace
