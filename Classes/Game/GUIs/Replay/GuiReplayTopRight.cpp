#include "Game/GUIs/Replay/GuiReplayTopRight.h"

bool GuiReplayTopRight::init() { return engine::Layer::init(); }

void GuiReplayTopRight::initGui() {}
void GuiReplayTopRight::updateResource() {}
