/*
 * Checks how the driver finds objects by path or name, tells whether they are visible and prints
 * the hierarchy. The tests share one small tree, built in the fixture's constructor with repeated
 * names and a hidden branch, so that a lookup which takes the first match or forgets the active
 * state gives a wrong answer.
 */
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Render/Renderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class Lookup : public testing_support::HeadlessEngine {
protected:
    // Scene/Windows/Panel twice: the first Panel has no Button, the second one has; a hidden Popup.
    Lookup() : driver(Engine()) {
        GameObject& scene = Create("Scene");
        GameObject& windows = Create("Windows", &scene.GetTransform());
        Create("Panel", &windows.GetTransform());
        GameObject& panel = Create("Panel", &windows.GetTransform());
        button = &Create("Button", &panel.GetTransform());
        button->AddComponent<Renderer>();
        popup = &Create("Popup", &windows.GetTransform());
        // This button is active itself and hidden only through its parent, so a check of the
        // object's own flag alone would count it as visible.
        Create("Button", &popup->GetTransform()).AddComponent<Renderer>();
        popup->SetActive(false);
    }
    GameDriver driver;
    GameObject* button = nullptr;
    GameObject* popup = nullptr;
};

TEST_F(Lookup, PathsFollowAnyBranchThatCompletesThemAndSkipInactiveObjects) {
    EXPECT_EQ(driver.Find("Scene/Windows/Panel/Button"), button);
    EXPECT_EQ(driver.Find("Scene/Windows/Popup/Button"), nullptr);
    ASSERT_NE(driver.Find("Scene/Windows/Popup/Button", true), nullptr);
    // The message names the deepest part of the path that was found and the child missing below
    // it. An inactive child counts as missing here.
    EXPECT_EQ(driver.DescribeMissing("Scene/Windows/Popup/Button"),
              "no active object at path 'Scene/Windows/Popup/Button': 'Scene/Windows' has no child 'Popup'");
    EXPECT_EQ(driver.FindAll("Button").size(), 1u);
    EXPECT_EQ(driver.FindAll("Button", true).size(), 2u);
    EXPECT_EQ(driver.Find(""), nullptr);
}

TEST_F(Lookup, VisibleMeansActiveWithAnEnabledRendererAndNotBeingDestroyed) {
    EXPECT_TRUE(driver.IsVisible(*button));
    EXPECT_FALSE(driver.IsVisible(*driver.Find("Scene/Windows/Popup/Button", true)));
    EXPECT_FALSE(driver.IsVisible(*driver.Find("Scene/Windows")));
    button->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_FALSE(driver.IsVisible(*button));
    button->GetComponent<Renderer>()->SetEnabled(true);
    // No step follows, so the object still exists and can be asked about, but it must stop being
    // visible at once.
    Destroy(*button);
    EXPECT_FALSE(driver.IsVisible(*button));
}

TEST_F(Lookup, HierarchyDumpShowsEveryObjectWithItsState) {
    std::string dump = driver.DumpHierarchy();
    EXPECT_NE(
        dump.find("Scene Main:\n  Scene\n    Windows\n      Panel\n      Panel\n        Button (engine::Renderer)\n"
                  "      Popup [inactive]\n        Button (engine::Renderer)\n"),
        std::string::npos)
        << dump;
    EXPECT_EQ(driver.ActiveSceneName(), "Main");
}

}  // namespace
