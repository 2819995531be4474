/*
 * Keeps the stars and the rate button in step with the last star tapped. Taps arrive through
 * OnStarClick, heard only while the component is enabled; the button is reached through the window
 * given to Init.
 */
#include "game/SystemCore/Scripts/Core/Windows/StarsController.h"

#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/StarPlace.h"

namespace game {

void StarsController::Init(RateUsWindow* window) {
    _rateUsWindow = window;
}

void StarsController::OnEnable() {
    OnStarClick.Add(this, &StarsController::StarClick);
    if (_currentStarNum <= 0) SetRateInteractible(false);
}

void StarsController::OnDisable() {
    for (auto& ref : _places) {
        if (StarPlace* place = ref.Get()) place->ShowStar(false);
    }
    SetRateInteractible(false);
    OnStarClick.Remove(this, &StarsController::StarClick);
}

void StarsController::StarClick(int num) {
    SetRateInteractible(true);
    _currentStarNum = num;
    for (size_t i = 0; i < _places.size(); ++i) {
        // Places count from 0 and stars from 1: num 3 fills places 0, 1 and 2 and clears the rest.
        if (StarPlace* place = _places[i].Get()) place->ShowStar(static_cast<int>(i) < num);
    }
}

void StarsController::SetRateInteractible(bool interact) {
    if (RateUsWindow* window = _rateUsWindow.Get()) window->SetInteractible(interact);
}

}  // namespace game
