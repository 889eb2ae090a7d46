#pragma once
// The friend invitation screen (a layer in the friends window's invitation panel; one per
// process): the messenger or the Facebook list to mark, the day's counters, the reward per
// invited friend and four milestone chests. Its rows show friends' pictures, which AvatarMgr
// fetches and then asks the screen to refresh. The lists and counters are Game/Friends'.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/TableView.h"

namespace CustomExt {
class UIWidget;
}
class RowMarks;

class InviteFriendGUI :
    public engine::Layer,
    public ManagerInstance<InviteFriendGUI>,
    public engine::TableViewDataSource,
    public engine::TableViewDelegate {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/FriendInvite.json";
    static constexpr const char* kRowFile = "tarn_gui/NewProject/invite_friend_slot.json";
    static constexpr int kFacebookTab = 100;
    static constexpr int kPontixTab = 101;
    static constexpr int kSelectAll = 200;
    static constexpr int kInvite = 201;
    static constexpr int kChests = 4;
    // A tap is a press shorter than this (seconds of the monotonic clock).
    static constexpr double kTapSeconds = 0.3;

    using ManagerInstance<InviteFriendGUI>::getInstance;
    using ManagerInstance<InviteFriendGUI>::getCurInstance;
    // Takes the screen off the stage, releases the singleton and forgets it.
    static void destroy();
    // A chest reached and not claimed (the friends window's and the head-up display's badge).
    static bool isGiftAvaiable();

    virtual void initData();
    virtual void updateData();
    void setPontixFriend();
    void setFacebookFriend();
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onReloadFriendList(engine::Ref* sender, unsigned event);
    // The invitation of the marked rows, asked about first when the reward would overfill the
    // storage.
    void invite();
    void doInivite();
    void notifyGift();
    void onGiftPress(engine::Ref* sender, unsigned event);
    void onGiftRelease(engine::Ref* sender, unsigned event);
    void updateSelectedFriendLabel();
    void showLoading();
    void hideLoading();
    void showResetButton(bool shown);
    // The table again with the scroll kept within its bounds.
    void reloadTableView();
    // Refreshes that row of the invitation list (its picture has arrived).
    virtual void updateCell(int row);
    // Once a second while on the stage; the countdowns come from absolute times.
    void update(float dt) override;

    int getCurrentTab() const { return currentTab; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::TableView* getTable() const { return table; }

    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "InviteFriendGUI"; }
    ~InviteFriendGUI() override;

protected:
    friend class ManagerInstance<InviteFriendGUI>;
    InviteFriendGUI() = default;
    void instanceMade();
    void initGUI();
    // The current list's marks and its number of rows.
    RowMarks& marks();
    int rows() const;
    void makeTable();
    // The chest of that index (0 to 3) tapped: its list, claimed or offered.
    void onGiftClick(int chest);

    CustomExt::UIWidget* root = nullptr;
    engine::TableView* table = nullptr;
    engine::Size cellSize;
    int currentTab = kPontixTab;
    double pressStart = -1;
    long long dayEnd = 0;
};
