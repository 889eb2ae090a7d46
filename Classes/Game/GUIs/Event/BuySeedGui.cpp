#include "Game/GUIs/Event/BuySeedGui.h"

#include "engine/base/Log.h"

void BuySeedGui::startDialog() { engine::log("BuySeedGui: the window is not built yet"); }
