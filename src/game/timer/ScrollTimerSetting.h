#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/SnapScrollList.h"
#include "engine/Ui/Text.h"

namespace Tolmar::Timer {

// A second duration picker: a snapping scroll list of minutes (item i is i + 5 minutes) with the clock time that
// play would end at. Its value is only offered through SelectedTime; a start takes the other picker's.
class ScrollTimerSetting : public engine::Component {
public:
    // Scene values
    // The list's view and its items' holder; the list lays the items out itself.
    engine::WeakRef<engine::GameObject> _scrollRect;
    engine::WeakRef<engine::GameObject> _verticalLG;
    engine::WeakRef<engine::Text> _finishTimeText;
    // Its selection changes call OnSelect.
    engine::WeakRef<engine::SnapScrollList> _magneticScrollRect;

    int SelectedTime() const { return _selectedTime; }

    // The minutes shown first, 0.05 s after the picker starts.
    void Start() override;
    void SetTime(int time) { _time = time; }
    // Scrolls to the first minutes without a swipe or vibration, and shows their finish time.
    void SetTime();
    // The list settled on another item: a swipe sound, the new minutes and their finish time, a short vibration.
    void OnSelect();
    void ComputeAndShowFinishTime(int selectedTime);

private:
    int _time = 20;
    int _selectedTime = 20;
};

}  // namespace Tolmar::Timer
