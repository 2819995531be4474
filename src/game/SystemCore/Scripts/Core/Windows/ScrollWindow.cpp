/*
 * Shows or hides any of three scroller objects. The select calls go through ShowSelected, which
 * maps _selectTypeScroll to its object, while the all-element calls switch all three whatever is
 * selected. Each path ends in SetShown, which skips a reference that yields no object.
 */
#include "game/SystemCore/Scripts/Core/Windows/ScrollWindow.h"

namespace game {

void ScrollWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    EnableSelectScroll();
}

void ScrollWindow::EnableSelectScroll() {
    ShowSelected(true);
}

void ScrollWindow::DisableSelectScroll() {
    ShowSelected(false);
}

void ScrollWindow::EnableAllElement() {
    EnableHorizontalScroll();
    EnableVerticalScroll();
    EnableNoneScroll();
}

void ScrollWindow::DisableAllElement() {
    DisableHorizontalScroll();
    DisableVerticalScroll();
    DisableNoneScroll();
}

void ScrollWindow::SetShown(const engine::WeakRef<engine::GameObject>& scroll, bool shown) {
    if (engine::GameObject* go = scroll.Get()) go->SetActive(shown);
}

// None has an object of its own, so that choice also shows something.
void ScrollWindow::ShowSelected(bool shown) {
    switch (_selectTypeScroll) {
        case SelectScrollType::Horizontal:
            SetShown(_horizontalScroll, shown);
            break;
        case SelectScrollType::Vertical:
            SetShown(_verticallScroll, shown);
            break;
        case SelectScrollType::None:
            SetShown(_noneScroll, shown);
            break;
    }
}

}  // namespace game
