#include "Game/GUIs/Replay/GuiReplayBottomRight.h"

bool GuiReplayBottomRight::init() { return engine::Layer::init(); }

void GuiReplayBottomRight::initGui() {}
void GuiReplayBottomRight::setTextSpeed(int) {}
void GuiReplayBottomRight::showPlayAgainButton() {}
