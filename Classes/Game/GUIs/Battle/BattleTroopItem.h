#pragma once
// One tile of a troop, spell or hero: in the battle's army bar a slot that is tapped to choose
// what the next tap on the map deploys (and, once its hero is on the field, the hero's skill
// button); in the result, report, army and donation screens the same tile in their layouts.
#include "Engine/GUI/framework/control/FontType.h"
#include "Game/Data/TroopStruct.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;
namespace engine {
class Sprite;
}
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
    // The remaining-count label of the donation layouts.
    static constexpr int kRemainTag = 142;
    // The donation screen tags its tiles this plus the index in the player's troop list.
    static constexpr int kDonateTagBase = 480;
    // A skill tap this few ticks after the last deployment is taken for part of it.
    static constexpr int kSkillDebounceTicks = 2;
    // Donations one request takes.
    static constexpr int kMaxDonations = 5;
    // Level stars keep their size up to this level, then shrink to fit the bar (battle and
    // army tiles, then result, report and rock-maze tiles).
    static constexpr int kBattleStarsFullUpTo = 6;
    static constexpr int kSmallStarsFullUpTo = 5;

    // The army bar's slot at that index; an empty code makes an empty slot.
    virtual void setDeployTroop(const TroopStruct& troop, int index);
    virtual void setClan(const TroopStruct& troop);
    virtual void setOlympus(const TroopStruct& troop);
    // n units deployed: the count goes down (never below 0); at 0 the slot is disabled, or turns
    // into its hero's skill button.
    virtual void subTroop(int n);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);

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
    virtual void onMinusButtonClick(engine::Ref* sender, unsigned event);
    virtual void onDonateClick(engine::Ref* sender, unsigned event);

    const std::string& getCode() const { return code; }
    int getCount() const { return count; }
    int getIndex() const { return index; }
    int getRemoved() const { return removed; }
    fr::Button* getButton() const { return button; }
    LabelBM* getCountLabel() const { return countLabel; }
    engine::Node* getStarBar() const { return starBar; }
    LabelBM* getDonatedLabel() const { return donatedLabel; }
    fr::Button* getMinusButton() const { return minusButton; }
    // The hero's skill picture (tag 141), null when the slot has none.
    engine::Sprite* getSkillPicture() const;
    // The level text of a hero ("LEVEL 5"), empty for others.
    const std::string& getLevelText() const { return levelText; }

protected:
    // Forgets every child and the pointers into them.
    void clearItem();
    // The background button of the battle layouts (named by the index, not yet wired); also sets
    // the size.
    void makeSlotButton(const char* background);
    // The clan's and the Olympus pack's slot: the item cleared, the code and count taken, the
    // battle slot's button wired; no count label.
    void startBadgeSlot(const TroopStruct& troop);
    // The donation layouts' tile: the battle slot's button (tapped to donate when `tappable`), the
    // unit's picture and the star bar at half its height divided by `starBarDivisor`.
    void startDonateSlot(const TroopStruct& troop, bool tappable, double starBarDivisor);
    // The count label "x<n>" at the top of the tile.
    void putCountLabel(int shown, FontType font, float width);
    // The level stars on the star bar: each `scale`, the i-th at x = starX(i, star width).
    void putStars(int level, const std::string& star, float scale, bool scaledSpacing);
    // "LEVEL <n>" centred on the star bar, at that scale.
    void putHeroLevel(int level, float scale);
    // The result and report tiles: the picture of the code (only from the frame cache when asked).
    void putSmallPicture(const TroopStruct& troop, int clanIcon, bool onlyCached);
    void showCount(int shown);
    // The battle and army tiles' common build; false for an empty slot.
    bool buildSlot(const TroopStruct& troop, int slot, bool scaledStarSpacing);
    // The count-0 rule: the slot is disabled, or turns into its hero's skill button.
    void whenSpent();
    // The skill button greyed and off for the rest of the battle.
    void greySkill();
    // Whether the slot's hero on the field has used its ability.
    bool skillAlreadyUsed() const;
    // How a result or report tile looks.
    struct SmallTile {
        const char* background;
        const char* starBar;
        bool onlyCached; // unit pictures only from the frame cache
        int clanIcon;
    };
    void putSmallTile(const TroopStruct& troop, const SmallTile& look);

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
    std::string levelText;
};
