/*
 * Turns the answer to a rating request into preference flags and, for a good rating, an opened
 * store page. Initialize wires the two buttons and hands this window to the star row, which calls
 * back into SetInteractible as stars are chosen. Both answers end in CloseView, which only hides
 * View, so the same window can be opened again later.
 */
#include "game/SystemCore/Scripts/Core/Windows/RateUsWindow.h"

#include "engine/Core/Log.h"
#include "engine/Services/Platform.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Services/Resources.h"
#include "engine/Services/Settings.h"
#include "game/SystemCore/Scripts/Core/Windows/StarsController.h"

namespace game {

void RateUsWindow::Initialize(AbstarctSystemProvider* system) {
    System = system;
    if (engine::Button* close = CloseButton.Get()) close->OnClick.Add(this, &RateUsWindow::CloseView);
    if (engine::Button* rate = RateUsButton.Get()) rate->OnClick.Add(this, &RateUsWindow::RateButtonPressed);
    if (StarsController* stars = _starsController.Get()) stars->Init(this);
}

void RateUsWindow::OnDestroy() {
    if (engine::Button* close = CloseButton.Get()) close->OnClick.Remove(this, &RateUsWindow::CloseView);
}

void RateUsWindow::OpenView() {
    if (engine::GameObject* view = View.Get()) view->SetActive(true);
}

void RateUsWindow::CloseView() {
    if (engine::GameObject* view = View.Get()) view->SetActive(false);
}

void RateUsWindow::RateButtonPressed() {
    RateGood();
    CloseView();
}

void RateUsWindow::ComplainButtonPressed() {
    engine::PlayerPrefs::SetInt(RateShowKey, 1);
    CloseView();
}

void RateUsWindow::SetInteractible(bool interact) {
    if (engine::Button* rate = RateUsButton.Get()) rate->SetInteractable(interact);
}

// Both flags are written before the settings are loaded, so the rating counts as given even when
// the settings are absent and no page opens. RateButtonPressed closes the window in either case.
void RateUsWindow::RateGood() {
    engine::PlayerPrefs::SetInt(RateShowKey, 1);
    engine::PlayerPrefs::SetInt(RateGoodKey, 1);
    auto settings = engine::Resources::Load<engine::Settings>("settings");
    if (!settings) {
        engine::Log::Error("No settings: the store page is unknown");
        return;
    }
    engine::Platform::OpenUrl(settings->StorePageUrl());
}

}  // namespace game
