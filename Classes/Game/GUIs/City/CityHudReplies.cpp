/*
 * Passes replies on to the chat panel and the match-finding screen of the current city. The target
 * is looked up afresh through CityMgr on each call, so a panel replaced or dropped between two
 * replies is not reached through an old pointer. Without a city, or with a city that lacks the
 * panel, the call does nothing and the reply is not kept for later.
 */
#include "Game/GUIs/City/CityHudReplies.h"

#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/Clan/ChatGui.h"

#include <utility>

namespace {

// Null stands for both no current city and a city without a chat panel, so callers need a single
// test.
ChatGui* chatPanel() {
    CityMgr* city = CityMgr::getCurInstance();
    return city ? city->getChatGui() : nullptr;
}

} // namespace

bool CityHudReplies::hasChatPanel() const { return chatPanel() != nullptr; }

// The list arrives by value and is moved on, so a long history is not copied again here.
void CityHudReplies::keepClanHistory(std::vector<DataChat> history) {
    if (ChatGui* chat = chatPanel()) chat->keepClanHistory(std::move(history));
}

void CityHudReplies::onGetRequestTroop(const std::vector<DataChat>& requests) {
    if (ChatGui* chat = chatPanel()) chat->onGetRequestTroop(requests);
}

void CityHudReplies::onGetNewChat(const CmdReceivedClanChatMsg& reply) {
    if (ChatGui* chat = chatPanel()) chat->onGetNewChat(reply);
}

void CityHudReplies::onGetNewShare(const CmdReceivedClanChatMsg& reply) {
    if (ChatGui* chat = chatPanel()) chat->onGetNewShare(reply);
}

void CityHudReplies::onGetNewRequest(const CmdReceiveRequestTroopMsg& reply) {
    if (ChatGui* chat = chatPanel()) chat->onGetNewRequest(reply);
}

void CityHudReplies::onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply) {
    if (ChatGui* chat = chatPanel()) chat->onGetDonateTroopMsg(reply);
}

void CityHudReplies::removeAllDataChat() {
    if (ChatGui* chat = chatPanel()) chat->removeAllDataChat();
}

void CityHudReplies::setChatMode(int mode) {
    if (ChatGui* chat = chatPanel()) chat->setMode(mode);
}

void CityHudReplies::setChatClan(const std::string& name, int avatar) {
    if (ChatGui* chat = chatPanel()) chat->setClan(name, avatar);
}

void CityHudReplies::hideChatJoinClan() {
    if (ChatGui* chat = chatPanel()) chat->hideJoinClan();
}

void CityHudReplies::showChatNewMessageMark(bool show) {
    if (ChatGui* chat = chatPanel()) chat->showNewMessageMark(show);
}

// The conditional gives null without a city, so one test covers a missing city and a missing
// screen.
void CityHudReplies::loadSingleMap() {
    const CityMgr* city = CityMgr::getCurInstance();
    if (GuiFindMatch* screen = city ? city->getGuiFindMatch() : nullptr) screen->loadSingleMap();
}
