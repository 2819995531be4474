#pragma once

#include <string_view>

#include "engine/Core/EnumNames.h"

namespace Tolmar::Core {

class BaseExtensions {
public:
    // The value of T named exactly (case as declared) by the text, else `defaultValue`; numbers are not names.
    template <class T>
    static T ToEnum(std::string_view strEnumValue, T defaultValue) {
        return engine::ParseEnum<T>(strEnumValue, defaultValue);
    }
    // Seconds (fractional) from 2000-01-01 00:00 UTC to now; the argument is not used.
    static double GetCurrentTimeSec(double dateTime = 0);
    // The same in minutes.
    static double GetCurrentTimeMinut(double dateTime = 0);
};

}  // namespace Tolmar::Core
