#include "Game/GUIs/Report/BattleReportGUI.h"

bool BattleReportGUI::updateDEF = false;
bool BattleReportGUI::updateATK = false;

void BattleReportGUI::startDialog() {}
