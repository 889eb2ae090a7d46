/*
 * Works out the numbers and texts of the regional payments from country, network, button and
 * partner, and guards the single transaction under way. The functions are plain look-ups that keep
 * no state: a SIM operator text is split into country and network, or a button is turned into a
 * network, and the network then selects a provider or operator id. Transaction is the one part
 * with state. It matches answers to requests purely by their order, so each answer or refusal has
 * to pass through answer() exactly once.
 */
#include "Game/Payment/SeaPayments.h"

#include <initializer_list>

namespace sea_payment {

namespace {

bool among(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

// One row of a network table: the networks and what they give.
struct NetworkRow {
    // Refers to a temporary array that lives no longer than the look-up call, so a row must not be
    // stored for later use.
    std::initializer_list<int> networks;
    int value;
};

// The first row that holds the network wins. With the Thai SMS table, network 25 is found in the
// row {0, 4, 25} and gives 5.
int lookUp(int network, std::initializer_list<NetworkRow> rows, int otherwise) {
    for (const NetworkRow& r : rows)
        if (among(network, r.networks)) return r.value;
    return otherwise;
}

// Partner 2 with postpaid off takes the providers 13 numbers further.
constexpr int kThaiPrepaidShift = 13;
// For partner 2 the card buttons 1 to 3 become the providers 13 to 15.
constexpr int kThaiPartnerCardShift = 12;
constexpr int kThaiOtherCard = 16;
constexpr int kIndoCardShift = 6;
constexpr int kOtherCard = 40;
constexpr size_t kShownDigits = 4;

struct Country {
    int code;
    const char* text;
};
const Country kCountries[] = {
    {kVietnam, "vn"},
    {kThailand, "th"},
    {kIndonesia, "id"},
    {kMalaysia, "my"},
};

} // namespace

std::string countryCodeOf(int country) {
    for (const Country& c : kCountries)
        if (c.code == country) return c.text;
    return std::string();
}

bool splitOperator(const std::string& simOperator, int& country, int& network) {
    constexpr size_t kCountryDigits = 3;
    constexpr size_t kMostDigits = 9;
    // At most nine digits leaves six for the network, so the conversions below can't overflow an
    // int.
    if (simOperator.size() <= kCountryDigits || simOperator.size() > kMostDigits) return false;
    // Checked first because std::stoi throws on text without digits and stops silently at a
    // letter. On a false return country and network are unchanged.
    if (simOperator.find_first_not_of("0123456789") != std::string::npos) return false;
    country = std::stoi(simOperator.substr(0, kCountryDigits));
    network = std::stoi(simOperator.substr(kCountryDigits));
    return true;
}

// Network 1 has provider 4; for partner 2 without postpaid that becomes 4 + 13 = 17.
int thaiSmsProvider(int network, int partner, bool postpaid) {
    const int provider = lookUp(network, {{{1}, 4}, {{0, 4, 25}, 5}, {{5, 18}, 6}}, kNoProvider);
    // Must come before the shift: -1 + 13 would be 12 and no longer be recognised as missing.
    if (provider == kNoProvider) return provider;
    return partner == 2 && !postpaid ? provider + kThaiPrepaidShift : provider;
}

int indoSmsProvider(int network) {
    return lookUp(network, {{{1, 3, 21}, 31}, {{8, 11}, 32}, {{10, 20}, 30}}, kNoProvider);
}

int malaySmsProvider(int network) {
    return lookUp(network, {{{10, 16}, 37}, {{12, 17, 18, 151}, 38}, {{13, 19}, 45}}, kNoProvider);
}

// Uses the same network groups as indoSmsProvider, with each provider 3 higher: network 10 gives
// 33 here and 30 there.
int indoCreditProvider(int network) {
    return lookUp(network, {{{1, 3, 21}, 34}, {{8, 11}, 35}, {{10, 20}, 33}}, kNoProvider);
}

int smsOperatorId(int country, int network) {
    switch (country) {
    case kThailand: return lookUp(network, {{{1}, 1}, {{0, 4, 25}, 4}, {{5, 18}, 5}}, 0);
    case kIndonesia: return lookUp(network, {{{1, 3, 21}, 1}, {{8, 11}, 11}, {{10, 20}, 10}}, 0);
    // Networks 13 and 19 have an SMS provider in malaySmsProvider but no row here, so they give 0.
    case kMalaysia: return lookUp(network, {{{10, 16}, 10}, {{12, 17, 18, 151}, 12}}, 0);
    default: return 0;
    }
}

int cardProvider(int country, int selection, int partner) {
    if (country == kThailand) {
        if (selection < 1 || selection > 3) return kThaiOtherCard;
        return partner == 2 ? selection + kThaiPartnerCardShift : selection;
    }
    // The selection is not checked for range; buttons 1 to 3 give the providers 7 to 9.
    if (country == kIndonesia) return selection + kIndoCardShift;
    return kOtherCard;
}

int webProvider(int country) {
    if (country == kMalaysia) return 40;
    if (country == kIndonesia) return 28;
    return 0;
}

// Only the second and third texts are ever filled; the others stay empty and are still sent with
// the request.
CardTexts cardTexts(int country, int selection, const std::string& serial, const std::string& number) {
    CardTexts t;
    if (country == kThailand) {
        // This carrier takes serial and number joined in one text, with nothing between them.
        if (selection == 3)
            t.s[1] = serial + number;
        else if (selection == 1 || selection == 2)
            t.s[1] = serial;
        else {
            t.s[1] = serial;
            t.s[2] = number;
        }
        return t;
    }
    // Outside Thailand the card number comes first and the serial second, the reverse of the Thai
    // order above.
    t.s[1] = number;
    t.s[2] = serial;
    return t;
}

// With code "AB", productBlue 5, productMol 7 and productMolInternal 9, Thailand gives "205AB" for
// partner 1 and "7 AB 9" for others. Indonesia and Malaysia give the format text followed by " 7
// AB".
std::string smsText(int country, int partner, const std::string& code, const std::string& smsFormat, int productBlue,
                    int productMol, int productMolInternal) {
    if (country == kThailand) {
        if (partner == 1) return "20" + std::to_string(productBlue) + code;
        return std::to_string(productMol) + " " + code + " " + std::to_string(productMolInternal);
    }
    if (country == kIndonesia || country == kMalaysia) return smsFormat + " " + std::to_string(productMol) + " " + code;
    return std::string();
}

std::string vietnamNetworkCode(int selection) {
    switch (selection) {
    case 1: return "45201";
    case 2: return "45202";
    // The third button is network 4, not 3; portalSmsRoad accepts the same three networks.
    case 3: return "45204";
    default: return std::string();
    }
}

int carrierNetwork(int country, int selection) {
    // In the order of the choice's pictures: AIS, True, dtac; Indosat, Telkomsel, XL; Digi,
    // Maxis, Celcom.
    switch (country) {
    // The results are networks of the provider tables: button 2 gives network 4, for which
    // thaiSmsProvider finds 5.
    case kThailand: return lookUp(selection, {{{1}, 1}, {{2}, 4}, {{3}, 5}}, selection);
    case kIndonesia: return lookUp(selection, {{{1}, 1}, {{2}, 10}, {{3}, 11}}, selection);
    case kMalaysia: return lookUp(selection, {{{1}, 16}, {{2}, 12}, {{3}, 13}}, selection);
    default: return selection;
    }
}

PortalSms portalSmsRoad(const std::string& simOperator) {
    if (simOperator.empty()) return PortalSms::AskCarrier;
    int country = 0, network = 0;
    // An operator text that is not a code at all is a device that cannot tell: ask.
    if (!splitOperator(simOperator, country, network)) return PortalSms::AskCarrier;
    // A readable code from another country ends the payment without asking, unlike an unreadable
    // one.
    if (country != kVietnam) return PortalSms::End;
    return among(network, {1, 2, 4}) ? PortalSms::Send : PortalSms::AskCarrier;
}

int cardChannelOfTag(int tag) {
    switch (tag) {
    case 511: return 4;
    case 512: return 2;
    case 513: return 3;
    case 514: return 1;
    default: return 6;
    }
}

// "123456" becomes "**3456".
std::string masked(const std::string& number) {
    if (number.size() <= kShownDigits) return std::string(number.size(), '*');
    return std::string(number.size() - kShownDigits, '*') + number.substr(number.size() - kShownDigits);
}

bool Transaction::start(const Request& next, long long now) {
    if (busy) {
        // A request started at 100 still blocks at 159 and gives way at 160. Both times must be
        // seconds of the same clock.
        if (now - startedAt < kAnswerTimeoutSeconds) return false;
        // An answer that never came frees the window once it is overdue; should it come after
        // all, it is that request's, not the next one's (answers come in the order asked).
        ++lateAnswers;
    }
    busy = true;
    request = next;
    // The card's serial and number go out with the request and are not kept.
    request.texts = CardTexts();
    startedAt = now;
    return true;
}

Transaction::Answer Transaction::answer() {
    // Late answers are used up first. If A timed out and B was started, the first answer is A's
    // and leaves B busy; the second one is B's.
    if (lateAnswers > 0) {
        --lateAnswers;
        return Answer::Late;
    }
    if (!busy) return Answer::Unasked;
    busy = false;
    return Answer::Taken;
}

} // namespace sea_payment
