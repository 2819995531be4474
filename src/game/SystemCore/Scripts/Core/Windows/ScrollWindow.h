#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"
#include "game/SystemCore/Scripts/Core/Windows/SelectScrollType.h"

namespace game {

// The main menu's scroller: one of three scroller objects, chosen in the scene, shown on the main menu and
// hidden during a visit.
class ScrollWindow : public AbstractWindowPanel {
public:
    // Scene values
    SelectScrollType _selectTypeScroll = SelectScrollType::Horizontal;
    engine::WeakRef<engine::GameObject> _horizontalScroll;
    engine::WeakRef<engine::GameObject> _verticallScroll;
    engine::WeakRef<engine::GameObject> _noneScroll;

    // Stores the system and shows the chosen scroller.
    void Initialize(AbstarctSystemProvider* system) override;

    // Show or hide the scroller chosen by _selectTypeScroll.
    void EnableSelectScroll();
    void DisableSelectScroll();
    void EnableHorizontalScroll() { SetShown(_horizontalScroll, true); }
    void DisableHorizontalScroll() { SetShown(_horizontalScroll, false); }
    void EnableVerticalScroll() { SetShown(_verticallScroll, true); }
    void DisableVerticalScroll() { SetShown(_verticallScroll, false); }
    void EnableNoneScroll() { SetShown(_noneScroll, true); }
    void DisableNoneScroll() { SetShown(_noneScroll, false); }
    void EnableAllElement();
    void DisableAllElement();

private:
    static void SetShown(const engine::WeakRef<engine::GameObject>& scroll, bool shown);
    void ShowSelected(bool shown);
};

}  // namespace game
