/*
 * Compares the game's skeleton files with the names that code uses to address them. One test reads
 * the animation names, skin categories and skin names out of the listed files and expects the same
 * lists, order included, from the generated enumerations; it also looks up the attachments'
 * sprites in the catalog. The other spells out the skin names a dressed car can need and gathers
 * those the car skeleton lacks. Small helpers turn enumerations and skins into plain string lists,
 * so a mismatch prints as readable names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LauncherRig.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Bolts_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Ikons_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/M_DerustMicrobesSkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/M_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbe_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbs_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Tutorial_Hand_002_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Wheel_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/imported_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/insects_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/s_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Car_1_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Ikons_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Ikons_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/M_MicrobeSkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/M_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbe_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbe_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/Microbs_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/imported_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/imported_SkeletonDataSkinType.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinName.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/SkinEnum/insects_SkeletonDataSkinType.h"

using namespace SpineCustom::Enum;

namespace {

// The enumeration has to be named at the call, since no argument carries it. The strings keep the
// order in which EnumValues gives the values, and the comparisons below depend on that order.
template <class E>
std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (E value : engine::EnumValues<E>()) out.push_back(engine::EnumName(value));
    return out;
}

// Categories ('T') or names ('N') of the composed skins "Category/Name", each once, in the order they first appear.
std::vector<std::string> SkinParts(const engine::SkeletonData& data, char part) {
    std::vector<std::string> out;
    for (const engine::SkinPtr& skin : data.Skins()) {
        size_t slash = skin->Name().find('/');
        // A name without a slash, such as "default", belongs to no category and adds nothing to
        // either list.
        if (slash == std::string::npos) continue;
        // The split is at the first slash: "Dirt/Dirt_Car_1" gives "Dirt" for 'T' and "Dirt_Car_1"
        // for 'N'. A further slash would stay in the name, and a part other than 'T' is treated as
        // 'N'.
        std::string value = part == 'T' ? skin->Name().substr(0, slash) : skin->Name().substr(slash + 1);
        // Searching the result keeps the order of first appearance, which a sorted set would lose.
        // "Car_1/Blue" followed by "Car_2/Blue" leaves a single "Blue" in the name list.
        if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    }
    return out;
}

// Adds nothing to the fixture but a suite name of its own; the asset root and Data come from
// LauncherFixture.
class SkeletonAssets : public LauncherFixture {};

// The skeleton files hold exactly the names their enumerations give, in the same order, so a value's name always
// finds its animation or skin; and every attachment draws a sprite of the catalog.
TEST_F(SkeletonAssets, EachFileHoldsExactlyTheNamesOfItsEnumerations) {
    // What one file is expected to hold. Empty skin lists are still compared, so they state that
    // the file has no skin with a slash in its name, not that its skins go unchecked.
    struct Row {
        const char* file;
        std::vector<std::string> animations;
        std::vector<std::string> skinTypes;
        std::vector<std::string> skinNames;
    };
    // A skeleton is checked here only if it has a row. The enumeration names don't follow the file
    // names strictly: "M" takes its skin names from M_MicrobeSkeletonDataSkinName but its
    // categories from M_SkeletonDataSkinType.
    const std::vector<Row> rows = {
        {"Bolts", Names<Bolts_SkeletonData>(), {}, {}},
        {"Car_1", Names<Car_1_SkeletonData>(), Names<Car_1_SkeletonDataSkinType>(),
         Names<Car_1_SkeletonDataSkinName>()},
        {"Cat", Names<Cat_SkeletonData>(), {}, {}},
        {"Hand_Cat", Names<Hand_Cat_SkeletonData>(), {}, {}},
        {"Ikons", Names<Ikons_SkeletonData>(), Names<Ikons_SkeletonDataSkinType>(),
         Names<Ikons_SkeletonDataSkinName>()},
        {"imported", Names<imported_SkeletonData>(), Names<imported_SkeletonDataSkinType>(),
         Names<imported_SkeletonDataSkinName>()},
        {"insects", Names<insects_SkeletonData>(), Names<insects_SkeletonDataSkinType>(),
         Names<insects_SkeletonDataSkinName>()},
        {"Microbe", Names<Microbe_SkeletonData>(), Names<Microbe_SkeletonDataSkinType>(),
         Names<Microbe_SkeletonDataSkinName>()},
        {"Microbs", Names<Microbs_SkeletonData>(), Names<Microbs_SkeletonDataSkinType>(),
         Names<Microbs_SkeletonDataSkinName>()},
        {"M", Names<M_SkeletonData>(), Names<M_SkeletonDataSkinType>(), Names<M_MicrobeSkeletonDataSkinName>()},
        {"M_DerustMicrobes", Names<M_DerustMicrobesSkeletonData>(), {}, {}},
        {"Wheel", Names<Wheel_SkeletonData>(), {}, {}},
        {"s", Names<s_SkeletonData>(), {}, {}},
        {"Tutorial_Hand_002", Names<Tutorial_Hand_002_SkeletonData>(), {}, {}},
    };
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(Engine());
    for (const Row& row : rows) {
        engine::SkeletonDataPtr data = Data(row.file);
        std::vector<std::string> animations;
        for (const engine::Animation& a : data->Animations()) {
            animations.push_back(a.Name());
            // The comparison is strict, so an animation of zero length fails even when its name is
            // right.
            EXPECT_GT(a.Duration(), 0) << row.file << " " << a.Name();
        }
        // Vector equality compares length and positions, so an extra, missing or moved name fails.
        // EXPECT lets the remaining checks and rows run, and the file name in the message tells
        // which row broke.
        EXPECT_EQ(animations, row.animations) << row.file;
        EXPECT_EQ(SkinParts(*data, 'T'), row.skinTypes) << row.file;
        EXPECT_EQ(SkinParts(*data, 'N'), row.skinNames) << row.file;
        // Goes through the skins directly, so attachments of a skin without a category, which
        // SkinParts skips, are checked too.
        for (const engine::SkinPtr& skin : data->Skins()) {
            for (const auto& [key, attachment] : skin->Attachments()) {
                EXPECT_TRUE(catalog.Contains(attachment->sprite)) << row.file << " " << attachment->sprite;
            }
        }
    }
    // Placed after the loop so that warnings logged while the files above were loading also fail
    // the test.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

// The generation dresses any car type in any colour, with any driver and every condition: each such skin exists.
TEST_F(SkeletonAssets, TheCarHasEveryCompositionTheGenerationCanAskFor) {
    engine::SkeletonDataPtr car = Data("Car_1");
    // Misses are gathered rather than asserted one by one, so the test makes a single check at its
    // end.
    std::vector<std::string> missing;
    auto need = [&](const std::string& name) {
        if (!car->FindSkin(name)) missing.push_back(name);
    };
    // Five types with six colours and three conditions give 45 names; the five drivers below bring
    // the total to 50.
    for (int type = 1; type <= 5; ++type) {
        std::string n = std::to_string(type);
        for (const char* colour : {"Blue", "Green", "NoColor", "Pink", "Red", "Yellow"})
            need("Car_" + n + "/" + colour);
        need("Corrosy/Corrosy_Car_" + n);
        need("Dirt/Dirt_Car_" + n);
        // The window skin repeats the dirt name with a suffix under another category: type 2 needs
        // both "Dirt/Dirt_Car_2" and "Window/Dirt_Car_2_W".
        need("Window/Dirt_Car_" + n + "_W");
    }
    // Drivers are shared by the car types, so they stay outside the loop.
    for (const char* driver : {"King", "Koshey", "Princess", "Yaga", "Zmey"}) need(std::string("User/") + driver);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list. It names just the first missing skin.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace
