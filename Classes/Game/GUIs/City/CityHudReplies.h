#pragma once
// The part of the city's head-up view that the replies reach: the chat panel and the
// match-finding window, found through the city controller on each call (nothing is kept).
#include "Game/Views/CityHudView.h"

class CityHudReplies : public CityHudView {
public:
    bool hasChatPanel() const override;
    void keepClanHistory(std::vector<DataChat> history) override;
    void onGetRequestTroop(const std::vector<DataChat>& requests) override;
    void onGetNewChat(const CmdReceivedClanChatMsg& reply) override;
    void onGetNewShare(const CmdReceivedClanChatMsg& reply) override;
    void onGetNewRequest(const CmdReceiveRequestTroopMsg& reply) override;
    void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply) override;
    void removeAllDataChat() override;
    void setChatMode(int mode) override;
    void setChatClan(const std::string& name, int avatar) override;
    void hideChatJoinClan() override;
    void showChatNewMessageMark(bool show) override;
    void loadSingleMap() override;
};
