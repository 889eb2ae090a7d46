#include "Game/GUIs/Shop/RankTab.h"

namespace {
RankTab* s_instance = nullptr;
}

RankTab* RankTab::getInstance() {
    if (!s_instance) s_instance = new RankTab();
    return s_instance;
}

RankTab* RankTab::getCurInstance() { return s_instance; }

void RankTab::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
