#pragma once
// Process-wide facts of the current events, set from the server's event configuration.
#include <memory>
#include <rapidjson/document.h>

class EventConfig {
public:
    // Start of the current clan tournament (seconds); a cached top-clan picture older than it
    // is fetched again.
    static int clanTournamentStart;
    // The SMS surcharge and the card promotion rate (percent), and the promotion's window on the
    // synchronised clock (seconds); 0 until the configuration has arrived.
    static int smsRate;
    static int cardRate;
    static int cardStart;
    static int cardEnd;
    // The decoration discount window on the synchronised clock (seconds, both ends in it) and the
    // discount document ("json/DecoDiscount.json": type code -> percent); none until it is set.
    static long long decoDiscountStart;
    static long long decoDiscountEnd;
    static std::unique_ptr<rapidjson::Document> decoDiscountConfig;

    // Event windows on the synchronised clock (whole seconds) and the town-hall level an event
    // asks of the player. The windows are 0 until the configuration has arrived, so no event
    // runs before it.
    static int clanTournamentEnd;
    static int roseEventStart;
    static int roseEventEnd;
    static int roseEventTownHallLevelRequire;
    // The most seeds a player collects in the rose event, and the trophies above which the
    // event's seeds are the better kind.
    static int roseEventMaxSeed;
    static int roseEventTrophyRange;
    static int eventCardStart;
    static int eventCardEnd;
    // The gift card's spell and training time reduction (percent) while a card lasts.
    static int eventCardReduceSpellTrainTime;
    // The victory-star level also gates the goat event and the rock maze.
    static int vicStarStart;
    static int vicStarEnd;
    static int vicStarRequireTownHallLevel;
    static int goatEventStart;
    static int goatEventEnd;
    static int rockMazeStart;
    static int rockMazeEnd;
    static int olympusEventStart;
    static int olympusEventEnd;
    static int olympusTownHallLevelRequire;
    static int resIslandEventStart;
    static int resIslandEventEnd;
    static int resIslandTownHallLevelRequire;
    static int bomberEventStart;
    static int bomberEventEnd;
};
