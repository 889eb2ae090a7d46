#pragma once
// Vocabulary tables the game builds when the library is loaded; kept in the order given.
#include <array>
#include <string>

// The six member actions of the clan screens, as localisation keys.
extern const std::array<std::string, 6> kClanMemberActionKeys;
// A shop item's picture from its object code.
extern const char* const kShopPicturePattern; // "shop_gui/%s.png"

// Ten normal troops, then five dark troops.
extern const std::array<std::string, 15> kTroopCodes;

// The shop's categories, each in display order.
extern const std::array<std::string, 7> kShopResources;
extern const std::array<std::string, 8> kShopArmy;
extern const std::array<std::string, 16> kShopDefence;
extern const std::array<std::string, 3> kShopShields;
extern const std::array<std::string, 8> kShopDecorations;
extern const std::array<std::string, 10> kShopResourcePacks;

// The event slider's buttons on the city screen.
extern const std::array<std::string, 7> kEventButtonNames;

// Configuration files the server can refresh; their stored copies are dropped when the
// packaged configuration is newer.
constexpr int numFileJson = 10;
extern const std::array<std::string, numFileJson> kRefreshableJsonFiles;

// Carrier pictures of the regional card and SMS payment screen.
extern const std::array<std::string, 4> carrier_thai;
extern const std::array<std::string, 3> carrier_indo;
extern const std::array<std::string, 1> carrier_malay;
