#pragma once
// The army overview: the training window's army page. Four rows (the camps' troops, the clan
// castle's, the brewed spells, the healed heroes), each with its count against its capacity and a
// mark; the clan troop request with its wait; an edit mode that marks troops and spells for
// removal, told to the server on confirm (11015, 11016). One per process.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Data/TroopStruct.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class BattleTroopItem;
class ClanCastleObject;
class LabelBM;
class ORVOGUIScollView;
namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class ArmyManagerGUI : public engine::Node, public ManagerInstance<ArmyManagerGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ArmyManagerGUI.json";
    enum ButtonTag { kAskTag = 1, kConfirmTag = 2, kEditTag = 3 };
    enum Row { kArmyRow, kCastleRow, kSpellRow, kHeroRow, kRows };
    // Empty slots shown up to these indexes (so at least one more slot each).
    static constexpr int kArmySlotsUpTo = 9;
    static constexpr int kCastleSlotsUpTo = 6;
    static constexpr int kSpellSlotsUpTo = 2;
    static constexpr int kHeroSlotsUpTo = 2;
    static constexpr int kHeroes = 3;

    // The one page, made on first use.
    static ArmyManagerGUI* getInstane();
    ~ArmyManagerGUI() override;
    std::string typeName() const override { return "ArmyManagerGUI"; }

    // Every 1.0 s while the training window shows.
    virtual void updateState(float dt);
    // The training window closed: out of edit mode on screen, every row rebuilt.
    virtual void onExitDialog();

    void setLabel();
    void setUserArmyScrollView();
    void setGuildArmyScrollView();
    void setMagicScrollView();
    void setHeroScrollView();
    void setVisibleMinusButton(bool visible);
    void updateTimeAskTroop();
    void onConfirm();
    void onButtonClick(engine::Ref* sender, unsigned event);

    // The remaining request wait as minutes:seconds ("7:05"); 0:00 once over.
    static std::string waitText(long long seconds);

    bool isEditMode() const { return editMode; }
    const std::vector<BattleTroopItem*>& getArmyItems() const { return armyItems; }
    const std::vector<BattleTroopItem*>& getCastleItems() const { return castleItems; }
    const std::vector<BattleTroopItem*>& getSpellItems() const { return spellItems; }
    const std::vector<BattleTroopItem*>& getHeroItems() const { return heroItems; }
    // The row's figures as its counter shows them, and whether it is complete; a hidden row
    // (no castle, no spell factory) has shown false.
    struct RowState {
        int count = 0;
        int capacity = 0;
        bool shown = false;
        bool complete = false;
    };
    const RowState& rowState(Row row) const { return rows[row]; }
    CustomExt::UIWidget* getRoot() const { return root; }
    fr::Button* getAskButton() const { return askButton; }
    fr::Button* getConfirmButton() const { return confirmButton; }
    fr::Button* getEditButton() const { return editButton; }

protected:
    friend class ManagerInstance<ArmyManagerGUI>;
    ArmyManagerGUI();
    void instanceMade();

    static ClanCastleObject* castle();
    // The row's counter and mark.
    void showRow(Row row, const char* key, const char* mark, const char* stateLabel, const RowState& state);
    // An item per troop with a count above 0, then empty slots up to `slotsUpTo`.
    void fillRow(Row row, std::vector<BattleTroopItem*>& items, const std::vector<TroopStruct>& troops, int slotsUpTo);
    void placeItem(Row row, BattleTroopItem* item, int position);
    void addEmptySlots(Row row, int from, int slotsUpTo);
    void leaveEditMode();
    void updateAskButton();

    bool editMode = false;
    CustomExt::UIWidget* root = nullptr; // a child of this page
    fr::Button* askButton = nullptr;
    fr::Button* confirmButton = nullptr;
    fr::Button* editButton = nullptr;
    ORVOGUIScollView* scrolls[kRows] = {};
    std::vector<BattleTroopItem*> armyItems;
    std::vector<BattleTroopItem*> castleItems;
    std::vector<BattleTroopItem*> spellItems;
    std::vector<BattleTroopItem*> heroItems;
    RowState rows[kRows];
};
