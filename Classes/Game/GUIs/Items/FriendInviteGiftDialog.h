#pragma once
// The gift list dialog ("ReceiveGiftDialog.json"): a title, a message and a row of items the
// player takes; taken items fly to the storage button (G to the G counter) and the caller's
// action runs once, on the accept, whatever the list holds. Made once and kept for the run.
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Views/ItemsView.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

class ItemButton;

class FriendInviteGiftDialog : public BasePopupDialog, public DialogInstance<FriendInviteGiftDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ReceiveGiftDialog.json";
    static constexpr int kRowTag = 141;
    static constexpr float kMaxRowWidth = 360;
    static constexpr float kSmallMaxRowWidth = 180;
    static constexpr float kFlightSeconds = 0.8f;

    static FriendInviteGiftDialog* create() { return createDialog<FriendInviteGiftDialog>(); }
    ~FriendInviteGiftDialog() override;
    bool init() override;
    std::string typeName() const override { return "FriendInviteGiftDialog"; }

    virtual void startDialog(const std::string& titleKey, const std::string& message,
                             const std::vector<DataInventoryItem>& items, std::function<void()> acceptAction,
                             std::function<void()> closeAction, int mode);
    void startDialog() override { BasePopupDialog::startDialog(); }
    void showCloseButton(bool shown);
    void showAcceptOnly(bool);
    void setAcceptLabel(const std::string& text);
    // The next flights go to that node instead of the storage button.
    void setButtonInventory(engine::Node* node) { flyTarget.reset(node); }

    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    // The item flies from `start` (world coordinates): G to the G counter, others to the target.
    virtual void getItemEffect(const DataInventoryItem& item, const engine::Vec2& start);

    int getMode() const { return mode; }
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    engine::Node* getRow() const { return row; }
    float getMaxRowWidth() const { return maxRowWidth; }
    CustomExt::UIWidget* getRoot() const { return root; }
    bool isAccepted() const { return accepted; }

protected:
    void initData();

    CustomExt::UIWidget* root = nullptr;
    engine::Node* row = nullptr; // in "panel_gift"
    std::string titleKey;
    std::string message;
    std::vector<DataInventoryItem> items;
    int mode = ItemsView::kGiftListClose;
    std::function<void()> acceptAction;
    std::function<void()> closeAction;
    float maxRowWidth = kMaxRowWidth;
    engine::RefPtr<engine::Node> flyTarget;
    SeedResourcesEffect* arrival = nullptr; // owned
    // The accept of this opening has been pressed: a second tap gives nothing more.
    bool accepted = false;
};
