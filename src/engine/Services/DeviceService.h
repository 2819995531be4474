#pragma once

#include <functional>
#include <string>

#include "engine/Core/Engine.h"

namespace engine {

// The device bridges: vibration and the system language. A desktop has no vibrator, so the default vibrator
// refuses and the caller's refusal path runs.
class DeviceService : public EngineModule {
public:
    using Vibrator = std::function<bool(int milliseconds)>;
    explicit DeviceService(Engine&) : _vibrator([](int) { return false; }) {}

    void SetVibrator(Vibrator vibrator) { _vibrator = std::move(vibrator); }
    bool Vibrate(int milliseconds) { return _vibrator(milliseconds); }

    // A language from the settings, used instead of the environment's; empty for none.
    void SetLanguageOverride(std::string code) { _languageOverride = std::move(code); }
    const std::string& LanguageOverride() const { return _languageOverride; }

private:
    Vibrator _vibrator;
    std::string _languageOverride;
};

}  // namespace engine
