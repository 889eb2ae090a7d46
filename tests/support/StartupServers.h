#pragma once
// The three loopback servers of the start-up (host/servers: chat, game, information) on
// ephemeral ports, with the information answer pointing at the other two, and the settings that
// point the system at them: the information endpoint and the chat address used while logging
// is off.
#include "LoopbackServer.h"

#include <memory>
#include <string>

namespace testing_support {

struct StartupServers {
    // infoOverrides: a JSON object whose members replace those of the sample information answer
    // (a null member takes it out);
    // scenarioOverrides: members replacing top-level keys of the information scenario.
    explicit StartupServers(const std::string& infoOverrides = "{}", const std::string& scenarioOverrides = "{}");
    bool started() const;
    // Sets the information endpoint and the fixed chat address in AppSettings.
    void pointSettingsAtThem() const;
    std::string infoEndpoint() const;

    std::unique_ptr<LoopbackServer> chat;
    std::unique_ptr<LoopbackServer> game;
    std::unique_ptr<LoopbackServer> info;
};

// The sample information scenario (launch.json) pointing at those ports, with overrides.
std::string launchScenario(int gamePort, int chatPort, const std::string& infoOverrides = "{}",
                           const std::string& scenarioOverrides = "{}");

// The sample scenario file of host/servers/scenarios.
std::string scenarioFile(const std::string& name);

// Gives a running information server a new scenario through its control lines, one top-level
// key at a time, and returns once it has taken them all (false if it did not answer). Routes an
// earlier scenario overrode are dropped; the game and chat ports it started with and what it
// counted by itself (session ids handed out) stay, so a case that counts on a fresh server starts
// its own.
bool rescriptInfo(const LoopbackServer& info, const std::string& scenario);

} // namespace testing_support
