#pragma once
// The troop-training page of the training window: it shows one barracks (its slots of troops with
// their prices, stars and locks, and the strip of its queue), adds troops by a tap or a hold on a
// slot, cancels them by a tap or a hold on the strip and finishes the queue for G. The queue is
// the barracks'; this page only adds and removes through it. One per process, ended when the
// training window leaves the stage.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Views/TrainingView.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

class BarrackObject;
class TrainningTroopObj;
namespace fr {
class Button;
}

class TrainTroopGUI : public engine::Ref, public ManagerInstance<TrainTroopGUI>, public TrainingScreenLink {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/train_troop.json";
    static constexpr float kRepeatInterval = 0.15f;
    static constexpr int kSlotTagBase = 100;
    static constexpr int kInfoTagBase = 200;
    static constexpr int kLockTag = 2;
    static constexpr int kStarTag = 250;
    static constexpr int kPictureTag = 141;
    static constexpr int kOrdinaryKinds = 12;
    static constexpr int kDarkKinds = 5;

    ~TrainTroopGUI() override;

    // The barracks shown (null for none); the barracks is told it is bound.
    virtual void setBuilding(BarrackObject* barrack);
    BarrackObject* getBuilding() const { return barrack; }
    // The barracks shown is going away.
    void forget(const MapObject* gone) override;
    // Redraws of the queue strip, the title and the slots; of the finish-now button; of the
    // times. During a repeat tick they are drawn once, at its end.
    virtual void updateTraining();
    virtual void updateQuickFinish();
    virtual void updateTime();
    // A press is on (a troop or a queue item held): the window may not close.
    bool isBusy() const { return busy || holdAdd || holdCancel; }
    void setBusy(bool b) { busy = b; }
    // The page the training window embeds: the layout's root (a plain node without the layout).
    engine::Node* getPanel();
    CustomExt::UIWidget* getRoot() const { return root.get(); }
    // Whether the barracks shown may queue one more of that troop: its queue's housing space plus
    // the troop's stays within the level's "queueLength".
    bool canAdd(const std::string& troop) const;
    // The finish-now button: the barracks' remaining time is paid in G, then finished. Nothing is
    // paid during a press, with the button disabled, when the barracks would not go ahead
    // (nothing sent, a cancellation waiting) or the G are short. True when it went ahead.
    virtual bool quickTrain();

    // ---- slots
    // The troop of the slot key's number for the kind shown ("DAR_5" is "DAR_6").
    std::string getTroopName(int number) const;
    // The troop of slot position 1.. of a barracks of that type; "" past its kinds.
    static std::string slotTroop(const std::string& barrackType, int slot);
    int kindCount() const { return kinds; }
    // The lock text of slot position 1..: "" when the barracks' level reaches it.
    std::string slotLock(int slot) const;
    // The slot's button, its information button, and the queue item of a troop (null when none).
    fr::Button* getTroopButton(int slot) const;
    fr::Button* getInfoButton(int slot) const;
    TrainningTroopObj* getQueueItem(const std::string& type) const;
    // The types of the strip, left to right.
    std::vector<std::string> stripTypes() const;
    fr::Button* getQuickFinishButton() const { return quickFinishButton; }

    // ---- handlers (sender, control event)
    void holdAddTroop(engine::Ref* sender, unsigned event);
    void addTroop(engine::Ref* sender, unsigned event);
    void showTroopInfo(engine::Ref* sender, unsigned event);
    void holdCancelTrainTroop(engine::Ref* sender, unsigned event);
    void stopHoldCancelTrainTroop(engine::Ref* sender, unsigned event);
    void onQuickFinish(engine::Ref* sender, unsigned event);
    // The repeat ticks of a press.
    void holdAddTick(float dt);
    void holdCancelTick(float dt);
    // The payment's callbacks; sendTrain ends an add-press.
    void train();
    void trainAndSend();
    void sendTrain();

    struct Refreshes {
        int training = 0;
        int quickFinish = 0;
        int time = 0;
    };
    const Refreshes& getRefreshes() const { return refreshed; }

protected:
    friend class ManagerInstance<TrainTroopGUI>;
    TrainTroopGUI() = default;
    void instanceMade();

    struct Slot {
        int number = 0; // the key's number: 1..10, 16, 17
        CustomExt::UIWidget* widget = nullptr;
        fr::Button* button = nullptr;
    };
    void updateSlot();
    void drawSlot(size_t index);
    void placeInQueue(const std::string& type, int position);
    bool doHoldAddTroop();
    bool doHoldCancelTrainTroop();
    void sendCancelTrain();
    bool refundOverflows(const std::string& type) const;
    void endCancelPress();
    std::string typeOfButton(engine::Ref* sender, int base) const;
    void beginTick() { ++inTick; }
    void endTick();

    BarrackObject* barrack = nullptr;
    engine::RefPtr<CustomExt::UIWidget> root;
    engine::RefPtr<engine::Node> panel; // without the layout
    std::vector<Slot> slots;            // the twelve keys of the ordinary barracks, in order
    fr::Button* quickFinishButton = nullptr;
    fr::Button* firstTroopButton = nullptr;
    std::string holdAddType;
    int addedDuringHold = 0;
    int cancelledDuringHold = 0;
    int repeatCounter = 4;
    bool holdAdd = false;
    bool holdCancel = false;
    fr::Button* heldButton = nullptr;
    std::string holdCancelType;
    int queueSlots = 0;
    std::string prefix = "ARM_";
    int kinds = kOrdinaryKinds;
    bool kindChanged = false;
    bool busy = false;
    int inTick = 0;
    bool trainingDue = false;
    bool quickFinishDue = false;
    Refreshes refreshed;
};
