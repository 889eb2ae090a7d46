#pragma once
// The defender at the top left of a replay.
#include "Game/GUIs/Replay/ReplaySidePanel.h"

class GuiReplayTopLeft : public ReplaySidePanel {
public:
    static GuiReplayTopLeft* create() { return engine::create<GuiReplayTopLeft>(); }
    std::string typeName() const override { return "GuiReplayTopLeft"; }

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/replay_topleft.json";

    // Reads the layout once, then fills the defender's side (again on every call).
    virtual void initGui();
};
