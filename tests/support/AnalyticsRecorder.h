#pragma once
// The analytics sender as the game's own, made first so that a test sees the events the game
// reports as texts: "part1|part2|part3|part4|value|area" for a four-part design event and
// "message/severity" for an error event. Everything still goes through the real sender.
#include "Game/Network/GALogSender.h"

#include <string>
#include <vector>

namespace testing_support {

class AnalyticsRecorder : public GALogSender {
public:
    // The recorder, made now as the sender's one instance (or the one made before).
    static AnalyticsRecorder* install() { return GALogSender::makeInstanceAs<AnalyticsRecorder>(); }

    using GALogSender::sendDesignEvent;
    void sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                         const std::string& part4, float value, const std::string& area, float x, float y,
                         float z) override {
        designEvents.push_back(part1 + "|" + part2 + "|" + part3 + "|" + part4 + "|" +
                               std::to_string(static_cast<int>(value)) + "|" + area);
        GALogSender::sendDesignEvent(part1, part2, part3, part4, value, area, x, y, z);
    }
    // Every design event as it is sent: "id|value|area", the four-part ones with their joined id.
    void sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3, float value,
                         const std::string& area, float x, float y, float z) override {
        sentDesignEvents.push_back(part1 + ":" + part2 + ":" + part3 + "|" + std::to_string(static_cast<int>(value)) +
                                   "|" + area);
        GALogSender::sendDesignEvent(part1, part2, part3, value, area, x, y, z);
    }
    void sendErrorEvent(const std::string& message, const std::string& severity) override {
        errorEvents.push_back(message + "/" + severity);
        GALogSender::sendErrorEvent(message, severity);
    }

    // Each user event's body.
    void sendUserEvent() override {
        GALogSender::sendUserEvent();
        userEvents.push_back(getLastBody());
    }

    std::vector<std::string> designEvents;
    std::vector<std::string> userEvents;
    std::vector<std::string> sentDesignEvents;
    std::vector<std::string> errorEvents;
};

} // namespace testing_support
