#pragma once
// The popup with the latest attacks on the city and on the player's resource island.
#include "Game/Battle/LogBattleData.h"
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <vector>

class BeenAttackedGui : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BeenAttackedGui.json";
    static BeenAttackedGui* create() { return engine::create<BeenAttackedGui>(); }
    std::string typeName() const override { return "BeenAttackedGui"; }

    // The city attacks (from the log reply) and the island attacks (from the world map); the
    // popup opens once both are there.
    virtual void setListLogAttacked(const std::vector<LogBattleData>* list);
    virtual void setListLogIsland(const std::vector<LogBattleData>* list);
};
