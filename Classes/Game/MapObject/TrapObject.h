#pragma once
// A hidden trap in the city: its trigger range while selected, its information, the change of
// mode, the sale, and the rearming of a trap that went off in a defence (state 0).
#include "Game/Data/DataTrap.h"
#include "Game/MapObject/MapObject.h"

class TrapObject : public MapObject {
public:
    TrapObject() { needBuilder = false; }
    std::string typeName() const override { return "TrapObject"; }

    void accept(engine::Ref* sender, unsigned event) override;
    void sellObject(engine::Ref* sender, unsigned event) override;
    void changeMode(engine::Ref* sender, unsigned event) override;
    void loadConfigData() override;
    void addToCity() override;
    void addShadow() override {}
    void effectSelect(bool showLabels) override;
    void effectDeselect() override;
    void finishUpgrade(bool sendRequest) override;
    using MapObject::upgrade;
    // Placing a trap takes no builder; upgrading one does.
    void upgrade() override;
    void addInfo() override;
    void addInfoUpgrade() override;
    void setTooltipNamePos(int offset) override;

    // The repair buttons' actions: one trap, or every sprung one; a shortfall of gold offers to
    // buy it and comes back here once bought.
    virtual void repair(engine::Ref* sender, unsigned event);
    virtual void repairAll(engine::Ref* sender, unsigned event);
    // Pays at once and asks the server (id 0: every sprung trap).
    virtual void repairWithCost(int cost, int trapId);
    // The server rearmed the trap.
    virtual void finishRepair();
    // The sale the player accepted in the message box.
    virtual void sell();
    // Becomes the other type code of its pair and is rebuilt on the map.
    virtual void setMode(const std::string& newType, bool withBackground);
    void acceptBuyGold() { repair(nullptr, 0); }
    void acceptRepairAll() { repairAll(nullptr, 0); }

    // The other type code of a mode pair; the same code for kinds without modes.
    static std::string otherModeOf(const std::string& code);
    // The gold a sale gives back: half the gold price.
    int refund() const { return costGold / 2; }

    static constexpr int kSprungAction = 4;
    static constexpr int kArmedAction = 0;
    static constexpr int kStage = 5;
    static constexpr int kModeLabelRaise = 30;
    static constexpr int kLevelUpRaise = 40;
    static constexpr int kLevelUpFrames = 7;

    DataTrap current;
    DataTrap next;
    DataTrap most;
    int repairCost = 0; // gold, of the current level
};
