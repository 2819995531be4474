/*
 * Damages the test tutor's kit in one way per row and checks that the rules report that breach and
 * nothing else. The kit as built goes through both CheckTutorKits and CheckToolSets; the damaged
 * kits go through CheckToolSets alone, so the rows also show that it covers tutors. Each row first
 * calls Rebuild(), because the breaches change live objects and would otherwise add up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TutorScene.h"
#include "game/stations/tools/SubTutorBrushRotateComponent.h"
#include "game/stations/tools/SubTutorWaterLineComponent.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/stations/tools/ToolSetRules.h"
#include "game/stations/tools/TutorKitRules.h"

using namespace engine;
using namespace game;
using stations_test::TutorScene;

namespace {

class TutorKitRules : public TutorScene {};

// The test tutor's kit as built meets the rules; each breach is named once, by the tutor's path.
TEST_F(TutorKitRules, StageIndexesGhostCountsJetLinesAndFramesAreChecked) {
    // This reference belongs to the first engine, so it serves only the two checks made before any
    // Rebuild().
    GameObject& root = Module().GetGameObject();
    EXPECT_EQ(CheckTutorKits(root), std::vector<std::string>{});
    EXPECT_EQ(CheckToolSets(root), std::vector<std::string>{});
    struct Row {
        const char* name;
        std::function<void()> breach;
        const char* problem;
    };
    // The pointer argument carries a type and nothing else: the callers pass a typed null, T is
    // deduced from it, and it is never dereferenced. The new part keeps its default fields, which
    // is the breach in the jet and brush rows.
    auto add = [this](auto* tag, const char* name) {
        using T = std::remove_pointer_t<decltype(tag)>;
        GameObject& object = ToolBuilding::Object(Engine(), name, Tutor().GetTransform());
        ToolBuilding::Part<T>(object, *Tutor()._subProvider.Get(), true);
    };
    // The breaches look up Tutor() and kit when they are called, so they reach the objects of the
    // latest Rebuild(). In the first row _item has 2 entries for 2 stages; pop_back leaves 1,
    // which gives the "1 ghost tools (_item) for 2 stages" expected beside it.
    const Row rows[] = {
        {"a ghost tool fewer", [&] { Tutor()._item.pop_back(); }, "1 ghost tools (_item) for 2 stages"},
        {"a record fewer", [&] { kit->Mover._animation.pop_back(); }, "the mover has 1 records for 2 stages"},
        {"no ghost on a record", [&] { kit->Mover._animation[1].ItemTrans.clear(); },
         "record of stage 1 has 0 ghosts (some missing?) where the stage moves 1"},
        {"a record without its path", [&] { kit->Mover._animation[0].PathSpline.Reset(); },
         "record of stage 0 lacks its path"},
        {"an effect fewer", [&] { kit->Effect._effects.pop_back(); }, "the hint particles have 1 effects"},
        {"a stage without ghost renderers", [&] { Tutor()._item[1].ItemRenders.clear(); },
         "the ghost tool of stage 1 lacks renderers"},
        {"a jet with one line", [&] { add(static_cast<SubTutorWaterLineComponent*>(nullptr), "Jet"); },
         "the ghost jet needs two lines or more"},
        {"a brush without frames", [&] { add(static_cast<SubTutorBrushRotateComponent*>(nullptr), "Brush"); },
         "the ghost brush needs its renderer and frames"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Rebuild();
        row.breach();
        // The module is asked for again here, since Rebuild() has replaced the engine that root
        // came from.
        std::vector<std::string> problems = CheckToolSets(Module().GetGameObject());
        // A second line for the same breach fails too. The assertion also guards problems[0]
        // below, and when it fails the remaining rows do not run.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("Tutor: IdleTutorComponent: "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(row.problem), std::string::npos) << problems[0];
    }
}

}  // namespace
