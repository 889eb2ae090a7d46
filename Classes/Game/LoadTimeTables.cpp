/*
 * Defines the constant lists of codes, keys and picture paths that the header declares. Each
 * array's length is fixed there: an extra entry does not compile, while a missing one leaves an
 * empty string at the end. The string arrays are filled during static initialisation, so static
 * objects in other source files must not rely on them.
 */
#include "Game/LoadTimeTables.h"

// Position carries the meaning for code that uses an index: 0 is the visit and 5 the view.
const std::array<std::string, 6> kClanMemberActionKeys = {"CLAN_ACTION_VISIT",
                                                          "CLAN_ACTION_PROMOTE_TO_LEADER",
                                                          "CLAN_ACTION_PROMOTE_TO_ELDER",
                                                          "CLAN_ACTION_DEMOTE_TO_MEMBER",
                                                          "CLAN_ACTION_KICK_OUT",
                                                          "CLAN_ACTION_VIEW"};
// The code replaces %s, so "BAR_1" gives "shop_gui/BAR_1.png".
const char* const kShopPicturePattern = "shop_gui/%s.png";

// Indexes 0 to 9 are the ARM codes and 10 to 14 the DAR codes, so DAR_1 is at 10.
const std::array<std::string, 15> kTroopCodes = {"ARM_1", "ARM_2", "ARM_3", "ARM_4", "ARM_5",
                                                 "ARM_6", "ARM_7", "ARM_8", "ARM_9", "ARM_10",
                                                 "DAR_1", "DAR_2", "DAR_3", "DAR_4", "DAR_5"};

const std::array<std::string, 7> kShopResources = {"RES_1", "RES_2", "STO_1", "STO_2", "RES_3", "STO_3", "BDH_1"};
const std::array<std::string, 8> kShopArmy = {"AMC_1", "BAR_1", "LAB_1", "SPF_1", "KQB_1", "KQB_2", "KQB_3", "BAR_2"};
// The order is the display order, not the numeric one: DEF_5 stands before DEF_4, so sorting would
// rearrange the shop.
const std::array<std::string, 16> kShopDefence = {"WAL_1",  "DEF_1", "DEF_2", "DEF_3", "DEF_5", "DEF_4",
                                                  "DEF_11", "DEF_8", "DEF_7", "DEF_9", "TRA_1", "TRA_2",
                                                  "TRA_3",  "TRA_4", "TRA_5", "TRA_6"};
const std::array<std::string, 3> kShopShields = {"SHEILD_1", "SHEILD_2", "SHEILD_3"};
const std::array<std::string, 8> kShopDecorations = {"DEC_1", "DEC_2", "DEC_3", "DEC_4",
                                                     "DEC_5", "DEC_6", "MAP_0", "MAP_1"};
const std::array<std::string, 10> kShopResourcePacks = {
    "gold_10",    "gold_50",       "gold_100",      "elixir_10",      "elixir_50",
    "elixir_100", "darkElixir_10", "darkElixir_50", "darkElixir_100", "uranium_100"};

const std::array<std::string, 7> kEventButtonNames = {"buttonMedal", "buttonSeed", "buttonVicStar", "stableBtn",
                                                      "rockMazeBtn", "olympusBtn", "btn_res_island"};

// Bare names without a folder, the same form as the keys under which JsonMgr::loadJsonFile looks
// for stored copies. Adding a file means raising numFileJson too.
const std::array<std::string, numFileJson> kRefreshableJsonFiles = {
    "ChargingEvent.json", "ChargingGift.json",      "EventConfig.json", "EventCardGift.json", "DecoDiscount.json",
    "MonthyGift.json",    "RoseEventItemList.json", "TroopBase.json",   "TroopReduce.json",   "OpeningConfig.json"};

// The three carrier arrays differ in length and therefore in type, so code handling them alike has
// to be generic over the size.
const std::array<std::string, 4> carrier_thai = {"pm_sea/img_item_ai.png", "pm_sea/img_item_tru.png",
                                                 "pm_sea/img_item_dta.png", "pm_sea/img_item_mo.png"};
const std::array<std::string, 3> carrier_indo = {"pm_sea/img_item_indosa.png", "pm_sea/img_item_telkomse.png",
                                                 "pm_sea/img_item_xl.png"};
const std::array<std::string, 1> carrier_malay = {"pm_sea/img_item_mo.png"};
