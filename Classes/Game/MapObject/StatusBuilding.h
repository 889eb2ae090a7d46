#pragma once
// The small status sign over a building (army camps, barracks, the clan castle, hero buildings,
// the spell factory): a background and one line of text.
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;

class StatusBuilding : public engine::Node {
public:
    static StatusBuilding* create() { return engine::create<StatusBuilding>(); }
    bool init() override;
    std::string typeName() const override { return "StatusBuilding"; }

    void setStatus(const std::string& text);

    LabelBM* label = nullptr; // a child; null when its font cannot be had
};
