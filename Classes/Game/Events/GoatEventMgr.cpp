#include "Game/Events/GoatEventMgr.h"

#include "engine/base/Log.h"

int GoatEventMgr::getRequiredFood(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= requireFood.size()) {
        engine::log("GoatEventMgr: no food requirement for level %d", level);
        return 0;
    }
    return requireFood[static_cast<size_t>(level)];
}
