#pragma once
// The resource-island event's screen: the three islands with their resources and raid buttons,
// the tickets and swords held, the way to the shops, the ranking and the event's tutorial. Built
// on the first showing and kept.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <map>

class SeedResourcesEffect;

class SelectIslandGUI : public BasePopupDialog, public CloseCallBack, public DialogInstance<SelectIslandGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandSelectGUI.json";
    static constexpr int kRankingTag = 1001;
    static constexpr int kTicketShopTag = 1002;
    static constexpr int kSwordShopTag = 1003;
    static constexpr int kInfoTag = 1004;

    static SelectIslandGUI* create() { return createDialog<SelectIslandGUI>(); }
    static SelectIslandGUI* getInstane() { return getInstance(); }
    std::string typeName() const override { return "SelectIslandGUI"; }
    bool init() override;
    void startDialog() override;
    // The message box's accept for a missing army: the training of the first barracks.
    void acceptCallBack() override;

    // Labels and counters again; the raid buttons on or off; the bounce of an item's button.
    void updateGUI();
    void enableRaids(bool on);
    void bounce(int type);
    ~SelectIslandGUI() override;
    // A raid button of that kind (50 to 52), as pressed.
    virtual void raid(int kind);

    void onButton(engine::Ref* sender, unsigned event);
    void onRaid(engine::Ref* sender, unsigned event);
    void onItemDown(engine::Ref* sender, unsigned event);
    void onItemUp(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    // The bounce of each item button, by item type (a reference held).
    std::map<int, SeedResourcesEffect*> bounces;
};
