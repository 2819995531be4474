#include "app/HeadlessRunner.h"

#include "engine/Core/Engine.h"

namespace app {

int RunHeadless(const AppOptions& options, const std::function<void(engine::Engine&)>& setup) {
    engine::Engine engine;
    setup(engine);
    double seconds = options.seconds.value_or(10.0);
    long frames = static_cast<long>(seconds / engine.FrameTime() + 0.5);
    for (long i = 0; i < frames && !StopRequested() && !engine.QuitRequested(); ++i) engine.Step();
    engine.Quit();
    return 0;
}

}  // namespace app
