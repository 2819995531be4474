#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolScene.h"
#include "game/stations/tools/ToolSetRules.h"

using namespace engine;
using namespace game;
using stations_test::ToolScene;

namespace {

class ToolSetRules : public ToolScene {
protected:
    ToolSetRules() { Build(); }
};

// The builders' sets hold the rules; an aiming point built off its rest position, or under the pistol body, is
// named: its place after a Clear would depend on the order of the parts.
TEST_F(ToolSetRules, TheWaterPistolsAimMustRestWhereItIsBuilt) {
    GameObject& tools = Module().GetGameObject();
    EXPECT_EQ(CheckToolSets(tools), std::vector<std::string>{});
    struct Row {
        const char* what;
        std::function<void()> breakIt;
        const char* line;
    };
    const Row rows[] = {
        {"moved",
         [&] {
             water->Aim.GetTransform().SetLocalPosition({1, 1, 0});
         },
         "is not built at its _position"},
        {"under the body",
         [&] {
             water->Aim.GetTransform().SetParent(&water->Body, false);
             water->Aim.GetTransform().SetLocalPosition(water->Aim._position);
         },
         "sits under the pistol body"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart();
        Build();
        row.breakIt();
        std::vector<std::string> problems = CheckToolSets(Module().GetGameObject());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("Tools/Water/WaterPistolParts: SubWaterPistolComponent: the aiming point"),
                  std::string::npos)
            << problems[0];
        EXPECT_NE(problems[0].find(row.line), std::string::npos) << problems[0];
    }
}

}  // namespace
