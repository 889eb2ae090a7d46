#pragma once
// What the engine's utilities ask of the game: the city's running jobs for the notifications, the
// player's purse, id and per-user keys, the chat filter, the objects' picture numbers and the
// launch configuration's logging switch. The base class answers while no game is registered:
// nothing, zero or empty (said once in the log), and no logging.
#include "Engine/Utility/GameProvider.h"

#include <string>
#include <vector>

class GameFacts : public GameProvider<GameFacts> {
public:
    // A building with a construction or an upgrade running.
    struct BuildingJob {
        std::string type;        // its key, such as "TOW_1"
        int level = 0;           // the level it has now
        bool upgrading = false;  // else being built
        long long startTime = 0; // server time
        long long duration = 0;  // seconds
    };

    virtual ~GameFacts() = default;

    // The own city's buildings with a job running, in the building list's order.
    virtual std::vector<BuildingJob> buildingJobs() const;
    // The training time left in each barracks (seconds), one entry per barracks.
    virtual std::vector<long long> barrackTrainTimes() const;
    // Troop capacity less the housing space in use.
    virtual long long freeTroopSpace() const;
    // Server time at which the own shield ends.
    virtual long long shieldEndTime() const;
    // The own amount of a resource: "gold", "elixir", "darkElixir", "coin", "uranium", "exp".
    virtual long long money(const std::string& resourceKey) const;
    virtual const std::vector<std::string>& chatFilterWords() const;
    virtual int userId() const;
    // A user-defaults key of the current user's own; "" for no user.
    virtual std::string keyForUser(const std::string& key) const;
    // The "Content" and "Shadow" numbers of an object's picture at a level; 0 for none.
    virtual int contentNumber(const std::string& key, int level) const;
    virtual int shadowNumber(const std::string& key, int level) const;
    // The gold repair cost of each own trap waiting for its repair.
    virtual std::vector<long long> trapRepairCosts() const;
    // The configured figures of building one object of a type code, from its record at `level`
    // (for "BDH_1" the hut of that number, for a "MAP" code the theme of that number); zeros for
    // a code or level the configuration lacks.
    struct BuildCost {
        int buildTime = 0; // seconds
        int gold = 0;
        int elixir = 0;
        int darkElixir = 0;
        int coin = 0;
        int townHallLevelRequired = 0;
    };
    virtual BuildCost buildCost(const std::string& code, int level) const;
    // The number of the player's objects of the type code, the paired kinds counted as one.
    virtual int countByType(const std::string& code) const;
    virtual bool hasTownHall() const;
    // How many objects of the key the own town hall allows at its level; 0 for a key it lacks.
    virtual int buildingLimit(const std::string& key) const;
    // The launch configuration's NEED_LOG; false until it is read.
    virtual bool needLog() const { return false; }
};
