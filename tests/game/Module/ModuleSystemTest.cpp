/*
 * Builds by hand a root whose provider starts a module system holding two stages of one class, and
 * checks both the exception that leaves the engine and the log lines written as the error passes
 * from the module system up to the root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VisitFixture.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "support/HeadlessEngine.h"

using namespace visit_test;

namespace {

class ModuleSystemStart : public testing_support::HeadlessEngine {};

// Two stages of one class fail the module system's start with its report, then the root's; the module system
// never subscribes to the timer, which need not exist for this.
TEST_F(ModuleSystemStart, TwoStagesOfOneClassFailItsInitialisation) {
    auto build = [](engine::Engine& e) -> engine::GameObject& {
        engine::GameObject& root = e.CreateGameObject("GameScene");
        auto& provider = root.AddComponent<game::GamePlaySystemProvider>();
        auto& modules = e.CreateGameObject("ModuleSystem", &root.GetTransform()).AddComponent<game::ModuleSystem>();
        // Only the names differ: both children carry StubStage<0>, and it is the class, not the
        // object's name, that the registration rejects as a repeat.
        for (const char* name : {"Arrival", "ArrivalAgain"}) {
            modules._allModulesList.emplace_back(
                &e.CreateGameObject(name, &modules.GetTransform()).AddComponent<StubStage<0>>());
        }
        provider._systemsList.emplace_back(&modules);
        return root;
    };
    EXPECT_THROW(Engine().Instantiate(build, nullptr), std::runtime_error);
    // The message spells out the C++ type, so renaming the stub or its namespace changes this
    // text; both reports below carry the same message.
    const std::string error = "modules: an instance of visit_test::StubStage<0> is already registered";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Initialize ModuleSystem ",
                               "<color=silver>==============================</color>",
                               "<color=red>Module initialize error. " + error + "</color>",
                               "<color=silver>==============================</color>",
                               "<color=red>System initialize error. " + error + "</color>",
                           }));
}

}  // namespace
