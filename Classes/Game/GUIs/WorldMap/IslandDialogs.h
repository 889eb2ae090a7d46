#pragma once
// The island dialogs of the world map: the attack of a free island, the dialog of a taken island
// (the player's own or a clan-mate's) and the reward chests after a won island battle.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/WorldMap/DataIsland.h"

#include <string>

namespace fr {
class Button;
}

class AttackIslandGui : public BasePopupDialog, public DialogInstance<AttackIslandGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/atk_island.json";
    static AttackIslandGui* create() { return createDialog<AttackIslandGui>(); }
    std::string typeName() const override { return "AttackIslandGui"; }
    bool init() override;

    virtual void showIsland(int islandId);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    int getIslandId() const { return islandId; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int islandId = 0;
};

class OccupyIslandGui : public BasePopupDialog, public DialogInstance<OccupyIslandGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/occupy_island.json";
    static OccupyIslandGui* create() { return createDialog<OccupyIslandGui>(); }
    std::string typeName() const override { return "OccupyIslandGui"; }
    bool init() override;
    void onExit() override;

    // The player's island taken by another player (state 4) and a clan-mate's (state 5).
    virtual void showMyIsland(const DataIsland& record);
    virtual void showFriendIsland(const DataIsland& record);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }
    int getHelpPrice() const { return helpPrice; }

protected:
    void fillBoth();
    CustomExt::UIWidget* root = nullptr;
    int helpPrice = 0;
    DataIsland island;
};

class ChestIslandGui : public BasePopupDialog, public DialogInstance<ChestIslandGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/chest_island.json";
    static constexpr int kChests = 5;
    // One chest is free, two more can be bought.
    static constexpr int kMostOpened = 2;
    static ChestIslandGui* create() { return createDialog<ChestIslandGui>(); }
    std::string typeName() const override { return "ChestIslandGui"; }
    bool init() override;
    void onExit() override;
    void startDialog() override;

    virtual void onChest(engine::Ref* sender, unsigned event);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // Behind the clouds: back from the island battle (to the map), the dialog goes.
    void goHome();
    // The server's next gift index (-1: none to show); more: the other chests are enabled again.
    void setGiftIndex(int index) { giftIndex = index; }
    void onMoreChests(int index);

    CustomExt::UIWidget* getRoot() const { return root; }
    int getOpened() const { return opened; }
    int getNextPrice() const { return nextPrice; }
    int getGiftIndex() const { return giftIndex; }
    fr::Button* getMoreButton() const { return moreButton; }
    fr::Button* chestButton(int k) const;

protected:
    void enableChests(bool on);
    CustomExt::UIWidget* root = nullptr;
    int nextPrice = 0;
    int giftIndex = -1;
    int opened = 0;
    fr::Button* moreButton = nullptr;
};
