/*
 * Turns a system payload into a line of text and a colour. The payload is split at '@' and its
 * first token looked up in two separate tables, one giving the text key and its slots, the other
 * the colour. The slots are turned into placeholder values, which are then put into the localised
 * template. A new kind therefore needs a row in the first table, and one in the second unless the
 * default colour suits it.
 */
#include "Game/Clan/ChatSystemLines.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"

#include <algorithm>
#include <array>

namespace {

// What a placeholder of a kind's text takes: a name of the payload (token 1..3), the localised
// clan title named by a token, or the localised word a token names.
enum class From { Token, Title, Localised };
struct Slot {
    const char* placeholder;
    // Index into the split payload, where 0 is the kind itself, so the names start at 1.
    int token;
    From from;
};
struct Kind {
    const char* kind;
    const char* key;
    std::vector<Slot> slots;
};

// Built on the first call and returned by reference, so the begin() and end() taken from separate
// calls belong to the same vector.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"1", "ClanMsg4", {{"@Name", 1, From::Token}}},
        {"2", "ClanMsg8", {{"@Name", 1, From::Token}}},
        {"3", "ClanMsg7", {{"@Name2", 1, From::Token}, {"@type", 3, From::Title}, {"@Name1", 2, From::Token}}},
        {"4", "ClanMsg9", {{"@Name", 1, From::Token}, {"@type", 2, From::Title}}},
        {"5", "ClanMsg10", {{"@Name1", 1, From::Token}, {"@Name2", 2, From::Token}}},
        {"6", "ClanMsg11", {{"@Name", 1, From::Token}}},
        {"7", "ClanMsg12", {{"@Name", 1, From::Token}}},
        {"8", "ClanMsg13", {{"@Name", 1, From::Token}}},
        {"9", "OTHER_NOTIFY_HELP", {{"@Name", 1, From::Token}}},
        {"10",
         "HELP_OCCUPY_RESULT",
         {{"@Name1", 1, From::Token}, {"@Name2", 2, From::Token}, {"@Name3", 3, From::Token}}},
        {"11", "UNLOCK_HOLY_TEXT", {{"@Name", 1, From::Localised}}},
    };
    return table;
}

// Colours by kind; every other payload is drawn in colour 8.
constexpr int kDefaultColour = 8;
struct KindColour {
    const char* kind;
    int colour;
};
// Kinds "8" to "11" have no row and so take the default colour, as ready texts do.
constexpr std::array<KindColour, 7> kColours = {{{"2", 2}, {"5", 2}, {"1", 5}, {"3", 5}, {"4", 5}, {"6", 5}, {"7", 6}}};

std::string valueOf(const Slot& slot, const std::vector<std::string>& tokens, const chat_lines::TextLookUp& text) {
    // A payload short of names leaves the place empty.
    if (slot.token >= static_cast<int>(tokens.size())) return "";
    const std::string& token = tokens[slot.token];
    switch (slot.from) {
    // The token completes the key: "2" looks up "CLAN_TITLE_2".
    case From::Title: return text("CLAN_TITLE_" + token);
    case From::Localised: return text(token);
    case From::Token: break;
    }
    return token;
}

} // namespace

namespace chat_lines {

std::string fillPlaceholders(const std::string& text, const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::pair<std::string, std::string>> longestFirst = values;
    // With both "@Name" and "@Name1" given, trying the shorter first would turn "@Name1" into the
    // value of "@Name" followed by a stray "1".
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [placeholder, value] : longestFirst) {
            // An empty placeholder would match everywhere without moving i, and the loop would not
            // end. Near the end of the text compare() sees only the characters left, so a longer
            // placeholder just fails to match.
            if (!placeholder.empty() && text.compare(i, placeholder.size(), placeholder) == 0) {
                out += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

} // namespace chat_lines

std::string getClanSystemMessage(const std::string& payload) {
    return chat_lines::systemMessage(payload, [](const std::string& key) { return localizedText(key); });
}

// For "3@X@Y@2" the template "ClanMsg7" gets "@Name2" = X, "@Name1" = Y and "@type" = the text of
// "CLAN_TITLE_2". A ready text may itself contain '@': if its first part is no known kind, the
// whole payload comes back, not the split pieces.
std::string chat_lines::systemMessage(const std::string& payload, const TextLookUp& text) {
    const std::vector<std::string> tokens = Utility::split(payload, '@');
    const auto kind = std::find_if(kinds().begin(), kinds().end(), [&](const Kind& k) { return tokens[0] == k.kind; });
    if (kind == kinds().end()) return payload;
    std::vector<std::pair<std::string, std::string>> values;
    for (const Slot& slot : kind->slots) values.emplace_back(slot.placeholder, valueOf(slot, tokens, text));
    return chat_lines::fillPlaceholders(text(kind->key), values);
}

// Needs the raw payload, not the localised line: "5@X@Y" gives 2, while its finished text would
// normally fall to the default.
int getColorIndexMessage(const std::string& payload) {
    const std::string kind = Utility::split(payload, '@')[0];
    for (const KindColour& c : kColours)
        if (kind == c.kind) return c.colour;
    return kDefaultColour;
}

engine::Color3B getColorMessage(const std::string& payload) { return Utility::getColor(getColorIndexMessage(payload)); }
