#pragma once
// The Olympus slot machine: the packs of the configuration on a 3 x 3 board, a highlight that runs
// over them while a spin waits for its answer, then slows down and stops on the answer's pack;
// ten spins at once show their packs in the reward pop-up. The spin shop sells spins for G.
#include "Game/Events/Olympus.h"
#include "Game/Events/OlympusSlotWheel.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <vector>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class Sprite;
}
class ItemButton;

class SlotMachineGUI : public BasePopupDialog, public DialogInstance<SlotMachineGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/Olympus_slot_machine.json";
    static constexpr const char* kFrame = "rose_event/select_border.png";
    static constexpr int kMostSlots = 9;
    static SlotMachineGUI* create() { return createDialog<SlotMachineGUI>(); }
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "SlotMachineGUI"; }

    // Opens with the configuration's packs.
    static void startWithConfig();
    virtual void startWithItem(const std::vector<OlympusPack>& packs);
    virtual void updateGUI();
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    void spin10(engine::Ref* sender, unsigned event);
    void showShop(engine::Ref* sender, unsigned event);
    // The answer's packs (checked by the manager): the wheel's end, or the ten in the pop-up.
    virtual void onSpin10(const std::vector<int>& packs);
    // The spin failed and was given back: the wheel stops, the buttons come back.
    virtual void onSpinFailed();
    virtual void setEndGift(int slot);
    virtual void setReceivedItem(int pack);
    virtual void setSelectItem(int slot);
    int countRemain() const { return static_cast<int>(packs.size()); }
    virtual void showWarningKinght();
    virtual void onReceiveLuckyWinTicket();
    void selectNext(float dt);

    int getSlots() const { return slots; }
    ItemButton* slotButton(int slot) const;
    const OlympusSlotWheel& getWheel() const { return wheel; }
    bool areSpinButtonsEnabled() const;
    // The slot the wheel last stopped on, -1 before the first stop.
    int getLastStop() const { return lastStop; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void enableSpins(bool enabled);
    void stopWheel();
    CustomExt::UIWidget* root = nullptr;
    engine::Node* board = nullptr;
    engine::Sprite* frame = nullptr;
    std::vector<OlympusPack> packs;
    std::vector<ItemButton*> buttons;
    OlympusSlotWheel wheel;
    int slots = 0;
    int endPack = -1;
    int lastStop = -1;
    bool luckyWinFlag = false;
    bool knightMark = false;
};

class BuySpinGui : public BasePopupDialog, public DialogInstance<BuySpinGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/Olympus_buy_spin.json";
    static BuySpinGui* create() { return createDialog<BuySpinGui>(); }
    bool init() override;
    std::string typeName() const override { return "BuySpinGui"; }
    void startDialog() override;
    void onClickBuyDice(engine::Ref* sender, unsigned event);
    virtual void onClickBuyDice(int spins);
    void close(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};
