#pragma once
// The spend-G board: the ring of 20 gifts round the die, the dice held, the G spent towards the
// next die. A throw asks the server for the die (1036), then the marker walks that many slots one
// step at a time and the slot it stops on pays. The state is DataUseGMgr's; made anew on every
// opening.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class Sprite;
}
namespace fr {
class Button;
}

class GitfForUseGGUI : public BasePopupDialog, public DialogInstance<GitfForUseGGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/tieu_g_nhan_qua.json";
    static constexpr int kIconTag = 141;
    static constexpr int kFirstMarkTag = 142;
    static constexpr int kMarks = 3;
    static constexpr float kStepSeconds = 0.6f;
    static constexpr float kRollCheckSeconds = 1.f;
    // Beyond this many G spent no more dice are earned today.
    static constexpr int kNoMoreDiceSpent = 10000;

    static GitfForUseGGUI* create() { return createDialog<GitfForUseGGUI>(); }
    ~GitfForUseGGUI() override;
    bool init() override;
    void onExit() override;
    std::string typeName() const override { return "GitfForUseGGUI"; }

    void startDialog() override;
    void accept(engine::Ref* sender, unsigned event);
    // Throws a die when one is held and no walk or throw is under way.
    virtual void accept();
    void close(engine::Ref* sender, unsigned event);
    void update(float dt) override;
    virtual void updateGUI();
    void selectItem(engine::Ref* sender, unsigned event);
    virtual void selectItem(int slot);
    // The state reply arrived: the board shows it and takes throws.
    virtual void onStateArrived();
    virtual void onRollDice(int value);
    void onRollFinish(float dt);
    void selectNext(float dt);
    virtual void setSelectItem(int position);
    virtual void setReceivedItem(int position);
    virtual void setItemReceived(int slot, int count);

    CustomExt::UIWidget* getRoot() const { return root; }
    bool isBusy() const { return busy; }
    int getStepsLeft() const { return stepsLeft; }
    int getDieValue() const { return dieValue; }
    int getSelectedSlot() const { return selectedSlot; }
    long long getDayEnd() const { return dayEnd; }

protected:
    // The selection border moves onto the slot's button (null without one).
    fr::Button* putBorderOn(int slot);

    CustomExt::UIWidget* root = nullptr;
    engine::Sprite* border = nullptr; // one reference
    int stepsLeft = 0;
    float stepInterval = kStepSeconds;
    int dieValue = 0;
    bool busy = true;
    bool resultArrived = false;
    int selectedSlot = 0;
    long long dayEnd = 0;
};
