#include "Game/GUIs/Replay/GuiTimeReplayBattle.h"

bool GuiTimeReplayBattle::init() { return engine::Layer::init(); }

void GuiTimeReplayBattle::initGui() {}
void GuiTimeReplayBattle::setTime(long, int) {}
void GuiTimeReplayBattle::loop() {}
void GuiTimeReplayBattle::updateEffectTheme() {}
