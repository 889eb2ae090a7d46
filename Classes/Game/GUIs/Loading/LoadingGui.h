#pragma once
// The cloud curtain that covers the screen while the game switches maps.
#include "engine/Layer.h"

class LoadingGui : public engine::Layer {
public:
    static LoadingGui* create();
    bool init() override;

    // True from the start of a close until the next open.
    bool isClosed() const { return closed; }
    bool isOpen() const { return open; }
    std::string typeName() const override { return "LoadingGui"; }

protected:
    bool closed = false;
    bool open = false;
};
