#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Image.h"

namespace game {

// The start-up splash: after a pause the maker's logo fades out, 3 s later the partner's.
class SplashScreen : public engine::Component {
public:
    // Scene values
    engine::WeakRef<engine::Image> _splashFerrun;
    engine::WeakRef<engine::Image> _splashTolmar;
    engine::WeakRef<engine::Image> _splashLogo;  // not used
    float _splashInterval = 1;
    float _splashFadeDuration = 0.5f;

    // Lasts _splashInterval + 2 x _splashFadeDuration + 3 s, then calls onComplete when given.
    void PlaySplashAnimation(std::function<void()> onComplete = {});
};

}  // namespace game
