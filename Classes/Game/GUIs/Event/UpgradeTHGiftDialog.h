#pragma once
// The congratulation popup of the town-hall event: the gift of the level just reached, handed out
// when the player accepts. A fresh one (create()) is also the game's window for any list of
// items received (a goat's, a configured gift, the thank-you gift).
#include "Engine/GUI/CloseCallBack.h"
#include "Game/Events/TownHallGiftMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Types.h"

#include <string>
#include <vector>

class UpgradeTHGiftDialog : public BasePopupDialog, public DialogInstance<UpgradeTHGiftDialog>, public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/qua_up_TH.json";
    static constexpr int kFirstGiftLevel = TownHallGiftMgr::kFirstGiftLevel;
    static constexpr int kLastGiftLevel = TownHallGiftMgr::kLastGiftLevel;
    // The item buttons of the gift row are tagged from here on.
    static constexpr int kFirstItemTag = 300;

    static UpgradeTHGiftDialog* create() { return createDialog<UpgradeTHGiftDialog>(); }
    // The held popup, or a fresh one while the held one is up, so a shown list is never replaced.
    static UpgradeTHGiftDialog* freeWindow();

    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "UpgradeTHGiftDialog"; }

    // The gift of that town-hall level (2 to 7); any other level, or one the configuration has no
    // list for, opens nothing.
    virtual void startWithLevel(int level);
    // Opens on a list: a town-hall gift only when its level may be offered (TownHallGiftMgr).
    virtual void startWithItem(std::vector<DataInventoryItem> list, bool townHallGift);
    // The thank-you gift, under its own title.
    virtual void receiveGratefulGift(std::vector<DataInventoryItem> list);
    // The social share went through.
    virtual void shareSuccess();
    virtual void updateDialog();
    virtual void accept(engine::Ref* sender, unsigned event);
    // As a message box's close hook: the tutorial goes on.
    void callBack() override;

    const std::vector<DataInventoryItem>& getItems() const { return items; }
    bool isShowing() const { return opened && isVisible(); }
    bool isTownHallGift() const { return townHallGift; }
    int getLevel() const { return level; }
    bool isShared() const;
    engine::Node* getGiftRow() const { return giftRow; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::Vec2 buttonPosition;
    std::vector<DataInventoryItem> items;
    engine::Node* giftRow = nullptr;
    int level = 0;
    bool townHallGift = false;
    bool opened = false;
    // Set by the first accept of an opening, so a second tap while it closes gives nothing more.
    bool accepted = false;
    // The title of the next opening.
    std::string titleKey = kTitle;
    static constexpr const char* kTitle = "CHUC_MUNG";
};
