#include "Game/GUIs/Event/ExchangeMedalGUI.h"

#include "engine/base/Log.h"

void ExchangeMedalGUI::startDialog() { engine::log("ExchangeMedalGUI: the window is not built yet"); }
