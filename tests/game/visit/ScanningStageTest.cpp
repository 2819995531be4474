#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/visit/Scanning/ScanningTemplate.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

class ScanningStageTest : public ScanningRig {
protected:
    ESelectParentElementComponent& Groups() const { return *ClientCar().GetEntityComponent<ESelectParentElementComponent>(); }
    bool Shown(const EParentElementModel& group) const { return group.ParentObject->ActiveSelf(); }
    GameObject& Fill() { return *Part<SubProgressBarComponent>()._progressFill.Get(); }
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

}  // namespace
