#include "Game/GUIs/Loading/LoadingGui.h"

LoadingGui* LoadingGui::create() { return engine::create<LoadingGui>(); }

bool LoadingGui::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    return true;
}
