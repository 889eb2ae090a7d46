#pragma once
// The two pop-ups over the bracket: the tools for a clan (its page, its battle, a bet on the
// battle and on the champion) and the comparison of the two clans of a battle. Plain layers on
// the game screen, kept between shows.
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Clan/TournamentBracket.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class TopClanToolDialog : public engine::Layer, public DialogInstance<TopClanToolDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanToolDialog.json";
    enum Tag { kViewClan = 1, kViewBattle = 2, kBetBattle = 3, kBetWinner = 4 };
    static TopClanToolDialog* create() { return createDialog<TopClanToolDialog>(); }
    // Takes the shown pop-up off its parent.
    static void removeShown();
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The tools for bracket index `index`, under the slot; nothing for an index beyond the bracket.
    void show(engine::Node* slotButton, int index);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void viewBattle();
    int getClanIndex() const { return clanIndex; }
    const tournament_bracket::Tools& getTools() const { return tools; }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void removeLater(float dt);

    CustomExt::UIWidget* root = nullptr;
    int clanIndex = -1;
    tournament_bracket::Tools tools;
};

class TopClanInfoDialog : public engine::Layer, public DialogInstance<TopClanInfoDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/TopClanInfoDialog.json";
    static TopClanInfoDialog* create() { return createDialog<TopClanInfoDialog>(); }
    static void removeShown();
    bool init() override;

    // The two clans of the battle holding `index`; nothing for an index beyond the bracket.
    void show(engine::Node* slotButton, int index);
    int getClanIndex() const { return clanIndex; }
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    CustomExt::UIWidget* root = nullptr;
    int clanIndex = -1;
};

namespace tournament_popups {
// Adds the pop-up to the game screen (the running scene without one) at its place in world space.
void addOnGameScreen(engine::Node* popup, engine::Vec2 world);
} // namespace tournament_popups
