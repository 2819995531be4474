#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/Core/Transform.h"

using namespace engine;

namespace {

// Records where its object sits when it is enabled: what game code in OnEnable sees.
class EnablePeek : public Component {
public:
    std::vector<Vec3> seen;
    void OnEnable() override { seen.push_back(GetTransform().LocalPosition()); }
};

class RectTransformTest : public UiFixture {
protected:
    // A 400 x 200 panel at the canvas centre with a stretched child (10 units in from every side) and a child
    // anchored to its top right corner, 20 units in.
    RectTransformTest() {
        panel = Rect(Element("Panel", {}, {400, 200}));
        stretched = Rect(Element("Stretched", {}, {}, &panel->GetGameObject()));
        stretched->SetAnchorMin({0, 0});
        stretched->SetAnchorMax({1, 1});
        stretched->SetSizeDelta({-20, -20});
        corner = Rect(Element("Corner", {}, {10, 10}, &panel->GetGameObject()));
        corner->SetAnchorMin({1, 1});
        corner->SetAnchorMax({1, 1});
        corner->SetAnchoredPosition({-20, -20});
        Step();
    }
    static RectTransform* Rect(GameObject& go) { return go.GetComponent<RectTransform>(); }
    // The corner child's expected local position for a panel of that size.
    static Vec3 CornerAt(Vec2 panelSize) { return {panelSize.x / 2 - 20, panelSize.y / 2 - 20, 0}; }

    RectTransform* panel = nullptr;
    RectTransform* stretched = nullptr;
    RectTransform* corner = nullptr;
};

TEST_F(RectTransformTest, ASetterLaysOutWhatItAffectsAtOnce) {
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(stretched->Size(), (Vec2{580, 280}));
    EXPECT_EQ(corner->GetTransform().LocalPosition(), CornerAt({600, 300}));
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{-20, -20}));
}

TEST_F(RectTransformTest, AFrameWithNothingChangedWritesNoTransform) {
    for (Transform* t : {&canvas->GetTransform(), &panel->GetTransform(), &corner->GetTransform()}) {
        t->SetHasChanged(false);
    }
    uint64_t version = corner->GetTransform().Version();
    Step(3);
    EXPECT_FALSE(canvas->GetTransform().HasChanged());
    EXPECT_FALSE(panel->GetTransform().HasChanged());
    EXPECT_EQ(corner->GetTransform().Version(), version);
    // A change of screen still reaches everything below the canvas.
    Screen::Of(Engine()).SetSize(1000, 500);
    Step();
    EXPECT_TRUE(corner->GetTransform().HasChanged());
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{-20, -20}));
}

// A hidden window is not laid out while hidden, yet reads its sizes right, and is in place before any of its
// components hears OnEnable.
TEST_F(RectTransformTest, AHiddenChildIsLaidOutWhenShownBeforeItsComponentsHearOfIt) {
    auto& peek = corner->GetGameObject().AddComponent<EnablePeek>();
    peek.seen.clear();
    corner->GetGameObject().SetActive(false);
    stretched->GetGameObject().SetActive(false);
    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->GetTransform().LocalPosition(), CornerAt({400, 200}));  // not laid out while hidden
    EXPECT_EQ(stretched->Size(), (Vec2{580, 280}));
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{-20, -20}));
    corner->GetGameObject().SetActive(true);
    ASSERT_EQ(peek.seen.size(), 1u);
    EXPECT_EQ(peek.seen[0], CornerAt({600, 300}));
    // Hidden with its parent while the screen changes, and laid out as the parent is shown.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-400, -400});
    panel->GetGameObject().SetActive(false);
    Screen::Of(Engine()).SetSize(1000, 500);
    Step();
    EXPECT_EQ(corner->GetTransform().LocalPosition(), CornerAt({400, 200}));
    EXPECT_EQ(corner->Size(), (Vec2{10, 10}));
    EXPECT_EQ(stretched->Size(), (Vec2{580, 80}));
    peek.seen.clear();
    panel->GetGameObject().SetActive(true);
    ASSERT_EQ(peek.seen.size(), 1u);
    EXPECT_EQ(peek.seen[0], CornerAt({600, 100}));
}

// A move under another parent keeps the anchored position: the object is re-anchored at the next layout pass,
// and its sizes follow the new parent at once.
TEST_F(RectTransformTest, AnObjectMovedUnderAnotherParentIsReanchoredAtTheNextPass) {
    RectTransform* other = Rect(Element("Other", {0, 0}, {100, 60}));
    corner->GetTransform().SetParent(&other->GetTransform(), false);
    stretched->GetTransform().SetParent(&other->GetTransform(), false);
    EXPECT_EQ(stretched->Size(), (Vec2{80, 40}));
    EXPECT_EQ(corner->GetTransform().LocalPosition(), CornerAt({400, 200}));  // until the pass
    Step();
    EXPECT_EQ(corner->GetTransform().LocalPosition(), CornerAt({100, 60}));
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{-20, -20}));
}

}  // namespace

namespace {

class CameraMain : public testing_support::HeadlessEngine {};

TEST_F(CameraMain, IsTheFirstQualifyingCameraInHierarchyOrder) {
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& holder = Create("Holder");
    GameObject& late = Create("Late");
    auto& lateCam = late.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &lateCam);
    // Created later, but first in the hierarchy.
    GameObject& early = Create("Early", &holder.GetTransform());
    holder.GetTransform().SetSiblingIndex(0);
    auto& earlyCam = early.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &earlyCam);
    earlyCam.SetMain(false);
    EXPECT_EQ(Camera::Main(), &lateCam);
    late.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    earlyCam.SetMain(true);
    Destroy(holder);
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    late.SetActive(true);
    EXPECT_EQ(Camera::Main(), &lateCam);
}

}  // namespace
