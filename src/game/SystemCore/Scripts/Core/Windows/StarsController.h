#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"

namespace game {

class RateUsWindow;
class StarPlace;

// The rate-us window's row of stars: choosing a star fills the stars up to it and makes the rate button usable;
// hiding the row clears the stars and makes the button unusable again.
class StarsController : public engine::Component {
public:
    // Scene values
    std::vector<engine::WeakRef<StarPlace>> _places;

    // Raised by a star with its number.
    engine::Event<int> OnStarClick;

    void Init(RateUsWindow* window);
    void StarClick(int num);
    int CurrentStarNum() const { return _currentStarNum; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRateInteractible(bool interact);

    engine::WeakRef<RateUsWindow> _rateUsWindow;
    int _currentStarNum = 0;
};

}  // namespace game
