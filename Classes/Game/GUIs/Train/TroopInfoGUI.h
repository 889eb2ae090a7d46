#pragma once
// The troop information popup: its targets, speed, training time and housing, and its bars. The
// training page opens its information view (the level against the highest, with the items' and
// clan skills' bonuses); the research screen its upgrade view, whose button starts the research of
// the next level.
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Train/ResearchInfoPopup.h"

#include <string>

class TroopInfoGUI : public ResearchInfoPopup, public DialogInstance<TroopInfoGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/troop_info.json";

    static TroopInfoGUI* create() { return createDialog<TroopInfoGUI>(); }
    bool init() override { return initWithLayout(kLayoutFile); }
    using ResearchInfoPopup::startDialog;
    // Fills the popup and opens it.
    static void startDialog(const std::string& type, int level, bool upgradeView);
    std::string typeName() const override { return "TroopInfoGUI"; }
    // The king and the queen upgrade their altar; every other type is researched.
    void upgrade() override;
    // The type's picture at that level (the next one in the upgrade view) on its background; a
    // god's own large picture. Each picture is named by its file.
    static engine::Node* createAvatar(const std::string& type, int level, bool upgradeView);
    // A figure's coloured part is a label of its own, named by the figure and this, placed right
    // after it.
    static constexpr const char* kColouredPart = "_bonus";

protected:
    void nextPrice(int& elixir, int& darkElixir, int& seconds) const override;
    // A hero's or a god's row shows its building's next upgrade.
    Price upgradePrice() const override;
    void startResearch(LaboratoryObject& lab) override;
    void fillFacts() override;
};
