#pragma once
// Where the game reports its start-up steps and errors to the analytics sender, which is not
// built yet: a caller sends only when a hook is set. Tests set them to watch the reports.
#include <functional>
#include <string>

class AnalyticsHooks {
public:
    // The current step of the start-up, as a short text.
    static std::function<void(const std::string& step)> setStep;
    // An error event: its text and severity ("error", "critical").
    static std::function<void(const std::string& text, const std::string& severity)> errorEvent;
    // A design event: its four parts ("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_GET",
    // "ACTION_BUY_RESOURCE"), its value and its area ("AREA_TH_LEVEL_").
    static std::function<void(const std::string& part1, const std::string& part2, const std::string& part3,
                              const std::string& part4, float value, const std::string& area)>
        designEvent;

    // All back to unset.
    static void clear();
};
