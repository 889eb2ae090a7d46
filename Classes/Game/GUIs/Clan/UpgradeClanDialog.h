#pragma once
// The confirmation of the clan's next level: its price and time, what it brings, and the accept
// button for the leader alone, which starts the upgrade on the clan page.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class UpgradeClanDialog : public BasePopupDialog, public DialogInstance<UpgradeClanDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/UpgradeClan.json";
    static UpgradeClanDialog* create() { return createDialog<UpgradeClanDialog>(); }
    bool init() override;
    std::string typeName() const override { return "UpgradeClanDialog"; }
    // Filled for the player's clan level + 1, then opened.
    void startDialog() override;
    virtual void initData(int level);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onClose(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }
    int getLevel() const { return level; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int level = 0;
};
