#pragma once
// The battle's head-up display: the army bar, the loot and opponent panel, the countdown, the
// destruction and star panel, and the next-opponent, end-battle, go-home and Ares-sword buttons.
// One exists for the life of the battle manager; each battle shows, fills and hides it again.
#include "Engine/GUI/CloseCallBack.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

#include <string>

class BattleBottomRightGui;
class BattleShopTroop;
class BattleTopCenterGui;
class BattleTopLeftGui;
class BattleTroopGui;
struct DataInventoryItem;
class LabelBM;
class OlympusBattleGui;
class SeedResourcesEffect;
namespace engine {
class Sprite;
}
namespace fr {
class Button;
}

class BattleGui : public engine::Layer, public CloseCallBack {
public:
    static BattleGui* create() { return engine::create<BattleGui>(); }
    std::string typeName() const override { return "BattleGui"; }
    bool init() override;
    ~BattleGui() override;

    // Tags of the buttons (the Ares sword has its own handler).
    static constexpr int TAG_NEXT = 1;
    static constexpr int TAG_END = 2;
    static constexpr int TAG_HOME = 3;
    static constexpr int TAG_ARES_SWORD = 2;
    // Node names a person drives the screen by.
    static constexpr const char* kNextButtonName = "battle_next";
    static constexpr const char* kEndButtonName = "battle_end";
    static constexpr const char* kHomeButtonName = "battle_home";
    static constexpr const char* kAresSwordButtonName = "battle_ares_sword";
    // Over everything of the game screen.
    static constexpr int kHomeButtonZ = 100001;
    static constexpr int kEffectZ = 100000;

    virtual void initGUI();
    // Visible, searching and ending cleared, the search cost read and shown.
    virtual void showBattleGui();
    // The army bar's scroll stops taking touches, the countdown stops and the display hides.
    virtual void hideBattleGui();
    // The next button, the countdown and the info panel go.
    virtual void hideNormalGui();
    // The rock maze: the display with its troop shop open and the army bar.
    virtual void showRockMazeBattleGui();
    // Marks the battle finished and goes home behind the clouds.
    virtual void endGame();
    // The next opponent: paid for, then searched behind the clouds.
    virtual void findMatch();
    virtual void sendFindMatch();
    // The next, end and home buttons, told apart by their tags.
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // The end-battle confirmation: hide, then surrender.
    void acceptCallBack() override;
    virtual void useAresSword(engine::Ref* sender, unsigned event);
    virtual void runEffectAresSword();
    virtual void removeAresSword(engine::Node* node, void* sprite);
    // An item collected during a battle or a visit flies from `from` to the home button.
    virtual void getItemEffect(DataInventoryItem* item, const engine::Vec2& from);
    virtual void onComplete(engine::Node* node, void* sprite);

    // What the battle manager pushes as the battle goes on.
    virtual void showDarkElixir(bool shown);
    virtual void updateLoot(int gold, int elixir, int darkElixir);
    virtual void setEndButtonEnabled(bool enabled);
    virtual void setEndButtonVisible(bool visible);
    virtual void setNextButtonVisible(bool visible);
    virtual void setHomeButtonVisible(bool visible);
    // The Ares sword button shown, enabled, and pulsing while enabled.
    virtual void showAresSword(bool shown, bool enabled);
    // The single-player point the battle is fought for (names it on the loot panel).
    void setSinglePoint(int point);

    bool isEndButtonEnabled() const { return endEnabled; }
    bool isEndButtonShown() const;
    bool isNextShown() const;
    bool isHomeShown() const;
    bool isAresSwordShown() const;
    bool isAresSwordEnabled() const;
    bool isSearching() const { return searching; }
    bool isEnding() const { return ending; }
    bool isDarkElixirShown() const { return darkElixirShown; }
    int getSearchCost() const { return searchCost; }
    // The search-cost label's text.
    std::string getCostText() const;

    // The clouds' callback of endGame.
    void returnHome();

    BattleTopCenterGui* getTopCenter() const { return topCenter; }
    BattleTopLeftGui* getTopLeft() const { return topLeft; }
    BattleBottomRightGui* getBottomRight() const { return bottomRight; }
    BattleTroopGui* getTroopBar() const { return troopBar; }
    OlympusBattleGui* getOlympusPanel() const { return olympusPanel; }
    BattleShopTroop* getShop() const { return shop; }
    fr::Button* getNextButton() const { return nextButton; }
    fr::Button* getEndButton() const { return endButton; }
    fr::Button* getHomeButton() const { return homeButton; }
    fr::Button* getAresSwordButton() const { return aresSwordButton; }
    SeedResourcesEffect* getItemArrivalEffect() const { return itemEffect; }

protected:
    fr::Button* makeButton(const char* picture, const char* name, int tag);
    void placeCost();

    BattleTroopGui* troopBar = nullptr;          // a child
    OlympusBattleGui* olympusPanel = nullptr;    // a child
    BattleTopLeftGui* topLeft = nullptr;         // a child
    BattleTopCenterGui* topCenter = nullptr;     // a child
    BattleBottomRightGui* bottomRight = nullptr; // a child
    fr::Button* nextButton = nullptr;            // a child
    fr::Button* endButton = nullptr;             // a child
    fr::Button* homeButton = nullptr;            // retained; a child of the game screen
    fr::Button* aresSwordButton = nullptr;       // a child
    LabelBM* costLabel = nullptr;                // the next button's child
    engine::Sprite* goldIcon = nullptr;          // the next button's child
    SeedResourcesEffect* itemEffect = nullptr;   // retained
    BattleShopTroop* shop = nullptr;             // a child once the rock maze needs it
    int searchCost = 0;
    bool searching = false;
    bool ending = false;
    bool endEnabled = true;
    bool darkElixirShown = false;
};
