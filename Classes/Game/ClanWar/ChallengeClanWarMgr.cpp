/*
 * Keeps the own clan's challenge and the received ones in step with server messages, and hands the
 * chat panel the rows made from them. The sending methods change nothing locally; the lists, the
 * status and the clan's uranium change when a reply or broadcast arrives. Handlers that alter the
 * matched or target clan pass both ids on to ClanWarMgr, whose day rules depend on them. chatRows
 * holds copies, so a handler either rebuilds it from the target and received or edits both lists.
 */
#include "Game/ClanWar/ChallengeClanWarMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/ClanWar/ChallengeBets.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ClanWar/ChallengeReaders.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/ChallengeView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

const engine::Color3B kWhite(255, 255, 255);

std::string clanWord() { return localizedText("clan"); }
std::string leaderWord() { return localizedText("CLAN_TITLE_1"); }
// "clan", a space and the name.
std::string clanAndName(const std::string& name) { return clanWord() + " " + name; }

void notice(const char* key, const std::vector<std::string>& values) {
    DialogsView::get().popUpNotify(clan_skills::fillFormats(localizedText(key), values), kWhite);
}

bool isLeader() { return GameDataMgr::getInstance()->myInfo.clanTitle == 1; }

// The text of "SENT_CHALLENGE_CLAN" names the clan that challenged the own clan.
std::string replaceName(std::string text, const std::string& name) {
    // The first mark alone is replaced, and a text without it comes back unchanged.
    const std::string mark = "@Name";
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), name);
    return text;
}

} // namespace

// ---- requests

void ChallengeClanWarMgr::getClanBattleChallenge() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::CHALLENGE_LIST);
}

void ChallengeClanWarMgr::sendRejectChallenge(int clanId) {
    ServerCommunication::getInstance()->sendRejectChallenge(clanId);
}

void ChallengeClanWarMgr::sendCancelChallenge() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::CANCEL_CHALLENGE);
}

// isChallengeTime reads the week day ClanWarMgr took from the war information, so the answer here
// is as fresh as that reply.
void ChallengeClanWarMgr::onOwnClanDetail() {
    const bool open = ClanWarMgr::getInstance()->isChallengeTime();
    ChallengeView::get().showChallengeButton(open);
    if (open) getClanBattleChallenge();
}

// ---- the bets

int ChallengeClanWarMgr::getChallengeCost(int n) { return challenge_bets::costOf(challenge_bets::fromWarConfig(), n); }

// The rows are read from the configuration on each call. While ClanWarMgr holds none, the list is
// empty: no number can challenge and the cost is 0.
bool ChallengeClanWarMgr::isNumberCanChallenge(int n) {
    return challenge_bets::canChallenge(challenge_bets::fromWarConfig(), n);
}

// ---- the tab's rows

void ChallengeClanWarMgr::updateChatGui() {
    chatRows.clear();
    // A target id of 0 means the own clan has challenged nobody, so no own row is made.
    if (targetClanId != 0)
        chatRows.push_back({targetClanName, targetClanId, targetMemberCount, DataChallenge::kOwn, targetStatus});
    chatRows.insert(chatRows.end(), received.begin(), received.end());
    ChallengeView& view = ChallengeView::get();
    // The view gets the rows even when there are none, so that old ones disappear; the empty list
    // then returns before the panel is turned to the tab.
    view.setChallengeRows(chatRows, true);
    if (chatRows.empty()) return;
    view.showChallengeTab();
    view.showChatBadge();
}

void ChallengeClanWarMgr::rowsChanged(bool onlyInTab) { ChallengeView::get().setChallengeRows(chatRows, onlyInTab); }

// Call it after both ids have their new values. ClanWarMgr takes a first id above 0 as a matched
// challenge, which opens its challenge preparation and battle days.
void ChallengeClanWarMgr::tellWar() {
    ClanWarMgr* war = ClanWarMgr::getInstance();
    war->challengeFirst = matchedClanId;
    war->challengeSecond = targetClanId;
}

// The sign carries the direction: a negative amount pays a bet, a positive one gives it back.
void ChallengeClanWarMgr::addClanUranium(int amount) { GameDataMgr::getInstance()->myInfo.clan.uranium += amount; }

// A kind of 0 skips the kind test. The pointer leads into the list itself, so it holds only until
// that vector grows or is replaced; null means no waiting entry of that clan.
DataChallenge* ChallengeClanWarMgr::firstWaiting(std::vector<DataChallenge>& list, int clanId, int kind) {
    for (DataChallenge& c : list)
        if (c.clanId == clanId && c.status == DataChallenge::kWaiting && (kind == 0 || c.kind == kind)) return &c;
    return nullptr;
}

// ---- replies and broadcasts

void ChallengeClanWarMgr::onReceiveClanBattleChallenge(MessageBuffer& body) {
    challenge_records::ChallengeState state;
    if (!challenge_records::readState(body, state)) return;
    matchedClanId = state.matchedClanId;
    targetClanId = state.targetClanId;
    targetClanName = state.targetClanName;
    targetMemberCount = state.targetMemberCount;
    // The status is derived from the two ids. With target 42, a matched id of -1 is a refusal, 42
    // an acceptance, and 0 or another clan's id leaves the challenge waiting. With both ids 0 the
    // status has no row to appear in.
    if (matchedClanId == -1)
        targetStatus = DataChallenge::kRejected;
    else if (matchedClanId == targetClanId)
        targetStatus = DataChallenge::kAccepted;
    else
        targetStatus = DataChallenge::kWaiting;
    received = std::move(state.received);
    tellWar();
    updateChatGui();
}

void ChallengeClanWarMgr::onGetChallengeBroadcast(MessageBuffer& body) {
    challenge_records::ChallengeNotice n;
    if (!challenge_records::readNotice(body, n)) return;
    const DataChallenge challenge{n.clanName, n.clanId, n.memberCount, DataChallenge::kReceived,
                                  DataChallenge::kWaiting};
    // Both lists are edited because chatRows is a copy. A second challenge from the same clan
    // replaces its entry and sets it waiting again, so no duplicate row arises; the kind test
    // keeps the own row out of the match.
    for (std::vector<DataChallenge>* list : {&received, &chatRows}) {
        const auto same = std::find_if(list->begin(), list->end(), [&](const DataChallenge& c) {
            return c.clanId == n.clanId && c.kind == DataChallenge::kReceived;
        });
        if (same != list->end())
            *same = challenge;
        else
            list->push_back(challenge);
    }
    notice("L_SEND_CHALLENGE_MESSAGE", {clanWord() + n.clanName, ""});
    rowsChanged(true);
    // The broadcast is turned into a chat line by the leader's client alone; otherwise each member
    // receiving it would send the same line.
    if (isLeader())
        ServerCommunication::getInstance()->sendClanChat(replaceName(localizedText("SENT_CHALLENGE_CLAN"), n.clanName));
    ChallengeView::get().showChatBadge();
}

// The own clan's challenge has gone out: the new target replaces the former one, and a matched id
// of 0 marks it as unanswered.
void ChallengeClanWarMgr::onGetChallengeBroadcast2(MessageBuffer& body) {
    challenge_records::ChallengeNotice n;
    if (!challenge_records::readNotice(body, n)) return;
    targetClanId = n.clanId;
    targetClanName = n.clanName;
    targetMemberCount = n.memberCount;
    matchedClanId = 0;
    targetStatus = DataChallenge::kWaiting;
    tellWar();
    notice("L_SEND_CHALLENGE_MESSAGE", {leaderWord(), clanWord() + n.clanName});
    updateChatGui();
    // The cost depends on targetMemberCount, so this has to follow its assignment above.
    addClanUranium(-getChallengeCost(targetMemberCount));
    ChallengeView::get().showChatBadge();
}

void ChallengeClanWarMgr::onReceiveResponeChallengeBroadcast(MessageBuffer& body) {
    challenge_records::ChallengeAnswer a;
    if (!challenge_records::readAnswer(body, a, false)) return;
    targetStatus = a.accepted ? DataChallenge::kAccepted : DataChallenge::kRejected;
    // The ids are coded as in the state reply: equal for an acceptance, -1 for a refusal. The -1
    // also lets isMyChallengeRegisterTime allow a new challenge.
    matchedClanId = a.accepted ? targetClanId : -1;
    tellWar();
    notice(a.accepted ? "L_Accept_Challenge_Message" : "L_Reject_Challenge_Message", {clanAndName(targetClanName), ""});
    updateChatGui();
    ChallengeView::get().showChatBadge();
}

void ChallengeClanWarMgr::onReceiveResponeChallengeBroadcast2(MessageBuffer& body) {
    challenge_records::ChallengeAnswer a;
    if (!challenge_records::readAnswer(body, a, true)) return;
    // Only a waiting entry is answered, so a repeated broadcast finds none and does not take the
    // bet a second time.
    if (DataChallenge* entry = firstWaiting(received, a.clanId, 0)) {
        entry->status = a.accepted ? DataChallenge::kAccepted : DataChallenge::kRejected;
        // An acceptance is always announced, a refusal only while no clan is matched; with
        // matchedClanId 42 the refusal of another challenger changes its row without a notice.
        if (a.accepted || matchedClanId <= 0)
            notice(a.accepted ? "L_Accept_Challenge_Message" : "L_Reject_Challenge_Message",
                   {leaderWord(), clanAndName(entry->clanName)});
        // Only an accepted challenge is paid for: a refusal bets nothing.
        if (a.accepted) addClanUranium(-getChallengeCost(entry->memberCount));
    }
    updateChatGui();
    ChallengeView::get().showChatBadge();
}

void ChallengeClanWarMgr::onReceiveCancelChallengeBroadcast(MessageBuffer& body) {
    int clanId = 0;
    if (!challenge_records::readCancelled(body, clanId)) return;
    if (DataChallenge* entry = firstWaiting(received, clanId, 0)) {
        notice("L_CANCEL_CHALLENGE_MESSAGE", {clanAndName(entry->clanName)});
        entry->status = DataChallenge::kCancelled;
    }
    // The tab's copy is marked separately and limited to received rows, so a waiting own challenge
    // to the same clan is left alone.
    if (DataChallenge* row = firstWaiting(chatRows, clanId, DataChallenge::kReceived))
        row->status = DataChallenge::kCancelled;
    rowsChanged(false);
    ChallengeView::get().showChatBadge();
}

// Target id and member count stay as they are: the row remains visible as cancelled, and the count
// is needed below to work out the amount given back.
void ChallengeClanWarMgr::onReceiveCancelChallengeBroadcast2(MessageBuffer&) {
    matchedClanId = -1;
    targetStatus = DataChallenge::kCancelled;
    tellWar();
    notice("L_CANCEL_CHALLENGE_MESSAGE", {leaderWord()});
    const auto own = std::find_if(chatRows.begin(), chatRows.end(),
                                  [](const DataChallenge& c) { return c.kind == DataChallenge::kOwn; });
    if (own != chatRows.end()) own->status = DataChallenge::kCancelled;
    rowsChanged(false);
    // The same count and rows that priced the challenge give the same amount with the opposite
    // sign, so sending and cancelling add up to zero.
    addClanUranium(getChallengeCost(targetMemberCount));
    ChallengeView::get().showChatBadge();
}

// The members go straight to the view; nothing of them is kept here.
void ChallengeClanWarMgr::onGetChallengeRequestDetail(MessageBuffer& body) {
    std::vector<InGameDunmarchUser> members;
    if (!challenge_records::readMembers(body, members)) return;
    ChallengeView::get().showChallengeMembers(members);
}
