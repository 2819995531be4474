#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LauncherRig.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"

using namespace engine;
using namespace game;

namespace {

// Records every callback of the entries it is bound to as "<frame> <Kind>[ event] <animation>#<entry>", entries
// numbered in the order first seen.
class RecordingTable : public AbstractSpineEventProvider {
public:
    std::vector<std::string> calls;

    void TrackEntryCustomEvents(TrackEntry entry, const SkeletonEvent& event) override {
        Note("Event " + event.Name(), entry);
    }
    void TrackEntryComplete(TrackEntry entry) override { Note("Complete", entry); }
    void TrackEntryStart(TrackEntry entry) override { Note("Start", entry); }
    void TrackEntryEnd(TrackEntry entry) override { Note("End", entry); }

    std::vector<TrackEntry>* seen = nullptr;

private:
    void Note(const std::string& what, const TrackEntry& entry) {
        size_t index = 0;
        while (index < seen->size() && !((*seen)[index] == entry)) ++index;
        if (index == seen->size()) seen->push_back(entry);
        calls.push_back(std::to_string(GetEngine().FrameCount()) + " " + what + " " + entry.Animation().Name() + "#" +
                        std::to_string(index + 1));
    }
};

class Launcher : public LauncherFixture {
protected:
    // The engine's test rig: "Once" (0.1 s, events at 0 and 0.1), "Idle" (0.2 s), a hat slot with Hat/Blue and
    // Hat/Green skins.
    WorldRig Rig() { return World("test_rig"); }
    RecordingTable& Recorder(const WorldRig& rig) { return Recorder(*rig.launcher); }
    RecordingTable& Recorder(LauncherSkeletonAnimation& launcher) {
        auto& table = launcher.GetGameObject().AddComponent<RecordingTable>();
        table.seen = &entries;
        return table;
    }

    std::vector<TrackEntry> entries;
};

TEST_F(Launcher, PlaysTheFirstRowOfTheNameWithItsLoopFlagAndTimeScale) {
    WorldRig rig = Rig();
    SkeletonDataPtr data = rig.skeleton->SkeletonDataAsset;
    rig.data->AnimationReferences = {{"Go", {data, "Idle"}}, {"Go", {data, "Once"}}, {"Stop", {data, "Blink"}}};
    rig.launcher->PlayAnimations("Go", true, 0.5f);
    EXPECT_EQ(rig.Playing(), "Idle");
    EXPECT_TRUE(rig.Current().Loop());
    EXPECT_FLOAT_EQ(rig.Current().TimeScale(), 0.5f);
    EXPECT_EQ(rig.data->AnimationReferenceName, "Go");
    EXPECT_TRUE(rig.data->IsLoop);
    Step(5);
    EXPECT_NEAR(rig.Current().TrackTime(), 0.05f, 1e-5);
}

// The name, flag and scale are stored and the skins re-applied before the lookup fails; track 0 plays on.
TEST_F(Launcher, AnUnknownNameFailsAndTheTrackKeepsWhatItPlayed) {
    WorldRig rig = Rig();
    rig.launcher->PlayAnimations("Idle", true, 1);
    TrackEntry before = rig.Current();
    EXPECT_THROW(rig.launcher->PlayAnimations("Fly", false, 2), SkeletonError);
    EXPECT_TRUE(rig.Current() == before);
    EXPECT_EQ(rig.data->AnimationReferenceName, "Fly");
    EXPECT_FALSE(rig.data->IsLoop);
    EXPECT_FLOAT_EQ(rig.data->TimeScale, 2);
}

// Each start is a new entry with new handlers bound to the table set at that moment; the replaced entry keeps its
// own handlers, so its end goes to the table it was started with.
TEST_F(Launcher, ARestartMakesANewEntryWithTheHandlersOfTheCurrentTable) {
    WorldRig rig = Rig();
    RecordingTable& first = Recorder(rig);
    RecordingTable& second = Recorder(rig);
    rig.launcher->EventProvider = &first;
    rig.launcher->PlayAnimations("Once", false, 1);
    Step();
    rig.launcher->EventProvider = &second;
    rig.launcher->PlayAnimations("Once", false, 1);
    StepPast(0.1f);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"1 Start Once#1", "1 Event Zero_event Once#1", "2 End Once#1"}));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"2 Start Once#2", "2 Event Zero_event Once#2",
                                                      "6 Event End_event Once#2", "6 Complete Once#2"}));
}

TEST_F(Launcher, WithoutAnEventTableAnimationsPlayAndNothingFollows) {
    WorldRig rig = Rig();
    rig.launcher->PlayAnimations("Once", false, 1);
    StepPast(0.3f);
    EXPECT_EQ(rig.Playing(), "Once");
    EXPECT_NEAR(rig.Current().TrackTime(), 0.32f, 1e-5);  // held past its end, still current
}

TEST_F(Launcher, ALauncherWithoutItsProvidersFails) {
    WorldRig rig = Rig();
    rig.launcher->SkinProvider = nullptr;
    EXPECT_THROW(rig.launcher->PlayAnimations("Once", false, 1), std::runtime_error);
    rig.launcher->SkinProvider = rig.skins;
    rig.launcher->Provider = nullptr;
    EXPECT_THROW(rig.launcher->PlayAnimations("Once", false, 1), std::runtime_error);
}

// A UI skeleton is rebuilt at every start, dropping the old entry silently, and gets its composed skin back before
// the animation is set.
TEST_F(Launcher, AUiSkeletonIsRebuiltAtEachStartWithItsComposition) {
    SkeletonRig rig = BuildSkeletonRig(Engine(), "Paw", nullptr, "test_rig", SkeletonSpace::Ui);
    SkeletonGraphic& graphic = *rig.Graphic;
    RecordingTable& table = Recorder(*rig.Launcher);
    rig.Launcher->EventProvider = &table;
    rig.Skins->SetMixSkin("Hat", "Blue");

    rig.Launcher->PlayAnimations("Idle", true, 1);
    const Skeleton* first = &graphic.Skeleton();
    Step(2);
    rig.Launcher->PlayAnimations("Idle", true, 1);
    EXPECT_NE(&graphic.Skeleton(), first);
    EXPECT_EQ(graphic.Skeleton().FindSlot("hat")->attachment->sprite, "rig_hat_blue");
    Step(2);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"1 Start Idle#1", "3 Start Idle#2"}));
}

// Whatever a stage or station animates (the cat, its paw, the hint hand, the bolts, the wheel, ...), a rig built
// from the skeleton's name plays each of its animations, in the world and in a canvas.
TEST_F(Launcher, ARigOfAnySkeletonOfTheGamePlaysEachOfItsAnimations) {
    GameObject& canvas = Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    std::vector<std::string> names;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(GARAGE_SOURCE_ASSETS) / "skeletons"))
        names.push_back(file.path().stem().string());
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        for (SkeletonSpace space : {SkeletonSpace::World, SkeletonSpace::Ui}) {
            SCOPED_TRACE(name + " " + EnumName(space));
            Transform* parent = space == SkeletonSpace::Ui ? &canvas.GetTransform() : nullptr;
            SkeletonRig rig = BuildSkeletonRig(Engine(), name, parent, name, space);
            for (const Animation& animation : Data(name)->Animations()) {
                rig.Launcher->PlayAnimations(animation.Name(), true, 1);
                Step();
                // A UI skeleton's state is rebuilt at every start, so it is read afresh.
                TrackEntry current = rig.Data->ReferenseState().GetCurrent(0);
                ASSERT_TRUE(current);
                EXPECT_EQ(current.Animation().Name(), animation.Name());
            }
        }
    }
    EXPECT_THROW(BuildSkeletonRig(Engine(), "Nobody", nullptr, "Nobody"), SkeletonError);
}

// The car's skin composed by category, the way the generation dresses and re-dresses a client.
class SkinComposition : public LauncherFixture {};

TEST_F(SkinComposition, OneEntryPerCategoryTheLastCallWinning) {
    struct Case {
        const char* what;
        std::function<void(WorldRig&)> act;
        std::string model;
        std::string seen;  // body, driver and dirt slots, then the skeleton's skin
    };
    auto mix = [](const char* type, const char* name) { return [=](WorldRig& r) { r.skins->SetMixSkin(type, name); }; };
    auto all = [](std::vector<std::function<void(WorldRig&)>> ops) {
        return [=](WorldRig& r) {
            for (auto& op : ops) op(r);
        };
    };
    auto dress = all({mix("User", "King"), mix("Car_1", "Blue"), mix("Dirt", "Dirt_Car_1")});
    const std::vector<Case> cases = {
        {"driver, colour and condition", dress, "User/King Car_1/Blue Dirt/Dirt_Car_1",
         "spine_car_body_blue spine_car_driver_king spine_car_dirt Custom"},
        {"a second driver replaces the first and goes last", all({dress, mix("User", "Zmey")}),
         "Car_1/Blue Dirt/Dirt_Car_1 User/Zmey", "spine_car_body_blue spine_car_driver_zmey spine_car_dirt Custom"},
        {"one category removed", all({dress, [](WorldRig& r) { r.skins->RemoveSkin("Dirt"); }}), "User/King Car_1/Blue",
         "spine_car_body_blue spine_car_driver_king - Custom"},
        {"everything removed", all({dress, [](WorldRig& r) { r.skins->RemoveAll(); }}), "",
         "spine_car_body_nocolor - - default"},
        {"re-dressed after removing everything",
         all({dress, [](WorldRig& r) { r.skins->RemoveAll(); }, mix("User", "Koshey"), mix("Car_1", "Green")}),
         "User/Koshey Car_1/Green", "spine_car_body_green spine_car_driver_koshey - Custom"},
        {"a start re-applies the composition",
         all({dress, [](WorldRig& r) { r.launcher->PlayAnimations("Idle_Obves", false, 1); }}),
         "User/King Car_1/Blue Dirt/Dirt_Car_1", "spine_car_body_blue spine_car_driver_king spine_car_dirt Custom"},
        {"a start after removing everything composes nothing",
         all({dress, [](WorldRig& r) { r.skins->RemoveAll(); },
              [](WorldRig& r) { r.launcher->PlayAnimations("Idle_Obves", false, 1); }}),
         "", "spine_car_body_nocolor - - default"},
    };
    for (const Case& c : cases) {
        WorldRig rig = World("Car_1");
        c.act(rig);
        std::string model;
        for (const SkinModel& m : rig.skins->Model) model += (model.empty() ? "" : " ") + m.Type + "/" + m.Name;
        EXPECT_EQ(model, c.model) << c.what;
        EXPECT_EQ(rig.Shows("body") + " " + rig.Shows("driver") + " " + rig.Shows("dirt") + " " +
                      rig.skeleton->Skeleton().Skin()->Name(),
                  c.seen)
            << c.what;
    }
}

// A skin the data lacks fails the call, and its entry stays, so every later start fails the same way.
TEST_F(SkinComposition, AMissingSkinFailsAndKeepsFailing) {
    WorldRig rig = World("Car_1");
    EXPECT_THROW(rig.skins->SetMixSkin("Car_1", "Purple"), SkeletonError);
    ASSERT_EQ(rig.skins->Model.size(), 1u);
    EXPECT_THROW(rig.launcher->PlayAnimations("idle", true, 1), SkeletonError);
}

// SetSkin adds into the provider's own skin; the skins of the data, shared by every skeleton of it, never change.
TEST_F(SkinComposition, SetSkinAddsIntoAPrivateSkin) {
    WorldRig microbe = World("M", "Microbe");
    WorldRig other = World("M", "Other");
    microbe.skins->SetSkin("Body/Three");
    EXPECT_EQ(microbe.skeleton->Skeleton().Skin()->Name(), "CustomDefault");
    EXPECT_EQ(microbe.Shows("body"), "spine_rust_microbe_3");
    microbe.launcher->PlayAnimations("Idle", true, 1);
    microbe.skins->SetSkin("Body", "Five");
    EXPECT_EQ(microbe.Shows("body"), "spine_rust_microbe_5");
    EXPECT_EQ(microbe.Shows("eye"), "spine_microbe_eye");

    other.skins->RemoveAll();
    other.skins->SetSkin("Body/Two");
    EXPECT_EQ(other.Shows("body"), "spine_rust_microbe_2");
    WorldRig fresh = World("M", "Fresh");
    EXPECT_EQ(fresh.Shows("body"), "spine_rust_microbe_1");
    EXPECT_EQ(Data("M")->DefaultSkin()->GetAttachment(0, "body")->sprite, "spine_rust_microbe_1");
}

}  // namespace
