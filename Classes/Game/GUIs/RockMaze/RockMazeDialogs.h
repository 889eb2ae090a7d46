#pragma once
// The small dialogs around the maze's board: the dice shop, how to get dice, the day's free dice,
// the board's troop shop, the received troops (a camp's, the day's free ones) and the contents
// pop-up of a camp or a chest. Prices go through CityMgr::useG by way of the manager, which
// gives them back when the server refuses.
#include "Game/Data/TroopStruct.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

namespace rock_maze_dialogs {
// The picture of a troop or spell type code; "" for a code that names no picture.
std::string troopPicture(const std::string& type);
// A troop offer's panel: picture, one star per level, count and price.
void fillTroopPanel(CustomExt::UIWidget* panel, const TroopStruct& troop, int cost);
} // namespace rock_maze_dialogs

// A layout dialog of the maze: its root, its buttons wired by name.
class RockMazeDialog : public BasePopupDialog {
public:
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    bool initWith(const char* layout);
    CustomExt::UIWidget* root = nullptr;
};

class DiceShop : public RockMazeDialog, public DialogInstance<DiceShop> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/shop_dice.json";
    static DiceShop* create() { return createDialog<DiceShop>(); }
    bool init() override;
    std::string typeName() const override { return "DiceShop"; }
    void loadConfigShop();
    void onClickBuyDice(engine::Ref* sender, unsigned event = 0);
    // The pack came: a die flies from it to the board's dice button.
    void onGetBuyDice(int pack);
    void close(engine::Ref* = nullptr, unsigned = 0) { closeDialog(); }
};

class RockMazeGetDice : public RockMazeDialog, public DialogInstance<RockMazeGetDice> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RockMazeHowToGetDice.json";
    static RockMazeGetDice* create() { return createDialog<RockMazeGetDice>(); }
    bool init() override;
    std::string typeName() const override { return "RockMazeGetDice"; }
    void buyDice(engine::Ref* sender = nullptr, unsigned event = 0);
    void close(engine::Ref* = nullptr, unsigned = 0) { closeDialog(); }
};

class FreeDiceGui : public RockMazeDialog, public DialogInstance<FreeDiceGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RoseEvent_DailyGift.json";
    static FreeDiceGui* create() { return createDialog<FreeDiceGui>(); }
    bool init() override;
    std::string typeName() const override { return "FreeDiceGui"; }
    void startGetDiceFree();
    // Seen: the free dice are part of the count the server sent; nothing is asked.
    void close(engine::Ref* sender = nullptr, unsigned event = 0);

protected:
    engine::Node* die = nullptr;
};

class TroopPackageShop : public RockMazeDialog, public DialogInstance<TroopPackageShop> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/buy_maze_troop.json";
    static TroopPackageShop* create() { return createDialog<TroopPackageShop>(); }
    bool init() override;
    std::string typeName() const override { return "TroopPackageShop"; }
    void startDialog() override;
    void createTroopPackage();
    // The run's troops as cards.
    void updateCurrentTroops();
    void removeAllItem();
    void onClickBuyTroop(engine::Ref* sender, unsigned event = 0);
    void onClickInfoTroop(engine::Ref* sender, unsigned event = 0);
    void close(engine::Ref* = nullptr, unsigned = 0) { closeDialog(); }
    size_t cardCount() const { return troopCards.size(); }

protected:
    std::vector<engine::Node*> troopCards; // children of "scrollview1"
};

class FreeMazeTroopGUI : public RockMazeDialog, public DialogInstance<FreeMazeTroopGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/maze_free_troop_gui.json";
    static FreeMazeTroopGUI* create() { return createDialog<FreeMazeTroopGUI>(); }
    bool init() override;
    std::string typeName() const override { return "FreeMazeTroopGUI"; }
    // Shows the troops and adds them to the run at once.
    void startDialogWithTroop(const std::vector<TroopStruct>& troops);
    // Closed on a battle point before the day's free troops: the challenge; else the arrow.
    void close(engine::Ref* sender = nullptr, unsigned event = 0);

protected:
    engine::Node* row = nullptr;
};

class MazeSlotInfo : public RockMazeDialog {
public:
    static MazeSlotInfo* create() { return createDialog<MazeSlotInfo>(); }
    std::string typeName() const override { return "MazeSlotInfo"; }
    // Any touch takes it away.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void startDialogWithTroop(const std::vector<TroopStruct>& troops, const std::string& text);
    void startDialogWithItem(const std::vector<DataInventoryItem>& items,
                             const std::vector<DataInventoryItem>& possible, const std::string& text);
    void updatePanelWithTroop(CustomExt::UIWidget* panel, const std::vector<TroopStruct>& troops);
    void updatePanelWithItem(CustomExt::UIWidget* panel, const std::vector<DataInventoryItem>& items);
    static inline MazeSlotInfo* shown = nullptr; // the last one opened, while on the stage
    void onExit() override;
};
