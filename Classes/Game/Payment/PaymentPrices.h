#pragma once
// The price tables every payment screen reads, and the payment configuration around them: the
// channel switches, the local currency, the card promotion and the regional SMS numbers. The
// tables hold their built-in values until a configuration is loaded; a loader never writes past
// a table's capacity (what does not fit is logged and left out).
#include <functional>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <utility>
#include <vector>

constexpr int kStoreProductCapacity = 6;
constexpr int kCardCapacity = 8;
constexpr int kSmsCapacity = 6;

// G, price in US dollars and product id of each store product; the ids are never read from a
// file: entry i of the store list is sold under G_ITEM_ID[i].
extern int G_ITEM[kStoreProductCapacity];
extern float G_IEM_COST[kStoreProductCapacity];
extern const char* const G_ITEM_ID[kStoreProductCapacity];
extern int G_ITEM_LENGTH;
// G and local money of each card value, and the older card list's fixed bonus.
extern int G_BUY_CARD[kCardCapacity];
extern int G_VALUE_CARD[kCardCapacity];
extern int G_BONUS[kCardCapacity];
extern int CARD_LENGHT;
// G and local money of each SMS value.
extern int listSMS[kSmsCapacity];
extern int valueSMS[kSmsCapacity];
extern int SMS_LENGHT;

// The built-in tables back in place.
void resetPriceTables();

// The money of SMS package `index` (0: no such package), and the package of that money (-1: none).
int smsPriceAt(int index);
int smsIndexOf(int money);

// The card promotion that applies now (percent 0: none).
struct CardPromotion {
    int percent = 0;
    int minimum = 0; // the least G of a card that earns the bonus
    long long start = 0;
    long long end = 0;
    std::string description; // a localisation key
};

// The regional SMS tables of Thailand, Indonesia and Malaysia.
struct RegionalSms {
    std::vector<int> operators;                    // operator ids
    std::vector<std::vector<std::string>> numbers; // short numbers, one list per operator
    std::vector<int> amounts;                      // money amounts of the numbers (and the formats)
    std::vector<std::string> formats;              // per amount (Indonesia, Malaysia)
    std::vector<int> secondAmounts;                // Thailand's second provider: amounts
    std::vector<std::string> secondOperators;      // and the operator text of each
    void clear() { *this = RegionalSms(); }
};

// The player facts the card promotion and the channel rule read.
struct PaymentPlayer {
    int paymentCount = 0;       // top-ups so far
    long long afterPayment = 0; // the time stamp the player information carries after it
    int townHallLevel = 0;
};

// The own player's facts, as the player data holds them now.
PaymentPlayer currentPaymentPlayer();

class PaymentConfig {
public:
    // A configuration document by file name ("json/pm3.json"...); never null.
    using Documents = std::function<std::unique_ptr<rapidjson::Document>(const char*)>;

    bool smsEnabled = true;
    bool cardEnabled = true;
    int country = 0;
    std::string currencySuffix = "VND";
    float exchangeRate = 0.f; // local money per G
    // The regional providers' product numbers.
    int productIdBlue = 293;
    int productIdMol = 4151;
    int productIdMolInternal = 50004;
    CardPromotion promotion;
    RegionalSms sms;

    // The tables and fields from "json/pm3.json" and the country's own file; `country` chooses.
    void load(const Documents& documents);
    void loadVietnam(const rapidjson::Value& pm);
    void loadThailand(const rapidjson::Value& pm, const Documents& documents);
    void loadIndonesia(const rapidjson::Value& pm, const Documents& documents);
    void loadMalaysia(const rapidjson::Value& pm, const Documents& documents);
    void loadConfigMyanmar(const rapidjson::Value& pm, const Documents& documents);

    // The money value of the first card of at least `g` G; else g x the exchange rate.
    int getMinCardGreater(int g) const;
    // The promotion that applies at `now`, worked out afresh.
    void getEventCard(long long now, const PaymentPlayer& player);
    std::string getSmsOperatorNumber(int amount, int operatorId, int partner) const;
    std::string getSmsFormat(int amount) const;

    // The card and SMS channels are offered (otherwise only the store).
    static bool isShowOldCharge(const PaymentPlayer& player);
    // The SMS rate (percent) at `now`: the event's inside its window, else 0.
    static int smsRateAt(long long now);
    // The G an SMS or card value of `g` shows at that rate.
    static int withRate(int g, int rate) { return g * (rate + 100) / 100; }

private:
    // Indonesia and Malaysia: the switches, product number and file of the region, one number
    // per operator and a format per amount.
    struct MolRegion {
        const char* name;
        const char* productKey;
        const char* file;
        const char* tables;
        const char* operators;
        const char* formats;
        std::vector<std::pair<const char*, int>> operatorIds;
    };
    void loadMolRegion(const rapidjson::Value& pm, const Documents& documents, const MolRegion& region);
    void loadSeaTables(const rapidjson::Value& tables);
};
