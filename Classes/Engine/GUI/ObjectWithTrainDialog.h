#pragma once
// An object whose training window pages through a training queue (barracks, spell factories,
// the army manager).
#include <string>

namespace engine {
class Node;
}

class ObjectWithTrainDialog {
public:
    virtual ~ObjectWithTrainDialog() = default;
    // The content the training window shows for this object; none by default.
    virtual engine::Node* getDialog() { return nullptr; }
    // Whether the window may be closed while this object is shown.
    virtual bool isCloseAble() { return true; }
    virtual void showTrainDialog() {}
    virtual std::string getTips() { return std::string(); }
};
