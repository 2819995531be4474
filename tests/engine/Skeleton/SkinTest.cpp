/*
 * Checks which sprites the body and hat slots of the test rig show as skins are set, merged and
 * cleared. The main test runs a table in which a row acts on a new skeleton and a new private
 * skin, after which the slots are read back by name. The other tests cover the fallback from a
 * null skin and the skin and colour given through a component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SkeletonFixture.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonError.h"

using namespace engine;

namespace {

class SkinTest : public SkeletonFixture {};

// Returns the sprite name of the attachment now in the slot, or "none" for an empty slot. The slot
// name must exist in the rig, since the index is used directly.
std::string Shows(const Skeleton& skeleton, const char* slot) {
    int i = skeleton.Data().FindSlotIndex(slot);
    const AttachmentPtr& a = skeleton.Slots()[i].attachment;
    return a ? a->sprite : "none";
}

struct SkinCase {
    const char* name;
    const char* initialSkin;
    // Acts on the skeleton and the private skin "Custom".
    std::function<void(const SkeletonData&, Skeleton&, const std::shared_ptr<Skin>& custom)> run;
    const char* body;
    const char* hat;
};

// The skin provider's composition: one data skin per category added into a private skin, later additions
// winning, then set on the skeleton with the slots reset to the setup pose.
TEST_F(SkinTest, SlotsShowTheComposedAttachments) {
    // The names are captured by value because the returned function runs later, from the row.
    auto compose = [](std::vector<const char*> names) {
        return [names](const SkeletonData& data, Skeleton& skeleton, const std::shared_ptr<Skin>& custom) {
            custom->Clear();
            for (const char* n : names) custom->AddSkin(*data.FindSkin(n));
            skeleton.SetSkin(custom);
            skeleton.SetSlotsToSetupPose();
        };
    };
    std::vector<SkinCase> cases = {
        {"the default skin", "", [](auto&, auto&, auto&) {}, "rig_body", "rig_hat_red"},
        {"an initial skin, default for the rest", "Hat/Blue", [](auto&, auto&, auto&) {}, "rig_body", "rig_hat_blue"},
        {"one category", "", compose({"Hat/Green"}), "rig_body", "rig_hat_green"},
        {"later entries win", "", compose({"Hat/Blue", "Body/Dirt", "Hat/Green"}), "rig_body_dirt", "rig_hat_green"},
        {"earlier entries keep what later ones lack", "", compose({"Body/Dirt", "Hat/Blue"}), "rig_body_dirt",
         "rig_hat_blue"},
        {"a cleared composition falls back to default", "",
         [&](auto& data, auto& skeleton, auto& custom) {
             // The second call merges nothing, so the reset that follows finds no entry in the
             // private skin.
             compose({"Body/Dirt"})(data, skeleton, custom);
             compose({})(data, skeleton, custom);
         },
         "rig_body", "rig_hat_red"},
        {"without the setup pose only slots showing the old skin change", "Hat/Blue",
         [](auto& data, auto& skeleton, auto& custom) {
             // The hat shows an attachment of Hat/Blue, so SetSkin swaps it for the green one. The
             // body shows the default skin's attachment, so it keeps rig_body although the new
             // skin has a dirt body.
             custom->AddSkin(*data.FindSkin("Body/Dirt"));
             custom->AddSkin(*data.FindSkin("Hat/Green"));
             skeleton.SetSkin(custom);
         },
         "rig_body", "rig_hat_green"},
        {"clearing the skin a skeleton shows leaves its slots intact", "",
         [&](auto& data, auto& skeleton, auto& custom) {
             // Body/Dirt also covers the hat, hence rig_hat_dirt. The slots hold their own
             // attachment pointers, so emptying the skin does not change what they show.
             compose({"Body/Dirt"})(data, skeleton, custom);
             custom->Clear();
         },
         "rig_body_dirt", "rig_hat_dirt"},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonDataPtr data = Rig();
        Skeleton skeleton(data, *c.initialSkin ? data->FindSkin(c.initialSkin) : nullptr);
        c.run(*data, skeleton, std::make_shared<Skin>("Custom"));
        EXPECT_EQ(Shows(skeleton, "body"), c.body);
        EXPECT_EQ(Shows(skeleton, "hat"), c.hat);
    }
}

TEST_F(SkinTest, SkeletonSkinIsNeverNull) {
    SkeletonDataPtr data = Rig();
    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.Skin()->Name(), "default");
    skeleton.SetSkin(data->FindSkin("Hat/Blue"));
    // Setting null selects the data's default skin instead of leaving the skeleton without one.
    skeleton.SetSkin(nullptr);
    EXPECT_EQ(skeleton.Skin(), data->DefaultSkin());
}

TEST_F(SkinTest, ComponentsTakeTheirInitialSkinAndColour) {
    auto& s = Create("Microbe").AddComponent<SkeletonAnimation>();
    s.SkeletonDataAsset = Rig();
    s.InitialSkinName = "Body/Dirt";
    // Initialize is not called here: asking for the skeleton is enough to get one wearing the
    // initial skin.
    EXPECT_EQ(Shows(s.Skeleton(), "body"), "rig_body_dirt");
    s.SetColor(s.GetColor().WithAlpha(0.25f));
    EXPECT_EQ(s.Skeleton().Color().a, 0.25f);

    auto& bad = Create("Bad").AddComponent<SkeletonAnimation>();
    bad.SkeletonDataAsset = Rig();
    bad.InitialSkinName = "Body/Rust";
    // An unknown skin name is an error at initialisation, not a silent fall back to the default
    // skin.
    EXPECT_THROW(bad.Initialize(false), SkeletonError);
}

}  // namespace
