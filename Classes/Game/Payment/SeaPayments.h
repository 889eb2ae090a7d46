#pragma once
// The regional payments of Vietnam, Thailand, Indonesia and Malaysia worked out without a
// screen: the provider number of each road, the operator id of the short-number look-up, the
// card texts of the 12003 request, the SMS text of its answer, and the one transaction that may
// be on its way. The screens ask these and only send what they give.
#include <string>

namespace sea_payment {

constexpr int kVietnam = 452;
constexpr int kThailand = 520;
constexpr int kIndonesia = 510;
constexpr int kMalaysia = 502;

// What a transaction asked for: the answer's use depends on it.
constexpr int kTypeCard = 1;
constexpr int kTypeSms = 2;
constexpr int kTypeCredit = 3;
// A provider that cannot be used: the network is outside the country's table.
constexpr int kNoProvider = -1;
// The Malaysian receive type whose address is a web page to open.
constexpr int kMalayWebReceiveType = 45;
// The results of 12003 that name their own message.
constexpr int kKnownErrors[] = {-1, -2, -10, -100};
// An answer that never comes frees the window after this many seconds.
constexpr long long kAnswerTimeoutSeconds = 60;

std::string countryCodeOf(int country);

// The mobile country code and network code of a SIM operator ("45204": 452 and 4); false for a
// text shorter than four characters or not all digits.
bool splitOperator(const std::string& simOperator, int& country, int& network);

// The SMS providers by network; kNoProvider outside the table.
int thaiSmsProvider(int network, int partner, bool postpaid);
int indoSmsProvider(int network);
int malaySmsProvider(int network);
int indoCreditProvider(int network);
// The operator id the short number is looked up with; 0 for a network that takes none.
int smsOperatorId(int country, int network);
// The provider of a card by the selected carrier button.
int cardProvider(int country, int selection, int partner);
int webProvider(int country);

// The five texts of a card request: by country and carrier, the serial and the card number.
struct CardTexts {
    std::string s[5];
};
CardTexts cardTexts(int country, int selection, const std::string& serial, const std::string& number);

// The SMS to send after a successful SMS transaction; empty for a country with none.
std::string smsText(int country, int partner, const std::string& code, const std::string& smsFormat, int productBlue,
                    int productMol, int productMolInternal);

// The Vietnamese network code of the carrier choice's button 1, 2 or 3; empty otherwise.
std::string vietnamNetworkCode(int selection);
// The network a button of the carrier choice stands for in Thailand, Indonesia and Malaysia
// (Malaysia's preset selection 10 is itself a network); the selection itself elsewhere.
int carrierNetwork(int country, int selection);
// The portal's SMS road for a SIM operator: send it, ask the carrier, or end silently.
enum class PortalSms { Send, AskCarrier, End };
PortalSms portalSmsRoad(const std::string& simOperator);

// The card channel of a card item's frame tag (511 Viettel 4, 512 Mobifone 2, 513 Vinaphone 3,
// 514 the portal's card 1, any other 6).
int cardChannelOfTag(int tag);

// A card number as it may be shown: every character but the last four starred (all of a
// number of four or fewer).
std::string masked(const std::string& number);

// One 12003 request and what its answer needs: the SMS's number and the parts of its text.
struct Request {
    int provider = 0;
    std::string countryCode;
    int amount = 0;
    CardTexts texts;
    int type = kTypeCard;
    int country = 0;
    int partner = 0;
    std::string smsNumber;
    std::string smsFormat;
    int productBlue = 0;
    int productMol = 0;
    int productMolInternal = 0;
};

// The 12003 transaction on its way. One at a time; its answer, an error, a lost connection or
// the time-out frees it; its answer is taken once.
class Transaction {
public:
    // False (nothing to send) while another is on its way and not overdue. The request is kept
    // without its card texts.
    bool start(const Request& request, long long now);
    bool isBusy() const { return busy; }
    // The request on its way, or the last one.
    const Request& getRequest() const { return request; }
    // What an answer (or a refusal) is: a timed-out request's, left; the one on its way's,
    // which then ends; or nobody's.
    enum class Answer { Late, Taken, Unasked };
    Answer answer();
    // Timed-out requests whose answer has not come.
    int getLateAnswers() const { return lateAnswers; }
    // Nothing on its way (the request was not sent).
    void clear() { busy = false; }
    // The connection went: nothing asked on it is answered any more.
    void forget() { *this = Transaction(); }

private:
    Request request;
    bool busy = false;
    long long startedAt = 0;
    int lateAnswers = 0;
};

} // namespace sea_payment
