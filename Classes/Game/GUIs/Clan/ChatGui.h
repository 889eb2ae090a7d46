#pragma once
// The city's chat panel (world and clan lines).
#include "engine/nodes/Layer.h"

#include <vector>

class ChatGui : public engine::Layer {
public:
    static ChatGui* create() { return engine::create<ChatGui>(); }
    std::string typeName() const override { return "ChatGui"; }
    // A member left the clan: the clan lines of that member go.
    virtual void removeMemberChat(int userId) { removedMembers.push_back(userId); }
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }

protected:
    std::vector<int> removedMembers;
};
