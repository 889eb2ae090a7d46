#include "Game/GUIs/Replay/GuiReplayEnd.h"

bool GuiReplayEnd::init() { return engine::Layer::init(); }

void GuiReplayEnd::initGUI() {}
void GuiReplayEnd::loadResultInfo() {}
void GuiReplayEnd::replay() {}
