// The inbox: the message service's list and the local messages, the new-message mark, and the
// server mails with their gifts.
#include "Game/Mail/Inbox.h"

#include "Game/City/CityMgr.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Engine/Utility/WebLinks.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Event/CmdReceiveDailyBonus.h"
#include "Game/Network/HttpRequest.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/EventsView.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/files/UserDefault.h"
#include "engine/base/Md5.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpResponse.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

constexpr const char* kMessageListTag = "message_list";
constexpr int kMessageConnectSeconds = 30;
constexpr int kMessageReadSeconds = 60;
constexpr int kHttpOk = 200;
constexpr int kEventNoticeType = 6;
constexpr int kShareFBType = 3;
// The service's types and the local ones share one number range, so code that picks messages by
// type, such as the removals below, matches an entry of either origin.
constexpr int kUpgradeTHEventType = 4;
constexpr const char* kInboxNotice = "buttonInbox";

// A member's text; a missing or non-text member reads as empty.
std::string textOf(const rapidjson::Value& object, const char* key) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

// The message type: a number in text (or a number); anything else reads as 0.
int typeOf(const rapidjson::Value& object) {
    // The service may send the type as a JSON number or as digits in text, so both are read: 6 and
    // "6" give 6, while "-6", "6a" and a missing member give 0.
    const auto it = object.FindMember("type2");
    if (it == object.MemberEnd()) return 0;
    if (it->value.IsInt()) return it->value.GetInt();
    if (!it->value.IsString()) return 0;
    const std::string text(it->value.GetString(), it->value.GetStringLength());
    // Nine digits at most keep the sum within an int: the largest is 999999999, while ten digits
    // could pass 2147483647.
    if (text.empty() || text.size() > 9) return 0;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

// A message time "2016-05-31 10:20:30" on the device's local clock; false for anything else.
bool messageTime(const std::string& text, long long& seconds) {
    // The most digits each part may have: year, month, day, hour, minute, second. Fewer are
    // accepted, so "2016-5-31 10:20:30" passes and "2016-005-31 10:20:30" does not.
    static constexpr int kDigits[6] = {4, 2, 2, 2, 2, 2};
    size_t pos = 0;
    for (int part = 0; part < 6; ++part) {
        if (part > 0) {
            // Exactly one character that is no digit must stand between two parts; which one it is
            // does not matter.
            if (pos >= text.size() || (text[pos] >= '0' && text[pos] <= '9')) return false;
            ++pos;
        }
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++digits, ++pos;
        if (digits == 0 || digits > static_cast<size_t>(kDigits[part])) return false;
    }
    // Text left over after the seconds, such as a zone or a fraction, makes the whole time
    // unreadable.
    if (pos != text.size()) return false;
    std::tm tm = Utility::stringToTM(text);
    // The shape test above counts digits only, so a month 13 or an hour 25 gets this far and is
    // turned away here. tm_mon counts from 0, hence 0 to 11.
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return false;
    // A negative value makes mktime work out itself whether daylight saving time holds on that
    // date; a fixed 0 or 1 could shift the result by an hour.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    seconds = static_cast<long long>(t);
    return true;
}

// The id comes from the type alone, so type 3 has the id "-3" each time it is made. Together with
// the scope it gives the same read mark, and a local message made again does not count as new for
// the same player.
DataMessage localMessage(int type, const char* subjectKey, const std::string& msg, const char* scope) {
    DataMessage m;
    m.id = "-" + std::to_string(type);
    m.type = type;
    m.subject = localizedText(subjectKey);
    m.msg = msg;
    m.scope = scope;
    return m;
}

// The clan's rank after the first "@" of a tournament mail's text; 0 (not ranked) when none.
int rankOf(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos) return 0;
    long long v = 0;
    size_t i = at + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Tested after each digit, so v is at most INT_MAX before it is multiplied and the long
        // long cannot overflow. A number too large for an int reads as not ranked.
        if (v > INT_MAX) return 0;
    }
    // i still at the first place after the "@" means no digit followed. "@12 of 50" gives 12, and
    // "@ 12" gives 0.
    return i == at + 1 ? 0 : static_cast<int>(v);
}

} // namespace

// ---- the message list ---------------------------------------------------------------------------

void Inbox::getListMessage(engine::Ref* answerTo, engine::SEL_HttpResponse answer) {
    // The old list goes before the request is sent, not when the answer comes. Local messages go
    // with it, and after a failed request the inbox stays without the old entries.
    messages.clear();
    CityHudView::get().clearEventNotices();
    if (URL_GET_MESSAGE.empty()) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    // The id is appended with "&", so URL_GET_MESSAGE has to carry a query part already.
    const std::string url = URL_GET_MESSAGE + "&uId=" + Utility::UrlEncode(std::to_string(data->myInfo.userId));
    engine::HttpRequest* request = HttpRequest::createRequest(url.c_str(), answerTo, answer,
                                                              engine::HttpRequest::Type::GET);
    // The service knows the player by the session, not by the id in the address.
    const std::string key = engine::UserDefault::getInstance()->getStringForKey("session_key", "");
    if (!key.empty()) request->setHeaders({"Authorization: " + key});
    HttpRequest::sendRequest(request, kMessageListTag, kMessageConnectSeconds, kMessageReadSeconds);
}

void Inbox::finishGetListMessage(engine::Ref*, engine::Ref* answer) {
    // The cast gives null both for a null answer and for an object of another class, so the two
    // end in the same log line, with status -1.
    auto* response = dynamic_cast<engine::HttpResponse*>(answer);
    if (!response || !response->isSucceed() || response->getResponseCode() != kHttpOk) {
        engine::log("message list: request failed (status %d)", response ? response->getResponseCode() : -1);
        return;
    }
    takeMessageList(response->getResponseDataString());
}

bool Inbox::takeMessageList(const std::string& body) {
    rapidjson::Document doc;
    // The iterative parser keeps its state off the call stack, so deep nesting in the body cannot
    // exhaust it. Parsing stops after the first complete value, so bytes behind it are no error.
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(body.c_str(), body.size());
    // Points into doc and is valid only while doc lives; it stays null for a parse error, a root
    // that is no object, and a "data" member that is missing or no array.
    const rapidjson::Value* list = nullptr;
    if (!doc.HasParseError() && doc.IsObject()) {
        const auto it = doc.FindMember("data");
        if (it != doc.MemberEnd() && it->value.IsArray()) list = &it->value;
    }
    if (!list) {
        // The body is not logged: it is the service's, and may be a whole error page.
        engine::log("message list: the answer of %d bytes is no message list", static_cast<int>(body.size()));
        return false;
    }
    CityHudView& hud = CityHudView::get();
    // Done only once the body has proved to be a list, so a bad answer leaves the notices and
    // messages as they are.
    hud.resetEventNotices();
    const long long now = Utility::getCurTime();
    int taken = 0, skipped = 0;
    for (const rapidjson::Value& entry : list->GetArray()) {
        if (!entry.IsObject()) {
            ++skipped;
            continue;
        }
        DataMessage m;
        m.id = textOf(entry, "id");
        m.scope = textOf(entry, "scope");
        m.subject = textOf(entry, "subject");
        m.msg = textOf(entry, "msg");
        m.type = typeOf(entry);
        m.link = textOf(entry, "link");
        long long start = 0, end = 0;
        // The order matters: start and end are compared only after both texts were read. Both
        // limits are inclusive, so a message ending at second 200 is taken at 200 and skipped at
        // 201. The last test also drops an entry repeated within the same list, as earlier entries
        // are in the inbox by then.
        if (!messageTime(textOf(entry, "starttime"), start) || !messageTime(textOf(entry, "endtime"), end) ||
            end < now || start > now || checkExistMesasge(m.id, m.scope)) {
            ++skipped;
            continue;
        }
        ++taken;
        // Event notices go to the HUD and are not stored in messages, so getNewMessageNumber does
        // not count them. With payment off the notice is dropped, though the log line below still
        // counts it as taken.
        if (m.type == kEventNoticeType) {
            if (!GameDataMgr::paymentOn) continue;
            hud.addEventNotice(m);
        } else {
            messages.push_back(std::move(m));
        }
    }
    engine::log("message list: %d of %d messages taken", taken, taken + skipped);
    // This call also marks the new messages as seen, so its result has to be used here; asking
    // again would no longer count them.
    if (getNewMessageNumber() > 0) showNewMessage();
    return true;
}

bool Inbox::checkExistMesasge(const std::string& id, const std::string& scope) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const DataMessage& m) { return m.id == id && m.scope == scope; });
}

std::string Inbox::readMarkKey(long long userId, const std::string& scope, const std::string& id) {
    // The list's texts never shape the defaults file: plain short ones stand as they are, any
    // other pair is known by its digest.
    const auto plain = [](const std::string& t) {
        return t.size() <= kPlainKeyPart && std::all_of(t.begin(), t.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
               });
    };
    // The player's id leads the key, so two accounts on one device keep separate read marks.
    const std::string owner = std::to_string(userId) + "_";
    // For player 42, scope "private" and id "-3" give "42_private-3".
    if (plain(scope) && plain(id)) return owner + scope + id;
    // The line break between the two parts keeps pairs such as "a b" with "c" and "a" with " bc"
    // apart in the digest. The "." after "msg" cannot occur in a plain part, so a digest key never
    // equals a plain one.
    return owner + "msg." + engine::md5Hex(scope + '\n' + id);
}

// Counting changes state: each unseen message is marked as it is counted, so a second call in a
// row finds none of them. The uranium gift and the pending update have no mark here and count on
// each call for as long as they hold.
int Inbox::getNewMessageNumber() {
    GameDataMgr* data = GameDataMgr::getInstance();
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    int count = 0;
    for (const DataMessage& m : messages) {
        const std::string key = readMarkKey(data->myInfo.userId, m.scope, m.id);
        // -1 stands for a key never written; only a stored 1 means seen.
        if (defaults->getIntegerForKey(key.c_str(), -1) == 1) continue;
        defaults->setIntegerForKey(key.c_str(), 1);
        ++count;
    }
    if (data->isReceiveTopUraniumDevote()) ++count;
    if (GameDataMgr::newUpdate) ++count;
    if (count == 0 && !GameDataMgr::newUpdate) return 0;
    defaults->flush();
    return count;
}

void Inbox::showNewMessage() {
    // The flag lets the badge be raised once; it can be raised again only after clear or
    // setNewMessage(false) has lowered the flag.
    if (newMessage) return;
    newMessage = true;
    GameDataMgr::getInstance()->notifyBadgeRaised(kInboxNotice);
}

bool Inbox::openMessageLink(const std::string& link) {
    // Mails still carry plain http links.
    if (!web_links::isOpenable(link, true)) {
        // Only the length of a refused link is logged, not its text.
        engine::log("message link refused: not a web address (%d characters)", static_cast<int>(link.size()));
        return false;
    }
    PlatformUtil::openURL(link);
    return true;
}

// ---- local messages -------------------------------------------------------------------------------

void Inbox::addMessageFirstTimeShareFB() {
    messages.push_back(
        localMessage(kShareFBType, "FIRST_TIME_SHARE_FB_TITLE", localizedText("FIRST_TIME_SHARE_FB_MSG"), "private"));
}

void Inbox::removeMessageShareFB() {
    // Matched by type and not by id, so every message of type 3 goes, however often it was added.
    messages.erase(
        std::remove_if(messages.begin(), messages.end(), [](const DataMessage& m) { return m.type == kShareFBType; }),
        messages.end());
    if (getNewMessageNumber() > 0) showNewMessage();
}

void Inbox::addMessageUpgradeTHEvent(const std::string& text) {
    // Each event answer brings the dates again: one message holds the latest.
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [](const DataMessage& m) { return m.type == kUpgradeTHEventType; }),
                   messages.end());
    // The new text comes under the same id "-4" and scope, so once the first one was seen, a
    // changed date replaces the text without raising the mark.
    messages.push_back(localMessage(kUpgradeTHEventType, "EVENT_TOWNHALL_LEVEL", text, "private"));
    if (getNewMessageNumber() > 0) showNewMessage();
}

void Inbox::addMessageForEventNote4() {
    messages.push_back(localMessage(8, "MESSAGE_NOTE_4_1", localizedText("MESSAGE_NOTE_4_2"), "public"));
}

void Inbox::onGetDailyBonus(CmdReceiveDailyBonus* reply) {
    if (!reply) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    // The day list is moved out of the reply, so the caller must not read it there afterwards.
    data->receivedLoginDays = std::move(reply->receivedDays);
    data->loginDayNumber = reply->dayNumber;
    messages.insert(messages.begin(), localMessage(2, "LOGIN_7_DAY", localizedText("LOGIN_7_DAY_MGS"), "private"));
    // With 2 days received on day 3 a gift is waiting and the window opens; with 3 received it
    // stays closed. A running tutorial holds the window back, but the message is added all the
    // same.
    if (static_cast<int>(data->receivedLoginDays.size()) < data->loginDayNumber &&
        !TutorialMgr::getInstance()->isDoing())
        EventsView::get().openLoginGift();
    if (getNewMessageNumber() > 0) showNewMessage();
}

// ---- mails ----------------------------------------------------------------------------------------

void Inbox::getListMail() { ServerCommunication::getInstance()->sendCustomMessage(mail_cmd::GET_MAIL_V3); }

void Inbox::sortNewMail() {
    // Selection sort taking the first of the largest keys: equal keys keep their order.
    for (size_t i = 0; i + 1 < mails.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < mails.size(); ++j)
            if (mails[j].value1 > mails[best].value1) best = j;
        // The rotation moves the best mail to place i and shifts those between back by one, which
        // keeps their order. Keys 5(a), 5(b), 9(c) become c, a, b; a plain swap would give c, b,
        // a.
        if (best != i)
            std::rotate(mails.begin() + static_cast<long>(i), mails.begin() + static_cast<long>(best),
                        mails.begin() + static_cast<long>(best) + 1);
    }
}

int Inbox::checkTopClanMessage() const {
    // The first in the list's present order, so after sortNewMail it is the one with the largest
    // sort key.
    for (const DataNewMail& m : mails)
        if (m.type == kTopClanUraniumMail) return m.id;
    return -1;
}

namespace {
// Called after mails have been removed, so the notice goes together with the last mail.
void hideInboxNoticeWhenEmpty(const std::vector<DataNewMail>& mails) {
    if (mails.empty()) CityHudView::get().hideNotify(kInboxNotice);
}
} // namespace

// Changes the local list only and sends nothing to the server, unlike delAllMailWithType.
void Inbox::delMail(int mailId) {
    mails.erase(std::remove_if(mails.begin(), mails.end(), [&](const DataNewMail& m) { return m.id == mailId; }),
                mails.end());
    hideInboxNoticeWhenEmpty(mails);
}

void Inbox::delAllMailWithType(int mailId) {
    const auto first = std::find_if(mails.begin(), mails.end(), [&](const DataNewMail& m) { return m.id == mailId; });
    if (first == mails.end()) {
        engine::log("mail %d is not in the list: nothing deleted", mailId);
        return;
    }
    // Copied now, because the loop moves mails out of the list and the assignment after it
    // replaces the vector, which leaves the iterator invalid.
    const int type = first->type;
    std::vector<int> ids;
    std::vector<DataNewMail> kept;
    for (DataNewMail& m : mails) {
        if (m.type == type)
            ids.push_back(m.id);
        else
            kept.push_back(std::move(m));
    }
    mails = std::move(kept);
    ServerCommunication::getInstance()->sendDeleteMail(ids);
    hideInboxNoticeWhenEmpty(mails);
}

void Inbox::receiveGiftInMail(int mailId) {
    const auto mail = std::find_if(mails.begin(), mails.end(), [&](const DataNewMail& m) { return m.id == mailId; });
    if (mail == mails.end()) {
        engine::log("mail %d is not in the list: no gift taken", mailId);
        return;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    if (mail->type == kTopClanUraniumMail) {
        const int share = TopClanMgr::getInstance()->getIndividualUraniumBonus(rankOf(mail->secondText));
        // A negative share counts as 0. The amount and its mail are stored as members because
        // receiveUraniumFromInbox may run much later, from the dialog's button.
        pendingInboxUranium = std::max(0, share);
        pendingInboxMail = mailId;
        const long long uranium = data->getMoney("uranium");
        const long long capacity = data->getMaxCapacity("uranium");
        // With a capacity of 1000, 900 in store and a share of 250, the sum 1150 does not fit: the
        // player is asked and the pending amount becomes 100. The mail stays in the list until the
        // player confirms.
        if (capacity < uranium + pendingInboxUranium) {
            std::string text = localizedText("OVER_LIMIT_STORAGE");
            CStringUtils::replace(text, "%s", localizedText("Uranium"));
            // Only the room that is left comes in.
            pendingInboxUranium = static_cast<int>(std::max(0LL, capacity - uranium));
            DialogsView::get().showMessage(
                localizedText("NOTIFY_TITLE"), text, localizedText("CONFIRM"),
                [] { CityMgr::getInstance()->receiveUraniumFromInbox(); }, false);
        } else {
            receiveUraniumFromInbox();
        }
    } else if (mail->type == kResIslandGiftMail) {
        // A copy, since erasing the mail destroys its items before the loop below hands them out.
        const std::vector<DataInventoryItem> gifts = mail->items;
        ServerCommunication::getInstance()->sendReceiveGiftInMail(mailId);
        mails.erase(mail);
        ResIslandMgr* islands = ResIslandMgr::getInstance();
        for (const DataInventoryItem& gift : gifts) islands->addMailGift(gift.type, gift.count);
    }
    hideInboxNoticeWhenEmpty(mails);
}

void Inbox::receiveUraniumFromInbox() {
    const int amount = pendingInboxUranium;
    const int mailId = pendingInboxMail;
    // Returns only when there is neither a mail nor an amount, as after clear or a second
    // confirmation. An amount of 0 with a mail goes on: with a full storage the mail is still
    // taken and removed.
    if (mailId < 0 && amount == 0) return;
    // The pending gift is cleared before anything is paid out, so another call finds nothing and
    // cannot add the same uranium twice.
    pendingInboxUranium = 0;
    pendingInboxMail = -1;
    GameDataMgr::getInstance()->addMoney("uranium", amount);
    ServerCommunication::getInstance()->sendReceiveGiftInMail(mailId);
    mails.erase(std::remove_if(mails.begin(), mails.end(), [&](const DataNewMail& m) { return m.id == mailId; }),
                mails.end());
    hideInboxNoticeWhenEmpty(mails);
    receiveUraniumEffect(amount);
}

void Inbox::receiveUraniumEffect(int amount) {
    // A gift that found no room gives 0 and shows no flying uranium.
    if (amount <= 0) return;
    CityHudView::get().showUraniumEffect(amount);
}

void Inbox::onEffectComplete(engine::Node*, engine::Node* sprite) { CityHudView::get().uraniumEffectArrived(sprite); }

// Also drops a gift still waiting for its confirmation, so a late press of that button does
// nothing. The read marks stay in the user defaults, so messages already seen do not count as new
// when they come back.
void Inbox::clear() {
    messages.clear();
    mails.clear();
    pendingInboxUranium = 0;
    pendingInboxMail = -1;
    newMessage = false;
}
