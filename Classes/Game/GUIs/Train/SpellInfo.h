#pragma once
// The spell information popup: its radius, target and brewing time, and its bars. The spell page
// opens its information view; the research screen its upgrade view, whose button starts the
// research of the next level.
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Train/ResearchInfoPopup.h"

#include <string>

class SpellInfo : public ResearchInfoPopup, public DialogInstance<SpellInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/spell_info.json";

    static SpellInfo* create() { return createDialog<SpellInfo>(); }
    bool init() override { return initWithLayout(kLayoutFile); }
    using ResearchInfoPopup::startDialog;
    // Fills the popup and opens it.
    static void startDialog(const std::string& type, int level, bool upgradeView);
    std::string typeName() const override { return "SpellInfo"; }

protected:
    void nextPrice(int& elixir, int& darkElixir, int& seconds) const override;
    void startResearch(LaboratoryObject& lab) override;
    void fillFacts() override;
};
