#include "Game/GUIs/Report/BeenAttackedGui.h"

void BeenAttackedGui::setListLogAttacked(const std::vector<LogBattleData>*) {}
void BeenAttackedGui::setListLogIsland(const std::vector<LogBattleData>*) {}
