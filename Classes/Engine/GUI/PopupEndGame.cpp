#include "Engine/GUI/PopupEndGame.h"

PopupEndGame* PopupEndGame::create() { return engine::create<PopupEndGame>(); }
