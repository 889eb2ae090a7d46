#pragma once
// The city's chat panel (world and clan lines). It slides in from the left edge: at rest it
// stands left of the screen by the width of its background.
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/ClanWar/DataChallenge.h"
#include "Game/Data/DataChat.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

#include <deque>
#include <string>
#include <vector>

class CndReceiveGlobalChat;
namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace engine {
class EditBox;
} // namespace engine
class CmdReceiveDonatedTroopMsg;
class CmdReceiveRequestTroopMsg;
class CmdReceivedClanChatMsg;

class ChatGui :
    public engine::Layer,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate,
    public ClanOnlineListener {
public:
    static ChatGui* create() { return engine::create<ChatGui>(); }
    ~ChatGui() override;
    std::string typeName() const override { return "ChatGui"; }

    // Builds the panel from "ChatGui.json"; a panel built already keeps what it has.
    virtual void initGUI();
    // The panel's picture (a child; null before initGUI).
    engine::Node* getBackground() const { return background; }

    // A member left the clan: the clan lines of that member go.
    virtual void removeMemberChat(int userId);
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }
    // A clan line of that sender (0: a system line: a ready text or "kind@names"), now.
    virtual void addMessage(int userId, const std::string& text);
    virtual void addHelpIslandRequest(const std::string& name) { addMessage(0, "9@" + name); }
    virtual void addHelpOccupyResult(const std::string& a, const std::string& b, const std::string& c) {
        addMessage(0, "10@" + a + "@" + b + "@" + c);
    }
    // ---- the world chat --------------------------------------------------------------------
    // The world list keeps the newest lines only.
    static constexpr size_t kMaxWorldLines = 200;
    // Seconds that must pass after a world send before the next one goes.
    static constexpr long kWorldSendInterval = 5;
    // Characters the input box takes.
    static constexpr int kMaxInputLength = 50;
    virtual void addGlobalMessage(const CndReceiveGlobalChat& line);
    const std::deque<DataChat>& getWorldLines() const { return worldLines; }
    // Sending, from the send button and from the keyboard's return key; an empty text is
    // ignored on both. The input box is emptied.
    virtual void sendInput();
    virtual void onReturnKey() { sendInput(); }
    // The text of the current tab to its server; false when refused (limit, no clan, empty).
    bool sendText(const std::string& text);
    long getLastWorldSend() const { return lastWorldSend; }
    engine::EditBox* getInputBox() const { return inputBox; }
    void onButtonClick(engine::Ref* sender, unsigned event);
    // The levels of the clan lines from the member list.
    virtual void updateLevel();
    // ---- tables and header -----------------------------------------------------------------
    engine::TableView* getChatTable() const { return chatTable; }
    int getReloadCount() const { return reloads; }
    // "online/all" of the clan's members.
    std::string getOnlineText() const;
    bool isOnlineCountShown() const;
    virtual void updateOnlineNum();
    void onClanOnlineChanged() override { updateOnlineNum(); }
    virtual void showClanName();
    virtual void hideClanName();
    virtual void showJoinClan();
    // Every touch-enabled control of the panel (buttons, tables, widget layers) is taken off the
    // touch dispatcher and put back as a swallowing targeted handler at its own priority, depth
    // first, so that the panel's controls come before what was registered after them.
    void updateTouch();
    // Slid in and shown (the slide over).
    bool isOpen() const { return isVisible() && getPositionX() >= 0.f && numberOfRunningActions() == 0; }
    void callBackShow();
    void callBackHide();
    CustomExt::UIWidget* getRoot() const { return root; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    // World tab only: the member menu of the line's sender, as seen from outside his clan.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    // Hidden at once: slid away, the show button back, the hide button and the mark gone.
    void setVisible(bool visible) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    int shownLineCount() const;
    const DataChat* shownLine(int index) const;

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
    virtual void setMode(int chatMode);
    virtual void setClan(const std::string& name, int avatar);
    virtual void hideJoinClan();
    virtual float getSizeOfMessage(const DataChat& line) const;
    void showNewMessageMark(bool show) { newMessageMark = show; }
    bool isNewMessageMarkShown() const { return newMessageMark; }
    const std::vector<DataChat>& getClanLines() const { return clanLines; }
    int getMode() const { return mode; }
    const std::string& getClanName() const { return clanName; }
    int getClanAvatar() const { return clanAvatar; }
    bool isJoinClanShown() const { return joinClanShown; }

    // ---- the challenge tab ------------------------------------------------------------------
    // The rows of the challenge tab; the table reloads when the panel is on the running screen
    // (with `onlyInTab`, only in the challenge tab).
    virtual void setChallengeRows(const std::vector<DataChallenge>& rows, bool onlyInTab);
    const std::vector<DataChallenge>& getChallengeRows() const { return challengeRows; }

    static constexpr int kWorldMode = 1;
    static constexpr int kClanMode = 2;
    static constexpr int kChallengeMode = 3;

protected:
    void addClanLine(DataChat line);
    // The member's open request line, null when he has none; erasing takes a line of clanLines out.
    DataChat* findRequest(int userId);
    void eraseClanLine(const DataChat* line) { clanLines.erase(clanLines.begin() + (line - clanLines.data())); }
    // The sender's player level from the clan member list, 0 for one who is not a member.
    static int clanLevelOf(int userId);
    // The table after a line was added to or removed from the list shown.
    virtual void doUpdateChat();
    virtual void doRemoveChat();
    // The table reloads where it was scrolled to.
    virtual void reloadKeepingOffset();
    void reloadTable();
    // Where the panel stands while slid away.
    float hiddenX() const;
    void showPanelWidget(const std::string& name, bool shown);
    void moveHighlight(const std::string& button);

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
    std::deque<DataChat> worldLines;
    long lastWorldSend = 0;
    int reloads = 0;
    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* inputBox = nullptr;
    engine::TableView* chatTable = nullptr;
    engine::TableView* memberTable = nullptr;
    engine::Node* highlight = nullptr;
    engine::Node* emblem = nullptr;
    std::vector<DataChallenge> challengeRows;
};
