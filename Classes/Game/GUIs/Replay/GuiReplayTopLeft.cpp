#include "Game/GUIs/Replay/GuiReplayTopLeft.h"

bool GuiReplayTopLeft::init() { return engine::Layer::init(); }

void GuiReplayTopLeft::initGui() {}
