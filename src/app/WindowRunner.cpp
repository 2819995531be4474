#include "app/WindowRunner.h"

#include <iostream>

namespace app {

int RunWindow(const AppOptions&, const std::function<void(engine::Engine&)>&) {
    std::cerr << "garage: the window front end is not built yet; use --headless\n";
    return 2;
}

}  // namespace app
