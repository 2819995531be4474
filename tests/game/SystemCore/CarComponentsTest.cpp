/*
 * Tests three components that sit on a car: the list of scanning targets marked as broken, the
 * body kit pieces a driver brings, and the final effects with their light sweep. Each has its own
 * fixture, which builds the component by hand with small stand-alone objects and starts the broken
 * looks, the pieces and the sweep hidden. Tests then call the component and read the result from
 * visibility, often as a string with one digit per entry in list order. Random picks come from
 * draws queued beforehand, and the timed sweep advances only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render/SpriteCatalog.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

// Four scanning targets: body (wash), window (windshield), left wheel (wheel change, without a normal look) and
// engine (engine repair). Each broken look starts hidden.
class ScanningList : public testing_support::HeadlessEngine {
protected:
    ScanningList() {
        list = &Create("Car").AddComponent<EScanningBrokenItemListComponent>();
        Add(EntityItemType::Corpys, ModuleType::WashModule, true);
        Add(EntityItemType::Window, ModuleType::WindShieldModule, true);
        Add(EntityItemType::Wheel_left, ModuleType::RemoveModule, false);
        Add(EntityItemType::Engine, ModuleType::EngineModule, true);
        list->CountBroken = 2;
    }
    // The id is the target's index in Parts at the time it is added, so the numbers expected in
    // BrokenId are also digit positions in Shown(). Without a normal look the sprite reference
    // stays empty.
    void Add(EntityItemType item, ModuleType module, bool withNormalLook) {
        ETargetScanningModel target;
        target.ItemType = item;
        target.ModuleType = module;
        target.Id = static_cast<int>(list->Parts.size());
        if (withNormalLook) target.ItemSprite = &Create("Normal").AddComponent<SpriteRenderer>();
        GameObject& broken = Create("Broken");
        target.BrokenSprite = &broken.AddComponent<SpriteRenderer>();
        broken.SetActive(false);
        // The target is copied into the list, so its fields must be complete by this point.
        list->Parts.push_back(target);
    }
    // Per target: '1' when shown broken (normal look off, broken look on), '0' when untouched.
    std::string Shown() const {
        std::string out;
        for (const ETargetScanningModel& t : list->Parts) {
            // A missing normal look counts as off, so the wheel can still read as broken from its
            // broken look alone.
            bool normalOff = t.ItemSprite.IsEmpty() || !t.ItemSprite->Enabled();
            bool brokenOn = t.BrokenSprite->GetGameObject().ActiveSelf();
            // A question mark flags a half-done switch: both looks on, or both off on a target
            // that has a normal look. The wheel, having none, reads 0 while its broken look is
            // hidden.
            out += brokenOn && normalOff ? '1' : (!brokenOn && !normalOff) || t.ItemSprite.IsEmpty() ? '0' : '?';
        }
        return out;
    }

    EScanningBrokenItemListComponent* list;
};

TEST_F(ScanningList, ABrokenSetMarksTheTargetsOfEachStationTypeInTurn) {
    // Engine repair matches id 3 and wash id 0, while paint matches nothing and is skipped. The
    // ids follow the order of the set, not that of Parts, hence 3 before 0.
    list->SetBrokenScanningParts({{ModuleType::EngineModule, ModuleType::WashModule, ModuleType::PaintModule}});
    EXPECT_EQ(list->BrokenId, (std::vector<int>{3, 0}));
    EXPECT_EQ(Shown(), "1001");
    list->CreateScanningBrokenPart();  // already filled: nothing drawn
    EXPECT_EQ(list->BrokenId, (std::vector<int>{3, 0}));
}

// A drawn set that matched no target leaves the list empty; the fallback then picks CountBroken distinct targets,
// drawing again over a target already taken.
TEST_F(ScanningList, TheFallbackPicksDistinctTargetsInTheOrderDrawn) {
    list->SetBrokenScanningParts({{ModuleType::PaintModule}});
    EXPECT_TRUE(list->BrokenId.empty());
    // The first 2 takes the wheel, the second 2 is a repeat and adds nothing, and 1 takes the
    // window. That makes the two targets CountBroken asks for.
    services.ScriptRandom().QueueInt(2).QueueInt(2).QueueInt(1);
    list->CreateScanningBrokenPart();
    EXPECT_EQ(list->BrokenId, (std::vector<int>{2, 1}));
    EXPECT_EQ(Shown(), "0110");
    EXPECT_EQ(list->GetMaxParts(), 2);
}

TEST_F(ScanningList, TheFallbackStopsOnceEveryTargetIsMarked) {
    // Six are wanted but only four targets exist. Without a stop at four, the search for another
    // distinct target could never succeed.
    list->CountBroken = 6;
    services.ScriptRandom().QueueInt(0).QueueInt(1).QueueInt(2).QueueInt(3);
    list->CreateScanningBrokenPart();
    EXPECT_EQ(list->BrokenId, (std::vector<int>{0, 1, 2, 3}));
    // Nothing left in the queue shows that all four draws were used.
    EXPECT_EQ(services.ScriptRandom().Remaining(), 0u);
}

class BodyKit : public testing_support::HeadlessEngine {
protected:
    // The order of these types is the car's order, and so the order of the digits in Active():
    // bumper, roof, sticker.
    BodyKit() {
        kit = &Create("Car").AddComponent<ECustomizationObjectsComponent>();
        for (BodyKitType type : {BodyKitType::Bumper_King, BodyKitType::Roof_King, BodyKitType::Stiker_Yaga}) {
            GameObject& piece = Create(EnumName(type));
            piece.SetActive(false);
            CustomizationObject object;
            object.KitType = type;
            object.Parent = &piece;
            kit->CustomizationObjects.push_back(object);
        }
    }
    std::string Active() const {
        std::string out;
        for (const CustomizationObject& o : kit->CustomizationObjects) out += o.Parent->ActiveSelf() ? '1' : '0';
        return out;
    }
    void HideAll() {
        for (const CustomizationObject& o : kit->CustomizationObjects) o.Parent->SetActive(false);
    }
    static CustomizationItemSpriteModel Driver(std::vector<BodyKitType> kits) {
        CustomizationItemSpriteModel model;
        for (BodyKitType k : kits) model.SpriteModels.push_back({k});
        return model;
    }

    ECustomizationObjectsComponent* kit;
};

TEST_F(BodyKit, TheDriversPiecesAreShownAndChosenInTheCarsOrder) {
    kit->EnableCustomizationObjects();  // before the kit is set: nothing
    EXPECT_EQ(Active(), "000");
    // The driver names the sticker first, yet the selection below starts with the bumper, because
    // the car's own list sets the order. The roof was not named and stays hidden.
    kit->SetCustomizationSprite(Driver({BodyKitType::Stiker_Yaga, BodyKitType::Bumper_King}));
    EXPECT_EQ(Active(), "101");
    ASSERT_EQ(kit->SelectList.size(), 2u);
    EXPECT_EQ(kit->SelectList[0].first, BodyKitType::Bumper_King);
    EXPECT_EQ(kit->SelectList[1].first, BodyKitType::Stiker_Yaga);
    // Both the enable and the disable of the fly-in steps show the chosen pieces, and only those.
    HideAll();
    kit->EnableCustomizationObjects();
    EXPECT_EQ(Active(), "101");
    HideAll();
    // The pieces were hidden again just before, so their return can come only from this call, in
    // spite of its name.
    kit->DisableCustomizationObjects();
    EXPECT_EQ(Active(), "101");
}

TEST_F(BodyKit, APieceChosenTwiceFailsAndLeavesTheKitUnset) {
    EXPECT_THROW(kit->SetCustomizationSprite(Driver({BodyKitType::Roof_King, BodyKitType::Roof_King})),
                 std::invalid_argument);
    // Hides whatever the failed call may have shown, so that the final 000 speaks for the two
    // calls after it: with no kit set, neither shows a piece.
    HideAll();
    kit->EnableCustomizationObjects();
    kit->DisableCustomizationObjects();
    EXPECT_EQ(Active(), "000");
}

// Wash (0) has two particle systems, Wind (1) one; the sweep light runs from x -2 to x 2 under a hidden parent,
// with one body mask.
class FinishEffect : public testing_support::HeadlessEngine {
protected:
    // The start and end markers hang under the car and the light under the sweep. With the parents
    // left at the origin, their local x values can be compared directly.
    FinishEffect() {
        GameObject& car = Create("Car");
        effects = &car.AddComponent<EEffectFinalComponent>();
        auto system = [&](const char* name) {
            auto& particles = Create(name).AddComponent<ParticleSystem>();
            // Playing on awake is off, so a system found playing was started by the effect call
            // under test.
            particles.PlayOnAwake = false;
            return WeakRef<ParticleSystem>(&particles);
        };
        washA = system("WashA");
        washB = system("WashB");
        wind = system("Wind");
        effects->Effect = {{EffectType::Wash, {washA, washB}}, {EffectType::Wind, {wind}}};
        GameObject& sweep = Create("Sweep", &car.GetTransform());
        effects->_parent = &sweep;
        GameObject& light = Create("Light", &sweep.GetTransform());
        effects->_light = &light.GetTransform();
        GameObject& start = Create("Start", &car.GetTransform());
        start.GetTransform().SetLocalPosition({-2, 0, 0});
        effects->_startLight = &start.GetTransform();
        GameObject& end = Create("End", &car.GetTransform());
        end.GetTransform().SetLocalPosition({2, 0, 0});
        effects->_endLight = &end.GetTransform();
        body = &Create("Body", &car.GetTransform()).AddComponent<SpriteRenderer>();
        body->SetSprite(SpriteCatalog::Find("spine_car_body_green"));
        mask = &Create("Mask", &sweep.GetTransform()).AddComponent<SpriteMask>();
        effects->_carMask = {{body, mask}};
        // Hidden last, once the light and the mask are in place, so a visible parent later means
        // that a sweep has begun.
        sweep.SetActive(false);
    }
    float LightX() const { return effects->_light->LocalPosition().x; }

    EEffectFinalComponent* effects;
    WeakRef<ParticleSystem> washA, washB, wind;
    SpriteRenderer* body;
    SpriteMask* mask;
};

TEST_F(FinishEffect, EachTypePlaysItsOwnRecordAndOnlyTheWashSweeps) {
    // Wind comes first, while nothing has been swept yet; after a wash the visible parent could no
    // longer show that wind leaves it alone.
    effects->EffectPlay(EffectType::Wind);
    EXPECT_TRUE(wind->IsPlaying());
    EXPECT_FALSE(washA->IsPlaying());
    EXPECT_FALSE(effects->_parent->ActiveSelf());
    effects->EffectPlay(EffectType::Wash);
    EXPECT_TRUE(washA->IsPlaying());
    EXPECT_TRUE(washB->IsPlaying());
    EXPECT_TRUE(effects->_parent->ActiveSelf());
    // This type has no record in the list, and asking for it throws instead of being ignored.
    EXPECT_THROW(effects->EffectPlay(EffectType::Gear), std::out_of_range);
}

TEST_F(FinishEffect, TheSweepCrossesTheBodyInOneSecondThenHidesAndCallsBack) {
    int called = 0;
    effects->SparkEffect([&] { ++called; });
    EXPECT_TRUE(effects->_parent->ActiveSelf());
    EXPECT_TRUE(mask->Enabled());
    // The mask takes over the sprite the body shows at that moment, so the light is cut to the
    // current body's shape.
    EXPECT_EQ(mask->Sprite(), body->Sprite());
    // The light is already at the start marker before any time has passed.
    EXPECT_FLOAT_EQ(LightX(), -2);
    StepSeconds(0.5);
    EXPECT_GT(LightX(), -2);
    EXPECT_LT(LightX(), 2);
    EXPECT_EQ(called, 0);
    // This brings the total to 1.02 s, a small margin beyond the one-second sweep; the callback
    // must have run exactly once by then.
    StepSeconds(0.52);
    EXPECT_FLOAT_EQ(LightX(), 2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(effects->_parent->ActiveSelf());
    EXPECT_TRUE(mask->Enabled());  // masks stay on until the component becomes active again
    // Switching the object off and on again is what makes the component active anew.
    effects->GetGameObject().SetActive(false);
    effects->GetGameObject().SetActive(true);
    EXPECT_FALSE(mask->Enabled());
}

TEST_F(FinishEffect, DisablingMidSweepKillsItWithoutCompleting) {
    int called = 0;
    effects->SparkEffect([&] { ++called; });
    StepSeconds(0.5);
    float stoppedAt = LightX();
    effects->GetGameObject().SetActive(false);
    // The sweep had half a second left, so a full second more would have finished it had it
    // survived the disabling.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(LightX(), stoppedAt);
    // Code that waits for the callback gets none when the sweep is cut short.
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(effects->_parent->ActiveSelf());  // the sweep stays as it was
}

}  // namespace
