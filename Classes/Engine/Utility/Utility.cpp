/*
 * Gathers the helpers the game calls without an object: random draws, number and duration texts,
 * prices, build information, name handling, feature switches, textures, and a clock with calendar
 * functions. Prices run through one piecewise linear curve, and build information joins a fixed
 * table with the records of GameFacts. The clock is set by setCurTime, carried on by updateTime
 * and read through getCurTime, on which the opening of features and the countdown texts depend.
 * The draw source, the parsed switches, the clock and one calendar record are shared by all
 * callers, and this code takes no lock around them.
 */
#include "Engine/Utility/Utility.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/CityFootprint.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/TextRules.h"
#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/SystemClock.h"
#include "engine/textures/TextureCache.h"
#include "engine/files/UserDefault.h"

#include <rapidjson/document.h>
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>

const std::string Utility::listCharacterSpecial = ",/\"\\;'";

namespace {

// Digits of |n| in groups of three from the right, joined by `mark`.
std::string groupDigits(unsigned long long magnitude, char mark) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A mark goes in wherever the number of digits still to come is a multiple of three,
        // except before the first digit: with 1234567 it falls before the 2 and the 5, giving
        // 1,234,567.
        if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(mark);
        out.push_back(digits[i]);
    }
    return out;
}

// The negation is done in unsigned arithmetic because the smallest long has no positive
// counterpart; -n would overflow for it.
unsigned long long magnitudeOf(long n) {
    return n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
}

} // namespace

// ---- numbers

namespace {
// Held as a bare pointer and not owned: the source must outlive its use here or be replaced by
// null, which brings back lrand48.
RandomDrawSource* drawSource = nullptr;
} // namespace

void Utility::setDrawSource(RandomDrawSource* source) { drawSource = source; }

// Draws from a up to but not including b, so 1 and 4 give 1, 2 or 3. An empty or reversed range is
// reported and yields a.
int Utility::randomBetween(int a, int b) {
    if (b <= a) {
        engine::logAssert("randomBetween needs b > a", __FUNCTION__, __LINE__);
        return a;
    }
    if (drawSource) {
        const int drawn = drawSource->draw(a, b);
        if (drawn < a || drawn >= b) {
            const std::string message = engine::formatText("draw source gave %d outside %d..%d", drawn, a, b - 1);
            engine::logAssert(message.c_str(), __FUNCTION__, __LINE__);
        }
        // Callers use the result as a cell or a choice, so a source that leaves the range is
        // reported above and still held inside it here.
        return std::clamp(drawn, a, b - 1);
    }
    // The width is taken in 64 bits because b - a can exceed an int when a is negative.
    const long long span = static_cast<long long>(b) - a;
    return static_cast<int>(a + lrand48() % span);
}

void Utility::seedRandom(long seed) { srand48(seed); }

std::string Utility::convertIntLongToString(long n) { return std::to_string(n); }

std::string Utility::standardNumber(long n) {
    std::string out = groupDigits(magnitudeOf(n), ',');
    return n < 0 ? "-" + out : out;
}

std::string Utility::pointNumber(long n) {
    // Negative numbers leave here as well, ungrouped and with their sign, which groupDigits would
    // not write: -5000 stays -5000, while 1234 becomes 1.234.
    if (n < 1000) return std::to_string(n);
    return groupDigits(magnitudeOf(n), '.');
}

// Up to 999,999 the number is written out in full. Above that the division cuts off and does not
// round, so 1999999 gives 1M and -2500000 gives -2M.
std::string Utility::numberToM(long n) {
    if (magnitudeOf(n) <= 999999ULL) return standardNumber(n);
    return standardNumber(n / 1000000) + "M";
}

// Every number is followed by a comma, the last one too: 1 and 2 give "1,2,". Splitting that text
// at ',' therefore yields one empty piece at the end.
std::string Utility::vectorToString(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        out += std::to_string(n);
        out += ',';
    }
    return out;
}

// Prices an amount on a curve through the points (t[i], p[i]). Both arrays need n entries and t
// must rise strictly, since neighbouring thresholds are subtracted to form a divisor. Zero costs
// nothing, and everything up to the first threshold costs the full first price. With the time
// table, 1830 seconds lie between 60 and 3600: 1770 * 38 / 3540 = 19, plus the 2 at the lower
// point, makes 21.
int Utility::calculateExchangeCost(int amount, const int* t, const int* p, int n) {
    if (amount == 0) return 0;
    if (t == nullptr || p == nullptr || n <= 0) return 0;
    if (amount <= t[0]) return p[0];
    // The loop needs no bound of its own: the last threshold is known to be at least the amount,
    // so it stops there at the latest.
    if (amount <= t[n - 1]) {
        int i = 1;
        while (amount > t[i]) ++i;
        // Single precision, in this order: the curve is shared with the server's prices.
        float cost = static_cast<float>(amount - t[i - 1]) * static_cast<float>(p[i] - p[i - 1]);
        cost = cost / static_cast<float>(t[i] - t[i - 1]);
        cost = static_cast<float>(p[i - 1]) + cost;
        return static_cast<int>(std::floor(cost));
    }
    const int top = t[n - 1];
    // The last threshold divides the amount below, so zero must not get past this point.
    if (top <= 0) {
        engine::logAssert("price curve needs a positive last threshold", __FUNCTION__, __LINE__);
        return 0;
    }
    // Beyond the table the amount is cut into whole stretches of the last threshold plus a rest,
    // and both calls end inside the table. Two weeks, 1209600 seconds, are two stretches of 604800
    // at 2000 each and a rest of zero: 4000.
    return (amount / top) * calculateExchangeCost(top, t, p, n) + calculateExchangeCost(amount % top, t, p, n);
}

namespace {
// Break points ascending, prices at the break points.
constexpr int kTimeBreaks[] = {60, 3600, 86400, 604800};
constexpr int kTimePrices[] = {2, 40, 520, 2000};
constexpr int kResourceBreaks[] = {100, 1000, 10000, 100000, 1000000, 10000000};
// Each break is a hundredth of the one in the resource table and both share one price list, so 500
// of darkElixir cost as much as 50000 of another resource: 138. The three arrays need the same
// length, because the count 6 is passed by hand.
constexpr int kDarkElixirBreaks[] = {1, 10, 100, 1000, 10000, 100000};
constexpr int kResourcePrices[] = {2, 10, 50, 250, 1200, 6000};
constexpr const char* kPremiumKey = "coin";
} // namespace

CostStruct Utility::getCostToBuyTime(int seconds) {
    return {kPremiumKey, calculateExchangeCost(seconds, kTimeBreaks, kTimePrices, 4)};
}

CostStruct Utility::getCostToBuyResources(const std::string& key, int amount) {
    const int* breaks = key == "darkElixir" ? kDarkElixirBreaks : kResourceBreaks;
    return {kPremiumKey, calculateExchangeCost(amount, breaks, kResourcePrices, 6)};
}

int Utility::getCostToRepairAllTrap() {
    // Negative costs from a bad record count as nothing; the sum stops at the int range.
    long long total = 0;
    for (long long cost : GameFacts::get().trapRepairCosts())
        if (cost > 0) total = std::min<long long>(total + cost, std::numeric_limits<int>::max());
    return static_cast<int>(total);
}

namespace {

// Which figures of the configured record a row keeps.
enum BuildColumn : unsigned {
    kTime = 1u << 0,
    kGold = 1u << 1,
    kElixir = 1u << 2,
    kDark = 1u << 3,
    kCoin = 1u << 4,
    kRequired = 1u << 5,
};
// The record's level: the one asked, the first, the next hut's number or the code's theme number.
enum class BuildLookUp { Level, First, NextHut, Theme };

// One line of the build table: which codes it covers, which record is read, which figures of it
// are kept and where the maximum comes from.
struct BuildRow {
    const char* code; // a whole code, or a kind ("TRA") when byKind
    bool byKind;      // matched against the part before the underscore
    BuildLookUp lookUp;
    unsigned columns;     // BuildColumn bits
    const char* limitKey; // the town hall's limit of this key; kOwnLimit: the code's own
    int fixedMax;         // the maximum when limitKey is kNoLimit
};

constexpr const char* kOwnLimit = nullptr;
constexpr const char* kNoLimit = "";
constexpr unsigned kBuilding = kTime | kElixir | kDark | kRequired; // paid in elixir
constexpr unsigned kDefence = kTime | kGold | kDark | kRequired;    // paid in gold
constexpr unsigned kProducer = kTime | kGold | kElixir | kDark | kRequired;

// The first matching row wins and the table is searched from the top. A code without a row gets no
// price, time or limit from getInfoToBuild, so a new building needs a row here as well as its
// record.
constexpr BuildRow kBuildRows[] = {
    {"TOW_1", false, BuildLookUp::Level, kTime | kGold | kDark, kNoLimit, 0},
    {"RES_1", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"RES_2", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"RES_3", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"STO_1", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"STO_2", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"STO_3", false, BuildLookUp::Level, kProducer, kOwnLimit, 0},
    {"AMC_1", false, BuildLookUp::Level, kBuilding, kOwnLimit, 0},
    {"BAR_1", false, BuildLookUp::Level, kBuilding, kOwnLimit, 0},
    {"BAR_2", false, BuildLookUp::Level, kBuilding, kOwnLimit, 0},
    {"LAB_1", false, BuildLookUp::Level, kBuilding, kOwnLimit, 0},
    {"SPF_1", false, BuildLookUp::Level, kTime | kElixir | kRequired, kOwnLimit, 0},
    {"DEF_1", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_2", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_3", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_4", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_5", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_8", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"DEF_11", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    // Pairs built as one kind share one limit.
    {"DEF_6", false, BuildLookUp::Level, kDefence, "DEF_7", 0},
    {"DEF_7", false, BuildLookUp::Level, kDefence, "DEF_7", 0},
    {"DEF_9", false, BuildLookUp::Level, kDefence, "DEF_9", 0},
    {"DEF_10", false, BuildLookUp::Level, kDefence, "DEF_9", 0},
    {"WAL_1", false, BuildLookUp::Level, kDefence, kOwnLimit, 0},
    {"BDH_1", false, BuildLookUp::NextHut, kCoin, kNoLimit, 5},
    {"KQB_1", false, BuildLookUp::First, kTime | kDark | kRequired, kOwnLimit, 0},
    {"KQB_2", false, BuildLookUp::First, kTime | kDark | kRequired, kOwnLimit, 0},
    {"KQB_3", false, BuildLookUp::First, kTime | kDark | kRequired, kOwnLimit, 0},
    {"TRA", true, BuildLookUp::First, kGold | kRequired, kOwnLimit, 0},
    {"DEC", true, BuildLookUp::First, kCoin, kNoLimit, 1},
    {"MAP", true, BuildLookUp::Theme, kCoin, kNoLimit, 0},
};

// The fifth hut is the last one sold: with five or more the price shown is that of the last.
constexpr int kLastHutSold = 4;

// The code "TRA_3" has the kind "TRA" and meets that row through byKind, whereas "DEF_12" finds
// nothing, because the DEF rows ask for the whole code. The pointer leads into the constant table
// and stays valid.
const BuildRow* buildRowOf(const std::string& code) {
    const std::string kind = Utility::getObjectType(code);
    for (const BuildRow& row : kBuildRows)
        if (row.byKind ? kind == row.code : code == row.code) return &row;
    return nullptr;
}

} // namespace

// Counts what is already built, then fills in price and limit from the table row of the code.
// Without a town hall, or for a code that has no row, only the count is set and the other fields
// keep the defaults of BuildInfoStruct.
BuildInfoStruct Utility::getInfoToBuild(const std::string& code, int level) {
    const GameFacts& facts = GameFacts::get();
    BuildInfoStruct info;
    info.count = facts.countByType(code);
    if (!facts.hasTownHall()) return info;
    const BuildRow* row = buildRowOf(code);
    if (row == nullptr) return info;

    int recordLevel = level;
    switch (row->lookUp) {
    case BuildLookUp::Level: break;
    case BuildLookUp::First: recordLevel = 1; break;
    // With two huts standing the record of the third is read. With four it is the fifth, and with
    // five it stays the fifth instead of asking for a sixth.
    case BuildLookUp::NextHut: recordLevel = info.count > kLastHutSold ? info.count : info.count + 1; break;
    case BuildLookUp::Theme: recordLevel = getObjectTypeNumber(code); break;
    }
    // Theme 0 is the plain city: nothing to price.
    const bool noRecord = row->lookUp == BuildLookUp::Theme && recordLevel == 0;
    const GameFacts::BuildCost cost = noRecord ? GameFacts::BuildCost{} : facts.buildCost(code, recordLevel);
    // A figure whose bit is missing from the row comes out as 0 even when the record holds one, so
    // the table decides which currencies a caller sees.
    const auto keep = [row](unsigned column, int value) { return (row->columns & column) != 0 ? value : 0; };
    info.buildTime = keep(kTime, cost.buildTime);
    info.gold = keep(kGold, cost.gold);
    info.elixir = keep(kElixir, cost.elixir);
    info.darkElixir = keep(kDark, cost.darkElixir);
    info.coin = keep(kCoin, cost.coin);
    info.townHallLevelRequired = keep(kRequired, cost.townHallLevelRequired);
    // The null test has to come first, since the next test reads through the pointer.
    if (row->limitKey == kOwnLimit)
        info.maxCount = facts.buildingLimit(code);
    else if (*row->limitKey != '\0')
        info.maxCount = facts.buildingLimit(row->limitKey);
    else
        info.maxCount = row->fixedMax;
    return info;
}

namespace {
// A footprint from a bad record is drawn from as at least one cell and at most far more than any
// city holds (so three battle cells a city cell stay in range); said once.
bool footprintSaid = false;
ENGINE_RESETS_TO_START(footprintSaid);
constexpr int kBattleCellsPerCityCell = 3;
constexpr int kMaxFootprintCells = 1000;
} // namespace

// Picks a battle cell on the left or right edge of a building, where one city cell is three battle
// cells wide and high. A 3 x 3 building at city column 10 and row 4 covers nine by nine battle
// cells, so x is 30 or 38 and y lies between 12 and 20.
engine::Vec2 Utility::randomCellBuilding(const CityFootprint& building) {
    int width = building.getCityWidth();
    int height = building.getCityHeight();
    const auto bad = [](int cells) { return cells < 1 || cells > kMaxFootprintCells; };
    if (bad(width) || bad(height)) {
        if (!footprintSaid) {
            footprintSaid = true;
            engine::log("randomCellBuilding: footprint %d x %d taken within 1 to %d cells", width, height,
                        kMaxFootprintCells);
        }
        // Both sizes are clamped before they are multiplied, so columns and rows are at least 3
        // and randomBetween gets a range that is not empty.
        width = std::clamp(width, 1, kMaxFootprintCells);
        height = std::clamp(height, 1, kMaxFootprintCells);
    }
    const int columns = kBattleCellsPerCityCell * width;
    const int rows = kBattleCellsPerCityCell * height;
    int column = randomBetween(0, columns);
    // The row is drawn before the edge is settled. A scripted draw source must supply its numbers
    // in this order: column, row and, for an inner column only, the choice of side.
    const int row = randomBetween(0, rows);
    // Troops land on the left or right edge, never inside.
    if (column != 0 && column != columns - 1) column = randomBetween(0, 2) == 0 ? 0 : columns - 1;
    // City positions are multiplied in 64 bits, so an extreme column or row from a record cannot
    // overflow an int here.
    const long long x = static_cast<long long>(kBattleCellsPerCityCell) * building.getCityColumn() + column;
    const long long y = static_cast<long long>(kBattleCellsPerCityCell) * building.getCityRow() + row;
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

engine::Color3B Utility::getColor(int index) {
    switch (index) {
    case 1: return {255, 255, 255};
    case 2: return {255, 64, 64};
    case 3: return {255, 255, 0};
    case 4: return {255, 0, 255};
    case 5: return {27, 250, 38};
    case 6: return {23, 230, 253};
    case 7: return {231, 210, 146};
    case 8: return {248, 246, 241};
    case 9: return {125, 69, 14};
    case 10: return {150, 0, 255};
    case 11: return {0, 255, 0};
    // Index 0, negative numbers and everything above 11 get this near-black instead of an error.
    default: return {5, 5, 5};
    }
}

engine::Color3B Utility::getColorMoney(const std::string& resourceKey, int price) {
    // White when the player can pay, red when not; having exactly the price counts as enough.
    return getColor(GameFacts::get().money(resourceKey) >= price ? 1 : 2);
}

// ---- texts

std::string Utility::runFilterString(const std::string& text) {
    std::string out = text;
    // Each word is searched in the result of the earlier replacements. Where one word contains
    // another, the longer must stand first in the list to be replaced whole.
    for (const std::string& word : GameFacts::get().chatFilterWords()) {
        CStringUtils::replaceAll(out, word, "(^_^)");
    }
    return out;
}

// The localized text is used as a plain list of permitted bytes, not as a pattern, so ranges such
// as a-z have no special meaning in it. An empty name passes, because there is no byte to object
// to.
bool Utility::checkNameValid(const std::string& name) {
    const std::string allowed = localizedText("REG_EXP", "");
    for (char c : name) {
        if (allowed.find(c) == std::string::npos) return false;
    }
    return true;
}

std::string Utility::toUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Only ASCII letters change; the bytes of accented UTF-8 letters are all above 'z' or
        // negative and pass through whole.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string Utility::replaceString(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text is found at position 0, so without this line the replacement would be
    // put in front of the text. Only the first occurrence is exchanged: "a-b-c" with '-' to '+'
    // gives "a+b-c".
    if (from.empty()) return text;
    const std::size_t pos = text.find(from);
    if (pos == std::string::npos) return text;
    std::string out = text;
    out.replace(pos, from.size(), to);
    return out;
}

// Keeps the first line only: everything from the first line feed on is cut off, not just the line
// feed itself.
std::string Utility::removeEOLString(const std::string& text) {
    const std::size_t pos = text.find('\n');
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string Utility::standardizedString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (char c : text) {
        if (c == ' ') {
            // A blank is only remembered here and written once another character follows. That
            // drops blanks at both ends and shrinks runs inside to one: "  a   b " becomes "a b".
            // Tabs and line feeds count as ordinary characters.
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

std::string Utility::filterSpecialCharater(const std::string& text) {
    std::string out;
    for (char c : standardizedString(text)) {
        if (listCharacterSpecial.find(c) == std::string::npos) out.push_back(c);
    }
    return out;
}

namespace {

// Length in bytes and in UTF-16 units of the UTF-8 sequence at `i`; a broken byte counts as one.
void utf8Step(const std::string& s, std::size_t i, std::size_t& bytes, int& units) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t need = 1;
    units = 1;
    // Four-byte sequences encode characters beyond U+FFFF, which take a surrogate pair in UTF-16
    // and hence two units.
    if (c >= 0xF0 && c <= 0xF7) {
        need = 4;
        units = 2;
    } else if (c >= 0xE0) {
        need = c <= 0xEF ? 3 : 1;
    } else if (c >= 0xC0) {
        need = 2;
    }
    // A sequence that runs past the end, or lacks a continuation byte of the form 10xxxxxx, is
    // taken as a single byte. The step is thus at least 1, which keeps the loops in solveName
    // moving.
    if (need > 1) {
        if (i + need > s.size()) need = 1;
        for (std::size_t k = 1; k < need; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                need = 1;
                break;
            }
        }
        if (need == 1) units = 1;
    }
    bytes = need;
}

} // namespace

// Shortens a name by UTF-16 units but cuts only between whole UTF-8 sequences. A name that fits
// comes back unchanged; otherwise max - 1 units are kept at most and the dots come on top. With
// max 5, "abcdefg" becomes "abcd...".
std::string Utility::solveName(const std::string& name, int max) {
    if (max < 1) max = 1;
    int total = 0;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t bytes = 1;
        int units = 1;
        utf8Step(name, i, bytes, units);
        total += units;
        i += bytes;
    }
    if (total <= max) return name;
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t bytes = 1;
        int units = 1;
        utf8Step(name, i, bytes, units);
        // A character of two units that would pass the mark is left out whole, so the kept part
        // may be one unit shorter than allowed.
        if (used + units > max - 1) break;
        out.append(name, i, bytes);
        used += units;
        i += bytes;
    }
    return out + "...";
}

// Returns one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text gives one empty piece. Callers may rely on at least one element.
std::vector<std::string> Utility::split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string Utility::char2hex(char c) { return textrules::hexDigits(c, "0123456789ABCDEF"); }

// Keeps the unreserved characters of URLs and encodes the rest, so a blank becomes %20 and not
// '+', and '&' or '=' inside a value cannot split a query.
std::string Utility::UrlEncode(const std::string& text) {
    return textrules::percentEncode(text, "~-_.", "0123456789ABCDEF");
}

// ---- object keys

std::string Utility::getObjectType(const std::string& key) {
    const std::size_t pos = key.find('_');
    return pos == std::string::npos ? key : key.substr(0, pos);
}

// Reads the number after the last underscore, while getObjectType cuts at the first one: "DEF_10"
// gives 10 and "DEF". A key without digits there gives 0, which getInfoToBuild takes for the plain
// theme.
int Utility::getObjectTypeNumber(const std::string& key) {
    const std::size_t pos = key.rfind('_');
    return std::atoi(pos == std::string::npos ? key.c_str() : key.c_str() + pos + 1);
}

std::string Utility::getContentName(const std::string& key, int level) {
    if (key == "TRA") return key;
    const int n = GameFacts::get().contentNumber(key, level);
    // Zero stands for no numbered picture, in which case the key itself is the name.
    return n != 0 ? key + "_" + std::to_string(n) : key;
}

std::string Utility::getContentShadow(const std::string& key, int level) {
    const int n = GameFacts::get().shadowNumber(key, level);
    return n != 0 ? key + "_" + std::to_string(n) + "_Shadow.png" : key;
}

std::string Utility::getNameImageByTypeItem(const std::string& type) { return type + ".png"; }

std::string Utility::getKeySaveGiftCode(const std::string& code) {
    // The user id is part of the key, so accounts sharing a device keep separate entries.
    return "giftcode_" + std::to_string(GameFacts::get().userId()) + code;
}

// ---- feature switches

namespace {

const char* const kOpeningConfig = "json/OpeningConfig.json";
const char* const kOpeningConfigCopy = "OpeningConfig.json"; // the refreshed copy in the user defaults

struct FeatureSwitches {
    std::map<std::string, long long> values;
    std::string storedCopy; // the refreshed copy they were read from ("" for the packaged file)
};

// The holder is created on first use, so it can be called during static initialization, whatever
// the order.
std::unique_ptr<FeatureSwitches>& featureSwitches() {
    static std::unique_ptr<FeatureSwitches> switches;
    return switches;
}
const engine::ResetStep resetSwitches("Utility feature switches", [] { Utility::resetFeatureSwitches(); });

// Parsed on the first question only (the button bar asks on every selection), and again when a
// configuration refresh has stored a different copy of the file.
const std::map<std::string, long long>& loadFeatureSwitches() {
    auto& switches = featureSwitches();
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kOpeningConfigCopy, "");
    // The stored text serves to notice a change; an unchanged copy answers from memory without
    // parsing.
    if (switches && switches->storedCopy == stored) return switches->values;
    // The new, empty set is in place before the file is read. A failed load is therefore
    // remembered as all features off and not tried again until the stored copy changes or the
    // switches are reset. This line also ends the life of the old map, so a reference to it must
    // not be kept across calls.
    switches.reset(new FeatureSwitches());
    switches->storedCopy = stored;
    std::unique_ptr<rapidjson::Document> doc = jsonfile::load(kOpeningConfig);
    if (!doc || !doc->IsObject()) {
        engine::log("Utility: %s missing or not a JSON object, every feature is off", kOpeningConfig);
        return switches->values;
    }
    for (auto m = doc->MemberBegin(); m != doc->MemberEnd(); ++m) {
        // Values that are not numbers, such as true or a quoted date, are skipped, which leaves
        // their feature off. Of a repeated name the first number stays.
        if (m->value.IsInt64()) {
            switches->values.emplace(m->name.GetString(), m->value.GetInt64());
        } else if (m->value.IsNumber()) {
            switches->values.emplace(m->name.GetString(), static_cast<long long>(m->value.GetDouble()));
        }
    }
    return switches->values;
}

} // namespace

bool Utility::isOpenFeature(const std::string& name) {
    const auto& switches = loadFeatureSwitches();
    auto it = switches.find(name);
    // The switch holds the moment of opening in seconds of the game clock, so a feature opens by
    // itself once getCurTime reaches it. An unknown name is closed.
    return it != switches.end() && getCurTime() >= it->second;
}

bool Utility::isUsed(const std::string& name) {
    const auto& switches = loadFeatureSwitches();
    auto it = switches.find(name);
    // Reads the same table as isOpenFeature but takes the value as a plain on/off flag, with no
    // regard to the clock.
    return it != switches.end() && it->second != 0;
}

void Utility::resetFeatureSwitches() { featureSwitches().reset(); }

// ---- debug traces

void Utility::writeToFile(const std::string& name, const std::string& text, bool enabled) {
    writeMadeToFile(
        name, [&text]() -> const std::string& { return text; }, enabled);
}

std::string Utility::traceFolder() {
    PlatformUtil::createResFolder();
    return PlatformUtil::getExternalStorageDirectory();
}

void Utility::appendToFile(const std::string& path, const std::string& text) {
    // Called with the folder known only: never falls back to the working directory.
    FILE* file = std::fopen(path.c_str(), "a");
    // A trace that cannot be opened is dropped silently; the caller gets no sign of it.
    if (file == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// ---- textures

engine::Texture2D* Utility::createTexture(const std::string& file, bool flag) {
    (void)flag;
    // The full path is the cache key, so different names that resolve to one file share a texture.
    // The name is resolved on every call, which the overload with KeptTexture avoids.
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->textureForKey(path);
    return texture != nullptr ? texture : cache->addImage(path);
}

engine::Texture2D* Utility::createTexture(const std::string& file, bool flag, KeptTexture& kept) {
    // The kept texture is valid only while neither the file lookup nor the texture cache has
    // changed since it was stored. Both counters are needed: one covers a name that now leads to
    // another file, the other a texture the cache may have dropped.
    if (kept.texture && kept.filesAsOf == engine::FileUtils::lookupRevision() &&
        kept.texturesAsOf == engine::TextureCache::revision())
        return kept.texture;
    engine::Texture2D* texture = createTexture(file, flag);
    // Failed loads and absolute paths are not kept, so they are looked up afresh on each call.
    const bool lasting = texture && !engine::FileUtils::isAbsolutePath(file);
    kept.texture = lasting ? texture : nullptr;
    // The counters are read after the load, so a change the load itself makes to them does not
    // count against the texture just stored.
    kept.filesAsOf = engine::FileUtils::lookupRevision();
    kept.texturesAsOf = engine::TextureCache::revision();
    return texture;
}

// ---- scrambling

void Utility::xOrData(unsigned char* bytes, int length) {
    if (bytes == nullptr || length <= 0) return;
    const std::string key = AppSettings::getInstance()->getString(AppSettings::kDataScramblerKey);
    if (key.empty()) return;
    std::size_t k = 0;
    for (int i = 0; i < length; ++i) {
        // XOR is its own inverse: a second run with the same key over the same bytes, started at
        // the same place, restores them. Data must therefore be passed whole and not in arbitrary
        // chunks, since the key starts over with each call.
        bytes[i] ^= static_cast<unsigned char>(key[k]);
        if (++k == key.size()) k = 0;
    }
}

void Utility::xOrDataString(unsigned char* bytes, const std::string& text) {
    // Only the length of the text is used; bytes must point to at least that many writable bytes.
    xOrData(bytes, static_cast<int>(text.size()));
}

// Write callback for libcurl, with a std::string as target. It appends because one response can
// arrive in several calls.
std::size_t Utility::curl_write(void* data, std::size_t size, std::size_t count, void* target) {
    const std::size_t total = size * count;
    if (data != nullptr && target != nullptr)
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), total);
    // libcurl aborts a transfer when the returned count differs from the bytes delivered, so the
    // full count is reported even when there is no target.
    return total;
}

bool Utility::checkMaintain() { return false; }

bool Utility::parseMaintain(const std::string& text) {
    (void)text;
    return false;
}

// ---- durations

namespace {

struct Parts {
    long days, hours, minutes, seconds;
};

// Days are not wrapped, the smaller units are: 90061 seconds are 1 day, 1 hour, 1 minute and 1
// second.
Parts partsOf(long secs) { return {secs / 86400, (secs / 3600) % 24, (secs / 60) % 60, secs % 60}; }

std::string two(long v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Hours appear from 3600 seconds on even when they are 0, while minutes and seconds appear only
// when they are not: 86700 gives "1d0h5m". Zero seconds give an empty text.
std::string fullForm(long secs, const char* d, const char* h, const char* m, const char* s) {
    const Parts p = partsOf(secs);
    std::string out;
    if (secs >= 86400) out += std::to_string(p.days) + d;
    if (secs >= 3600) out += std::to_string(p.hours) + h;
    if (p.minutes != 0) out += std::to_string(p.minutes) + m;
    if (p.seconds != 0) out += std::to_string(p.seconds) + s;
    return out;
}

// Drops the units that matter little at the given length. From a day on only days and hours
// remain, from an hour on the seconds go: 90061 gives "1d1h", 7265 gives "2h1m" and 300 gives
// "5m0s". Unlike fullForm, zero gives "0s".
std::string shortForm(long secs, const char* d, const char* h, const char* m, const char* s) {
    const Parts p = partsOf(secs);
    std::string out;
    if (secs >= 86400) out += std::to_string(p.days) + d;
    if (p.hours != 0) out += std::to_string(p.hours) + h;
    if (secs < 86400) {
        if (p.minutes != 0) out += std::to_string(p.minutes) + m;
        if (secs < 3600) out += std::to_string(p.seconds) + s;
    }
    return out;
}

} // namespace

std::string Utility::timeToString(long secs) { return fullForm(secs, "d", "h", "m", "s"); }

std::string Utility::timeToStringCap(long secs) { return fullForm(secs, "D ", "H ", "M ", "S"); }

std::string Utility::timeToShortString(long secs) { return shortForm(secs, "d", "h", "m", "s"); }

std::string Utility::timeToShortStringCap(long secs) { return shortForm(secs, "D ", "H ", "M ", "S"); }

// Clock form with as few fields as needed: 3725 gives "1:02:05", 65 gives "01:05", 5 gives "00:05"
// and 0 a bare "0".
std::string Utility::convertToStringTime(long secs) {
    const Parts p = partsOf(secs);
    if (secs >= 86400 || p.hours != 0) return std::to_string(p.hours) + ":" + two(p.minutes) + ":" + two(p.seconds);
    if (p.minutes == 0) return p.seconds == 0 ? "0" : "00:" + two(p.seconds);
    return two(p.minutes) + ":" + two(p.seconds);
}

std::string Utility::convertToStringTime2(int secs) {
    long d = secs / 86400;
    long h = (secs / 3600) % 24;
    const long m = (secs / 60) % 60;
    const long s = secs % 60;
    const std::string day = localizedText("Text_time_day", "");
    const std::string hour = localizedText("Text_time_hour", "");
    std::string out;
    if (d > 0) out += std::to_string(d) + " " + day;
    if (h > 0) {
        out += std::to_string(h) + " " + hour;
        if (d > 0) {
            if (m > 0) {
                // Hours are rounded up; 23 hours and some minutes carry into the next day.
                ++h;
                // For example 169800 seconds, 1 day 23 hours 10 minutes, become 2 days and no
                // hours. The text is then built anew, as the day already written may be out of
                // date.
                if (h == 24) {
                    ++d;
                    h = 0;
                }
                out = std::to_string(d) + " " + day;
                if (h > 0) out += std::to_string(h) + " " + hour;
            }
            return out;
        }
    }
    if (m > 0) {
        out += std::to_string(m) + " " + localizedText("Text_time_minute", "") + " ";
        // Once hours and minutes are both shown the seconds are left out: 3725 ends after the 2
        // minutes.
        if (h > 0) return out;
    }
    if (s > 0) out += std::to_string(s) + " " + localizedText("Text_time_second", "");
    return out.empty() ? "0" : out;
}

// ---- the clock

double Utility::curTime = 0;
long long Utility::curClientTime = 0;
ENGINE_RESETS_TO_START(Utility::curTime);
ENGINE_RESETS_TO_START(Utility::curClientTime);

namespace {

// Taken from the monotonic clock, so changing the date on the device does not move the game time.
long long deviceSeconds() { return static_cast<long long>(std::floor(engine::SystemClock::monotonicSeconds())); }

// C++ division cuts toward zero, but the calendar needs rounding down: -1 / 400 is 0, while
// floorDiv gives -1.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::tm localTm(long t) { return engine::SystemClock::localTime(static_cast<double>(t)); }

} // namespace

void Utility::setCurTime(long t) {
    curTime = static_cast<double>(t);
    curClientTime = deviceSeconds();
}

long Utility::getCurTime() {
    // A clock set from the largest long rounds up to 2^63 as a double, which no long holds.
    if (curTime >= 9223372036854775807.0) return std::numeric_limits<long>::max();
    // Converting a double outside the range of long is undefined, so both ends are held before the
    // cast.
    if (curTime <= -9223372036854775808.0) return std::numeric_limits<long>::min();
    return static_cast<long>(curTime);
}

void Utility::updateTime() {
    const long long now = deviceSeconds();
    // Both readings are whole seconds, so calls within one second add 0 and the full second is
    // added once it has passed. Frequent calls lose nothing.
    const long long delta = now - curClientTime;
    curClientTime = now;
    curTime += static_cast<double>(delta);
}

// ---- calendar

std::tm* Utility::longToTM(long t) {
    // One record serves all callers and the next call overwrites it, so copy what is needed before
    // calling again.
    static std::tm shared{};
    shared = localTm(t);
    return &shared;
}

// Sunday is 1 and Saturday 7, because tm_wday counts from 0 on Sunday.
int Utility::getWeekDay() { return localTm(getCurTime()).tm_wday + 1; }

// Packs the local date as year, month, day: 5 March 2024 becomes 20240305. Such numbers compare in
// date order, but their difference is no count of days; getTimeRemain works that out.
long Utility::timeToTime(long t) {
    const std::tm tm = localTm(t);
    return (tm.tm_year + 1900L) * 10000L + (tm.tm_mon + 1L) * 100L + tm.tm_mday;
}

// Counts the days from 1 January 1970, which itself gives 0, in the Gregorian calendar. Earlier
// dates come out negative.
long long Utility::daysFromCivil(long long y, long long m, long long d) {
    // Months outside 1 to 12 carry into the year: month 13 of 2023 is January 2024 and month 0 is
    // the December before. The year must be adjusted first, since the next line overwrites m.
    y += floorDiv(m - 1, 12);
    m = m - 12 * floorDiv(m - 1, 12);
    // The year is counted from March, so January and February belong to the one before and a leap
    // day falls at its very end.
    y -= m <= 2;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    // Gives the days before the month, counted from 1 March, plus the day: for 1 April (153 * 1 +
    // 2) / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Takes two dates in the form of timeToTime and gives the days from b to a, negative when a is
// earlier: 20240301 and 20240228 give 2, as 29 February lies between.
long Utility::getTimeRemain(long a, long b) {
    // Calendar days, not seconds / 86400: a day of a daylight-saving change is still one day.
    const long long da = daysFromCivil(a / 10000, (a / 100) % 100, a % 100);
    const long long db = daysFromCivil(b / 10000, (b / 100) % 100, b % 100);
    return static_cast<long>(da - db);
}

std::string Utility::getTimeRemainString(long a, long b) {
    const long days = getTimeRemain(a, b);
    if (days >= 1) return std::to_string(days);
    const std::tm now = localTm(getCurTime());
    const long secondOfDay = now.tm_hour * 3600L + now.tm_min * 60L + now.tm_sec;
    // With less than a full day left, the time to 23:59:59 of the current local day is shown: at
    // 22:00:00 that is 7199 seconds, "1h59m".
    return timeToShortString(86399L - secondOfDay);
}

// Reads the digits at pos and returns the index just after them. Where no digit stands, or pos is
// past the end, the value is 0, so callers can read missing fields without a check.
int Utility::getNumberFrom(int pos, int& value, const std::string& text) {
    value = 0;
    if (pos < 0) pos = 0;
    std::size_t i = static_cast<std::size_t>(pos);
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Growth stops once the value reaches ten digits, which keeps it within 64 bits, but the
        // remaining digits are still passed over so that the returned index is right.
        if (v < 1000000000LL) v = v * 10 + (text[i] - '0');
        ++i;
    }
    value = v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(v);
    return static_cast<int>(i);
}

// Expects year, month, day, hour, minute and second, each parted by exactly one character:
// "2024-03-05 10:20:30". A bare date gives midnight. The weekday, day of the year and
// daylight-saving fields stay 0 and are not worked out.
std::tm Utility::stringToTM(const std::string& text) {
    int values[6] = {0, 0, 0, 0, 0, 0};
    int pos = 0;
    for (int& v : values) {
        pos = getNumberFrom(pos, v, text) + 1; // each number is followed by one separator
    }
    std::tm out{};
    out.tm_year = values[0] - 1900;
    out.tm_mon = values[1] - 1;
    out.tm_mday = values[2];
    out.tm_hour = values[3];
    out.tm_min = values[4];
    out.tm_sec = values[5];
    return out;
}

// Weighs three parts into one comparable number: "1.2.3" gives 10203 and "2.1" gives 20100; a
// fourth part is ignored. The second and third parts must stay below 100 for the order to hold, as
// "1.100.0" equals "2.0.0".
int Utility::versionToNumber(const std::string& text) {
    int values[3] = {0, 0, 0};
    int pos = 0;
    for (int& v : values) pos = getNumberFrom(pos, v, text) + 1;
    // A server may send any version: an oversized one must still compare as the newest, so the
    // sum is taken in 64 bits and held at the largest int instead of wrapping.
    const long long number = values[0] * 10000LL + values[1] * 100LL + values[2];
    return number > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(number);
}

std::string Utility::convertTimeStampToString(long t) {
    const std::tm tm = localTm(t);
    char buf[16];
    // Day and month with leading zeros, "05-03", which fit the buffer with room to spare;
    // timeToMonthString writes the same day as "5/3".
    std::strftime(buf, sizeof buf, "%d-%m", &tm);
    return buf;
}

std::string Utility::timeToYearString(long t) {
    const std::tm tm = localTm(t);
    return std::to_string(tm.tm_mday) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_year + 1900);
}

std::string Utility::timeToMonthString(long t) {
    const std::tm tm = localTm(t);
    return std::to_string(tm.tm_mday) + "/" + std::to_string(tm.tm_mon + 1);
}
