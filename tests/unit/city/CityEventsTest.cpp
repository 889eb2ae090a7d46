// The event configuration and the small server notices of the city controller, through the
// replies that bring them: the values read, the requests of the open events, the purchase
// reminder, the gift code's answers, the ticker's winners, the rose event's daily gift, the gift
// lists and the holy water.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Common/ServerNotification.h"
#include "Game/GUIs/Event/EventDailyGiftGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

constexpr long kNow = 1767225600; // the fixture's device day
// Keys kept per player begin with this number, for example "4242POPUP_DATE".
constexpr int kOwnId = 4242;

// Brings up the city controller for one known player at a fixed time and feeds it replies. Tests
// look at the configuration's statics, the stored values, the windows and the command numbers in
// sent.
class CityEvents : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        MapMgr::getInstance()->initMap();
        city = CityMgr::getInstance();
        city->init();
        GameDataMgr::uId = kOwnId;
        data->myInfo.userId = kOwnId;
        // Level 5 meets the initial level limits in the key table, so an event is left out only
        // when a test raises its limit above 5.
        data->myInfo.townHallLevel = 5;
        // The event windows in these tests are written as offsets from this time.
        Utility::setCurTime(kNow);
        testing_support::recordCommands(sent);
    }
    void TearDown() override {
        // Recording writes into the sent member, so the observer is removed before the fixture is
        // destroyed.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Documents are kept as texts under their file names; storing one here stands for a copy
    // received earlier.
    static void store(const char* name, const std::string& text) {
        engine::UserDefault::getInstance()->setStringForKey(name, text);
    }
    // Builds a reply and hands it to the normal dispatch, so decoding is tested along with the
    // handler. The assertion checks that the reply was delivered, not that its body was accepted.
    static void deliver(int command, int error, const Body& body) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, error, body)));
    }
    // The event configuration arrives with this document stored as the server's copy.
    void configure(const std::string& document) {
        // The document has to be stored before the reply, whose body is empty: the reply only
        // tells that the configuration is ready to be read. Clearing sent in between leaves there
        // just the requests this configuration caused.
        store("EventConfig.json", document);
        sent.clear();
        deliver(event_cmd::EVENT_CONFIG, 0, Body());
    }
    // Copies out the texts still waiting in the banner, in their order, so a test can compare the
    // whole queue at once.
    std::vector<std::string> tickerTexts() const {
        std::vector<std::string> out;
        ServerNotification* banner = CityScreens::getInstance()->getServerNotification();
        for (size_t i = 0; i < banner->getQueueLength(); ++i) out.push_back(banner->getQueued(i)->getString());
        return out;
    }

    GameDataMgr* data = nullptr;
    CityMgr* city = nullptr;
    std::vector<int> sent;
};

// ---- the configuration's values ---------------------------------------------------------------

struct Key {
    const char* key;
    int* value;
    int initial;
};

// The table is built once, on first use, and its order matters: the tests derive each expected
// number from a key's place in it. Some keys differ from the member they fill, such as
// changeNameLimit for numChangeName or eventCardLevel2Buff for eventCardReduceSpellTrainTime, so a
// new row needs both names checked.
const std::vector<Key>& keys() {
    using E = EventConfig;
    static const std::vector<Key> table = {
        {"bonusBattleStart", &E::bonusBattleStart, 0},
        {"bonusBattleEnd", &E::bonusBattleEnd, 0},
        {"cardStart", &E::cardStart, 0},
        {"cardEnd", &E::cardEnd, 0},
        {"cardRate", &E::cardRate, 0},
        {"smsStart", &E::smsStart, 0},
        {"smsEnd", &E::smsEnd, 0},
        {"smsRate", &E::smsRate, 0},
        {"roseEventStart", &E::roseEventStart, 0},
        {"roseEventEnd", &E::roseEventEnd, 0},
        {"roseEventMaxSeed", &E::roseEventMaxSeed, 0},
        {"roseEventTownHallLevelRequire", &E::roseEventTownHallLevelRequire, 0},
        {"roseEventTrophyRange", &E::roseEventTrophyRange, 1500},
        {"roseEventNumWater", &E::roseEventNumWater, 0},
        {"roseEventNumSeedFree", &E::roseEventNumSeedFree, 5},
        {"roseEventNumWaterFree", &E::roseEventNumWaterFree, 10},
        {"roseEventMaxSeedShop", &E::roseEventMaxSeedShop, 4},
        {"roseEventNumSeedPerBuy", &E::roseEventNumSeedPerBuy, 5},
        {"roseEventGoldStatueCost", &E::roseEventGoldStatueCost, 30},
        {"vicStarStart", &E::vicStarStart, 0},
        {"vicStarEnd", &E::vicStarEnd, 0},
        {"vicStarRequireTownHallLevel", &E::vicStarRequireTownHallLevel, 3},
        {"eventCardStart", &E::eventCardStart, 0},
        {"eventCardEnd", &E::eventCardEnd, 0},
        {"eventCardGiftDayNumber", &E::eventCardGiftDayNumber, 5},
        {"eventCardDailyGift", &E::eventCardDailyGift, 100},
        {"eventCardLevel2Buff", &E::eventCardReduceSpellTrainTime, 50},
        {"monthyGiftStart", &E::monthyGiftStart, 0},
        {"monthyGiftEnd", &E::monthyGiftEnd, 0},
        {"goatEventStart", &E::goatEventStart, 0},
        {"goatEventEnd", &E::goatEventEnd, 0},
        {"rockMazeStart", &E::rockMazeStart, 0},
        {"rockMazeEnd", &E::rockMazeEnd, 0},
        {"changeNameLimit", &E::numChangeName, 0},
        {"timeToChangeInventory", &E::timeToChangeInventory, 0},
        {"timeToChangeCombatClanRank", &E::timeToChangeCombatClanRank, 0},
        {"olympusStart", &E::olympusEventStart, 0},
        {"olympusEnd", &E::olympusEventEnd, 0},
        {"olympusTownHallLevelRequired", &E::olympusTownHallLevelRequire, 3},
        {"inviteFbPontixStart", &E::inviteFbPontixStart, 0},
        {"inviteFbPontixEnd", &E::inviteFbPontixEnd, 0},
        {"inviteFbPontixDayToReset", &E::inviteFbPontixDayToReset, 30},
        {"resourcefulIslandStart", &E::resIslandEventStart, 0},
        {"resourcefulIslandEnd", &E::resIslandEventEnd, 0},
        {"resourcefulIslandRequire", &E::resIslandTownHallLevelRequire, 3},
        {"bomberStart", &E::bomberEventStart, 0},
        {"bomberEnd", &E::bomberEventEnd, 0},
        {"onlyShowIA", &E::onlyShowIAP, 0},
        {"chargingTHLevelRequire", &E::chargingTHLevelRequire, 5},
    };
    return table;
}

// Every key with a number of its own (base + its place), far from any initial one.
std::string everyKey(int base, const std::string& suffix) {
    // The suffix follows the digits directly, so base 100 with ".9" gives 100.9 for the first key.
    // The comma goes before every entry but the first, because JSON allows none at the end.
    std::string doc = "{";
    for (size_t i = 0; i < keys().size(); ++i)
        doc += std::string(i ? "," : "") + "\"" + keys()[i].key + "\":" + std::to_string(base + static_cast<int>(i)) +
               suffix;
    return doc + "}";
}

TEST_F(CityEvents, EveryConfigurationValueIsReadFromItsKey) {
    configure(everyKey(7000, ""));
    for (size_t i = 0; i < keys().size(); ++i) {
        SCOPED_TRACE(keys()[i].key);
        // Since each number occurs once, two keys filling each other's values would fail here. The
        // third key, cardStart, must read 7002, for instance.
        EXPECT_EQ(*keys()[i].value, 7000 + static_cast<int>(i));
    }
}

TEST_F(CityEvents, MissingOrWronglyTypedValuesAreTheirInitialOnesAndFractionsAreCut) {
    struct Case {
        const char* name;
        std::string document;
    };
    // Two more documents are built with every key present but with the wrong type. The text "12"
    // must not be turned into the number 12.
    std::string strings = "{", objects = "{";
    for (size_t i = 0; i < keys().size(); ++i) {
        strings += std::string(i ? "," : "") + "\"" + keys()[i].key + "\":\"12\"";
        objects += std::string(i ? "," : "") + "\"" + keys()[i].key + "\":{\"v\":1}";
    }
    // The last of the three short documents breaks off after its colon, so it cannot be parsed; it
    // has to reset the values just as a readable document without the keys does.
    const std::vector<Case> cases = {
        {"an empty document", "{}"}, {"not an object", "[1,2,3]"}, {"not JSON", "{\"cardRate\": "},
        {"texts", strings + "}"},    {"objects", objects + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A configuration read before leaves nothing behind.
        configure(everyKey(9000, ""));
        configure(c.document);
        for (const Key& k : keys()) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(*k.value, k.initial);
        }
    }
    // 100.9 has to become 100; rounding would give 101.
    configure(everyKey(100, ".9"));
    for (size_t i = 0; i < keys().size(); ++i) EXPECT_EQ(*keys()[i].value, 100 + static_cast<int>(i)) << keys()[i].key;
}

TEST_F(CityEvents, BomberLevelOnlyWhenPresentAndStepListsUpToTen) {
    configure(R"({"bomberTHLevelRequire": 8})");
    EXPECT_EQ(EventConfig::bomberTHLevelRequire, 8);
    // An empty document leaves the 8 in place, unlike the keys of the table, which go back to
    // their initial values.
    configure("{}");
    EXPECT_EQ(EventConfig::bomberTHLevelRequire, 8);

    configure(R"({"roseEventStepMoney": [1, 2.5, "x", 4, 5, 6, 7, 8, 9, 10, 11, 12],
                  "roseEventChangeGiftCost": [3], "decoDiscountStart": 5000000000, "decoDiscountEnd": 6000000000})");
    // Twelve entries are given and ten are kept. 2.5 is cut to 2, and the text "x" becomes 0 in
    // its own place, so the entries after it do not move up.
    EXPECT_EQ(EventConfig::roseEventStepMoney, (std::array<int, 10>{1, 2, 0, 4, 5, 6, 7, 8, 9, 10}));
    // A short list fills the front, and the other nine steps are 0.
    EXPECT_EQ(EventConfig::roseEventChangeGiftCost, (std::array<int, 10>{3}));
    // Both discount times are larger than 2147483647, so they only survive in a 64-bit value.
    EXPECT_EQ(EventConfig::decoDiscountStart, 5000000000LL);
    EXPECT_EQ(EventConfig::decoDiscountEnd, 6000000000LL);
    configure(R"({"roseEventStepMoney": 7})");
    // A number where a list belongs clears all ten steps; nothing of the earlier list remains.
    EXPECT_EQ(EventConfig::roseEventStepMoney, (std::array<int, 10>{}));
}

TEST_F(CityEvents, TournamentTimesAndDocumentsLoadWithTheConfiguration) {
    // The stage times are numbered 1 to 12 in the order in which they are collected below, so a
    // swapped pair would show in the comparison.
    store("ClanTournamentTime.json", R"({"start": 100, "end": 200, "ready64": 1, "attack64": 2, "ready32": 3,
        "attack32": 4, "ready16": 5, "attack16": 6, "ready8": 7, "attack8": 8, "ready4": 9, "attack4": 10,
        "ready2": 11, "attack2": 12})");
    store("ChargingEvent.json", R"({"a": 1})");
    store("DecoDiscount.json", R"({"DEC_1": 20})");
    configure(R"({"cardRate": 3})");
    const std::vector<int> stages = {
        EventConfig::clanTournamentReady64,  EventConfig::clanTournamentAttack64, EventConfig::clanTournamentReady32,
        EventConfig::clanTournamentAttack32, EventConfig::clanTournamentReady16,  EventConfig::clanTournamentAttack16,
        EventConfig::clanTournamentReady8,   EventConfig::clanTournamentAttack8,  EventConfig::clanTournamentReady4,
        EventConfig::clanTournamentAttack4,  EventConfig::clanTournamentReady2,   EventConfig::clanTournamentAttack2};
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(EventConfig::clanTournamentStart, 100);
    EXPECT_EQ(EventConfig::clanTournamentEnd, 200);
    EXPECT_EQ(EventConfig::timeToReselectMember, 12); // its initial value: not in the document
    // The pointers are asserted before the checks that follow, since those read through them.
    ASSERT_TRUE(EventConfig::rawConfig && EventConfig::chargeConfig && EventConfig::chargeGift &&
                EventConfig::decoDiscountConfig && EventConfig::roseEventItemList);
    EXPECT_TRUE(EventConfig::chargeConfig->HasMember("a"));
    EXPECT_TRUE(EventConfig::decoDiscountConfig->HasMember("DEC_1"));
    EXPECT_TRUE(EventConfig::rawConfig->HasMember("cardRate"));
    // The kind may be either; these documents do not settle it.
    EXPECT_TRUE(EventConfig::chargeGift->IsObject() || EventConfig::chargeGift->IsNull());
}

// ---- the requests of the open events ----------------------------------------------------------

TEST_F(CityEvents, TheConfigurationAsksForTheEventsThatRunNow) {
    // The window reaches ten seconds to each side of the current time, so the event is running.
    const std::string open = std::to_string(kNow - 10);
    const std::string close = std::to_string(kNow + 10);
    // Yields only the two members, without braces, so that a case can add further keys to the same
    // object.
    auto window = [&](const char* start, const char* end) {
        return std::string("\"") + start + "\":" + open + ",\"" + end + "\":" + close;
    };
    struct Case {
        const char* name;
        std::string document;
        std::vector<int> expected; // besides the card event and the spending gift, always asked
    };
    // The rose case with a limit of 6 differs from the one before it only in that limit: the
    // player's town hall is level 5, so no request goes out. The ended bomber event closed one
    // second ago.
    const std::vector<Case> cases = {
        {"no event", "{}", {}},
        {"rose", "{" + window("roseEventStart", "roseEventEnd") + "}", {event_cmd::ROSE_EVENT}},
        {"rose above the town hall",
         "{" + window("roseEventStart", "roseEventEnd") + ",\"roseEventTownHallLevelRequire\":6}",
         {}},
        {"victory stars", "{" + window("vicStarStart", "vicStarEnd") + "}", {event_cmd::VIC_STAR_INFO}},
        {"rock maze", "{" + window("rockMazeStart", "rockMazeEnd") + "}", {event_cmd::ROCK_MAZE_INFO}},
        {"olympus", "{" + window("olympusStart", "olympusEnd") + "}", {event_cmd::OLYMPUS_INFO}},
        {"resource island",
         "{" + window("resourcefulIslandStart", "resourcefulIslandEnd") + "}",
         {event_cmd::RES_ISLAND_INFO}},
        {"bomber", "{" + window("bomberStart", "bomberEnd") + "}", {event_cmd::BOMBER_INFO}},
        {"bomber ended", "{\"bomberStart\":1,\"bomberEnd\":" + std::to_string(kNow - 1) + "}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.document);
        std::vector<int> expected = c.expected;
        // These two requests go out with every configuration, even an empty one, so they are added
        // here and not repeated in each case.
        expected.push_back(event_cmd::CARD_EVENT_INFO);
        expected.push_back(player_cmd::SPENDING_GIFT_INFO);
        std::vector<int> got = sent;
        // Sorting makes the order of the requests irrelevant, but a request sent twice still
        // fails, as the lengths would differ.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected);
    }

    // The tournament starts only in an hour, and its information is asked for already.
    store("ClanTournamentTime.json",
          "{\"start\":" + std::to_string(kNow + 3600) + ",\"end\":" + std::to_string(kNow + 7200) + "}");
    configure("{}");
    EXPECT_EQ(testing_support::countOf(sent, clan_war_cmd::TOURNAMENT_INFO), 1);
}

TEST_F(CityEvents, ThePurchaseReminderShowsOnceADay) {
    // The card period is open until ten seconds after now and has a rate above 0, which is what
    // brings up the reminder here.
    const std::string card = "{\"cardStart\":1,\"cardEnd\":" + std::to_string(kNow + 10) + ",\"cardRate\":10}";
    const std::string giftCard = "{\"eventCardStart\":1,\"eventCardEnd\":" + std::to_string(kNow + 10) +
                                 ",\"eventCardGiftDayNumber\":0}";
    const std::string key = std::to_string(kOwnId) + "POPUP_DATE";
    // Whether the reminder is shown is kept by the panel, so a new panel is needed to see if a
    // later configuration shows it again.
    auto freshPanel = [this] {
        CityGUITopRight* panel = CityGUITopRight::create();
        CityScreens::getInstance()->setCityGUITopRight(panel);
        return panel;
    };

    CityGUITopRight* panel = freshPanel();
    configure(giftCard); // a card event without daily gifts reminds of nothing
    EXPECT_FALSE(panel->isNotifyShown("buttonBuyG"));
    // The fallback "none" differs from any stored text, an empty one included, so this proves that
    // no date was written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "none"), "none");

    configure(card);
    EXPECT_TRUE(panel->isNotifyShown("buttonBuyG"));
    // What is stored is the day as text, and the next configuration on the same day finds it
    // there.
    const std::string today = Utility::convertTimeStampToString(kNow);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(key.c_str(), ""), today);

    panel = freshPanel();
    configure(card);
    EXPECT_FALSE(panel->isNotifyShown("buttonBuyG")) << "a second time the same day";

    // The panel is still the second one, on which nothing was shown, so the reminder seen below
    // comes from this configuration. Only the device clock moves; the document stays the same.
    engine::SystemClock::advance(24 * 3600);
    configure(card);
    EXPECT_TRUE(panel->isNotifyShown("buttonBuyG")) << "the next day";
}

// ---- the gift code ----------------------------------------------------------------------------

TEST_F(CityEvents, GiftCodeAnswersMarkTheCodeUsedOrShowTheirMessage) {
    struct Case {
        int code;
        const char* message; // null: no box, the code is marked used
    };
    // Codes 20, 39, 40 and 41 have messages of their own; the other failures, here 1, 7 and 255,
    // share GIFT_CODE_ERROR_1.
    const std::vector<Case> cases = {
        {0, nullptr},
        {255, "GIFT_CODE_ERROR_1"}, // the error byte is unsigned: 255 is no success
        {20, "GIFT_CODE_ERROR_20"},
        {39, "GIFT_CODE_ERROR_39"},
        {40, "GIFT_CODE_ERROR_40"},
        {41, "GIFT_CODE_ERROR_41"},
        {7, "GIFT_CODE_ERROR_1"},
        {1, "GIFT_CODE_ERROR_1"},
    };
    auto* defaults = engine::UserDefault::getInstance();
    // The full key reads "4242giftcode.Spring2026": the player, a fixed middle part and the code.
    const std::string key = std::to_string(kOwnId) + "giftcode.Spring2026";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The mark is taken back before each case, or the first success would still be seen in the
        // failures after it.
        defaults->setIntegerForKey(key.c_str(), 0);
        // The reply does not repeat the code; it refers to the one held here, which is emptied by
        // a success and by a failure alike.
        data->giftCodeInUse = "Spring2026";
        deliver(event_cmd::GIFT_CODE, c.code, Body());
        EXPECT_EQ(data->giftCodeInUse, "");
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.message) {
            EXPECT_EQ(defaults->getIntegerForKey(key.c_str(), 0), 0);
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.text, localizedText(c.message));
            EXPECT_EQ(box.closeLabel, localizedText("CLOSE"));
        } else {
            EXPECT_EQ(defaults->getIntegerForKey(key.c_str(), 0), 1);
            EXPECT_FALSE(box.showing);
        }
        // Closing the box and letting the stage run keeps one case's message from being taken for
        // the next one's.
        city->hideAllPopup(nullptr);
        step(1.f, 2);
    }
    // A negative code is a success as well: straight to the handler.
    data->giftCodeInUse = "Spring2026";
    defaults->setIntegerForKey(key.c_str(), 0);
    // The error byte of a reply cannot carry a negative value, so the handler is called directly.
    city->onGetGiftCodeRespone(-1);
    EXPECT_EQ(defaults->getIntegerForKey(key.c_str(), 0), 1);
}

TEST_F(CityEvents, OnlyACodeOfLettersAndDigitsBecomesAKey) {
    struct Case {
        const char* code;
        bool kept;
    };
    // The longest accepted code has 32 characters: the same 16 twice. One more is refused. The
    // literal with the accented letter is split in two because a hex escape swallows every hex
    // digit after it, and the d of "digo" is one.
    const std::vector<Case> cases = {
        {"A", true},
        {"abcDEF0123456789abcDEF0123456789", true},
        {"abcDEF0123456789abcDEF01234567890", false}, // 33
        {"", false},
        {"../UID_TESTER", false},
        {"ab cd", false},
        {"%s%n %d", false},
        {"c\xc3\xb3"
         "digo",
         false},
        {"UID_TESTER\n", false},
    };
    auto* defaults = engine::UserDefault::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A refused code gives an empty key, which tells the caller not to store anything.
        const std::string key = data->getGiftCodeKey(c.code);
        EXPECT_EQ(key, c.kept ? std::to_string(kOwnId) + "giftcode." + c.code : "");
        data->giftCodeInUse = c.code;
        // Cleared for each code, so the count below belongs to this one alone.
        log->clear();
        // The server's answer is a success for every code, so it is only the form of the code that
        // decides whether a mark is kept.
        city->onGetGiftCodeRespone(0);
        // The key without the middle part must stay unwritten even for an accepted code, because a
        // code could otherwise spell the name of another of the player's stored values.
        EXPECT_EQ(defaults->getIntegerForKey((std::to_string(kOwnId) + c.code).c_str(), 0), 0);
        EXPECT_EQ(defaults->getIntegerForKey((std::to_string(kOwnId) + "giftcode." + c.code).c_str(), 0),
                  c.kept ? 1 : 0);
        EXPECT_EQ(log->count("gift code not kept"), c.kept ? 0 : 1);
    }
}

// ---- the ticker's winners ---------------------------------------------------------------------

Body medals(const std::vector<std::pair<std::string, long long>>& entries) {
    // Writes the layout of the winners' reply: a count in one byte, then a name and a time, sent
    // as a double, for each winner.
    Body b;
    b.byte(static_cast<int>(entries.size()));
    for (const auto& e : entries) b.str(e.first).dbl(static_cast<double>(e.second));
    return b;
}

TEST_F(CityEvents, RecentMedalWinnersReachTheTickerWhileItHasRoom) {
    const std::string medal = localizedText("ITEM_12_1");
    // A win 800 seconds old is still told and one of 801 is not.
    deliver(event_cmd::MEDAL_USERS, 0, medals({{"Ada", kNow - 800}, {"Old", kNow - 801}, {"%s%n %d @PARAM2", kNow}}));
    // The name appears exactly as sent. Its percent signs and "@PARAM2" must not be treated as
    // placeholders when the sentence is put together.
    EXPECT_EQ(tickerTexts(), (std::vector<std::string>{"Ada has just won " + medal + "!",
                                                       "%s%n %d @PARAM2 has just won " + medal + "!"}));

    // Six texts held: the list is dropped whole.
    ServerNotification* banner = CityScreens::getInstance()->getServerNotification();
    // The two winners from before are still queued, so four more texts make six.
    for (int i = 0; i < 4; ++i) banner->addText("x");
    ASSERT_EQ(banner->getQueueLength(), 6u);
    deliver(event_cmd::MEDAL_USERS, 0, medals({{"Bea", kNow}}));
    // The queue is unchanged: the new winner is not added.
    EXPECT_EQ(banner->getQueueLength(), 6u);

    // Five: it is read.
    banner->initGUI();
    // Emptying the banner first and adding five leaves room for the list, and the one winner
    // brings it to six.
    for (int i = 0; i < 5; ++i) banner->addText("x");
    deliver(event_cmd::MEDAL_USERS, 0, medals({{"Bea", kNow}}));
    EXPECT_EQ(banner->getQueueLength(), 6u);

    // Refused, short, or a count the bytes cannot hold: nothing, and the bad body is logged once.
    banner->initGUI();
    deliver(event_cmd::MEDAL_USERS, 1, medals({{"Bea", kNow}}));
    // The count promises three winners but the bytes hold one. That one is complete, and still it
    // is not shown.
    Body lying;
    lying.byte(3).str("Bea").dbl(static_cast<double>(kNow));
    log->clear();
    deliver(event_cmd::MEDAL_USERS, 0, lying);
    // The name is followed by an int, four bytes where the time needs eight.
    Body cut;
    cut.byte(1).str("Bea").intv(0);
    deliver(event_cmd::MEDAL_USERS, 0, cut);
    EXPECT_EQ(banner->getQueueLength(), 0u);
    // One entry for each of the two bad bodies. The log was cleared after the refused reply, so
    // that reply plays no part in the count.
    EXPECT_EQ(log->count("CmdReceiveMedalList"), 2);
}

TEST_F(CityEvents, StatueWinnersNameTheirStatue) {
    // The age is in seconds before the current time; the item is a text key, with null and the
    // empty text meaning different things.
    struct Case {
        int kind;
        long long age;
        const char* item; // null: not shown; empty: no item part
    };
    // 14400 seconds, four hours, is the oldest win still shown, and 14401 is already too old. Kind
    // 36 has no item name, yet its winner is announced.
    const std::vector<Case> cases = {
        {32, 0, "ITEM_32_1"}, {33, 14400, "ITEM_33_1"}, {34, 100, "ITEM_34_1"}, {35, 100, "ITEM_35_1"},
        {36, 100, ""},        {32, 14401, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CityScreens::getInstance()->getServerNotification()->initGUI();
        Body b;
        b.byte(1).str("Cy").byte(c.kind).dbl(static_cast<double>(kNow - c.age));
        deliver(event_cmd::STATUE_LIST, 0, b);
        // Null has to be handled before the first character of the item is looked at further down.
        if (!c.item) {
            EXPECT_TRUE(tickerTexts().empty());
            continue;
        }
        // With an empty item the sentence keeps its frame and reads "Cy has just won !".
        const std::string item = *c.item ? localizedText(c.item) : "";
        EXPECT_EQ(tickerTexts(), (std::vector<std::string>{"Cy has just won " + item + "!"}));
    }
    // The count says two and the body holds one, so the whole list is dropped, the complete first
    // entry included.
    Body lying;
    lying.byte(2).str("Cy").byte(32).dbl(static_cast<double>(kNow));
    CityScreens::getInstance()->getServerNotification()->initGUI();
    deliver(event_cmd::STATUE_LIST, 0, lying);
    EXPECT_TRUE(tickerTexts().empty());
}

// ---- the rose event and the gift lists --------------------------------------------------------

TEST_F(CityEvents, TheRoseEventsDailyGiftHoldsTheConfiguredSeedsAndWater) {
    configure(R"({"roseEventNumSeedFree": 7, "roseEventNumWaterFree": 3})");
    // The reply holds a short, a byte and a flag; the flag says whether today's gift comes with
    // it.
    Body b;
    b.shortv(12).byte(4).boolean(true);
    deliver(event_cmd::ROSE_EVENT, 0, b);
    EXPECT_EQ(data->roseEventFirstValue, 12);
    EXPECT_EQ(data->roseEventSecondValue, 4);
    EventDailyGiftGUI* gift = EventDailyGiftGUI::getInstance();
    ASSERT_TRUE(gift->isShowing());
    EXPECT_EQ(gift->getTitleKey(), "L_ROSE_EVENT_DAILY_GIFT_TITLE");
    EXPECT_EQ(gift->getTextKey(), "L_ROSE_EVENT_DAILY_GIFT_MSG");
    std::vector<std::vector<int>> items;
    for (const DataInventoryItem& i : gift->getItems()) items.push_back({i.type, i.level, i.count});
    // Each item is type, level and count. The seeds are type 20 and the water type 10, both of
    // level 1, with the counts 7 and 3 taken from the configuration and not from the reply.
    EXPECT_EQ(items, (std::vector<std::vector<int>>{{20, 1, 7}, {10, 1, 3}}));

    // Closed first, so that the window staying away afterwards is due to the second reply.
    gift->close();
    Body noGift;
    noGift.shortv(13).byte(4).boolean(false);
    deliver(event_cmd::ROSE_EVENT, 0, noGift);
    EXPECT_EQ(data->roseEventFirstValue, 13);
    EXPECT_FALSE(gift->isShowing());

    // Refused or cut short: the counters stay.
    deliver(event_cmd::ROSE_EVENT, 1, b);
    Body cut;
    // The first value, 99, is complete, but the rest is missing. The counter stays 13, so no part
    // of a short reply is taken over.
    cut.shortv(99);
    deliver(event_cmd::ROSE_EVENT, 0, cut);
    EXPECT_EQ(data->roseEventFirstValue, 13);
    EXPECT_FALSE(gift->isShowing());
}

TEST_F(CityEvents, TheCrazyGiftListsEveryCountAboveZero) {
    // The document nests type, level and count. Of type 20 only level 1 remains, since level 2 has
    // count 0; of type 10 the 1.5 is cut to 1. Type "x", the count "a", level -1 and the plain
    // number under 13 are passed over without spoiling the other entries.
    store("CrazyGift.json", R"({"gift": {"20": {"1": 3, "2": 0}, "10": {"1": 2, "3": 1.5},
        "x": {"1": 5}, "12": {"1": "a", "-1": 4}, "13": 4}})");
    // A time still ahead is set, so that the 0 expected after the gift is clearly a change.
    data->crazyDealEndTime = kNow + 100;
    deliver(player_cmd::CRAZY_GIFT, 0, Body());
    UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getInstance();
    ASSERT_TRUE(dialog->isShowing());
    std::vector<std::vector<int>> items;
    for (const DataInventoryItem& i : dialog->getItems()) items.push_back({i.type, i.level, i.count});
    // The items keep the order of the document, in which 20 stands before 10.
    EXPECT_EQ(items, (std::vector<std::vector<int>>{{20, 1, 3}, {10, 1, 2}, {10, 3, 1}}));
    EXPECT_EQ(data->crazyDealEndTime, 0);

    // A document without a gift offers an empty list (in the same window once the first is down).
    dialog->remove();
    store("CrazyGift.json", "[]");
    // The handler is called directly here; the list must be emptied as well, or the three items
    // from before would be offered again.
    city->onReceiveCrazyGift();
    EXPECT_TRUE(dialog->getItems().empty());
}

TEST_F(CityEvents, TheGratefulGiftListsTheGiftOfItsHeldDocument) {
    store("GratefulGift.json",
          R"({"config": {"startTime": 0, "endTime": 1}, "gift": {"10": {"2": 4}, "0": {"1": 50}}})");
    // The gift is read from the document the manager holds, so the manager is initialised after
    // the text is stored.
    JsonMgr::getInstance()->init();
    UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getInstance();
    deliver(event_cmd::GRATEFUL_GIFT, 3, Body());
    EXPECT_FALSE(dialog->isShowing()) << "a refused gift";
    deliver(event_cmd::GRATEFUL_GIFT, 0, Body());
    ASSERT_TRUE(dialog->isShowing());
    std::vector<std::vector<int>> items;
    for (const DataInventoryItem& i : dialog->getItems()) items.push_back({i.type, i.level, i.count});
    // Type 0 is a valid type and is kept. The times 0 and 1 in the document lie far in the past,
    // and the gift is offered all the same.
    EXPECT_EQ(items, (std::vector<std::vector<int>>{{10, 2, 4}, {0, 1, 50}}));
}

// ---- holy water and the town-hall event --------------------------------------------------------

TEST_F(CityEvents, HolyWaterIsAChatLineAndTheOwnItemsAreAskedAgain) {
    struct Case {
        int userId;
        const char* name;
        int itemRequests;
    };
    // The first receiver is the player, whose items are asked for once; the second has another id,
    // so nothing is requested. The second name consists of format signs, which have to reach the
    // chat unchanged.
    const std::vector<Case> cases = {{kOwnId, "Bob", 1}, {kOwnId + 1, "%s%n %d", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The chat keeps its lines from one case to the next, so growth by one is checked and not
        // a fixed number.
        const size_t before = CityScreens::getInstance()->getChatGui()->getClanLines().size();
        Body b;
        b.intv(c.userId).str(c.name);
        deliver(mail_cmd::HOLY_WATER_RECEIVED, 0, b);
        ASSERT_EQ(CityScreens::getInstance()->getChatGui()->getClanLines().size(), before + 1);
        const DataChat& line = CityScreens::getInstance()->getChatGui()->getClanLines().back();
        EXPECT_EQ(line.kind, 0);
        EXPECT_EQ(line.text, std::string(c.name) + " sent you holy water!");
        EXPECT_EQ(testing_support::countOf(sent, player_cmd::GET_ITEM_INFO), c.itemRequests);
    }
    // The id is the player's own but the name is missing, and then not even the items are asked
    // for.
    Body cut;
    cut.intv(kOwnId);
    sent.clear();
    deliver(mail_cmd::HOLY_WATER_RECEIVED, 0, cut);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CityEvents, TheTownHallEventOffersTheLevelsGiftAndARefusalClosesIt) {
    Body b;
    b.byte(3).dbl(static_cast<double>(kNow)).dbl(static_cast<double>(kNow + 3600));
    // Level 4 differs from the fixture's 5, so the level found in the window must have been read
    // when the reply arrived.
    data->myInfo.townHallLevel = 4;
    deliver(event_cmd::TOWN_HALL_EVENT, 0, b);
    EXPECT_EQ(data->townHallEventValue, 3);
    EXPECT_EQ(data->townHallEventStart, kNow);
    EXPECT_EQ(data->townHallEventEnd, kNow + 3600);
    EXPECT_TRUE(UpgradeTHGiftDialog::getInstance()->isShowing());
    EXPECT_EQ(UpgradeTHGiftDialog::getInstance()->getLevel(), 4);

    // The refusal has an empty body, so nothing is read from it. The values of the running event
    // are overwritten, the value with 20 and the start with -1.
    deliver(event_cmd::TOWN_HALL_EVENT, 2, Body());
    EXPECT_EQ(data->townHallEventValue, 20);
    EXPECT_EQ(data->townHallEventStart, -1);
}

} // namespace
