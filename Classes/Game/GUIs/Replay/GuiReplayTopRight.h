#pragma once
// The attacker at the top right of a replay, with the loot taken so far.
#include "Game/GUIs/Replay/ReplaySidePanel.h"

class GuiReplayTopRight : public ReplaySidePanel {
public:
    static GuiReplayTopRight* create() { return engine::create<GuiReplayTopRight>(); }
    std::string typeName() const override { return "GuiReplayTopRight"; }

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_topright.json";

    // Reads the layout once, then fills the attacker's side from the battle and replay managers
    // (again on every call).
    virtual void initGui();
    // The loot taken so far, from the battle manager.
    virtual void updateResource();
};
