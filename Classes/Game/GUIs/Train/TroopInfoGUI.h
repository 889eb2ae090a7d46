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

protected:
    void nextPrice(int& elixir, int& darkElixir, int& seconds) const override;
    void startResearch(LaboratoryObject& lab) override;
    void fillFacts() override;
};
