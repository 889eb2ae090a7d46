#pragma once
// The left-hand part of the city's head-up display (the attack and ranking buttons).
#include "Game/GUIs/City/CityGuiButtonPart.h"

namespace fr {
class Button;
}

class CityGuiLeft : public CityGuiButtonPart {
public:
    static constexpr size_t kTutorialButtons = 2;
    // The attack button's node name and picture, and its room at the bottom left.
    static constexpr const char* kAttackButtonName = "button_attack";
    static constexpr const char* kAttackPicture = "tarn_gui/NewProject/button_attack.png";
    static constexpr float kAttackButtonSize = 80.f;

    static CityGuiLeft* create() { return engine::create<CityGuiLeft>(); }
    void initGUI() override;
    std::string typeName() const override { return "CityGuiLeft"; }

    // The attack button: opens the attack screen.
    virtual void onAttack(engine::Ref* sender, unsigned event);
    // Sends the search for a player (the loading clouds' callback of a paid search).
    virtual void sendFindMatch();

    fr::Button* getAttackButton() const { return attackButton; }

protected:
    fr::Button* attackButton = nullptr;

    // ---- the ranking window's tabs (opened by the top-left panel) ----
public:
    // The farm ranking page, then its request (13001).
    virtual void showFarmGoldTab();
    // The player ranking page, then its two requests (1016 with 0, then with 1).
    virtual void showRankTab();
    // The clans' ranking is the tournament's window: the ranking window goes 0.1 s later.
    virtual void showClanRankTab();
};
