/*
 * Both methods ignore the name they are given and keep no state.
 */
#include "Game/ResMgr/ResMgr.h"

bool ResMgr::checkResIsLoaded(const std::string&) { return false; }

void ResMgr::loadRes(const std::string&) {}
