/*
 * Checks the back-to-front order in which SortedRenderers() returns sprite renderers, and which
 * ones it omits. Add() makes one renderer per call with a layer, an order and a z; Order() turns
 * the sorted result into object names. The sequence of Add() calls matters, as it breaks the last
 * ties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/WorldLayers.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class DrawOrderTest : public testing_support::HeadlessEngine {
protected:
    DrawOrderTest() { SortingLayers::Set({"Back", "Default", "Front"}); }
    // The layer list is static and outlives the fixture, so it is put back for whichever test runs
    // next in this process.
    ~DrawOrderTest() override { SortingLayers::Set({"Default"}); }

    void Add(const char* name, const char* layer, int order, float z) {
        GameObject& go = Create(name);
        go.GetTransform().SetPosition({0, 0, z});
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSortingLayerName(layer);
        sr.SetSortingOrder(order);
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const Renderer* r : SortedRenderers(Engine())) names.push_back(r->GetGameObject().Name());
        return names;
    }
};

TEST_F(DrawOrderTest, LayerThenOrderThenFartherZThenCreation) {
    // The orders -100 on Front and 100 on Back contradict their layers, so sorting by order first
    // would fail. Within order 3, z is made as 1, -2, 5 but must come out as 5, 1, -2.
    Add("front", "Front", -100, 0);
    Add("second-made", "Default", 3, 1);
    Add("near", "Default", 3, -2);
    Add("far", "Default", 3, 5);
    Add("first-of-equals", "Default", 1, 0);
    Add("second-of-equals", "Default", 1, 0);
    Add("back", "Back", 100, 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "first-of-equals", "second-of-equals", "far", "second-made",
                                                 "near", "front"}));
}

TEST_F(DrawOrderTest, DisabledAndInactiveRenderersAreLeftOut) {
    Add("shown", "Default", 0, 0);
    Add("disabled", "Default", 0, 0);
    Add("hidden", "Default", 0, 0);
    GameObject::Find("disabled")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    GameObject::Find("hidden")->SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

}  // namespace
