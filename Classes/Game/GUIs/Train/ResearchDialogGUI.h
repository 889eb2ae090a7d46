#pragma once
// The laboratory's research screen: every troop and spell that can be researched, each open (with
// its research price) or locked (with the reason), the research in progress with its time left
// and the price of finishing it now. Choosing an item opens its information popup in the upgrade
// view, whose button starts the research in the laboratory.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Views/TrainingView.h"

#include <string>
#include <vector>

class LaboratoryObject;
namespace fr {
class Button;
}

class ResearchDialogGUI : public BasePopupDialog, public DialogInstance<ResearchDialogGUI>, public TrainingScreenLink {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/upgrade_troop.json";
    static constexpr const char* kSlotFrame = "train_troop_gui/slot_research.png";
    static constexpr int kCloseTag = 1;
    static constexpr int kQuickFinishTag = 2;
    static constexpr int kItemTagBase = 300;
    static constexpr int kCostTag = 350;
    static constexpr int kStarTag = 351;
    static constexpr int kLockTag = 352;
    static constexpr int kRowLength = 11;

    // One item of the grid, in its fixed order.
    struct Item {
        std::string type;
        std::string requiredBuilding; // "BAR_1", "BAR_2" or "SPF_1"
        int requiredLevel = 0;
    };
    // What an item shows for the laboratory.
    struct ItemState {
        bool open = false;
        std::string reason; // localised, when locked ("" while another research runs)
        int elixir = 0;     // the next level's research price, when open
        int darkElixir = 0;
    };
    static const std::vector<Item>& items();

    static ResearchDialogGUI* create() { return createDialog<ResearchDialogGUI>(); }
    ~ResearchDialogGUI() override;
    bool init() override;
    std::string typeName() const override { return "ResearchDialogGUI"; }

    using BasePopupDialog::startDialog;
    // Shows that laboratory and opens the screen.
    static void startDialog(LaboratoryObject* lab);
    // Redraws everything for the laboratory (after a research starts or ends).
    virtual void setBuilding(LaboratoryObject* lab);
    LaboratoryObject* getBuilding() const { return laboratory; }
    // The laboratory shown is going away.
    void forget(const MapObject* gone) override;
    // The time left of the research, and the G price of finishing it now.
    virtual void researchTime(long long seconds);
    bool isShowing() const { return isRunning() && isVisible(); }

    // Handlers.
    virtual void close();
    // Pays the time left in G (asking first above the notice's price, when the player can pay).
    virtual void quickFinish();
    virtual void researchTroop(const std::string& type);
    virtual void researchSpell(const std::string& type);
    void onButtonClick(engine::Ref* sender, unsigned event);

    ItemState itemState(const Item& item) const;
    fr::Button* getItemButton(const std::string& type) const;
    CustomExt::UIWidget* getRoot() const { return root; }

private:
    void buildGrid();
    void drawItem(size_t index);

    CustomExt::UIWidget* root = nullptr;
    LaboratoryObject* laboratory = nullptr;
    std::vector<fr::Button*> buttons; // children of the grid, in the items' order
};
