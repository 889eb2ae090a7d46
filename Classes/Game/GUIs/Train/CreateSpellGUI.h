#pragma once
// The spell page of the training window: five spell buttons with their prices, stars and locks,
// the spell factory's queue, the spells brewed and the times left. Each tap brews one spell, told
// to the server at once; a cancel asks first. One per process.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

class SpellFactoryObject;
class TrainningTroopObj;
namespace fr {
class Button;
}

class CreateSpellGUI : public engine::Ref, public ManagerInstance<CreateSpellGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/spell_factory.json";
    static constexpr int kSpells = 5;
    static constexpr int kSpellTagBase = 300;
    static constexpr int kInfoTagBase = 350;
    static constexpr int kItemTagBase = 400;
    static constexpr int kLockTag = 420;
    static constexpr int kStarTag = 351;
    static constexpr int kListTag = 141;

    ~CreateSpellGUI() override;

    virtual void setBuilding(SpellFactoryObject* factory);
    SpellFactoryObject* getBuilding() const { return factory; }
    // The factory shown is going away.
    void forget(const SpellFactoryObject* gone) {
        if (factory == gone) factory = nullptr;
    }
    // Redraws of the queue, the list of spells held, the time left and the finish-now button.
    virtual void updateTraining();
    virtual void updateListItem();
    virtual void updateTime();
    // The finish-now button: only with spells queued and a time left above 0.
    virtual void updateQuickFinish();
    // The finish-now button: the factory's remaining time is paid in G, then finished. Nothing is
    // paid with the button disabled, when the factory would not go ahead or the G are short.
    // True when it went ahead.
    virtual bool quickTrain();
    // The page the training window embeds: the layout's root (a plain node without the layout).
    engine::Node* getPanel();
    CustomExt::UIWidget* getRoot() const { return root.get(); }

    // ---- the spells (k from 1)
    fr::Button* getSpellButton(int k) const;
    fr::Button* getQuickFinishButton() const { return quickFinishButton; }
    TrainningTroopObj* getQueueItem(const std::string& type) const;
    // The lock text of spell k: "" when open.
    std::string spellLock(int k) const;
    // Room for spells: capacity less the spells held and queued.
    int room() const;

    // ---- handlers
    void addSpell(engine::Ref* sender, unsigned event);
    void showSpellInfo(engine::Ref* sender, unsigned event);
    void cancelSpell(engine::Ref* sender, unsigned event);
    void onQuickFinish(engine::Ref* sender, unsigned event);
    // The payment's and the confirmation's callbacks.
    void createSpell();
    void doCancelSpell();

    struct Refreshes {
        int training = 0;
        int listItem = 0;
        int time = 0;
        int quickFinish = 0;
    };
    const Refreshes& getRefreshes() const { return refreshed; }

protected:
    friend class ManagerInstance<CreateSpellGUI>;
    CreateSpellGUI() = default;
    void instanceMade();
    void updateSlot();
    void placeInQueue(const std::string& type, int position);
    bool refundOverflows(const std::string& type) const;

    SpellFactoryObject* factory = nullptr;
    engine::RefPtr<CustomExt::UIWidget> root;
    engine::RefPtr<engine::Node> panel; // without the layout
    std::vector<fr::Button*> spellButtons;
    fr::Button* quickFinishButton = nullptr;
    std::string cancelType;
    int queueSlots = 0;
    std::string addType;
    Refreshes refreshed;
};
