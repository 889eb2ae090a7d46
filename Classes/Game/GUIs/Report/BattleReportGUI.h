#pragma once
// The battle report window: the defence log, the attack log and the message box as tabs of the
// common tabbed window.
#include "engine/nodes/Layer.h"

#include <string>

class BattleReportGUI : public engine::Layer {
public:
    static BattleReportGUI* create() { return engine::create<BattleReportGUI>(); }
    std::string typeName() const override { return "BattleReportGUI"; }

    // Opens the window with its three tabs (from the city's inbox button).
    static void startDialog();
    // The log panels are filled again the next time they are shown.
    static bool updateDEF;
    static bool updateATK;
};
