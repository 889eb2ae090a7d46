/*
 * Loads the clan level table from JSON into plain rows and answers look-ups by index. The file and
 * a given text go through the same fill(), so both follow the same defaults.
 */
#include "Game/Clan/ClanLevels.h"

#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

namespace {

// A number written as 3.0 or "3" is not an int to rapidjson and also reads as 0.
int intOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    const rapidjson::Value& v = object[key];
    return v.IsInt() ? v.GetInt() : 0;
}

// Clears the old table first, so a second reading replaces it and a bad one leaves it empty.
void fill(const rapidjson::Value& root, int& topLevel, std::vector<ClanLevelRow>& rows) {
    topLevel = 0;
    rows.clear();
    if (!root.IsObject()) return;
    if (root.HasMember("config")) topLevel = intOf(root["config"], "maxLevelClan");
    if (!root.HasMember("clan") || !root["clan"].IsArray()) return;
    // A malformed element still adds a row of zeros, which keeps the later levels at their
    // indexes.
    for (const rapidjson::Value& e : root["clan"].GetArray())
        rows.push_back({intOf(e, "requireUranium"), intOf(e, "upgradeTime"), intOf(e, "maxCapacity"),
                        intOf(e, "holyLevel"), intOf(e, "maxIslandOwner")});
}

} // namespace

ClanLevels::ClanLevels() {
    std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(kFile);
    if (!doc || !doc->IsObject()) {
        engine::log("ClanLevels: %s cannot be read, no clan levels", kFile);
        return;
    }
    fill(*doc, topLevel, rows);
}

void ClanLevels::readText(const char* json) {
    rapidjson::Document doc;
    doc.Parse(json);
    if (doc.HasParseError()) doc.SetObject();
    fill(doc, topLevel, rows);
}

// The reference points into rows and does not outlive the next readText().
const ClanLevelRow& ClanLevels::row(int index) const {
    static const ClanLevelRow none;
    if (index < 0 || index >= static_cast<int>(rows.size())) return none;
    return rows[static_cast<size_t>(index)];
}
