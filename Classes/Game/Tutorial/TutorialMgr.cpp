#include "Game/Tutorial/TutorialMgr.h"

namespace {
TutorialMgr* s_instance = nullptr;
}

TutorialMgr* TutorialMgr::getinstance() {
    if (!s_instance) s_instance = new TutorialMgr();
    return s_instance;
}

TutorialMgr* TutorialMgr::getCurInstance() { return s_instance; }

void TutorialMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
