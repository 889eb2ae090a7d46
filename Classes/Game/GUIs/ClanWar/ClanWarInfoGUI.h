#pragma once
// The information panel of the war map: a member's attacks and defence, the loot his base
// offers, and the buttons to scout it, to attack him or to watch the best attack against him.
// Kind 0 attacks and defence, 1 those and the loot, 2 the loot alone.
#include "Game/ClanWar/DataWarClans.h"
#include "Game/ClanWar/WarLoot.h"
#include "Game/GUIs/ClanWar/WarPanelInstance.h"
#include "widgets/UILayer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class ClanWarInfoGUI : public CustomExt::UILayer, public WarPanelInstance<ClanWarInfoGUI> {
public:
    static ClanWarInfoGUI* create() { return createDialog<ClanWarInfoGUI>(); }
    std::string typeName() const override { return "ClanWarInfoGUI"; }

    void closeDialog();
    void startWithMember(const DataWarClansTownhall& member, int kind);
    void initGUI(int kind);
    void updateInfoATK();
    void updateInfoDEF();
    void updateInfoRES();
    // The manager's under-attack mark on the shown member.
    void markUnderAttack(bool attacked, const std::string& attacker);
    bool isOnScreen() const { return getParent() != nullptr; }

    void visit(engine::Ref* sender, unsigned event);
    void replay(engine::Ref* sender, unsigned event);
    void attack(engine::Ref* sender, unsigned event);
    void next(engine::Ref* sender, unsigned event);
    void previous(engine::Ref* sender, unsigned event);
    void doVisitPlayer();
    void doReplay();
    void attackEnemy();

    const DataWarClansTownhall& getMember() const { return member; }
    CustomExt::UIWidget* getRoot() const { return root; }
    int getKind() const { return kind; }
    // The loot shown (all 0 without a loot part).
    const WarLoot& getLoot() const { return loot; }

private:
    CustomExt::UIWidget* root = nullptr;
    DataWarClansTownhall member;
    int kind = 0;
    WarLoot loot;
};
