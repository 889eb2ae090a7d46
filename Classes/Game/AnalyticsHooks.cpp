#include "Game/AnalyticsHooks.h"

std::function<void(const std::string&)> AnalyticsHooks::setStep;
std::function<void(const std::string&, const std::string&)> AnalyticsHooks::errorEvent;

void AnalyticsHooks::clear() {
    setStep = nullptr;
    errorEvent = nullptr;
}
