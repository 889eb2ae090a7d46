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

    // Both back to unset.
    static void clear();
};
