#pragma once
// The match-finding window: the multiplayer search and the single-player map. The city
// controller makes it once and keeps it for the whole run.
#include "engine/nodes/Layer.h"

class GuiFindMatch : public engine::Layer {
public:
    static GuiFindMatch* create() { return engine::create<GuiFindMatch>(); }
    std::string typeName() const override { return "GuiFindMatch"; }
};
