#pragma once
// One tile of a troop, spell or hero: in the battle's army bar a slot that is tapped to choose
// what the next tap on the map deploys (and, once its hero is on the field, the hero's skill
// button); in the result, report, army and donation screens the same tile in their layouts.
#include "Game/Data/TroopStruct.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;
namespace fr {
class Button;
}

class BattleTroopItem : public engine::Node {
public:
    static BattleTroopItem* create() { return engine::create<BattleTroopItem>(); }
    std::string typeName() const override { return "BattleTroopItem"; }
    // Also the button's tag.
    void setTag(int tag) override;

    // The skill picture's and its blinking frame's tag.
    static constexpr int kSkillTag = 141;

    // The army bar's slot at that index; an empty code makes an empty slot.
    virtual void setDeployTroop(const TroopStruct& troop, int index);
    virtual void setClan(const TroopStruct& troop);
    virtual void setOlympus(const TroopStruct& troop);
    // n units deployed: the count goes down (never below 0); at 0 the slot is disabled, or turns
    // into its hero's skill button.
    virtual void subTroop(int n);
    virtual void onButtonClick(engine::Ref* sender, int event);

    // The other screens' layouts.
    virtual void setDropTroopEndGame(const TroopStruct& troop);
    virtual void setTroopBattleReport(const TroopStruct& troop, int clanIcon);
    virtual void setTroopInRockMaze(const TroopStruct& troop);
    virtual void setTroopInArmyManager(const TroopStruct& troop, int index);
    virtual void setDonateTroop(const TroopStruct& troop, int donated, int donationsMade);
    virtual void setDonateWarClan(const TroopStruct& troop);
    virtual void updateDonateTroop(const TroopStruct& troop, int donated, int donationsMade);
    virtual void setDonatedNum(int n);
    virtual void setNumTroopRemain(int remain, int donationsMade);
    virtual void setLevel(int level);
    virtual void setEnabled(bool enabled);
    virtual void setTouchEnabled(bool enabled);
    virtual void setVisibleMinusButton(bool visible);
    virtual void updateTroopNumber(int n);
    virtual void onMinusButtonClick(engine::Ref* sender, int event);
    virtual void onDonateClick(engine::Ref* sender, int event);

    const std::string& getCode() const { return code; }
    int getCount() const { return count; }
    int getIndex() const { return index; }
    int getRemoved() const { return removed; }
    fr::Button* getButton() const { return button; }
    LabelBM* getCountLabel() const { return countLabel; }

protected:
    engine::Size size;
    LabelBM* countLabel = nullptr;
    fr::Button* button = nullptr;
    int index = 0;
    std::string code;
    int count = 0;
    int removed = 0;
    engine::Node* starBar = nullptr;
    LabelBM* donatedLabel = nullptr;
    fr::Button* minusButton = nullptr;
};
