#pragma once
// The clan's world map: its configuration, the island nodes built on reply 14001 in game state 9,
// their per-tick work, taps turned into island actions and the world-map replies (14001,
// 14003 to 14009). The city controller opens it (game state 9), runs its loop there and closes it
// when leaving.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/WorldMap/DataIsland.h"
#include "Game/WorldMap/WorldMapConfig.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Touch;
}
class IslandObject;

// The body of a successful 14004: who holds the island now.
struct IslandTaken {
    int holderId = 0;
    std::string holderName;
    int islandId = 0;
    int clanId = 0;
    int clanAvatar = 0;
    std::string clanName;
};

class WorldMapMgr : public engine::Ref, public ManagerInstance<WorldMapMgr> {
public:
    // A drifting cloud every so many logic ticks.
    static constexpr int kCloudTicks = 600;
    static constexpr const char* kSheet = "Content/worldmap.plist";
    static constexpr const char* kGuidePage = "/bai-viet-ingame/huong-dan-1/ban-do-the-gioi.html";
    // 14004's error byte when the clan holds as many islands as it may.
    static constexpr int kHelpOccupyLimit = 3;

    ~WorldMapMgr() override;

    // One logic run while the world map is shown.
    virtual void loop();
    // Takes the world map off the screen: its buttons, the island nodes, the visit's return.
    virtual void closeWorldMap();
    bool isOpen() const { return open; }
    void setOpen(bool shown) { open = shown; }
    // Touches on the world map, fed by the city map (points in map space); a true from the move
    // means the world map used it.
    virtual void onTouchBegan(const engine::Vec2&) {}
    virtual bool ontouchMoved(const std::vector<engine::Touch*>&) { return false; }
    // A tap: the first island whose rectangle holds the point.
    virtual void onTouchEnd(const engine::Vec2& point);
    // The home button: the clouds close and the player's city loads; the guide button's page.
    virtual void onButtonClick();
    virtual void onClickNPC();
    void onHomeTapped(engine::Ref*, unsigned) { onButtonClick(); }
    void onGuideTapped(engine::Ref*, unsigned) { onClickNPC(); }

    // Builds the water, the island nodes for the clan's level and the clouds.
    virtual void loadMapConfig();
    // The islands of 14001: in state 9 place i takes record i (records beyond the nodes are left).
    virtual void updateWorldMap(const std::vector<DataIsland>& list);
    IslandObject* getIslandById(int id) const;
    IslandObject* getClanHome() const;
    const std::vector<engine::RefPtr<IslandObject>>& getIslands() const { return islands; }
    // The devotion gift list at that index of "Bonus"; empty outside it.
    std::vector<DataInventoryItem> getClanDevoteGift(int index) const;

    // ---- what the island dialogs start ----
    // A battle for a free island (9001) or a held one (9017): without an army only the notice;
    // otherwise the map closes, the clouds close, and behind them the island battle's state is
    // entered and the request sent. A refusal or no battle in time brings the player back to the
    // map. False when refused for want of an army.
    virtual bool attackFreeIsland(int islandId);
    virtual bool attackHeldIsland(int holderId, int islandId);
    // A visit to an island's holder; its return leads back to the map.
    virtual void visitHolder(int holderId);
    // A help request for a taken island of the player, paid in G; false when the G are missing
    // or no help is left.
    virtual bool askHelp(int islandId);
    // The G price of the next help; -1 when none is left.
    int nextHelpPrice() const;
    // Behind the closed clouds.
    void onCloudsClosedForAttack();
    void onCloudsClosedForVisit();

    const WorldMapConfig& getConfig() const { return config; }

    // ---- the replies, each read whole ----
    // 14001: (island id, second time) entries go to the island of that id.
    virtual void onIslandMap(int total, const std::vector<DataIsland>& list, int helps,
                             const std::vector<std::pair<int, int>>& secondTimes);
    // A harvest sent (14003): the player's share waits for the answer.
    virtual void harvestSent(int islandId, int share, long long previousTime);
    // 14003: the island's new time (its production restarts) and the oldest harvest's share
    // credited; a refusal gives the oldest harvest's island its time back, nothing credited.
    virtual void onHarvested(int total, int islandId, long long islandTime);
    virtual void onHarvestRefused();
    int pendingHarvestCount() const { return static_cast<int>(pendingHarvests.size()); }
    // 14004: a non-zero code sends the player back to the map with its message; `taken` is the
    // body of a success.
    virtual void onAttackOccupy(int code, const IslandTaken* taken);
    // 14005: a help request was made.
    virtual void onHelpRequested(int userId, const std::string& name, int islandId);
    // 14006 and 14007: the next chest gift's index.
    virtual void onChestGift(int index);
    virtual void onMoreChests(int index);
    // 14008: the helps used, and the item the help brought (0: none).
    virtual void onHelpsUsed(int helps, int itemType);
    // 14009: the three names of a help's outcome.
    virtual void onHelpResult(const std::array<std::string, 3>& names);

    // The visit in progress started from the world map (going home returns there).
    bool visitFromWorldMap = false;
    // Whether the player may attack from the world map (GameDataMgr::canAttack when it opened).
    bool canAttack = false;
    // The god altar's ("KQB_3") hit points when the world map opened; -1 without an altar.
    float holyHitPoints = -1.f;
    // The share of a harvest that goes to the player's store ("percentUranium" of "KQB_3").
    int uraniumShare = 0;
    int helpsUsed = 0;
    // Logic ticks since the last 14001.
    int frameCounter = 0;
    // Islands of the player (states 2 and 4) on the map.
    int ownIslandCount() const;

protected:
    friend class ManagerInstance<WorldMapMgr>;
    WorldMapMgr();
    void clearWorldMapData();
    void makeCloud();
    bool startIslandBattle(int command, int holderId, int islandId);
    // The message of a refused island attack, after the player is back on the map.
    void backToMap(const char* textKey);

    struct PendingHarvest {
        int islandId;
        int share;
        long long previousTime;
    };
    // Answered in the order sent, on the one connection.
    std::vector<PendingHarvest> pendingHarvests;
    bool open = false;
    // The battle or visit waiting for the clouds: 9001 or 9017 (0: a visit), its island and holder.
    int pendingCommand = 0;
    int pendingIsland = 0;
    int pendingHolder = 0;
    WorldMapConfig config;
    std::vector<engine::RefPtr<IslandObject>> islands;
    std::vector<engine::RefPtr<engine::Node>> scenery; // water and clouds of the map
};
