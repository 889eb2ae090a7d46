#pragma once
// The city's chat panel (world and clan lines).
#include "engine/nodes/Layer.h"

class ChatGui : public engine::Layer {
public:
    static ChatGui* create() { return engine::create<ChatGui>(); }
    std::string typeName() const override { return "ChatGui"; }
};
