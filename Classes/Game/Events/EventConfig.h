#pragma once
// Process-wide facts of the current events, set from the server's event configuration.
#include <array>
#include <cstddef>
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
    // The most seeds a player collects in the rose event.
    static int roseEventMaxSeed;
    // The trophies that make the event's seeds the precious kind (above them in the battle's
    // display and the attack screen, from them on in the result).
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

    // ---- the rest of the event configuration ---------------------------------------------
    static int bonusBattleStart;
    static int bonusBattleEnd;
    static int smsStart;
    static int smsEnd;
    static int roseEventNumWater;
    // The free seeds and water of the rose event's daily gift.
    static int roseEventNumSeedFree;
    static int roseEventNumWaterFree;
    static int roseEventMaxSeedShop;
    static int roseEventNumSeedPerBuy;
    static constexpr size_t kRoseEventSteps = 10;
    static std::array<int, kRoseEventSteps> roseEventStepMoney;
    static std::array<int, kRoseEventSteps> roseEventChangeGiftCost;
    static int roseEventGoldStatueCost;
    // Days of the card event's daily gift (0: no gift) and its amount.
    static int eventCardGiftDayNumber;
    static int eventCardDailyGift;
    static int eventCardTotalPayMoney;
    static int monthyGiftStart;
    static int monthyGiftEnd;
    static int numChangeName;
    static int timeToChangeInventory;
    static int timeToChangeCombatClanRank;
    static int inviteFbPontixStart;
    static int inviteFbPontixEnd;
    static int inviteFbPontixDayToReset;
    static int bomberTHLevelRequire;
    static int onlyShowIAP;
    static int chargingTHLevelRequire;
    // The clan tournament's stages, from "json/ClanTournamentTime.json".
    static int clanTournamentReady64;
    static int clanTournamentAttack64;
    static int clanTournamentReady32;
    static int clanTournamentAttack32;
    static int clanTournamentReady16;
    static int clanTournamentAttack16;
    static int clanTournamentReady8;
    static int clanTournamentAttack8;
    static int clanTournamentReady4;
    static int clanTournamentAttack4;
    static int clanTournamentReady2;
    static int clanTournamentAttack2;
    static int timeToReselectMember;

    // The loaded configuration documents (never null once load has run; empty when absent).
    static std::unique_ptr<rapidjson::Document> rawConfig;
    static std::unique_ptr<rapidjson::Document> chargeConfig;
    static std::unique_ptr<rapidjson::Document> chargeGift;
    static std::unique_ptr<rapidjson::Document> roseEventItemList;
    // The rose chests' gifts by chest type; read by roseEventGifts() when no load has run yet.
    static constexpr const char* kRoseEventGiftFile = "json/RoseEventGift.json";
    static std::unique_ptr<rapidjson::Document> roseEventGift;
    static const rapidjson::Document& roseEventGifts();

    // Frees the documents and loads them again (stored copies first, then the packaged files).
    static void loadDocuments();
    // Every value of the event configuration. A missing value, or one that is not a number, is
    // its initial value; a fraction is cut. "bomberTHLevelRequire" is taken only when present.
    static void readConfig(const rapidjson::Value& config);
    // The clan tournament's times, the same way.
    static void readClanTournamentTimes(const rapidjson::Value& times);
};
