/*
 * Fills the global price tables from built-in values or JSON documents and answers look-ups on
 * them. `PaymentConfig::load` reads the shared store list first, then picks a regional loader by
 * `country`, which sets the channel switches before filling the tables. Each table is a set of
 * parallel arrays with one length, and entries beyond that length may be stale, so readers must
 * stop there. The regional SMS lists are matched by index in the same way, which is why the
 * loaders append a blank text where a number is missing.
 */
#include "Game/Payment/PaymentPrices.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/MapObject/TownHallObject.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

int G_ITEM[kStoreProductCapacity];
float G_IEM_COST[kStoreProductCapacity];
// Tied to the store tables by index alone, so the member order of the store list decides which id
// sells which price.
const char* const G_ITEM_ID[kStoreProductCapacity] = {"ykn_1", "ykn_2", "ykn_3", "ykn_4", "ykn_5", "ykn_6"};
int G_ITEM_LENGTH = 0;
int G_BUY_CARD[kCardCapacity];
int G_VALUE_CARD[kCardCapacity];
int G_BONUS[kCardCapacity];
int CARD_LENGHT = 0;
int listSMS[kSmsCapacity];
int valueSMS[kSmsCapacity];
int SMS_LENGHT = 0;

namespace {

constexpr int kVietnam = 452;
constexpr int kThailand = 520;
constexpr int kIndonesia = 510;
constexpr int kMalaysia = 502;

// `from` must not be longer than the array, as nothing checks it here. The tail is zeroed, so the
// seven built-in card values leave the eighth entry at 0.
template <class T, size_t N> void copyInto(T (&to)[N], std::initializer_list<T> from, int& length) {
    int i = 0;
    for (T v : from) to[i++] = v;
    for (size_t k = i; k < N; ++k) to[k] = T();
    length = i;
}

// One shared null that lives as long as the program, so `at` can return a reference even when a
// step is missing. References to found values last only as long as their document.
const rapidjson::Value& nothing() {
    static const rapidjson::Value null;
    return null;
}

// The member path's value, or a null value when any step is missing.
const rapidjson::Value& at(const rapidjson::Value& v, std::initializer_list<const char*> path) {
    const rapidjson::Value* cur = &v;
    for (const char* key : path) {
        if (!cur->IsObject()) return nothing();
        auto m = cur->FindMember(key);
        if (m == cur->MemberEnd()) return nothing();
        cur = &m->value;
    }
    return *cur;
}

int intAt(const rapidjson::Value& v, std::initializer_list<const char*> path) { return jsonInt(at(v, path)); }

float floatAt(const rapidjson::Value& v, std::initializer_list<const char*> path) {
    const rapidjson::Value& x = at(v, path);
    return x.IsNumber() ? static_cast<float>(x.GetDouble()) : 0.f;
}

// Reads leading digits only: "10000" gives 10000, and a name that starts with no number gives 0.
int decimal(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

// A number (or a text) as text; anything else, or nothing, is empty.
std::string numberText(const rapidjson::Value& v) {
    if (v.IsString()) return v.GetString();
    return v.IsNumber() ? std::to_string(jsonInt(v)) : std::string();
}

// One more entry of a table of `capacity`; false (with a log line) once it is full.
bool room(int length, int capacity, const char* table, const char* member) {
    if (length < capacity) return true;
    engine::log("payment configuration: %s has more than %d entries: \"%s\" left out", table, capacity, member);
    return false;
}

// An object of amount -> G into a pair of tables, in member order.
void fillPlain(const rapidjson::Value& list, int* g, int* money, int capacity, int& length, const char* table) {
    // Emptied before the type check, so a missing list leaves an empty table and not the previous
    // prices. Entries past the new length are not wiped.
    length = 0;
    if (!list.IsObject()) return;
    for (auto m = list.MemberBegin(); m != list.MemberEnd(); ++m) {
        // Goes on instead of stopping, so each entry that does not fit gets its own log line.
        if (!room(length, capacity, table, m->name.GetString())) continue;
        g[length] = jsonInt(m->value);
        money[length] = decimal(m->name.GetString());
        ++length;
    }
}

// An object of amount -> {"used", "g"}: the used ones only.
void fillUsed(const rapidjson::Value& list, int* g, int* money, int capacity, int& length, const char* table) {
    length = 0;
    if (!list.IsObject()) return;
    for (auto m = list.MemberBegin(); m != list.MemberEnd(); ++m) {
        // Tested before `room`, so unused entries neither take up capacity nor get logged as left
        // out.
        if (intAt(m->value, {"used"}) == 0) continue;
        if (!room(length, capacity, table, m->name.GetString())) continue;
        g[length] = intAt(m->value, {"g"});
        money[length] = decimal(m->name.GetString());
        ++length;
    }
}

// Only a value of exactly 1 switches a channel on.
bool enabled(const rapidjson::Value& pm, const char* region, const char* channel) {
    return intAt(pm, {"config", region, channel}) == 1;
}

// The price of the i-th member of a store list, its name a number in US dollars.
float dollars(const char* name) { return static_cast<float>(std::strtod(name, nullptr)); }

} // namespace

// Arrays that share a length are written one after the other and the last call sets it, so their
// lists must be equally long.
void resetPriceTables() {
    copyInto(G_ITEM, {400, 1000, 2000, 4000, 10500, 21000}, G_ITEM_LENGTH);
    copyInto(G_IEM_COST, {1.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f}, G_ITEM_LENGTH);
    copyInto(G_BUY_CARD, {200, 500, 600, 1000, 1200, 2000, 5000}, CARD_LENGHT);
    copyInto(G_VALUE_CARD, {20000, 50000, 60000, 100000, 120000, 200000, 500000}, CARD_LENGHT);
    // The bonus list has eight entries against seven cards. Its count goes to a local so that
    // `CARD_LENGHT` stays 7.
    int bonuses = 0;
    copyInto(G_BONUS, {0, 0, 0, 0, 0, 0, 0, 0}, bonuses);
    copyInto(listSMS, {25, 50, 100}, SMS_LENGHT);
    copyInto(valueSMS, {5000, 10000, 15000}, SMS_LENGHT);
}

int smsPriceAt(int index) {
    // `SMS_LENGHT` is a writable global, so the capacity is checked as well to keep the read
    // inside the array.
    if (index < 0 || index >= SMS_LENGHT || index >= kSmsCapacity) return 0;
    return valueSMS[index] > 0 ? valueSMS[index] : 0;
}

int smsIndexOf(int money) {
    // Refused up front, because an amount that could not be read is stored as 0 and would
    // otherwise match. With the built-in table 10000 gives 1; of equal amounts the first wins.
    if (money <= 0) return -1;
    for (int i = 0; i < SMS_LENGHT && i < kSmsCapacity; ++i)
        if (valueSMS[i] == money) return i;
    return -1;
}

// Fills the tables during static initialisation, before main. A static initialiser in another
// source file may run earlier and would still see zeros and empty lengths.
static const int builtInTables = (resetPriceTables(), 0);
static const engine::ResetStep resetTables("payment price tables", [] { resetPriceTables(); });

PaymentPlayer currentPaymentPlayer() {
    GameDataMgr* data = GameDataMgr::getInstance();
    PaymentPlayer p;
    p.paymentCount = data->myInfo.paymentCount;
    p.afterPayment = data->myInfo.timeG;
    // Without a town hall the level counts as 0.
    p.townHallLevel = data->getTownHall() ? data->getTownHall()->level : 0;
    return p;
}

// ---- loading ----

void PaymentConfig::load(const Documents& documents) {
    std::unique_ptr<rapidjson::Document> doc = documents("json/pm3.json");
    const rapidjson::Value& pm = *doc;
    const rapidjson::Value& ia = at(pm, {"ia"});
    // Without an "ia" object the store tables keep what they held, unlike the SMS and card lists,
    // which `fillPlain` empties.
    if (ia.IsObject()) {
        int n = 0;
        for (auto m = ia.MemberBegin(); m != ia.MemberEnd(); ++m) {
            // Entry n is sold under `G_ITEM_ID[n]`: the third member, say "9.99", goes out as
            // "ykn_3". Reordering the members changes which product is charged.
            if (!room(n, kStoreProductCapacity, "the store list \"ia\"", m->name.GetString())) continue;
            G_ITEM[n] = jsonInt(m->value);
            G_IEM_COST[n] = dollars(m->name.GetString());
            ++n;
        }
        G_ITEM_LENGTH = n;
    }
    switch (country) {
    case kThailand:
        currencySuffix = " THB";
        exchangeRate = floatAt(pm, {"exchange", "THB", "G"});
        loadThailand(pm, documents);
        break;
    case kIndonesia:
        currencySuffix = " IDR";
        exchangeRate = floatAt(pm, {"exchange", "IDR", "G"});
        loadIndonesia(pm, documents);
        break;
    case kMalaysia:
        currencySuffix = " MYR";
        exchangeRate = floatAt(pm, {"exchange", "MYR", "G"});
        loadMalaysia(pm, documents);
        break;
    // Takes every country without a case of its own, including 452 and the initial 0.
    default:
        currencySuffix = " VND";
        exchangeRate = static_cast<float>(intAt(pm, {"exchange", "VND", "G"}));
        loadVietnam(pm);
        break;
    }
}

// Fills both tables even when a channel is switched off, and leaves the regional `sms` lists
// untouched.
void PaymentConfig::loadVietnam(const rapidjson::Value& pm) {
    smsEnabled = enabled(pm, "Vietnam", "SMS");
    cardEnabled = enabled(pm, "Vietnam", "Card");
    fillPlain(at(pm, {"pmViet", "sms"}), listSMS, valueSMS, kSmsCapacity, SMS_LENGHT, "the SMS list");
    fillPlain(at(pm, {"pmViet", "card"}), G_BUY_CARD, G_VALUE_CARD, kCardCapacity, CARD_LENGHT, "the card list");
}

// The switches must be set before this call. A channel that is off keeps its table as it was, so
// readers have to look at the switch and not at the length.
void PaymentConfig::loadSeaTables(const rapidjson::Value& tables) {
    if (smsEnabled) fillUsed(at(tables, {"sms"}), listSMS, valueSMS, kSmsCapacity, SMS_LENGHT, "the SMS list");
    if (cardEnabled)
        fillUsed(at(tables, {"card"}), G_BUY_CARD, G_VALUE_CARD, kCardCapacity, CARD_LENGHT, "the card list");
}

void PaymentConfig::loadThailand(const rapidjson::Value& pm, const Documents& documents) {
    smsEnabled = enabled(pm, "Thailand", "SMS");
    cardEnabled = enabled(pm, "Thailand", "Card");
    productIdBlue = intAt(pm, {"productId", "product_id_blue", "th"});
    productIdMolInternal = intAt(pm, {"productId", "product_id_mol_internal", "all"});
    productIdMol = intAt(pm, {"productId", "product_id_mol", "th"});
    // The loops below append, so a second load without this would double every list.
    sms.clear();
    std::unique_ptr<rapidjson::Document> doc = documents("json/pmThai3.json");
    loadSeaTables(at(*doc, {"pmThai"}));
    // `ids` and `names` go together by position, and that position is also the first index of
    // `sms.numbers`: operator 4 is index 1, the "TrueMoney" list.
    const int ids[] = {1, 4, 5};
    const char* names[] = {"AIS", "TrueMoney", "DTAC"};
    sms.operators.assign(std::begin(ids), std::end(ids));
    // The three inner lists must exist before the loop pushes into them by index.
    sms.numbers.assign(3, {});
    const rapidjson::Value& blue = at(*doc, {"SmsOperatorThaiBlue"});
    if (blue.IsObject())
        for (auto m = blue.MemberBegin(); m != blue.MemberEnd(); ++m) {
            if (intAt(m->value, {"used"}) != 1) continue;
            sms.amounts.push_back(decimal(m->name.GetString()));
            // Each amount adds one entry to all three lists, blank if the operator has no number,
            // so index k means the same amount everywhere.
            for (int k = 0; k < 3; ++k) sms.numbers[k].push_back(numberText(at(m->value, {names[k]})));
        }
    const rapidjson::Value& mol = at(*doc, {"SmsOperatorThaiMol"});
    if (mol.IsObject())
        for (auto m = mol.MemberBegin(); m != mol.MemberEnd(); ++m) {
            if (intAt(m->value, {"used"}) != 1) continue;
            // This provider has lists of its own, because its amounts need not match those of the
            // first one.
            sms.secondAmounts.push_back(decimal(m->name.GetString()));
            sms.secondOperators.push_back(numberText(at(m->value, {"Operator"})));
        }
}

namespace {
// Indonesia and Malaysia: one number per operator, and a format per amount.
void loadMolTables(RegionalSms& sms, const rapidjson::Value& doc, const char* operatorsName, const char* formatsName,
                   const std::vector<std::pair<const char*, int>>& operators) {
    const rapidjson::Value& numbers = at(doc, {operatorsName});
    // An operator without a number still gets a blank entry, which keeps `numbers` aligned with
    // `operators`. Each inner list holds a single number that serves all amounts.
    for (auto [name, id] : operators) {
        sms.operators.push_back(id);
        sms.numbers.push_back({numberText(at(numbers, {name}))});
    }
    const rapidjson::Value& formats = at(doc, {formatsName});
    if (formats.IsObject())
        for (auto m = formats.MemberBegin(); m != formats.MemberEnd(); ++m) {
            // Amount and format are pushed together, so `getSmsFormat` can find one by the index
            // of the other.
            sms.amounts.push_back(decimal(m->name.GetString()));
            sms.formats.push_back(numberText(m->value));
        }
}
} // namespace

// Shared by the regions that differ only in names, keys and operator ids. The switches come first
// because `loadSeaTables` reads them, and `sms` is cleared because `loadMolTables` appends.
void PaymentConfig::loadMolRegion(const rapidjson::Value& pm, const Documents& documents, const MolRegion& region) {
    smsEnabled = enabled(pm, region.name, "SMS");
    cardEnabled = enabled(pm, region.name, "Card");
    productIdMolInternal = intAt(pm, {"productId", "product_id_mol_internal", "all"});
    productIdMol = intAt(pm, {"productId", "product_id_mol", region.productKey});
    sms.clear();
    // Must stay alive until the tables are copied, since `at` returns references into it.
    std::unique_ptr<rapidjson::Document> doc = documents(region.file);
    loadSeaTables(at(*doc, {region.tables}));
    loadMolTables(sms, *doc, region.operators, region.formats, region.operatorIds);
}

void PaymentConfig::loadIndonesia(const rapidjson::Value& pm, const Documents& documents) {
    loadMolRegion(pm, documents,
                  {"Indonesia",
                   "id",
                   "json/pmIndo3.json",
                   "pmIndo",
                   "SmsOperatorIndoMol",
                   "SmsFormatIndoMol",
                   {{"TELKOMSEL", 1}, {"INDOSAT", 10}, {"XL", 11}}});
}

void PaymentConfig::loadMalaysia(const rapidjson::Value& pm, const Documents& documents) {
    loadMolRegion(pm, documents,
                  {"Malaysia",
                   "my",
                   "json/pmMalay3.json",
                   "pmMalay",
                   "SmsOperatorMalayMol",
                   "SmsFormatMalayMol",
                   {{"DIGI", 10}, {"MAXIS", 12}}});
}

// Leaves `sms` empty, and does not touch the currency suffix, the exchange rate or the other two
// product numbers.
void PaymentConfig::loadConfigMyanmar(const rapidjson::Value& pm, const Documents& documents) {
    smsEnabled = enabled(pm, "Myanmar", "SMS");
    cardEnabled = enabled(pm, "Myanmar", "Card");
    productIdMol = intAt(pm, {"productId", "product_id_mol", "mm"});
    sms.clear();
    std::unique_ptr<rapidjson::Document> doc = documents("json/pmMyanmar3.json");
    loadSeaTables(at(*doc, {"pmMyanmar"}));
}

// ---- look-ups ----

int PaymentConfig::getMinCardGreater(int g) const {
    for (int i = 0; i < CARD_LENGHT; ++i)
        if (G_BUY_CARD[i] >= g) return G_VALUE_CARD[i];
    return static_cast<int>(static_cast<float>(g) * exchangeRate);
}

void PaymentConfig::getEventCard(long long now, const PaymentPlayer& player) {
    // Starts from blank, so an early return means no promotion and nothing of the last one
    // lingers.
    promotion = CardPromotion();
    // The general promotion outranks the personal windows. Both ends are inclusive, and `minimum`
    // stays 0, so no least card value applies.
    if (EventConfig::cardStart <= now && now <= EventConfig::cardEnd) {
        promotion.percent = EventConfig::cardRate;
        promotion.start = EventConfig::cardStart;
        promotion.end = EventConfig::cardEnd;
        promotion.description = "ALL_PROMO";
        return;
    }
    const rapidjson::Value& windows = EventConfig::chargeConfig ? *EventConfig::chargeConfig : nothing();
    auto inside = [&](const char* q) {
        const rapidjson::Value& w = at(windows, {q, "1"});
        // The object test keeps a missing window from counting, whatever its times read as.
        return jsonInt64(at(w, {"startTime"})) <= now && now <= jsonInt64(at(w, {"endTime"})) && w.IsObject();
    };
    const char* window = nullptr;
    // Window "1" is for players without any top-up and is tried first. Window "2" takes players
    // whose stamp lies before its start, so a stamp at or after the start rules it out. A player
    // without top-ups can still get "2" when "1" is not running.
    if (player.paymentCount == 0 && inside("1"))
        window = "1";
    else if (inside("2") && player.afterPayment < jsonInt64(at(windows, {"2", "1", "startTime"})))
        window = "2";
    if (!window) return;
    const rapidjson::Value& w = at(windows, {window, "1"});
    promotion.start = jsonInt64(at(w, {"startTime"}));
    promotion.end = jsonInt64(at(w, {"endTime"}));
    promotion.minimum = intAt(w, {"number"});
    const rapidjson::Value& gifts = EventConfig::chargeGift ? *EventConfig::chargeGift : nothing();
    // The percentage comes from the gift document, while dates and minimum come from the window
    // document; both are looked up under the same window key.
    promotion.percent = intAt(gifts, {window, "1", "101", "1"});
    const rapidjson::Value& key = at(w, {"pmDescription"});
    promotion.description = key.IsString() ? key.GetString() : "";
}

namespace {
template <class T> int positionOf(const std::vector<T>& list, const T& v) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == v) return static_cast<int>(i);
    return -1;
}
} // namespace

// The number depends on operator and amount for Thailand's partner 1, on the amount alone for its
// other partners, and on the operator alone for Indonesia and Malaysia. Any other country, or an
// unlisted amount where it matters, gives an empty text.
std::string PaymentConfig::getSmsOperatorNumber(int amount, int operatorId, int partner) const {
    if (country == kThailand && partner == 1) {
        // An unknown operator gives -1, which is raised to 0 and so falls back to the first one
        // listed. An unknown amount has no such fallback.
        const int op = std::max(0, positionOf(sms.operators, operatorId));
        const int k = positionOf(sms.amounts, amount);
        if (k < 0 || op >= static_cast<int>(sms.numbers.size()) || k >= static_cast<int>(sms.numbers[op].size()))
            return "";
        return sms.numbers[op][k];
    }
    if (country == kThailand) {
        const int k = positionOf(sms.secondAmounts, amount);
        return k < 0 || k >= static_cast<int>(sms.secondOperators.size()) ? "" : sms.secondOperators[k];
    }
    if (country == kIndonesia || country == kMalaysia) {
        const int op = std::max(0, positionOf(sms.operators, operatorId));
        // The lists are empty until a region is loaded, so the fallback index 0 needs checking
        // too.
        if (op >= static_cast<int>(sms.numbers.size()) || sms.numbers[op].empty()) return "";
        return sms.numbers[op][0];
    }
    return "";
}

std::string PaymentConfig::getSmsFormat(int amount) const {
    if (country != kIndonesia && country != kMalaysia) return "";
    const int k = positionOf(sms.amounts, amount);
    return k < 0 || k >= static_cast<int>(sms.formats.size()) ? "" : sms.formats[k];
}

bool PaymentConfig::isShowOldCharge(const PaymentPlayer& player) {
    // Any one of the three is enough: the special switch, an install time before the limit, or a
    // high enough town hall.
    return GameDataMgr::specialShowCharging || GameDataMgr::installedTime < EventConfig::onlyShowIAP ||
           player.townHallLevel >= EventConfig::chargingTHLevelRequire;
}

int PaymentConfig::smsRateAt(long long now) {
    // Both ends of the window count as inside. A rate of 50 makes `withRate` show 100 G as 150,
    // and 0 leaves the value unchanged.
    return EventConfig::smsStart <= now && now <= EventConfig::smsEnd ? EventConfig::smsRate : 0;
}
