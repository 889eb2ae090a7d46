#include "Game/Events/EventConfig.h"

#include "engine/base/InstanceRegistry.h"

int EventConfig::clanTournamentStart = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentStart);
