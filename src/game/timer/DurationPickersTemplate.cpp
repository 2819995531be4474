/*
 * Builds two ways to choose a duration: a row of preset buttons and a snapping scroll list. A
 * preset's click goes to its own model, and the controller holds all the models together with the
 * picker they serve. The list reports each change of selection to its ScrollTimerSetting. Both
 * builders attach their objects under the given box and return the component that runs them.
 */
#include "game/timer/DurationPickersTemplate.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/SnapScrollList.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/ScrollListFade.h"
#include "game/timer/ScrollTimerSetting.h"
#include "game/timer/SelectItemSpriteController.h"
#include "game/timer/SelectItemSpriteModel.h"
#include "game/timer/TimerSetterSettings.h"

namespace Tolmar::Timer {

namespace {

using game::UiRect;

// The first is the picker's starting duration; the last two reach past the plus control's maximum.
constexpr int kPresetMinutes[] = {5, 15, 30, 60, 90};
// Between button centres: with buttons 110 wide, 15 stays free between neighbours.
constexpr float kPresetSpacing = 125;
// The scroll list's items: item i is i + 5 minutes.
constexpr int kFirstListMinutes = 5;
// Inclusive, so the list gets 56 items.
constexpr int kLastListMinutes = 60;
constexpr float kListSpacing = 90;

SelectItemSpriteModel& AddPreset(engine::Engine& e, engine::GameObject& row, int minutes, float x) {
    engine::SpriteCatalog& sprites = engine::SpriteCatalog::Of(e);
    engine::Button& button = game::AddUiButton(e, "Preset" + std::to_string(minutes), row,
                                               UiRect::At({x, 0}, {110, 80}), "timer_preset_off");
    auto& preset = button.GetGameObject().AddComponent<SelectItemSpriteModel>();
    // The minutes go in twice, as the number the model works with and as the label the parent
    // reads.
    preset.TimeSetCount = minutes;
    preset.SelectImage = button.GetGameObject().GetComponent<engine::Image>();
    preset.EnableSprite = sprites.Get("timer_preset_on");
    preset.Disabelprite = sprites.Get("timer_preset_off");
    preset.CountTimeText =
        &game::AddUiText(e, "Label", button.GetGameObject(), UiRect::Stretch(), std::to_string(minutes) + " min", 28);
    button.OnClick.Add(&preset, &SelectItemSpriteModel::SetTimeAndGetModel);
    return preset;
}

engine::SnapScrollList& BuildList(engine::Engine& e, engine::GameObject& picker) {
    engine::Image& view = game::AddUiImage(e, "List", picker, UiRect::At({0, 150}, {130, 300}), "timer_scroll_view");
    auto& list = view.GetGameObject().AddComponent<engine::SnapScrollList>();
    list.Horizontal = false;
    list.Spacing = kListSpacing;
    // 1.6 spacings are 144, just under half of the 300 high view.
    view.GetGameObject().AddComponent<ScrollListFade>().FadeDistance = 1.6f * kListSpacing;
    // Items are added in rising order without gaps, because an item's place in the list stands for
    // its minutes.
    for (int minutes = kFirstListMinutes; minutes <= kLastListMinutes; ++minutes) {
        std::string label = std::to_string(minutes);
        engine::Text& item = game::AddUiText(e, label, view.GetGameObject(), UiRect::At({0, 0}, {130, 80}), label, 56);
        item.GetGameObject().AddComponent<engine::CanvasGroup>();
    }
    return list;
}

}  // namespace

SelectItemSpriteController& BuildDurationPresets(engine::Engine& e, engine::GameObject& box,
                                                 TimerSetterSettings& picker) {
    engine::GameObject& row = game::AddUiObject(e, "Presets", box, UiRect::At({-400, -20}, {640, 100}));
    auto& controller = row.AddComponent<SelectItemSpriteController>();
    // The presets act on this picker, so it is set before the models are added.
    controller._setterTimer = &picker;
    controller._enableColor = engine::Color::White();
    controller._disableColor = engine::Color{0.25f, 0.25f, 0.25f, 1};
    // Centres the row on zero: five presets span four gaps, so x starts at -125 * 4 / 2 = -250 and
    // the last button lands at 250. With half a button on each side that is 305, inside the row's
    // half width of 320.
    float x = -kPresetSpacing * static_cast<float>(std::size(kPresetMinutes) - 1) / 2;
    for (int minutes : kPresetMinutes) {
        controller._selectItemSpriteModels.emplace_back(&AddPreset(e, row, minutes, x));
        x += kPresetSpacing;
    }
    return controller;
}

ScrollTimerSetting& BuildScrollPicker(engine::Engine& e, engine::GameObject& box) {
    engine::GameObject& picker = game::AddUiObject(e, "ScrollPicker", box, UiRect::At({-20, 0}, {130, 640}));
    auto& setting = picker.AddComponent<ScrollTimerSetting>();
    engine::SnapScrollList& list = BuildList(e, picker);
    // The list object serves as both scroll rect and layout group, so both references name it.
    setting._scrollRect = &list.GetGameObject();
    setting._verticalLG = &list.GetGameObject();
    setting._magneticScrollRect = &list;
    // The callback holds a weak reference, so a selection change after the setting is gone does
    // nothing. The index is ignored; OnSelect gets no argument.
    list.OnSelectionChanged
        .Add([setting = engine::WeakRef<ScrollTimerSetting>(&setting)](int) {
            if (ScrollTimerSetting* s = setting.Get()) s->OnSelect();
        })
        .Release();
    // Starts empty; the text is left to the setting to fill.
    setting._finishTimeText = &game::AddUiText(e, "FinishTimeText", picker, UiRect::At({0, -20}, {130, 70}), "", 44);
    return setting;
}

}  // namespace Tolmar::Timer
