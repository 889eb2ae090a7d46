#pragma once
// The army bar at the bottom of the battle screen: one slot per troop, spell and hero of the
// attacking army, the clan-castle slot, the Olympus pack's slot, then empty slots, in a
// horizontal scroll view. Tapping a slot chooses what the next tap on the map deploys.
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/TroopStruct.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class BattleTroopItem;
class ORVOGUIScollView;
namespace engine {
class Sprite;
}
namespace CustomExt {
class UIWidget;
}

class BattleTroopGui : public engine::Layer {
public:
    static BattleTroopGui* create() { return engine::create<BattleTroopGui>(); }
    std::string typeName() const override { return "BattleTroopGui"; }
    bool init() override;
    ~BattleTroopGui() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleTroopGui.json";
    // At least this many slots, whatever the army.
    static constexpr int kLeastSlots = 15;
    // The bar's content height and the bar's own height when its layout cannot be read.
    static constexpr float kInnerHeight = 96.f;
    static constexpr float kFallbackHeight = 110.f;
    // Event spells from this number on go to the Olympus panel; all but the first are capped.
    static constexpr int kFirstSuperSpell = BattleMgr::kFirstSuperSpell;
    static constexpr int kSuperSpellCap = BattleMgr::kSuperSpellCap;

    virtual void initGui();
    // Rebuilds the bar from the battle manager's army list (its super spells, last and capped,
    // go to the Olympus panel instead of a slot).
    virtual void setInfoTroop(const std::vector<TroopStruct>* list);
    virtual void onItemClick(int index);
    // Every slot of that code loses n units.
    virtual void subTroop(const std::string& code, int n);
    virtual void setOlympusPackTroop();
    virtual void removeAllItem();
    // Switches the scroll view's touches (off while the display is hidden).
    virtual void setScrollTouchEnabled(bool enabled);

    const std::vector<BattleTroopItem*>& getItems() const { return items; }
    int getFilledCount() const { return filledCount; }
    // The slot the selection frame is on, -1 when none.
    int getSelectedIndex() const { return selectedIndex; }
    ORVOGUIScollView* getScrollView() const { return scrollView; }
    engine::Sprite* getSelectionFrame() const { return selection; }
    // Whether the code is an event spell, shown on the Olympus panel instead of a slot.
    static bool isSuperSpell(const std::string& code);

protected:
    CustomExt::UIWidget* root = nullptr;
    ORVOGUIScollView* scrollView = nullptr; // the layout's, or the bar's own without it
    engine::Size barSize;
    std::vector<BattleTroopItem*> items; // each holds one reference
    engine::Sprite* selection = nullptr; // retained
    int filledCount = 0;
    int selectedIndex = -1;
};
