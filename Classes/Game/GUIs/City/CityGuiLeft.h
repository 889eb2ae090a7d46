#pragma once
// The left-hand part of the city's head-up display: attack, clan war and army manager, from its
// layout. It takes the accept of the box that asks for an army.
#include "Engine/GUI/CloseCallBack.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "engine/base/Ref.h"

namespace fr {
class Button;
}

class CityGuiLeft : public CityGuiButtonPart, public CloseCallBack {
public:
    static constexpr size_t kTutorialButtons = 2;
    static constexpr const char* kLayout = "tarn_gui/NewProject/MainGui_Left.json";
    static constexpr const char* kAttackButtonName = "buttonAttack";
    static constexpr const char* kClanWarButtonName = "buttonClanWar";
    static constexpr const char* kArmyManagerButtonName = "btn_army_manager";
    static constexpr int kAttackTag = 1;
    static constexpr int kClanWarTag = 4;
    static constexpr int kArmyManagerTag = 5;
    // The army manager shows from this town-hall level up.
    static constexpr int kArmyManagerTownHall = 3;

    static CityGuiLeft* create() { return engine::create<CityGuiLeft>(); }
    ~CityGuiLeft() override;
    void initGUI() override;
    std::string typeName() const override { return "CityGuiLeft"; }

    // Shown only while the show permit is set; hiding always hides.
    void setVisible(bool visible) override;
    // The tutorial keeps the part out of sight while it runs.
    void setShowPermit(bool permit) { showPermit = permit; }
    bool getShowPermit() const { return showPermit; }
    // Each button by its own rule, and only in the own city; all hidden with false.
    void showButton(bool show) override;

    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    // The attack button: the match-finding screen with an army, else the box that asks for one.
    virtual void onAttack(engine::Ref* sender, unsigned event);
    // The clan-war button: the war map for a clan member; its badge goes but for a closed war.
    virtual void visitClanWar();
    // The army manager's page of the training dialog, on the one object the part keeps.
    virtual void showArmyManager();
    // The box's accept: the troop training of the first barracks, if there is one.
    void acceptCallBack() override;
    // Sends the search for a player (the loading clouds' callback of a paid search).
    virtual void sendFindMatch();

    fr::Button* getAttackButton() const { return attackButton; }
    fr::Button* getClanWarButton() const { return clanWarButton; }
    fr::Button* getArmyManagerButton() const { return armyManagerButton; }
    // The player state's one army overview object.
    ArmyManagerObject* getArmyManager() const { return GameDataMgr::getInstance()->getArmyManager(); }

protected:
    fr::Button* attackButton = nullptr;      // in the layout
    fr::Button* clanWarButton = nullptr;     // in the layout
    fr::Button* armyManagerButton = nullptr; // in the layout
    // Made at the first press and kept: the training dialog holds on to the page's object.
    bool showPermit = true;

    // ---- the ranking window's tabs (opened by the top-left panel) ----
public:
    // The farm ranking page, then its request (13001).
    virtual void showFarmGoldTab();
    // The player ranking page, then its two requests (1016 with 0, then with 1).
    virtual void showRankTab();
    // The clans' ranking is the tournament's window: the ranking window goes 0.1 s later.
    virtual void showClanRankTab();
};
