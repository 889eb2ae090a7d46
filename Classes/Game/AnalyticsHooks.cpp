/*
 * Defines the three hooks, which start out empty, and registers a named reset step that runs
 * clear(), so that a reset leaves no earlier listener attached to later reports.
 */
#include "Game/AnalyticsHooks.h"

#include "engine/base/InstanceRegistry.h"

std::function<void(const std::string&)> AnalyticsHooks::setStep;
std::function<void(const std::string&, const std::string&)> AnalyticsHooks::errorEvent;
std::function<void(const std::string&, const std::string&, const std::string&, const std::string&, float,
                   const std::string&)>
    AnalyticsHooks::designEvent;
static const engine::ResetStep resetHooks("AnalyticsHooks", [] { AnalyticsHooks::clear(); });

void AnalyticsHooks::clear() {
    setStep = nullptr;
    errorEvent = nullptr;
    designEvent = nullptr;
}
