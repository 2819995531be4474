#pragma once

#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Button.h"
#include "game/SystemCore/Scripts/Core/Windows/AbstractWindowPanel.h"

namespace game {

class StarsController;

// Asks for a rating: once a star is chosen the rate button opens the app's store page; complaining only closes
// the window. Either answer is noted in the preferences.
class RateUsWindow : public AbstractWindowPanel {
public:
    static constexpr std::string_view RateShowKey = "RateShow";
    static constexpr std::string_view RateGoodKey = "RateGood";

    // Scene values
    engine::WeakRef<engine::Button> CloseButton;
    engine::WeakRef<engine::Button> RateUsButton;
    engine::WeakRef<engine::GameObject> View;
    engine::WeakRef<StarsController> _starsController;

    // Stores the system, listens to the close and rate buttons and gives the star row its window.
    void Initialize(AbstarctSystemProvider* system) override;
    void OnDestroy() override;

    void OpenView();
    void OpenViewTest() { OpenView(); }
    void CloseView();
    // Notes the rating, opens the store page and closes the window.
    void RateButtonPressed();
    // Notes that the window was answered and closes it.
    void ComplainButtonPressed();
    // Makes the rate button usable or not.
    void SetInteractible(bool interact);

private:
    void RateGood();
};

}  // namespace game
