#pragma once

#include "engine/Services/AnalyticsEvent.h"

namespace engine {

// Where logged events go.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
