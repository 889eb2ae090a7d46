#pragma once
// The banner counting down to a server maintenance. The time left is read from the synchronised
// clock, so the count-down keeps to the wall clock whatever the frame rate.
#include "engine/nodes/Layer.h"

#include <string>

class LabelBM;

class MaintainGui : public engine::Layer {
public:
    static MaintainGui* create();
    bool init() override;

    // Starts counting `seconds` down from now; a non-empty `text` is the expected end.
    virtual void setTimeRemain(int seconds, const std::string& text);
    virtual void loop(float dt);

    LabelBM* getFirstLine() const { return firstLine; }
    LabelBM* getSecondLine() const { return secondLine; }
    bool isCounting() const { return counting; }
    std::string typeName() const override { return "MaintainGui"; }

protected:
    LabelBM* firstLine = nullptr;
    LabelBM* secondLine = nullptr;
    int remaining = 0;
    long long startTime = 0; // the synchronised clock at the start
    bool counting = false;   // kept apart from the start time: a clock at 0 still counts
    int counter = 0;
    std::string prefix;
    std::string lastShown;
};
