#include "Engine/GUI/PopupEndGame.h"

PopupEndGame* PopupEndGame::create() {
    auto* p = new PopupEndGame();
    if (p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}
