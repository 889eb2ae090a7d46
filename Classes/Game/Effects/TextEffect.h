#pragma once
// A number or a word that rises above a map point in the colour of its kind and fades away.
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;

class TextEffect : public engine::Node {
public:
    static constexpr int kZOrder = 100000;
    static constexpr float kRise = 160.f; // times the map scale
    static constexpr float kDrop = 15.f;  // times the map scale

    // Made with a plain allocation: the parent (the city map when null) takes the node over and
    // the maker's reference is given up; with no parent to be had the node is released.
    void create(const std::string& text, int type, int x, int y, engine::Node* parent);
    // The colour of a kind's text.
    static engine::Color3B colorOf(int type);

    LabelBM* getLabel() const { return label; }
    std::string typeName() const override { return "TextEffect"; }

private:
    void done();
    LabelBM* label = nullptr; // a child
};
