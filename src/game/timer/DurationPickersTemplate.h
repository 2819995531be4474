#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Tolmar::Timer {

class ScrollTimerSetting;
class SelectItemSpriteController;
class TimerSetterSettings;

// The preset buttons "Presets/Preset<minutes>" of the duration picker, in the row under its finish time. The
// first preset holds the picker's starting duration.
SelectItemSpriteController& BuildDurationPresets(engine::Engine& engine, engine::GameObject& box,
                                                 TimerSetterSettings& picker);

// The second duration picker "ScrollPicker": the snapping list "List" of 5 to 60 minutes and its own
// "FinishTimeText", in the column between the duration and the kid actions.
ScrollTimerSetting& BuildScrollPicker(engine::Engine& engine, engine::GameObject& box);

}  // namespace Tolmar::Timer
