#pragma once
// The city's chat panel (world and clan lines). It slides in from the left edge: at rest it
// stands left of the screen by the width of its background.
#include "Game/Data/DataChat.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class CmdReceiveDonatedTroopMsg;
class CmdReceiveRequestTroopMsg;
class CmdReceivedClanChatMsg;

class ChatGui : public engine::Layer {
public:
    static ChatGui* create() { return engine::create<ChatGui>(); }
    std::string typeName() const override { return "ChatGui"; }

    // Builds the panel; a panel built already keeps what it has.
    virtual void initGUI() {
        if (background) return;
        background = engine::Node::create();
        addChild(background);
    }
    // The panel's picture (a child; null before initGUI).
    engine::Node* getBackground() const { return background; }

    // A member left the clan: the clan lines of that member go.
    virtual void removeMemberChat(int userId);
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }
    // A line of that kind (0: a system line) at the end of the world list.
    virtual void addMessage(int kind, const std::string& text) { lines.push_back({kind, text}); }
    struct Line {
        int kind;
        std::string text;
    };
    const std::vector<Line>& getLines() const { return lines; }

    // ---- the clan chat ---------------------------------------------------------------------
    // The history (4003) waits here until the open troop requests (3013) arrive.
    virtual void keepClanHistory(std::vector<DataChat> history);
    bool hasClanHistory() const { return historyKept; }
    // The requests and the kept history, merged in time order, join the clan lines; the history
    // is let go. The new-message mark shows when the last line added is newer than the player's
    // last time on line, and lines of users who left the clan go.
    virtual void onGetRequestTroop(const std::vector<DataChat>& requests);
    virtual void onGetNewChat(const CmdReceivedClanChatMsg& reply);
    virtual void onGetNewShare(const CmdReceivedClanChatMsg& reply);
    // A member's new request replaces his open one (3015).
    virtual void onGetNewRequest(const CmdReceiveRequestTroopMsg& reply);
    // The member's open request goes (its donations with it); nothing when he has none.
    virtual void removePreviousRequest(int userId);
    // Housing space of the troop is added to the member's open request; the player's own gift
    // (mine) is noted on it too. A request that is full goes.
    virtual void updateRequest(int userId, const TroopStruct& troop, bool mine);
    // The receiver's castle gains the troops, the donor's army loses them; the player's own
    // donations are noted on the receiver's request line.
    virtual void onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply);
    virtual void removeAllDataChat();
    // Lines of users who are no longer members go.
    virtual void removeUnmemberChat();
    virtual void setMode(int chatMode) { mode = chatMode; }
    virtual void setClan(const std::string& name, int avatar) {
        clanName = name;
        clanAvatar = avatar;
    }
    virtual void hideJoinClan() { joinClanShown = false; }
    virtual float getSizeOfMessage(const DataChat& line) const;
    void showNewMessageMark(bool show) { newMessageMark = show; }
    bool isNewMessageMarkShown() const { return newMessageMark; }
    const std::vector<DataChat>& getClanLines() const { return clanLines; }
    int getMode() const { return mode; }
    const std::string& getClanName() const { return clanName; }
    int getClanAvatar() const { return clanAvatar; }
    bool isJoinClanShown() const { return joinClanShown; }

    static constexpr int kWorldMode = 1;
    static constexpr int kClanMode = 2;
    static constexpr int kChallengeMode = 3;

protected:
    void addClanLine(DataChat line);
    DataChat* findRequest(int userId);
    // The table after a line was added to or removed from the list shown.
    virtual void doUpdateChat() {}
    virtual void doRemoveChat() {}
    // The table reloads where it was scrolled to.
    virtual void reloadKeepingOffset() {}

    engine::Node* background = nullptr;
    std::vector<DataChat> clanLines;
    std::vector<DataChat> history;
    bool historyKept = false;
    bool newMessageMark = false;
    int mode = 0;
    std::string clanName;
    int clanAvatar = 0;
    bool joinClanShown = true;
    std::vector<int> removedMembers;
    std::vector<Line> lines;
};
