/*
 * Builds the JSON scenarios of the loopback servers and starts the servers in dependency order.
 * Chat and game come up first because their ports go into the information server's scenario, which
 * is the launch sample with a test's overrides merged in. Once started() holds, the settings can
 * be pointed at the servers. A running information server can later be given another scenario
 * through control lines.
 */
#include "StartupServers.h"

#include "Engine/Utility/AppSettings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace testing_support {

// A file that cannot be opened yields an empty string, not an error.
std::string scenarioFile(const std::string& name) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/host/servers/scenarios/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The merge is shallow: {"a":{"x":3}} over {"a":{"x":1,"y":2}} drops y. Overrides that do not
// parse to an object change nothing. The allocator must be that of the document owning `into`.
void merge(rapidjson::Value& into, const std::string& overrides, rapidjson::Document::AllocatorType& a) {
    rapidjson::Document extra;
    extra.Parse(overrides.c_str());
    if (extra.HasParseError() || !extra.IsObject()) return;
    for (auto& m : extra.GetObject()) {
        // null takes the member out.
        if (m.value.IsNull()) {
            into.RemoveMember(m.name.GetString());
            continue;
        }
        // Deep copy: `extra` and its strings are gone when this returns.
        rapidjson::Value value(m.value, a);
        if (into.HasMember(m.name.GetString())) {
            into[m.name.GetString()] = value;
        } else {
            into.AddMember(rapidjson::Value(m.name, a), value, a);
        }
    }
}

} // namespace

std::string launchScenario(int gamePort, int chatPort, const std::string& infoOverrides,
                           const std::string& scenarioOverrides) {
    rapidjson::Document doc;
    doc.Parse(scenarioFile("launch.json").c_str());
    auto& a = doc.GetAllocator();
    merge(doc["info"], infoOverrides, a);
    // Merged second, so an "info" member here replaces the whole object, infoOverrides included.
    merge(doc, scenarioOverrides, a);
    doc.AddMember("game_port", gamePort, a);
    doc.AddMember("chat_port", chatPort, a);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return out.GetString();
}

bool rescriptInfo(const LoopbackServer& info, const std::string& scenario) {
    rapidjson::Document doc;
    doc.Parse(scenario.c_str());
    if (doc.HasParseError() || !doc.IsObject()) return false;
    auto& a = doc.GetAllocator();
    // An absent key sends no line, so the empty object is what clears earlier routes. It also
    // makes even "{}" send one line, which carries the tag.
    if (!doc.HasMember("routes")) doc.AddMember("routes", rapidjson::Value(rapidjson::kObjectType), a);
    // The server reads its control lines in order: the answer to the last one covers them all.
    static int rescripts = 0;
    // A fresh number per call keeps an earlier answer from ending this wait; the dot keeps
    // rescript-1. from being a prefix of rescript-12.
    const std::string tag = "rescript-" + std::to_string(++rescripts) + ".";
    const rapidjson::SizeType last = doc.MemberCount() - 1;
    rapidjson::SizeType index = 0;
    for (auto& m : doc.GetObject()) {
        rapidjson::Value line(rapidjson::kObjectType);
        line.AddMember("op", "set", a);
        line.AddMember("key", rapidjson::Value(m.name, a), a);
        line.AddMember("value", rapidjson::Value(m.value, a), a);
        if (index++ == last) line.AddMember("tag", rapidjson::Value(tag.c_str(), a), a);
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        line.Accept(writer);
        info.control(out.GetString());
    }
    return info.waitForLines("ACK " + tag, 1);
}

StartupServers::StartupServers(const std::string& infoOverrides, const std::string& scenarioOverrides) {
    chat = std::make_unique<LoopbackServer>("chat_server.py", scenarioFile("chat.json"));
    game = std::make_unique<LoopbackServer>("game_server.py", scenarioFile("sample.json"));
    // Without both ports `info` stays null, which started() and infoEndpoint() check.
    if (!chat->started() || !game->started()) return;
    info = std::make_unique<LoopbackServer>(
        "info_server.py", launchScenario(game->port(), chat->port(), infoOverrides, scenarioOverrides));
}

bool StartupServers::started() const { return chat->started() && game->started() && info && info->started(); }

std::string StartupServers::infoEndpoint() const {
    return "http://127.0.0.1:" + std::to_string(info ? info->port() : 0) + "/info/";
}

void StartupServers::pointSettingsAtThem() const {
    AppSettings* settings = AppSettings::getInstance();
    settings->setString(AppSettings::kInfoEndpoint, infoEndpoint());
    settings->setString(AppSettings::kChatFixedAddress, "127.0.0.1");
    settings->setString(AppSettings::kChatFixedPort, std::to_string(chat->port()));
}

} // namespace testing_support
