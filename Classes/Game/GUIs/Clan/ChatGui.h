#pragma once
// The city's chat panel (world and clan lines). It slides in from the left edge: at rest it
// stands left of the screen by the width of its background.
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class ChatGui : public engine::Layer {
public:
    static ChatGui* create() { return engine::create<ChatGui>(); }
    std::string typeName() const override { return "ChatGui"; }

    // Builds the panel; a panel built already keeps what it has.
    virtual void initGUI() {
        if (background) return;
        background = engine::Node::create();
        addChild(background);
    }
    // The panel's picture (a child; null before initGUI).
    engine::Node* getBackground() const { return background; }

    // A member left the clan: the clan lines of that member go.
    virtual void removeMemberChat(int userId) { removedMembers.push_back(userId); }
    const std::vector<int>& getRemovedMembers() const { return removedMembers; }
    // A line of that kind (0: a system line) at the end of the world list.
    virtual void addMessage(int kind, const std::string& text) { lines.push_back({kind, text}); }
    struct Line {
        int kind;
        std::string text;
    };
    const std::vector<Line>& getLines() const { return lines; }

protected:
    engine::Node* background = nullptr;
    std::vector<int> removedMembers;
    std::vector<Line> lines;
};
