/*
 * Checks how a kid action is chosen on the timer's settings panel and what follows from the
 * choice: the highlight, the two pictures, the stored name and the spoken clip. The fixture builds
 * on the shared timer scene, so a test has to load or reinstall the scene before it touches the
 * timer objects. Choices go in as taps on the screen or as direct calls on the components. The
 * results are read back from the block switch, the audio sources, the preferences and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Render/Sprite.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Ui/RectTransform.h"
#include "game/timer/ButtonParameter.h"
#include "game/timer/PointerButton_KidAction.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

const std::string kActions = kSettingBox + "KidActions/";

class KidActionTest : public TimerScene {
protected:
    // The window starts closed, so a single toggle opens it; calling this with the window already
    // open would need a second toggle. The frame after it lets the panel appear before a test taps
    // on it.
    void OpenSettings() {
        Load();
        Timer().TimerWindowOnOff();
        Step();
    }
    // Relies on each row's object bearing the enum value's own name, so renaming an action means
    // renaming its row too.
    bool Highlighted(ActionName action) const { return Shown(kActions + EnumName(action) + "/Highlight"); }
    // Any text other than "block" reads the settings picture. The comparison goes through
    // std::string, so it compares characters and not pointers. A missing image or sprite gives an
    // empty name, which fails the caller's comparison instead of crashing.
    std::string Picture(const char* image) {
        const Image* picture = image == std::string("block") ? Actions()._parrentBlockTimerImage.Get()
                                                             : Actions()._parrentSelectTimerImage.Get();
        return picture && picture->Sprite() ? picture->Sprite()->Name() : "";
    }
    // Throws when no button holds the action, so a wrong setup ends the test at once instead of
    // handing back an invalid reference.
    PointerButton_KidAction& ButtonOf(ActionName action) {
        for (const auto& ref : Actions()._actionsButton) {
            if (ref->PointerKey() == action) return *ref.Get();
        }
        throw std::logic_error("no button");
    }
};

// Highlight and choice are separate states. A second tap on toEat clears only its highlight, a
// third brings it back, and a tap on walk moves both to walk.
TEST_F(KidActionTest, TappingTheHighlightedActionAgainTakesTheHighlightAwayAndTheChoiceStays) {
    OpenSettings();
    EXPECT_EQ(Picture("settings"), "timer_action_none");
    Tap(kActions + "toEat");
    EXPECT_TRUE(Highlighted(ActionName::toEat));
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::toEat);
    EXPECT_EQ(Picture("settings"), "timer_action_toEat");
    EXPECT_EQ(Picture("block"), "timer_action_toEat");
    EXPECT_EQ(Actions()._parrentSelectTimerImage->GetGameObject().GetComponent<RectTransform>()->SizeDelta(),
              (Vec2{170, 170}));
    EXPECT_EQ(Audio()._soundSource->Clip()->Name(), "timer_click");

    Tap(kActions + "toEat");
    EXPECT_FALSE(Highlighted(ActionName::toEat));
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::toEat);
    Tap(kActions + "toEat");
    EXPECT_TRUE(Highlighted(ActionName::toEat));
    Tap(kActions + "walk");
    EXPECT_FALSE(Highlighted(ActionName::toEat));
    EXPECT_TRUE(Highlighted(ActionName::walk));
    EXPECT_TRUE(ButtonOf(ActionName::walk).Selected());
}

TEST_F(KidActionTest, OnlyALeftClickChoosesAndAPlainControlChoosesSilently) {
    OpenSettings();
    PointerEvent right;
    right.Button = PointerButton::Right;
    // A right click must leave the starting choice, none, in place. The same call without an event
    // then counts as a left click.
    ButtonOf(ActionName::clean).OnPointerClick(right);
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::none);
    ButtonOf(ActionName::clean).OnPointerClick();
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::clean);

    Step(60);  // the click's sound has run out
    // This control is created outside the settings panel and gets its action by hand, yet its
    // click still moves the highlight on the panel. The only difference from a button is that no
    // sound starts, which is why the earlier click has to end first.
    auto& control = Create("Control").AddComponent<ButtonParameter>();
    control._action = ActionName::read;
    control.OnClick();
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::read);
    EXPECT_FALSE(Audio()._soundSource->IsPlaying());
    EXPECT_TRUE(Highlighted(ActionName::read));

    // The reference is taken before the block switch goes, because ButtonOf searches that object's
    // list. Destruction is finished by the following frame, and the click after it must log the
    // missing instance once instead of failing.
    PointerButton_KidAction& walk = ButtonOf(ActionName::walk);
    Destroy(Actions().GetGameObject());
    Step();
    walk.OnPointerClick();
    EXPECT_EQ(log.Count("ButtonsHandler.Instance = null"), 1);
}

// A stored action that no row names, or a choice without a row, takes the none row, else the first row, and the
// fallback is stored, so the next start finds a row.
TEST_F(KidActionTest, AnActionWithoutARowFallsBackAndTheFallbackIsStored) {
    struct Row {
        const char* name;
        const char* stored;
        bool withNoneRow;
        ActionName chosen;
    };
    for (Row row : {Row{"stored text of no action", "dance", true, ActionName::none},
                    Row{"no none row either", "dance", false, ActionName::toSleep},
                    Row{"the closing marker", "endEnum", true, ActionName::none}}) {
        SCOPED_TRACE(row.name);
        Reinstall();
        // Erasing the first row removes none, so the fallback has to be the row that is now first,
        // toSleep.
        if (!row.withNoneRow) Actions()._actionModel.erase(Actions()._actionModel.begin());
        // Reinstall wipes the preferences and already loads the timer, so the stored text is
        // written after it and Load is called once more by hand. Clearing the log in between ties
        // the message to this second load.
        PlayerPrefs::SetString("SelectedAction", row.stored);
        log.Clear();
        Actions().Load();
        EXPECT_EQ(Actions().SelectedActionName(), row.chosen);
        EXPECT_EQ(PlayerPrefs::GetString("SelectedAction"), EnumName(row.chosen));
        EXPECT_EQ(Picture("block"), "timer_action_" + EnumName(row.chosen));
        EXPECT_TRUE(log.Contains("Is name: " + std::string(row.stored) + " dont list action model"));
    }
    // Walk is chosen first so that the fall back to none is a visible change and not just the
    // value left by the loop. The last loop row kept its none row, so that row is available here.
    Actions().SelectAction(ActionName::walk);
    Actions().SelectAction(ActionName::endEnum);
    Actions().EnableBlock();
    EXPECT_EQ(Actions().SelectedActionName(), ActionName::none);
    EXPECT_EQ(Picture("block"), "timer_action_none");
    EXPECT_EQ(Audio()._actionSource->Clip()->Name(), "timer_default");
}

TEST_F(KidActionTest, EachActionPlaysItsClipUnlessAPanelCoversTheBlock) {
    Load();
    struct Row {
        ActionName action;
        const char* clip;
    };
    // The order matters for the last row: endEnum has no clip of its own, so the source keeps
    // timer_washUp from the row before it. Read is paired with timer_brushTeeth, unlike the
    // others, whose clips carry the action's name.
    for (Row row : {Row{ActionName::none, "timer_default"}, Row{ActionName::toSleep, "timer_toSleep"},
                    Row{ActionName::toEat, "timer_toEat"}, Row{ActionName::read, "timer_brushTeeth"},
                    Row{ActionName::clean, "timer_clean"}, Row{ActionName::walk, "timer_walk"},
                    Row{ActionName::washUp, "timer_washUp"}, Row{ActionName::endEnum, "timer_washUp"}}) {
        SCOPED_TRACE(EnumName(row.action));
        // An interface sound is started in each round, so the last check proves that PlayAction
        // stops it.
        Audio()._soundSource->Play();
        Audio().PlayAction(row.action);
        EXPECT_EQ(Audio()._actionSource->Clip()->Name(), row.clip);
        EXPECT_TRUE(Audio()._actionSource->IsPlaying());
        EXPECT_FALSE(Audio()._soundSource->IsPlaying());
    }
    // Without this stop the clip from the loop could still be playing, and the check after
    // EnableBlock would say nothing about the block.
    Audio()._actionSource->Stop();
    Actions().SelectAction(ActionName::walk);
    Timer().TimerWindowOnOff();  // "hideBlock": the block comes while the window is open
    Actions().EnableBlock();
    EXPECT_FALSE(Audio()._actionSource->IsPlaying());
    EXPECT_FALSE(Shown(kCanvas + "Block"));
    Timer().TimerWindowOnOff();  // "showBlock"
    EXPECT_TRUE(Shown(kCanvas + "Block"));
    Audio().PlayAction(ActionName::walk);
    EXPECT_TRUE(Audio()._actionSource->IsPlaying());
}

}  // namespace

}  // namespace timer_test
