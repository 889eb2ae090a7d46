#pragma once
// The friends window: four tabs (in-game friends, invitations, messages, messenger friends), each
// list in a table whose rows the friend lists fill, and the action menu of an in-game friend. The
// lists are Game/Friends'; the window shows them and sends the player's taps there.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Views/FriendsView.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}

// One row of a friend list or of the messages: the layout's row widget in a UI layer (tag 141).
class FriendRow : public engine::TableViewCell {
public:
    static FriendRow* create(const char* file, const char* rowName);
    CustomExt::UIWidget* getRow() const { return row; }
    std::string typeName() const override { return "FriendRow"; }

protected:
    CustomExt::UIWidget* row = nullptr;
};

class FriendsGUI :
    public BasePopupDialog,
    public DialogInstance<FriendsGUI>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/friend_gui.json";
    static constexpr const char* kInGameRow = "tarn_gui/NewProject/friend_in_game_slot.json";
    static constexpr const char* kPontixRow = "tarn_gui/NewProject/friend_in_pontix.json";
    static constexpr const char* kMessageRow = "tarn_gui/NewProject/friend_message.json";
    static constexpr int kBadgeTag = 141;
    // Languages without the messenger tab (Thai, Indonesian).
    static constexpr int kThai = 1;
    static constexpr int kIndonesian = 2;
    static constexpr int kVietnamese = 0;

    static FriendsGUI* create() { return createDialog<FriendsGUI>(); }
    ~FriendsGUI() override;
    bool init() override;
    void startDialog() override;
    void onExit() override;
    std::string typeName() const override { return "FriendsGUI"; }

    void close(engine::Ref* sender, unsigned event);
    void showFriendsTab(engine::Ref* sender, unsigned event);
    void showInviteTab(engine::Ref* sender, unsigned event);
    void showInviteTab();
    void showMessageTab(engine::Ref* sender, unsigned event);
    void showPontixFriend(engine::Ref* sender, unsigned event);
    void inviteAll(engine::Ref* sender, unsigned event);
    void invite(engine::Ref* sender, unsigned event);
    // The blinking "newmessage.png" on a tab button.
    static void showMsgNotify(engine::Node* button);
    // The current table again, the scroll kept within its bounds.
    void reloadTableView();
    static void reloadKeepingOffset(engine::TableView* table);
    // The title with the table's rows.
    void updateTitle();
    // Asks the Java side for the messenger friends, for the head-up display, the messenger tab or
    // the invitation tab.
    static void connectPontixFriend();
    void connectPontixFriendTab();
    void connectPontixFriendInviteTab();
    void connectFacebookFriendInviteTab();
    // The messenger id was taken: the tab that asked opens.
    void onPontixRegistered();

    int getTab() const { return tab; }
    engine::TableView* getTable() const { return table; }
    CustomExt::UIWidget* getRoot() const { return root; }

    // The row buttons.
    void onFriendRow(engine::Ref* sender, unsigned event);
    void onAddFriend(engine::Ref* sender, unsigned event);
    void onMessageAccept(engine::Ref* sender, unsigned event);
    void onMessageDelete(engine::Ref* sender, unsigned event);

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    // The tab's button marked, the others plain, the earlier table gone, the tab's panel shown.
    void selectTab(int which);
    void fillInGame(FriendRow* cell, int idx);
    void fillPontix(FriendRow* cell, int idx);
    void fillMessage(FriendRow* cell, int idx);
    // The messenger's token and the registration: true when the tab may open, else the prompt.
    bool checkPontix(void (FriendsGUI::*connect)());
    // The action menu of the friend of that row at that point.
    void openFriendMenu(int idx, const engine::Vec2& centre);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    int tab = FriendsView::kNoTab;
    engine::Size inGameSize, pontixSize, messageSize;
};
