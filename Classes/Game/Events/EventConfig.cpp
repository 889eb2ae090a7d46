#include "Game/Events/EventConfig.h"

#include "engine/base/InstanceRegistry.h"

int EventConfig::clanTournamentStart = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentStart);
int EventConfig::smsRate = 0;
ENGINE_RESETS_TO_START(EventConfig::smsRate);
int EventConfig::cardRate = 0;
ENGINE_RESETS_TO_START(EventConfig::cardRate);
int EventConfig::cardStart = 0;
ENGINE_RESETS_TO_START(EventConfig::cardStart);
int EventConfig::cardEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::cardEnd);
long long EventConfig::decoDiscountStart = 0;
ENGINE_RESETS_TO_START(EventConfig::decoDiscountStart);
long long EventConfig::decoDiscountEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::decoDiscountEnd);
std::unique_ptr<rapidjson::Document> EventConfig::decoDiscountConfig;
static const engine::ResetStep resetDecoDiscountConfig("EventConfig::decoDiscountConfig",
                                                       [] { EventConfig::decoDiscountConfig.reset(); });
