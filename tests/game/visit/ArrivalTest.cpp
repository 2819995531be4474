#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StageScene.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/CarEngineSounds.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/Arrival/ClientArrivalMoveComponent.h"
#include "game/visit/Arrival/SubClientArrivalSelectAnimation.h"
#include "game/visit/Win/WinModule.h"

namespace {

using game::AudioSourceType;
using game::ClientArrivalModule;
using game::ModuleType;
using Kind = engine::AudioOperationKind;

bool Contains(const std::vector<game::VoiceKey>& lines, const std::string& clip) {
    return std::ranges::any_of(lines, [&](game::VoiceKey k) { return engine::EnumName(k) == clip; });
}

class Arrival : public StageScene {
protected:
    game::SubClientArrivalSelectAnimation& Names() {
        return *Stage<ClientArrivalModule>().GetGameObject().GetComponent<game::SubClientArrivalSelectAnimation>();
    }
    game::ESpineComponent& Spine() { return *Car().GetEntityComponent<game::ESpineComponent>(); }
    game::LauncherSkeletonAnimation& CarLauncher() { return *Spine().LauncherAnimation.Get(); }
    game::LauncherSkeletonAnimation& Cat() {
        return *Stage<ClientArrivalModule>()
                    .GetGameObject()
                    .GetComponent<game::ClientArrivalMoveComponent>()
                    ->_launcherSkeletonAnimation.Get();
    }
    // Makes the client's car come for `stations` with the targets `broken` marked, out of four: a dirty body, a
    // broken left wheel, a broken right wheel and a right wheel with some other change.
    void Brake(std::vector<ModuleType> stations, std::vector<int> broken) {
        using Item = game::EntityItemType;
        using Change = game::EntityChangeItemType;
        auto& scanning = *Car().GetEntityComponent<game::EScanningBrokenItemListComponent>();
        scanning.Parts.clear();
        for (auto [item, change] : {std::pair{Item::Corpys, Change::Dirt},
                                    {Item::Wheel_left, Change::Broken},
                                    {Item::Wheel_right, Change::Broken},
                                    {Item::Wheel_right, Change::Dirt}}) {
            game::ETargetScanningModel part;
            part.ItemType = item;
            part.ChangeType = change;
            part.Id = static_cast<int>(scanning.Parts.size());
            scanning.Parts.push_back(part);
        }
        scanning.BrokenId = std::move(broken);
        Car().GetEntityComponent<game::ESetterEntityComponent>()->BrokenSelectModuleType = std::move(stations);
    }
    float Length(const std::string& clip) { return engine::Audio::Of(Engine()).Clips().Load(clip)->Length(); }
    float VolumeAt(AudioSourceType type, int64_t frame) {
        float volume = 0;
        for (const engine::AudioOperation& op : Ops(type)) {
            if (op.kind == Kind::Volume && op.frame <= frame) volume = op.value;
        }
        return volume;
    }
};

TEST_F(Arrival, TheCarsAnimationsFollowItsFirstBrokenWheel) {
    using enum ModuleType;
    struct Row {
        std::vector<ModuleType> stations;
        std::vector<int> broken;
        const char* move;
        const char* stop;
        const char* wait;
    };
    const Row rows[] = {
        {{WashModule}, {0}, "Goes", "Wheel_0", "Idle_Sad"},
        {{WashModule}, {1}, "Goes", "Wheel_0", "Idle_Sad"},  // a broken wheel, but no wheel station
        {{RemoveModule}, {0, 1}, "Goes_Garage_Wheel_2", "Wheel_2", "idle_Wheel_2"},
        {{InflatingModule}, {2}, "Goes_Garage_Wheel_1", "Wheel_1", "idle_Wheel_1"},
        {{RemoveModule, InflatingModule}, {2, 1}, "Goes_Garage_Wheel_1", "Wheel_1", "idle_Wheel_1"},
        {{InflatingModule}, {3, 1}, "Goes_Garage_Wheel_2", "Wheel_2", "idle_Wheel_2"},  // a wheel not Broken
        {{RemoveModule}, {0, 3}, "", "", ""},
    };
    StartVisit();
    for (const Row& row : rows) {
        Brake(row.stations, row.broken);
        EXPECT_EQ(Names().GetSideMoveWheel(), row.move) << row.stop;
        EXPECT_EQ(Names().GetSideIdleWheel(), row.stop) << row.stop;
        EXPECT_EQ(Names().GetIdleWheel(), row.wait) << row.stop;
    }
}

// The car drives in and the street scrolls, the client complains, the cat replies and hides the back button
// halfway through, and the visit moves on once the whole sequence is over.
TEST_F(Arrival, TheDialogueFollowsTheDriveInAndTheVisitMovesOnOnce) {
    StartVisit();
    int64_t start = Frame();
    // The visit started in the frame of the click, and its tweens advanced through that whole frame.
    double t0 = Engine().GameTime() - Engine().FrameTime();
    auto& move = *Stage<ClientArrivalModule>().GetGameObject().GetComponent<game::ClientArrivalMoveComponent>();
    EXPECT_TRUE(BackButtonShown());
    EXPECT_EQ(Playing(CarLauncher()), Names().GetSideMoveWheel());
    StepSeconds(move._moveSpeed);
    EXPECT_NEAR(Car().GetTransform().Position().x, ClientArrivalModule::StopPosition.x, 1e-3);
    double stop = game::AnimationDuration(CarLauncher(), Names().GetSideIdleWheel());
    game::EntityCharacterType character = Car().GetEntityComponent<game::ESetterEntityComponent>()->CharacterType;

    double hidden = -1;
    double talking = -1;
    double handedOver = -1;
    std::vector<int> cursors;
    game::AbstractModuleModel& next = *Modules().GetListModule()[1].Get();
    while (Engine().GameTime() - t0 < 20 && !next.IsInitialize) {
        Step();
        if (hidden < 0 && !BackButtonShown()) hidden = Engine().GameTime() - t0;
        if (talking < 0 && Playing(Cat()) == "Talk") talking = Engine().GameTime() - t0;
        if (!cursors.empty() && cursors.back() == Modules().GetCurrentModuleIndex()) continue;
        cursors.push_back(Modules().GetCurrentModuleIndex());
        if (cursors.size() == 2) handedOver = Engine().GameTime() - t0;
    }
    double nextStarted = Engine().GameTime() - t0;
    std::vector<engine::AudioOperation> lines = OpsOf(AudioSourceType::Voice, Kind::PlayOneShot, start);
    ASSERT_GE(lines.size(), 2u);
    const std::string& complaint = lines[0].clip;
    const std::string& reply = lines[1].clip;
    EXPECT_TRUE(Contains(game::ClientArrivalMoveComponent::ComplaintLines(character), complaint))
        << engine::EnumName(character) << " said " << complaint;
    EXPECT_TRUE(Contains(game::ClientArrivalMoveComponent::ReplyLines(), reply)) << reply;
    double frame = Engine().FrameTime();
    double complaintAt = 2 * move._moveSpeed + stop;
    EXPECT_NEAR((lines[0].frame - start) * frame, complaintAt, 2 * frame);
    // The cat answers when the complaint is over; the reply fades out a line still sounding first.
    double replyAt = complaintAt + Length(complaint);
    EXPECT_NEAR(talking, replyAt, frame);
    EXPECT_GE((lines[1].frame - start) * frame, replyAt - frame);
    EXPECT_LE((lines[1].frame - start) * frame, replyAt + 0.3 + 2 * frame);
    EXPECT_NEAR(hidden, replyAt + Length(reply) / 2, frame);
    EXPECT_FLOAT_EQ(VolumeAt(AudioSourceType::Voice, lines[0].frame), 0.5f);
    EXPECT_FLOAT_EQ(VolumeAt(AudioSourceType::Voice, lines[1].frame), 1);
    for (const engine::MixerParameterWrite& write : engine::Audio::Of(Engine()).Headless()->MixerWrites()) {
        EXPECT_LT(write.frame, start) << "muffled: " << write.name;
    }
    EXPECT_NEAR(handedOver, replyAt + Length(reply), frame);
    EXPECT_EQ(cursors, (std::vector<int>{0, 1}));         // one stage change
    EXPECT_NEAR(nextStarted - handedOver, 1, 2 * frame);  // after the between-stages curtain
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 1);
    EXPECT_FALSE(Stage<ClientArrivalModule>().GetGameObject().ActiveSelf());
    EXPECT_EQ(Stage<ClientArrivalModule>().StepCount(), 0);  // cleared when it handed over
    EXPECT_TRUE(Stage<ClientArrivalModule>().IsInitialize);
}

// While the arrival holds the car, its skeleton events play the car type's engine sounds; once the arrival has
// handed over they play nothing through it, and the car-engine source is silent.
TEST_F(Arrival, TheCarsSkeletonEventsPlayEngineSoundsOnlyDuringTheArrival) {
    using enum ModuleType;
    struct Row {
        std::vector<ModuleType> stations;
        std::vector<int> broken;
        bool deflates;  // the stop animation of a broken wheel raises "Wheel_event"
    };
    StartVisit();
    for (const Row& row : {Row{{WashModule}, {0}, false}, Row{{RemoveModule}, {1}, true}}) {
        int64_t start = Frame();
        Brake(row.stations, row.broken);
        ASSERT_TRUE(StepUntil([&] { return Modules().GetCurrentModuleIndex() == 1; }, 15));
        int64_t handedOver = Frame();
        const game::CarEngineSounds& sounds = *game::CarEngineSoundsOf(Car().EntityType);
        std::vector<std::string> heard;
        for (const std::string& clip : Started(AudioSourceType::CarEngine, start)) {
            if (heard.empty() || heard.back() != clip) heard.push_back(clip);
        }
        std::vector<std::string> want = {engine::EnumName(sounds.goes), engine::EnumName(sounds.stopMotor)};
        if (row.deflates) want.push_back(engine::EnumName(game::AudioKey::Wheel_daungrade_Arrival));
        EXPECT_EQ(heard, want) << row.deflates;
        EXPECT_FALSE(OpsOf(AudioSourceType::CarEngine, Kind::Stop, handedOver - 1).empty());

        Spine().OnGoes.Invoke();
        Spine().OnStopMotor.Invoke();
        Spine().OnWheel.Invoke();
        EXPECT_TRUE(Started(AudioSourceType::CarEngine, handedOver).empty());
        Modules().ReturnComplete();  // left after the arrival: the next client follows
        ASSERT_TRUE(StepUntil([&] { return !Modules().IsStartGame(); }, 3));
        ASSERT_TRUE(StepUntil([&] { return Modules().IsStartGame(); }, 3));
    }
}

// Leaving the visit while the client talks kills the arrival's sequences: no further line, no stage change, and the
// visit ends at the main menu.
TEST_F(Arrival, LeavingDuringTheArrivalStopsItForGood) {
    StartVisit();
    StepSeconds(3);  // the street scrolls
    const char* back = "GameScene/Windows/Canvas/GameControls/BackButton";
    ASSERT_TRUE(driver->TapObject(back));
    ASSERT_TRUE(driver->TapObject(back));
    int64_t left = Frame();
    StepSeconds(12);
    EXPECT_FALSE(Modules().IsStartGame());
    EXPECT_EQ(Modules().GetCurrentModuleIndex(), 0);
    EXPECT_FALSE(Stage<game::WinModule>().IsInitialize);
    EXPECT_TRUE(Started(AudioSourceType::Voice, left).empty());
    EXPECT_NE(driver->Find("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"), nullptr);
}

}  // namespace
