#pragma once
// The information window of one goat: its level, picture, giver and gifts, and the giver's menu
// (visit, send a goat back). Let go when it leaves the screen.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class GoatCity;
namespace CustomExt {
class UIWidget;
}

class GoatInfo : public BasePopupDialog, public DialogInstance<GoatInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/de_info.json";
    static constexpr int kUpperRow = 4;

    static GoatInfo* create() { return createDialog<GoatInfo>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "GoatInfo"; }

    // Opens on that goat (kept by id: the goat may go while the window is open).
    virtual void startDialog(const GoatCity& goat);
    // The goat's level and gifts again; closes when the goat is gone.
    virtual void refresh();
    bool isShowing() const { return isRunning() && isVisible(); }
    int getGoatId() const { return goatId; }
    int getShownLevel() const { return shownLevel; }
    CustomExt::UIWidget* getRoot() const { return root; }
    // The gifts' item buttons, by index.
    engine::Node* getGiftRows() const { return giftRows; }

    // The giver's menu: visit or send a goat back.
    void openGiverMenu(engine::Ref*, unsigned);

private:
    using BasePopupDialog::startDialog;
    void close(engine::Ref*, unsigned);
    void visitGiver(engine::Ref*, unsigned);
    void sendToGiver(engine::Ref*, unsigned);
    void showGifts(const GoatCity& goat);

    CustomExt::UIWidget* root = nullptr;
    engine::Node* giftRows = nullptr;
    int goatId = 0;
    int giverId = 0;
    std::string giverName;
    int shownLevel = 0;
};
