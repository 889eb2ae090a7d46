#pragma once
// The rose event's medal exchange: "roseEventGoldStatueCost" medals for one of the event's
// decorations still missing ("DEC_7" to "DEC_9", and "DEC_10" with the giant statue), or for a
// random gift (7017). A decoration won opens ReceivedDEC. Rebuilt on every opening: closing
// releases it.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class ExchangeMedalGUI : public BasePopupDialog, public DialogInstance<ExchangeMedalGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/exchange_medal.json";
    static constexpr const char* kOldLayoutFile = "tarn_gui/NewProject/exchange_medal_old.json";
    static constexpr const char* kGiantStatue = "giantStatue";
    static constexpr int kGiftTag = 100;

    static ExchangeMedalGUI* create() { return createDialog<ExchangeMedalGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ExchangeMedalGUI"; }
    void startDialog() override;
    // A decoration for medals.
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    virtual void accept();
    // A random gift for medals.
    virtual void receiveGift();
    // The server's decoration: this window goes, the decoration's window opens.
    virtual void receiveDEC(int type);
    virtual void showInfo(int tag);

    int getMissing() const { return missing; }
    int getMedals() const { return medals; }
    bool hasGiantStatue() const { return giantStatue; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void receiveGift(engine::Ref* sender, unsigned event);
    void showInfo(engine::Ref* sender, unsigned event);
    void showInfoItem(engine::Ref* sender, unsigned event);
    void hideInfoItem(engine::Ref* sender, unsigned event);
    // The first medal stack held, or 0 when none.
    static int medalItemId();

    CustomExt::UIWidget* root = nullptr;
    bool giantStatue = false;
    int missing = 0;
    int medals = 0;
};

// The decoration a medal exchange brought: its name and picture; accepting flies it to the
// inventory. Rebuilt on every opening: closing releases it.
class ReceivedDEC : public BasePopupDialog, public DialogInstance<ReceivedDEC> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/received_dec.json";
    static ReceivedDEC* create() { return createDialog<ReceivedDEC>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "ReceivedDEC"; }
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    virtual void startDialog(int type);

    int getType() const { return type; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    using BasePopupDialog::startDialog;
    CustomExt::UIWidget* root = nullptr;
    int type = 0;
};
