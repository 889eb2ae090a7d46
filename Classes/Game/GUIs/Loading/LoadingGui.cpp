#include "Game/GUIs/Loading/LoadingGui.h"

LoadingGui* LoadingGui::create() {
    auto* g = new LoadingGui();
    if (g->init()) {
        g->autorelease();
        return g;
    }
    delete g;
    return nullptr;
}

bool LoadingGui::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    return true;
}
