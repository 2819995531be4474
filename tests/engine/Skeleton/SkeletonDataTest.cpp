/*
 * Covers the path from JSON text to a posed skeleton. The parser tests feed broken text straight
 * to SkeletonJson::Parse and check that the error names the file, the field and the broken rule.
 * The other tests use the fixture's rig to check lookup by name, late binding of an animation
 * reference, the arithmetic of nested bones, and slot changes made by a timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SkeletonFixture.h"
#include "engine/Skeleton/AnimationReference.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/SkeletonJson.h"

using namespace engine;

namespace {

class SkeletonDataTest : public SkeletonFixture {};

// Returns the error text for a bad file. "accepted" matches no expected error, so a file that
// parses by mistake fails its row.
std::string ParseError(const std::string& text) {
    try {
        SkeletonJson::Parse(text, "broken", "skeletons/broken.json");
    } catch (const SkeletonError& e) {
        return e.what();
    }
    return "accepted";
}

// Makes the inside of a JSON list: a count of 2 gives "e0", "e1". The names all differ, so a long
// list breaks the limit on entries and not a rule on names.
std::string ManyEvents(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ", \"e" : "\"e") + std::to_string(i) + "\"";
    return list;
}

TEST(SkeletonJson, BrokenFilesNameTheFieldAndTheRule) {
    // Valid pieces shared by the rows, so that each row breaks a single rule. Their length matters
    // to the 1e400 row: 1 for the brace, 69 for these bones, 2 for the comma and space, 24 for the
    // skins and 16 up to the number make 112 characters, which puts it at column 113.
    const std::string bones = R"("bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}])";
    const std::string skins = R"("skins": {"default": {}})";
    struct Row {
        std::string text, error;
    };
    // The place is a JSON pointer with indexes from 0, so /bones/0/parent is the parent of the
    // first bone. Limits are tested with one value beyond them, such as 4097 events against 4096.
    const Row rows[] = {
        {"{", "skeletons/broken.json: /: malformed JSON"},
        {"{" + bones + "}", "skeletons/broken.json: /skins/default: the \"default\" skin is required"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}], )" + skins + "}",
         "skeletons/broken.json: /bones/0/parent: the parent must be an earlier bone"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}], )" + skins + "}",
         "skeletons/broken.json: /slots/0/bone: unknown bone"},
        {"{" + bones + R"(, "skins": {"default": {"s": {"a": {"width": 10}}}}})",
         "skeletons/broken.json: /skins/default/s/a/height: required"},
        {"{" + bones + ", " + skins + R"(, "animations": {"Go": {}}})",
         "skeletons/broken.json: /animations/Go/duration: required"},
        {"{" + bones + ", " + skins +
             R"(, "animations": {"Go": {"duration": 1, "events": [{"time": 0, "name": "X"}]}}})",
         "skeletons/broken.json: /animations/Go/events/0/name: not one of the skeleton's events"},
        {"{" + bones + ", " + skins +
             R"(, "animations": {"Go": {"duration": 1, "bones": {"root": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}}}})",
         "skeletons/broken.json: /animations/Go/bones/root/rotate/1/time: key times run in order"},
        {"{" + bones + ", " + skins +
             R"(, "animations": {"Go": {"duration": 1, "slots": {"s": {"color": [{"time": 2}]}}}}})",
         "skeletons/broken.json: /animations/Go/slots/s/color/0/time: key times lie within [0, duration]"},
        {"{" + bones + ", " + skins + R"(, "defaultMix": "slow"})",
         "skeletons/broken.json: /defaultMix: expected number"},
        // Numbers no type holds, and numbers beyond the bounds of drawing and timing.
        {"{" + bones + ", " + skins + R"(, "defaultMix": 1e400})",
         "skeletons/broken.json: /: malformed JSON: at /defaultMix (line 1, column 113): the number 1e400 is too "
         "large for any number type"},
        {"{" + bones + ", " + skins + R"(, "defaultMix": -1e300})",
         "skeletons/broken.json: /: malformed JSON: at /defaultMix: the number -1e+300 is too large for a float"},
        {"{" + bones + R"(, "skins": {"default": {"s": {"a": {"width": 1e9, "height": 10}}}}})",
         "skeletons/broken.json: /skins/default/s/a/width: expected a number from 0 to 8192"},
        {R"({"bones": [{"name": "root", "scaleX": 1e6}], )" + skins + "}",
         "skeletons/broken.json: /bones/0/scaleX: expected a number from -1000 to 1000"},
        {R"({"bones": [{"name": "root", "x": -1e7}], )" + skins + "}",
         "skeletons/broken.json: /bones/0/x: expected a number from -100000 to 100000"},
        {"{" + bones + ", " + skins + R"(, "animations": {"Go": {"duration": 1e9}}})",
         "skeletons/broken.json: /animations/Go/duration: expected a number from 0 to 600"},
        {"{" + bones + ", " + skins + R"(, "events": [)" + ManyEvents(4097) + "]}",
         "skeletons/broken.json: /events: holds at most 4096 entries"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Only the beginning is compared, which leaves the parser free to add details after
        // "malformed JSON".
        EXPECT_EQ(ParseError(row.text).substr(0, row.error.size()), row.error);
    }
}

TEST_F(SkeletonDataTest, LoadsAnimationsSkinsAndEventsByExactName) {
    SkeletonDataPtr data = Rig();
    EXPECT_EQ(Rig(), data);  // shared
    ASSERT_NE(data->FindAnimation("Idle"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("Idle")->Duration(), 0.2f);
    // Names are matched by case, and a failed lookup gives null.
    EXPECT_EQ(data->FindAnimation("idle"), nullptr);
    EXPECT_NE(data->FindSkin("Hat/Blue"), nullptr);
    EXPECT_EQ(data->FindSkin("hat/blue"), nullptr);
    EXPECT_EQ(data->Events(), (std::vector<std::string>{"Zero_event", "Goes_event", "End_event"}));
    // Unlike the Find calls, loading a skeleton that does not exist throws.
    EXPECT_THROW(SkeletonLibrary::Of(Engine()).Load("no_such_skeleton"), SkeletonError);
}

TEST_F(SkeletonDataTest, AnimationReferenceResolvesOnFirstUse) {
    AnimationReference idle(Rig(), "Idle");
    EXPECT_EQ(idle.Name(), "Idle");
    EXPECT_FLOAT_EQ(idle.Duration(), 0.2f);
    AnimationReference missing(Rig(), "Fright");  // making it is fine
    // The name is looked up here and not in the constructor, so a wrong name goes unnoticed until
    // the first use.
    EXPECT_THROW(missing.Duration(), SkeletonError);
}

TEST_F(SkeletonDataTest, BonesComposeIntoWorldTransforms) {
    Skeleton skeleton(Rig());
    skeleton.FindBone("body")->rotation = 90;
    // Changing a bone's rotation does not move its children until the world transforms are worked
    // out again.
    skeleton.UpdateWorldTransform();
    const Bone& hat = *skeleton.FindBone("hat");  // 40 up the body, which now points left
    // The body's bone stands at (0, 50). Turning the hat's offset (0, 40) by 90 degrees gives
    // (-40, 0), and the sum is (-40, 50).
    EXPECT_NEAR(hat.worldX, -40, 1e-4);
    EXPECT_NEAR(hat.worldY, 50, 1e-4);
    // (a, c) is the hat's x axis in the world. Its angle is the body's 90 degrees plus the hat's
    // own tilt of 10.
    EXPECT_NEAR(std::atan2(hat.c, hat.a) * 180 / 3.14159265f, 100, 1e-3);
}

TEST_F(SkeletonDataTest, SlotTimelinesSwitchAttachmentsAndSetupPoseRestoresThem) {
    SkeletonAnimation& s = NewSkeleton("A");
    Play(s, "Blink", true);
    Step(2);
    // At 0.04 s the key that hides the hat has not been reached.
    EXPECT_NE(s.Skeleton().FindSlot("hat")->attachment, nullptr);
    Step(1);  // 0.06 s: past the key that hides the hat
    EXPECT_EQ(s.Skeleton().FindSlot("hat")->attachment, nullptr);
    s.Skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(s.Skeleton().FindSlot("hat")->attachment->sprite, "rig_hat_red");
    // 0.75294118 is 192 / 255, an alpha byte of C0.
    EXPECT_FLOAT_EQ(s.Skeleton().FindSlot("hat")->color.a, 0.75294118f);
}

}  // namespace
