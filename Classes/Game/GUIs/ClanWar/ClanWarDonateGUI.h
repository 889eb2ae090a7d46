#pragma once
// The war castle panel of the war map: on the prepare day, the troops in an own member's war
// castle, the war army to give from, taking back the player's own gifts, and for the player
// himself his request text. Slides up from the bottom of the game screen.
#include "Game/ClanWar/DataWarClans.h"
#include "Game/GUIs/ClanWar/WarPanelInstance.h"
#include "widgets/UILayer.h"

#include <string>
#include <vector>

class BattleTroopItem;
namespace CustomExt {
class UIWidget;
}

class ClanWarDonateGUI : public CustomExt::UILayer, public WarPanelInstance<ClanWarDonateGUI> {
public:
    static ClanWarDonateGUI* create() { return createDialog<ClanWarDonateGUI>(); }
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clanwar_donate_gui.json";
    // The castle strip shows at least this many slots.
    static constexpr int kMinCastleSlots = 5;
    static constexpr int kGridColumns = 8;
    static constexpr int kArmyTagBase = 480;
    static constexpr int kCountTag = 142;

    bool init() override;
    std::string typeName() const override { return "ClanWarDonateGUI"; }

    void closeDialog();
    void startWithMember(const DataWarClansTownhall& member);
    // A fresh copy of the member: the army grid (while donating) and the castle strip again.
    void updateGui(const DataWarClansTownhall& member);
    // The war army grid.
    void updateGui();
    // The castle strip.
    void updateRec();
    void removeAllItem();
    int getTotalTroop() const { return getTotalTroop(member); }
    static int getTotalTroop(const DataWarClansTownhall& member);
    // The donation's answer came: another may go.
    static void stopWait();
    bool isOnScreen() const { return getParent() != nullptr; }

    void showDonateGUI(engine::Ref* sender, unsigned event);
    void donateTroop(engine::Ref* sender, unsigned event);
    void cancelTrop(engine::Ref* sender, unsigned event);
    void closeDonateGUI(engine::Ref* sender, unsigned event);
    void visit(engine::Ref* sender, unsigned event);
    void next(engine::Ref* sender, unsigned event);
    void previous(engine::Ref* sender, unsigned event);
    void doVisitPlayer();

    const DataWarClansTownhall& getMember() const { return member; }
    bool isWaiting() const { return waitingDonation; }
    const std::vector<BattleTroopItem*>& getArmyItems() const { return armyItems; }
    // The castle strip: its empty slots and its troops.
    int getEmptySlotCount() const { return emptySlots; }
    const std::vector<BattleTroopItem*>& getCastleItems() const { return castleItems; }
    CustomExt::UIWidget* getRoot() const { return root; }
    // The grid's content height.
    float getGridHeight() const { return gridHeight; }

private:
    CustomExt::UIWidget* root = nullptr;
    std::vector<BattleTroopItem*> armyItems;
    std::vector<BattleTroopItem*> castleItems;
    bool waitingDonation = false;
    DataWarClansTownhall member;
    int emptySlots = 0;
    float gridHeight = 0.f;
};
