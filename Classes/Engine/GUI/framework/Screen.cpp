#include "Engine/GUI/framework/Screen.h"

namespace fr {

Screen* Screen::create() { return engine::create<Screen>(); }

bool Screen::init() { return engine::LayerColor::init(); }

} // namespace fr
