#pragma once
// The player's state for the whole run: the game state, the profiles and the map objects.
#include <string>
#include <vector>

class MapObject;

class GameDataMgr {
public:
    static GameDataMgr* getInstance();
    // The instance if it has been made, else nullptr.
    static GameDataMgr* getCurInstance();
    static void destroyInstance();
    virtual ~GameDataMgr();

    // Process-wide game state: -2 before the player state exists, then set by the city
    // controller (0 own city, 1 attack, 2 visit, ... see CityMgr::setState).
    static int gameState;
    static int uId;
    static bool firstLaunchGame;
    static std::string versionServer;
    static std::string updateUrl;
    static std::string writeReplayUrl;
    static bool newUpdate;
    static bool isOver;
    static bool paymentOn;
    static bool isEditMode;
    static bool showCityTroop;
    static int currentTheme;

    // Whole seconds since the epoch of the last time the application went to the background;
    // -1 until it has.
    long long lastBackgroundTime = -1;
    // Set from the player information: log in again when coming back from the background.
    bool reLogin = false;
    // "encryptImage" of "Config.json".
    int encryptImage = 0;

    // Per-user user-default key: the decimal user id followed by the key.
    std::string getKeyForUser(const std::string& key) const;

    virtual void loop();

    const std::vector<MapObject*>& getBuildingList() const { return buildings; }
    MapObject* getBuilding(int id) const;

protected:
    GameDataMgr();
    std::vector<MapObject*> buildings;
};
