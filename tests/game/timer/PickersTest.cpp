/*
 * Checks the ways to set the timer's duration on the settings panel: the preset buttons, the plus
 * and minus buttons and the scroll picker. Most tests open the panel at a fixed local time, so
 * finish times can be compared as plain text, then tap or drag and read the pickers, their texts
 * and the click sounds. The presets and the plus and minus buttons share one duration, which the
 * start button hands to the timer. The scroll picker keeps a separate value that does not reach
 * it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TimerScene.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Services/DateTime.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SnapScrollList.h"
#include "game/timer/ScrollTimerSetting.h"
#include "game/timer/SelectItemSpriteController.h"
#include "game/timer/SelectItemSpriteModel.h"

using namespace engine;
using namespace Tolmar::Timer;

namespace timer_test {

namespace {

const std::string kPresets = kSettingBox + "Presets/";
const std::string kScroll = kSettingBox + "ScrollPicker/";

class PickersTest : public TimerScene {
protected:
    // The settings panel's first opening at 10:00 local time, with the pickers' first texts drawn.
    void OpenSettings() {
        // The clock is set before the scene loads, so the finish times follow from 10:00: a
        // duration of 5 minutes shows as 10:05.
        services.clock->SetUtc(DateTime::Local(2024, 5, 6, 10, 0, 0, 180));
        Load();
        Timer().TimerWindowOnOff();
        StepSeconds(0.2);
    }
    // The base class keeps its driver private, so this fixture creates its own on first use and
    // keeps it for the rest of the test.
    GameDriver& Driver() {
        if (!_driver) _driver = std::make_unique<GameDriver>(Engine());
        return *_driver;
    }
    SelectItemSpriteModel& Preset(int minutes) {
        return *Driver().Find(kPresets + "Preset" + std::to_string(minutes))->GetComponent<SelectItemSpriteModel>();
    }
    // The presets whose highlighted sprite shows, by their minutes.
    std::vector<int> Highlighted() {
        // A preset counts as highlighted when its image shows the very sprite kept as its
        // EnableSprite. The result runs in ascending minutes, so expected lists must be written in
        // that order.
        std::vector<int> minutes;
        for (int preset : {5, 15, 30, 60, 90}) {
            SelectItemSpriteModel& model = Preset(preset);
            if (model.SelectImage->Sprite() == model.EnableSprite) minutes.push_back(preset);
        }
        return minutes;
    }
    SnapScrollList& List() { return *Driver().Find(kScroll + "List")->GetComponent<SnapScrollList>(); }
    ScrollTimerSetting& ScrollPicker() {
        return *Driver().Find(kSettingBox + "ScrollPicker")->GetComponent<ScrollTimerSetting>();
    }

private:
    std::unique_ptr<GameDriver> _driver;
};

TEST_F(PickersTest, TheFirstPresetIsHighlightedWithTheStartingDurationAndClicksOnTheFirstOpening) {
    // The opening steps are written out here instead of calling OpenSettings, because the click
    // has to be checked straight after the toggle, before 0.2 s of frames pass, and silence has to
    // be checked before it.
    services.clock->SetUtc(DateTime::Local(2024, 5, 6, 10, 0, 0, 180));
    Load();
    EXPECT_FALSE(Audio()._soundSource->IsPlaying());
    Timer().TimerWindowOnOff();
    EXPECT_EQ(Audio()._soundSource->Clip()->Name(), "timer_click");
    EXPECT_TRUE(Audio()._soundSource->IsPlaying());
    StepSeconds(0.2);
    EXPECT_EQ(Highlighted(), (std::vector<int>{5}));
    EXPECT_EQ(Picker().SelectedTime(), Picker().START_TIME_TIMER);
    EXPECT_EQ(TextOf(kSettingBox + "DurationText"), "00:05");
    EXPECT_EQ(TextOf(kSettingBox + "FinishTimeText"), "10:05");
    EXPECT_EQ(Preset(5).CountTimeText->GetColor(),
              Driver().Find(kSettingBox + "Presets")->GetComponent<SelectItemSpriteController>()->_enableColor);
}

TEST_F(PickersTest, APresetIsTakenPastTheBoundsWhilePlusAndMinusKeepThemAndGreyEveryPreset) {
    OpenSettings();
    struct Row {
        const char* control;
        int minutes;
        const char* text;
        std::vector<int> highlighted;
    };
    // The rows form one sequence, each starting from the duration the row before it left. Plus and
    // minus move by 5: 60 becomes 55, while 90 would become 95 and 5 would become 0, so both of
    // those are refused. Even a refused step clears the preset highlight.
    const Row rows[] = {
        {"Presets/Preset90", 90, "01:30", {90}},  // above the plus control's maximum
        {"PlusButton", 90, "01:30", {}},          // 95 is out of bounds: the duration stays
        {"Presets/Preset60", 60, "01:00", {60}}, {"MinusButton", 55, "00:55", {}},
        {"Presets/Preset5", 5, "00:05", {5}},    {"MinusButton", 5, "00:05", {}},  // at the minimum
        {"Presets/Preset15", 15, "00:15", {15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        StepSeconds(0.2);  // each control's click is heard
        ASSERT_TRUE(Tap(kSettingBox + row.control));
        EXPECT_EQ(Picker().SelectedTime(), row.minutes);
        EXPECT_EQ(TextOf(kSettingBox + "DurationText"), row.text);
        EXPECT_EQ(Highlighted(), row.highlighted);
        EXPECT_EQ(Audio()._soundSource->Clip()->Name(), "timer_click");
        EXPECT_TRUE(Audio()._soundSource->IsPlaying());
    }
    // The start button takes the duration of the last row, 15 minutes, so adding a row at the end
    // changes this expectation.
    Tap(kSettingBox + "StartButton");
    EXPECT_FLOAT_EQ(Timer().SelectedTime(), 15);
}

TEST_F(PickersTest, TheFirstPresetMustHoldTheStartingDuration) {
    OpenSettings();
    auto& scene = *Driver().Find(kSettingBox + "Presets")->GetComponent<SelectItemSpriteController>();
    EXPECT_NO_THROW(SelectItemSpriteController::CheckPresets(scene._selectItemSpriteModels, Picker().START_TIME_TIMER));
    // The same presets fail against 10, since the first one holds 5. An empty list fails too,
    // because it has no first preset to compare.
    EXPECT_THROW(SelectItemSpriteController::CheckPresets(scene._selectItemSpriteModels, 10), std::invalid_argument);
    EXPECT_THROW(SelectItemSpriteController::CheckPresets({}, 5), std::invalid_argument);
    // A try block is used because the message is checked as well as the type. If nothing is
    // thrown, ADD_FAILURE reports it. The change to the preset reaches the list because the list
    // refers to the same model object.
    try {
        Preset(5).TimeSetCount = 20;
        SelectItemSpriteController::CheckPresets(scene._selectItemSpriteModels, 5);
        ADD_FAILURE() << "accepted a first preset of 20 minutes";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "_selectItemSpriteModels: the first preset holds 20 minutes, not START_TIME_TIMER (5), the duration "
                  "it is highlighted with");
    }
}

TEST_F(PickersTest, TheScrollPickerOffersTheMinutesADragSettlesOnAndTheTimerKeepsItsOwn) {
    OpenSettings();
    // The picker's items start at 5 minutes, so an item's minutes are its index plus 5: index 15
    // is 20 minutes and index 10 is 15.
    EXPECT_EQ(List().CurrentIndex(), 15);
    EXPECT_EQ(ScrollPicker().SelectedTime(), 20);
    EXPECT_EQ(TextOf(kScroll + "FinishTimeText"), "10:20");
    EXPECT_TRUE(services.vibrations.empty());
    List().ScrollTo(30, true);  // set from code: no swipe, no vibration, no new value
    StepSeconds(0.3);
    EXPECT_EQ(ScrollPicker().SelectedTime(), 20);
    // Puts the list back on item 15, the start the drag below counts from. From item 30 the same
    // drag would not end on item 10.
    List().ScrollTo(15, false);
    EXPECT_NE(Audio()._soundSource->Clip()->Name(), "timer_swipe");

    // Five items of 90 canvas units (screen pixels here) back towards the top.
    Vec2 centre = Driver().ScreenPointOf(List().GetGameObject());
    // The drag covers 5 * 90 = 450 pixels, which takes the list from item 15 to item 10, at scroll
    // position 10 * 90 = 900. The frames after it give the list time to settle, and the new value,
    // the swipe sound and the single vibration are expected once it has.
    Driver().DragScreen(centre, {centre.x, centre.y - 5 * 90}, 0.3);
    StepSeconds(0.3);
    EXPECT_EQ(List().CurrentIndex(), 10);
    EXPECT_FLOAT_EQ(List().ScrollPosition(), 900);
    EXPECT_EQ(ScrollPicker().SelectedTime(), 15);
    EXPECT_EQ(TextOf(kScroll + "FinishTimeText"), "10:15");
    EXPECT_EQ(Audio()._soundSource->Clip()->Name(), "timer_swipe");
    EXPECT_EQ(services.vibrations, (std::vector<int>{24}));
    // The scroll picker now says 15 minutes, but the duration the start button uses is still the
    // starting 5.
    EXPECT_EQ(Picker().SelectedTime(), 5);

    // A drag that settles back on the same item changes nothing.
    Driver().DragScreen(centre, {centre.x, centre.y + 30}, 0.2);
    StepSeconds(0.3);
    EXPECT_EQ(ScrollPicker().SelectedTime(), 15);
    EXPECT_EQ(services.vibrations.size(), 1u);

    Tap(kSettingBox + "StartButton");
    EXPECT_FLOAT_EQ(Timer().SelectedTime(), 5);
}

}  // namespace

}  // namespace timer_test
