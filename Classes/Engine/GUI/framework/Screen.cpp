#include "Engine/GUI/framework/Screen.h"

namespace fr {

Screen* Screen::create() {
    auto* s = new Screen();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Screen::init() { return engine::LayerColor::init(); }

} // namespace fr
