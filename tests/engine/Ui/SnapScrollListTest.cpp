/*
 * Checks a list that scrolls by dragging and settles on an item. The fixture builds five items 100
 * units apart and records the reported selections; the tests drag or call ScrollTo, then step
 * frames while the list glides into place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/Ui/SnapScrollList.h"

using namespace engine;

namespace {

class SnapScrollListTest : public UiFixture {
protected:
    SnapScrollListTest() {
        GameObject& go = Element("Picker", {0, 0}, {300, 100});
        for (int i = 0; i < 5; ++i) Element("Item", {}, {80, 80}, &go);
        list = &go.AddComponent<SnapScrollList>();
        list->Spacing = 100;
        sub = list->OnSelectionChanged.Add([this](int i) { selections.push_back(i); });
    }
    // Moving from 450 to 290 scrolls forward by 160, since content follows the pointer.
    void Drag(float fromX, float toX) {
        PointerEvent e = At({fromX, 300});
        Sink().PointerDown(e);
        e.Position = {(fromX + toX) / 2, 300};
        Sink().PointerDrag(e);
        e.Position = {toX, 300};
        Up(e);
    }
    float ItemX(int i) { return list->GetTransform().GetChild(i)->GetGameObject().GetComponent<RectTransform>()
                                 ->AnchoredPosition().x; }

    SnapScrollList* list = nullptr;
    std::vector<int> selections;
    // Declared after `selections`, so it is destroyed before the vector its handler writes to.
    Subscription sub;
};

TEST_F(SnapScrollListTest, ReleaseSnapsToTheNearestItemAndReportsTheUsersChoice) {
    Drag(450, 290);  // 160 units to the left: nearer item 2 than item 1
    // The index changes and is reported on release, while the scroll position still has to glide
    // from 160 to 200.
    EXPECT_EQ(list->CurrentIndex(), 2);
    EXPECT_EQ(selections, (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 160);
    Step(5);  // 0.1 s of 0.2: out-quad has covered three quarters
    EXPECT_NEAR(list->ScrollPosition(), 160 + 40 * 0.75f, 1e-3f);
    Step(5);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 200);
    EXPECT_FLOAT_EQ(ItemX(2), 0);
    EXPECT_FLOAT_EQ(ItemX(3), 100);

    Drag(400, 380);  // too little to leave item 2: snaps back, nothing reported
    Step(10);
    EXPECT_EQ(list->CurrentIndex(), 2);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(SnapScrollListTest, ScrollToMovesWithoutNotifyingAndClamps) {
    list->ScrollTo(3, false);
    EXPECT_EQ(list->CurrentIndex(), 3);
    EXPECT_FLOAT_EQ(ItemX(3), 0);
    // The index is clamped to the last item, 4, at once; the animated scroll needs ten frames to
    // reach 4 x 100.
    list->ScrollTo(99, true);
    EXPECT_EQ(list->CurrentIndex(), 4);
    Step(10);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 400);
    Drag(400, 0);  // past the last item: held at the end
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 400);
    // Neither ScrollTo nor a drag that ends on the current item reports a selection.
    EXPECT_TRUE(selections.empty());
}

}  // namespace
