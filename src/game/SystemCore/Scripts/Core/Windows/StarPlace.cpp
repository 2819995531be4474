/*
 * Fills its own star at once on a tap, then raises the row's OnStarClick with Num, whose handler
 * redraws the row to match.
 */
#include "game/SystemCore/Scripts/Core/Windows/StarPlace.h"

#include "game/SystemCore/Scripts/Core/Windows/StarsController.h"

namespace game {

void StarPlace::Start() {
    if (engine::Button* button = _starButton.Get()) button->OnClick.Add(this, &StarPlace::StarClick);
}

void StarPlace::StarClick() {
    ShowStar(true);
    if (StarsController* controller = _controller.Get()) controller->OnStarClick.Invoke(Num);
}

void StarPlace::ShowStar(bool shown) {
    if (engine::GameObject* star = Star.Get()) star->SetActive(shown);
}

}  // namespace game
