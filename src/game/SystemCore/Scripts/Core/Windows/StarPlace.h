#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Button.h"

namespace game {

class StarsController;

// One star of the rate-us row: its button shows the filled star and tells the row its number.
class StarPlace : public engine::Component {
public:
    // Scene values
    engine::WeakRef<StarsController> _controller;
    engine::WeakRef<engine::Button> _starButton;
    engine::WeakRef<engine::GameObject> Star;
    // The star's number, from 1.
    int Num = 1;

    // Listens to the star button.
    void Start() override;
    // The star button's handler.
    void StarClick();
    void ShowStar(bool shown);
};

}  // namespace game
