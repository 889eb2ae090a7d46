/*
 * Runs the shown city: it ticks the walkers, sets their drawing depth, moves the game between its
 * states, applies the server's player, building and troop replies, and books purchases paid in G.
 * A log-in flows from onLoginSuccess through onGetPlayerInfo and onGetBuildingInfo to
 * onGetTroopInfo, which sets started and so lets loop() run the city. Most branches depend on
 * GameDataMgr::gameState, so navigation sets the state before it sends a request and the reply
 * handlers read it back. Walker lists hold a reference to each entry and are changed through
 * addHeld, removeHeld and destroyAll. G is first reserved, then either committed or refunded once
 * the server's answer is known.
 */
#include "Game/City/CityMgr.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Social/SocialWrappers.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/PaymentView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/ReplayPanelsView.h"
#include "Game/LaunchConfig.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Data/StoredResources.h"
#include "Game/Payment/DataUseGMgr.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/City/CmdHarvest.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Events/BomberMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "Game/MapObject/Builder.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/Eagle.h"
#include "Game/MapObject/Farmer.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/actions/Actions.h"
#include "engine/base/Scheduler.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/GALogSender.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "engine/files/UserDefault.h"
#include <cstdlib>
#include <iterator>
#include "engine/nodes/Node.h"

#include <algorithm>

namespace {
// A request of that command with the body `body` writes (CmdSendCustomMessage's way).
template <class F> void sendCommand(int command, F body) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(command));
    body(*packet);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}
} // namespace

// Pairs with removeListener in the destructor; the listener list is given a plain pointer to this
// object.
CityMgr::CityMgr() { LanguageManager::addListener(this); }

// Cuts the callbacks first (language, then timers), so none of them can reach the manager while
// its walkers and panels go. The held purchase object is given up last.
CityMgr::~CityMgr() {
    LanguageManager::removeListener(this);
    // The scheduler keeps no reference to its targets.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    destroyCityAvatar();
    // The panels go with the controller that had them made.
    CityHudView::get().dropPanels();
    setObjectWaitingBuy(nullptr);
}

// getCurInstance may give null, and is used so that a language change before any player data
// exists does not create it. The int argument is ignored: captions and level tool tips are simply
// rebuilt.
void CityMgr::onLanguageChanged(int) {
    CityHudView::get().refreshResourceCaptions();
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) {
        for (MapObject* building : data->getBuildingList()) building->updateToolTipLV();
    }
}

// Holds one reference to the object whose purchase is pending. The new object is retained before
// the old one is released, setting the same object again changes no count, and nullptr just drops
// what was held.
void CityMgr::setObjectWaitingBuy(MapObject* object) {
    if (object == objectWaitingBuy) return;
    if (object) object->retain();
    if (objectWaitingBuy) objectWaitingBuy->release();
    objectWaitingBuy = object;
}

// Takes over the field's reference instead of adding one, so the release at the end balances the
// retain made in setObjectWaitingBuy. The object therefore survives its own acceptBuy even if that
// call removes it elsewhere.
void CityMgr::acceptWaitingBuy() {
    MapObject* object = objectWaitingBuy;
    if (object == nullptr) return;
    objectWaitingBuy = nullptr; // forgotten first: its acceptBuy may wait for another purchase
    object->acceptBuy();
    object->release();
}

// Set by initLists and used up by the first loop() that runs with started true, which then sweeps
// the textures left from before.
bool CityMgr::clearCache = false;
ENGINE_RESETS_TO_START(CityMgr::clearCache);

namespace {
// Logic ticks between two refreshes of the draw order, and the counter's restart value.
constexpr int kRenderEvery = 10;
// Must stay a multiple of kRenderEvery, so that the restart itself lands on a refresh.
constexpr int kRenderRestart = 150;
// Logic ticks between two births of the timer's walkers.
constexpr int kWalkerPeriod = 300;
// The game states that show a city and run its logic.
bool showsCity(int state) {
    using namespace GameState;
    return stateIn(state, {kOwnCity, kVisit, kLayoutEditing, kScouting});
}

// A null walker is ignored, so callers can pass on the result of a create call without checking
// it. Each entry stored here owns one reference, which removeHeld or destroyAll gives back.
template <class T> void addHeld(std::vector<T*>& list, T* walker) {
    if (walker == nullptr) return;
    walker->retain();
    list.push_back(walker);
}

// Each RefPtr retains its walker and releases it when the copy dies, so the copy may outlive
// changes to the source list.
template <class T> std::vector<engine::RefPtr<T>> heldCopy(const std::vector<T*>& list) {
    return std::vector<engine::RefPtr<T>>(list.begin(), list.end());
}

// One tick of each walker of the list, over a held copy: a walker's loop may take itself or
// another off; one taken off earlier in the tick walks no more.
template <class T> void loopAll(const std::vector<T*>& list) {
    // The copy lives until the loop ends, so a walker removed in mid-tick is still valid memory
    // when its turn comes, and the search in the live list is what skips it. A walker added during
    // the tick is not in the copy and first runs on the next tick.
    for (const engine::RefPtr<T>& walker : heldCopy(list))
        if (std::find(list.begin(), list.end(), walker.get()) != list.end()) walker->loop();
}

// The list is emptied by the swap before the first destroy() runs. A destroy() that leads back
// into this manager thus finds an empty list instead of one that is being walked.
template <class T> void destroyAll(std::vector<T*>& list) {
    std::vector<T*> held;
    held.swap(list);
    for (T* walker : held) {
        walker->destroy();
        walker->release();
    }
}
} // namespace

// Returns the manager to its state before a city. With started false, loop() stops short of the
// city part until onGetTroopInfo sets it again. The firstProfile and reLogins fields are left as
// they are, because they span more than one city.
void CityMgr::initLists() {
    destroyCityAvatar();
    inbox.clear();
    renderCounter = 0;
    tickCount = 0;
    walkerTimer = 0;
    cityShown = false;
    started = false;
    clearCache = true;
}

void CityMgr::addCityTroop(CityTroop* troop) { addHeld(cityTroops, troop); }
void CityMgr::addBuilder(Builder* builder) { addHeld(builders, builder); }
void CityMgr::addFarmer(Farmer* farmer) { addHeld(farmers, farmer); }
void CityMgr::addEagle(Eagle* eagle) { addHeld(eagles, eagle); }
void CityMgr::addCityHero(CityKingQueen* hero) { addHeld(cityHeroes, hero); }

namespace {
// Walkers appear outside the layout editor and while the player keeps city troops on.
bool walkersShown() { return !GameDataMgr::isEditMode && GameDataMgr::showCityTroop; }

// Does nothing for a walker that is not listed, so a second removal is harmless. The entry is
// erased before destroy(), and the release comes last because it may free the walker. The erase
// invalidates iterators, so callers leave their loop at once, walk a copy or count indexes
// downwards.
template <class T> void removeHeld(std::vector<T*>& list, T* walker) {
    const auto at = std::find(list.begin(), list.end(), walker);
    if (at == list.end()) return;
    list.erase(at);
    walker->destroy();
    walker->release();
}
} // namespace

// New troops are appended, so ids rise along the list and the last one is the highest. With ids 0,
// 1, 2 the next is 3, also after troop 1 has gone; once troop 2 has gone, 2 is given again. Call
// it before the new troop is added.
int CityMgr::nextWalkerId() const { return cityTroops.empty() ? 0 : cityTroops.back()->walkerId + 1; }

// Gives the walker of a hut, making it if needed; the result is null when walkers are hidden,
// there is no building or the creation failed. A hut that already has a walker gets it redirected,
// whatever the mode.
Builder* CityMgr::createBuilder(int hutIndex, MapObject* building, int mode) {
    if (!walkersShown() || !building) return nullptr;
    // One builder per hut.
    for (Builder* b : builders)
        if (b->builderIndex == hutIndex) {
            b->updateBuilding(building);
            return b;
        }
    // Below 1 the hut is not even looked up and the walker starts at the building, as for work
    // already going on when the city loads. From 1 on it starts at its hut and is then sent to the
    // building.
    BuilderHutObject* hut = mode < 1 ? nullptr : GameDataMgr::getInstance()->getBuilderHut(hutIndex);
    // Out of its hut when it has one, else straight at the building.
    Builder* walker = Builder::create(hutIndex, hut ? hut : static_cast<MapObject*>(building));
    if (walker && hut) walker->updateBuilding(building);
    addBuilder(walker);
    return walker;
}

// Sends home the builders working on this building; those already returning are left alone.
// returnBuildingHurt() answering false means there is no hut to walk to, and then the builder is
// removed on the spot. The loop walks a copy because that removal changes the builders list.
void CityMgr::builderReturnHome(int buildingId) {
    for (Builder* b : std::vector<Builder*>(builders))
        if (b->targetId == buildingId && !b->isReturning && !b->returnBuildingHurt()) {
            engine::log("builderReturnHome: the builder of hut %d has no hut to go to, it leaves", b->builderIndex);
            removeHeld(builders, b);
        }
}

// Puts walkers back at work that was running when the city was loaded. The position in the hut
// list serves as the hut index, so the order of getBuilderHutList matters. Huts with busyUntil at
// 0 or below are idle, and a work target that no longer exists is passed over.
void CityMgr::createAvartarBuilder() {
    GameDataMgr* data = GameDataMgr::getInstance();
    const std::vector<BuilderHutObject*> huts = data->getBuilderHutList();
    for (size_t i = 0; i < huts.size(); ++i) {
        if (huts[i]->busyUntil <= 0) continue;
        if (MapObject* building = data->getBuilding(huts[i]->workTargetId))
            createBuilder(static_cast<int>(i), building, 0);
    }
}

// Rebuilds all troop walkers from troopList. The old ones go first, before the checks, so with
// walkers hidden or no camp the call still clears the city. The check for empty camps also keeps
// the modulo below from dividing by zero.
void CityMgr::dropTroopToArmyCamp() {
    destroyAll(cityTroops);
    GameDataMgr* data = GameDataMgr::getInstance();
    const std::vector<ArmyCampObject*> camps = data->getArmyCampList();
    if (!walkersShown() || camps.empty()) return;
    // One running count over all kinds: unit k lives in camp k modulo the camps.
    size_t next = 0;
    // With 3 camps and a list of 4 units of one kind and 2 of another, the first four go to camps
    // 0, 1, 2, 0 and the next two to camps 1 and 2. The count is not restarted per kind, which
    // keeps the camps evenly filled.
    for (const TroopStruct& t : data->troopList)
        for (int i = 0; i < t.count; ++i) {
            const ArmyCampObject* camp = camps[next++ % camps.size()];
            CityTroop* troop = CityTroop::create();
            troop->walkerId = nextWalkerId();
            troop->campId = camp->id;
            troop->setInfo(t.type, t.level, camp->posX, camp->posY);
            addCityTroop(troop);
        }
}

// Adds just the walker of a trained unit; troopList is not touched here. The coordinates are the
// cell it comes out at.
void CityMgr::finishTraining(const TroopStruct& trained, int x, int y) {
    const std::vector<ArmyCampObject*> camps = GameDataMgr::getInstance()->getArmyCampList();
    if (!walkersShown() || camps.empty()) return;
    // Carries on the round of dropTroopToArmyCamp: with 7 walkers and 3 camps the new one gets
    // camp 7 % 3 = 1. Walkers that are leaving still count, so the spread is only roughly even.
    const ArmyCampObject* camp = camps[cityTroops.size() % camps.size()];
    CityTroop* troop = CityTroop::create();
    troop->walkerId = nextWalkerId();
    troop->campId = camp->id;
    // Out of the barracks, then at once to its camp.
    troop->setInfo(trained.type, trained.level, x, y);
    troop->updateCellAMC(camp->posX, camp->posY, 1);
    addCityTroop(troop);
}

// Shows a donated unit walking into the clan castle; without a castle nothing appears. isLeaving
// is set from the start, so removeTroop and cityTroopGoAway never pick this walker as one of the
// player's own.
void CityMgr::cityTroopJoinClan(const TroopStruct& donated) {
    const MapObject* castle = GameDataMgr::getInstance()->getBuilding("CLC_1");
    if (!walkersShown() || !castle) return;
    const BaseMap* map = MapMgr::getInstance()->getCityMap();
    const int side = map ? map->getWidth() : BaseMap::kCitySide;
    CityTroop* troop = CityTroop::create();
    troop->walkerId = nextWalkerId();
    troop->isLeaving = true;
    // In at the top edge, then into the castle, where it goes.
    troop->setInfo(donated.type, donated.level, side / 2, 2);
    troop->updateCellAMC(castle->posX, castle->posY, 1);
    addCityTroop(troop);
}

// Removes up to n walkers of the kind, newest first; an n below 1 counts as 1, and too few matches
// are no error. Counting the index down keeps it valid, since erasing entry i moves only the
// entries behind it.
void CityMgr::removeTroop(const std::string& code, int n) {
    int left = std::max(n, 1);
    for (size_t i = cityTroops.size(); i-- > 0 && left > 0;) {
        CityTroop* troop = cityTroops[i];
        if (troop->type != code || troop->isLeaving) continue;
        removeHeld(cityTroops, troop);
        --left;
    }
}

void CityMgr::removeCityTroop(int walkerId) {
    for (CityTroop* troop : cityTroops)
        if (troop->walkerId == walkerId) {
            // The return has to follow directly: the erase has invalidated the iterator of the
            // range loop.
            removeHeld(cityTroops, troop);
            return;
        }
}

// Sends one walker of the kind towards the map's edge. It stays in cityTroops while it walks, and
// the isLeaving mark makes the next call choose another one. On a map 40 wide and 40 high the
// target is 3 * 38 = 114 and 3 * 20 = 60.
void CityMgr::cityTroopGoAway(const std::string& code) {
    const BaseMap* map = MapMgr::getInstance()->getCityMap();
    const int side = map ? map->getWidth() : BaseMap::kCitySide;
    const int high = map ? map->getHeight() : BaseMap::kCitySide;
    for (CityTroop* troop : cityTroops)
        if (troop->type == code && !troop->isLeaving) {
            troop->moveToIso(3 * (side - 2), 3 * (high / 2));
            troop->isLeaving = true;
            return;
        }
}

void CityMgr::updateLevelCityTroop() {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (CityTroop* troop : cityTroops) troop->level = data->getTroopLevel(troop->type);
}

void CityMgr::removeBuilder(Builder* builder) { removeHeld(builders, builder); }

void CityMgr::createFarmer() {}

void CityMgr::createAngryBird() {}

// One logic tick. The state is read once, so a change made by one of the calls below takes effect
// on the next tick. The world map and the clan war map are ticked even before a city has started,
// the HUD from then on, and the rest only in states that show a city.
void CityMgr::loop() {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kWorldMap) WorldMapMgr::getInstance()->loop();
    if (state == GameState::kClanWarMap) ClanWarMgr::getInstance()->loop();
    // Once per tick however many dialogs closed since the last one.
    if (CityHudView::get().takeTextureSweep()) removeUnusedTextures();
    if (!started) return;
    if (clearCache) {
        clearCache = false;
        removeUnusedTextures();
    }
    ++tickCount;
    CityHudView::get().tickHud();
    if (!showsCity(state)) return;

    MapMgr* maps = MapMgr::getInstance();
    // The cast gives null when there is no map or when it is not a CityMap; either way the view
    // update is skipped.
    if (auto* city = dynamic_cast<CityMap*>(maps->getCityMap())) city->updateViewMap();
    if (RangeMap* range = maps->getRangeMap()) range->loop();
    GameDataMgr* data = GameDataMgr::getInstance();
    data->loop();
    CityHudView::get().tickCityPanels();
    if (data->isRockMazeEvent()) RockMazeMgr::getInstance()->loop();
    if (data->isBomberEvent()) BomberMgr::getInstance()->loop();
    loopAll(cityTroops);
    loopAll(builders);
    loopAll(farmers);
    loopAll(eagles);
    if (data->isGoatEvent()) GoatEventMgr::getInstance()->loop();
    loopAll(cityHeroes);

    // Runs after all walkers have moved, so the depths match this tick's positions. The counter
    // goes 150, 149 and so on to 0, refreshing at each multiple of 10, then falls to -1 and
    // restarts: 16 refreshes in 151 ticks, with those at 0 and 150 on neighbouring ticks.
    if (renderCounter < 0) renderCounter = kRenderRestart;
    if (renderCounter % kRenderEvery == 0) renderObj(true);
    --renderCounter;

    // Without a town hall the timer keeps falling below zero, so this branch is taken on the first
    // tick that has one. Afterwards it needs 300 ticks to count down and is taken again on the one
    // after.
    if (walkerTimer < 1 && data->getTownHall() != nullptr) {
        createFarmer();
        createAngryBird();
        walkerTimer = kWalkerPeriod;
    } else {
        --walkerTimer;
    }
}

namespace {
// A null picture leaves the walker out altogether, which spares renderObj a check. A shadow is
// kept only when it is a node apart from the picture and so needs its own depth.
void addPicture(std::vector<CityMgr::CityPicture>& list, engine::Node* picture, engine::Node* shadow) {
    if (picture == nullptr) return;
    // A shadow inside the picture takes its depth with it.
    if (shadow != nullptr && shadow->getParent() == picture) shadow = nullptr;
    list.push_back({picture, shadow});
}

template <class T> void addWalkers(std::vector<CityMgr::CityPicture>& list, const std::vector<T*>& walkers) {
    for (T* walker : walkers) addPicture(list, walker->getPicture(), walker->getShadow());
}
} // namespace

// Collects the nodes whose depth renderObj sets. Both managers are asked for with getCurInstance,
// so merely listing pictures creates neither of them.
std::vector<CityMgr::CityPicture> CityMgr::getArrObj(bool withWalls) const {
    std::vector<CityPicture> list;
    addWalkers(list, cityTroops);
    addWalkers(list, builders);
    addWalkers(list, farmers);
    addWalkers(list, eagles);
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (data && data->isGoatEvent())
        if (GoatEventMgr* goats = GoatEventMgr::getCurInstance())
            for (GoatCity* goat : goats->getGoats()) addPicture(list, goat->getPicture(), goat->getShadowPicture());
    addWalkers(list, cityHeroes);
    if (data)
        for (MapObject* building : data->getBuildingList()) {
            // Being left out means that renderObj does not change the depth these objects already
            // have; the same holds for walls when withWalls is false.
            if (building->type == "AMC_1" || building->type == "RIP") continue;
            if (!withWalls && building->type == "WAL_1") continue;
            addPicture(list, building, nullptr);
        }
    return list;
}

// The list needs no sorting, because the order on screen comes from the vertex Z given to each
// node. The larger a picture's y, the further back it lies: without a map, y = 250 gives -2.5 and
// y = 100 gives -1.
void CityMgr::renderObj(bool withWalls) {
    const std::vector<CityPicture> list = getArrObj(withWalls);
    if (list.empty()) return;
    const BaseMap* map = MapMgr::getInstance()->getCityMap();
    if (map && map->getDepthFactor() == 0.f) engine::log("renderObj: the map's depth factor is 0, 1 is used");
    for (const CityPicture& item : list) {
        const float y = item.picture->getPositionY();
        const float depth = map ? map->depthOf(y) : -y / 100.f;
        item.picture->setVertexZ(depth);
        if (item.shadow) item.shadow->setVertexZ(depth);
    }
}

// Sorts list[low..high] in place by falling y; equal entries may change places. Bounds outside the
// list are clamped, and an empty or one-entry range returns at once. Each entry must have a
// picture.
void CityMgr::quicksort(std::vector<CityPicture>& list, int low, int high) {
    if (list.empty()) return;
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(list.size()) - 1);
    if (low >= high) return;
    const float pivot = list[static_cast<size_t>(low + (high - low) / 2)].picture->getPositionY();
    int i = low;
    int j = high;
    // Both scans stop at entries equal to the pivot, which keeps i and j inside the range. For y
    // values 1, 3, 2 the pivot is 3: entries 0 and 1 are swapped to give 3, 1, 2, and the call on
    // the last two entries gives 3, 2, 1.
    while (i <= j) {
        while (list[static_cast<size_t>(i)].picture->getPositionY() > pivot) ++i;
        while (list[static_cast<size_t>(j)].picture->getPositionY() < pivot) --j;
        if (i <= j) {
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (low < j) quicksort(list, low, j);
    if (i < high) quicksort(list, i, high);
}

void CityMgr::destroyCityAvatar() {
    destroyAll(cityTroops);
    destroyAll(builders);
    destroyAll(farmers);
    destroyAll(eagles);
    destroyKingList();
}

void CityMgr::removeUnusedTextures() { CustomSpriteFrameCache::removeUnusedTextures(); }

// ---- navigation ----------------------------------------------------------------------------

namespace {
// Null when no map exists or the current one is not a CityMap, so each caller tests the result.
CityMap* cityMap() { return dynamic_cast<CityMap*>(MapMgr::getInstance()->getCityMap()); }

void mapTouch(bool on) {
    if (BaseMap* map = MapMgr::getInstance()->getCityMap()) map->setTouchEnabled(on);
}

// The battle shown ends here: nothing waits for its result and it goes home.
void battleGoesHome() {
    BattleMgr* battle = BattleMgr::getInstance();
    battle->finishedWithResult = false;
    battle->returnHome();
}

// What doResetGame undoes of each game state.
enum ResetStep : unsigned {
    kClearClanData = 1u << 0,
    kHideReplay = 1u << 1,
    kBattleHome = 1u << 2,
    kHideClanWarMap = 1u << 3,
    kCloseWorldMap = 1u << 4,
};
struct StateReset {
    int state;
    unsigned steps;
};
// At most one row per state, as resetStepsOf returns the first match. A state without a row, such
// as kLayoutEditing, yields 0, and doResetGame then does only its common part. A new state that
// leaves something on screen needs a row here.
constexpr StateReset kStateResets[] = {
    {GameState::kOwnCity, kClearClanData},
    {GameState::kVisit, kClearClanData},
    {GameState::kReplay, kHideReplay | kBattleHome},
    {GameState::kResultShown, kHideReplay | kBattleHome},
    {GameState::kAttack, kBattleHome},
    {GameState::kSinglePlayer, kBattleHome},
    {GameState::kIsland, kBattleHome},
    {GameState::kClanWarAttack, kBattleHome | kHideClanWarMap},
    {GameState::kFriendly, kBattleHome},
    {GameState::kWorldMap, kCloseWorldMap},
    {GameState::kClanWarMap, kHideClanWarMap},
    {GameState::kScouting, kHideClanWarMap},
};
unsigned resetStepsOf(int state) {
    for (const StateReset& r : kStateResets)
        if (r.state == state) return r.steps;
    return 0;
}
} // namespace

// The state has to be kVisit before the request goes out, because onGetPlayerInfo and
// onGetBuildingInfo choose their branch by it.
void CityMgr::sendVisitPlayer(int userId) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->isGoatEvent()) GoatEventMgr::getInstance()->checkCanDropGoat(userId);
    const int state = GameDataMgr::gameState;
    // canAttack is taken over on leaving the own city and not refreshed when going from one
    // visited city to another, so the world map keeps the answer that held at home.
    if (state == GameState::kOwnCity) WorldMapMgr::getInstance()->canAttack = data->canAttack();
    if (state == GameState::kWorldMap) WorldMapMgr::getInstance()->closeWorldMap();
    setState(GameState::kVisit);
    ServerCommunication::getInstance()->sendVisitFriend(userId);
}

// Going from one scouted city to the next keeps the state and just asks for the new city.
void CityMgr::sendScoutPlayer(int userId) {
    if (GameDataMgr::gameState != GameState::kScouting) setState(GameState::kScouting);
    ServerCommunication::getInstance()->sendScoutPlayer(userId);
}

void CityMgr::visitWorldMap() {
    if (GameDataMgr::gameState == GameState::kOwnCity)
        WorldMapMgr::getInstance()->canAttack = GameDataMgr::getInstance()->canAttack();
    setState(GameState::kWorldMap);
    ServerCommunication::getInstance()->sendCustomMessage(world_map_cmd::ISLAND_MAP_INFO);
}

void CityMgr::visitClanWar() {
    // From the own city the war's snapshot saves the current layout first.
    setState(GameState::kClanWarMap);
    mapTouch(true);
    ServerCommunication::getInstance()->sendGetMatchTournament(GameDataMgr::getInstance()->myInfo.clan.id);
}

// Home is not necessarily the own city: after an island battle, or a visit begun on the world map,
// the player is taken back to that map instead.
void CityMgr::returnMyHome() {
    WorldMapMgr* world = WorldMapMgr::getInstance();
    if (BattleMgr::getInstance()->battleState == GameState::kIsland || world->visitFromWorldMap) {
        visitWorldMap();
        return;
    }
    // The walkers go before the request, so none of the old city's stay on screen while the answer
    // is awaited. The own city is loaded like any other, by a visit request with the player's own
    // id, and kOwnCity makes the reply handlers treat it as home.
    destroyCityAvatar();
    setState(GameState::kOwnCity);
    ServerCommunication::getInstance()->sendVisitFriend(GameDataMgr::getInstance()->myInfo.userId);
    mapTouch(true);
}

// The selection is dropped before the city data is reset, so the map is not left pointing at a
// building of the old city.
void CityMgr::deleteCity() {
    if (CityMap* map = cityMap()) map->setSelectedBuilding(nullptr);
    destroyCityAvatar();
    hideAllGuis();
    GameDataMgr::getInstance()->resetDataCity();
}

// Reloads the city over the connection in use, whereas resetGame closes both connections and opens
// them again.
void CityMgr::reLoginGame() {
    ++reLogins;
    deleteCity();
    returnMyHome();
}

void CityMgr::resetGame() { prepareToResetGame(); }

void CityMgr::removeWarningGui() {
    beingAttackedShown = false;
    CityHudView::get().removeWarning();
}

void CityMgr::prepareToResetGame() {
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    // closeCurtain answers false when it will not call back, and then the reset runs directly. The
    // same pattern appears in resumeGame, so the follow-up step is never lost for want of a
    // curtain.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::doResetGame), this)) doResetGame();
}

// Tears down, then reconnects: dialogs, both connections, the leftovers of the current state, and
// last the new connections. Connecting has to stay at the end, so that a new session does not
// begin while the old view is still being cleared.
void CityMgr::doResetGame() {
    // A dialog closing may open another: twice.
    hideAllPopup(nullptr);
    hideAllPopup(nullptr);
    ServerCommunication::getInstance()->doDisconnect();
    ServerChatCommunication::getInstance()->doDisconnect();
    removeWarningGui();
    CityHudView::get().endSortMode();
    const int state = GameDataMgr::gameState;
    // Worked out once before the first step runs, because a step such as sending the battle home
    // may change the game state.
    const unsigned steps = resetStepsOf(state);
    if (steps & kClearClanData) GameDataMgr::getInstance()->clearGameData();
    // A replay or its result leaves its panels on the game screen.
    if (steps & kHideReplay) ReplayPanelsView::get().hideAllGuiReplay();
    if (steps & kBattleHome) {
        mapTouch(true);
        battleGoesHome();
    }
    if (steps & kHideClanWarMap) ClanWarMgr::getInstance()->hideClanWarMap();
    if (steps & kCloseWorldMap) WorldMapMgr::getInstance()->closeWorldMap();
    engine::log("reset game in state %d", state);
    TopClanMgr::getInstance()->reset();
    ServerCommunication::getInstance()->connectServer();
    ServerChatCommunication::getInstance()->connectServer();
}

// Acts only while screen 2 is up. The battle and replay states listed go home, city states are
// loaded afresh behind the curtain, and any other state, such as kWorldMap, loses the warning and
// nothing else.
void CityMgr::resumeGame() {
    if (fr::GuiMgr::shared()->getCurrentScreenId() != 2) return;
    removeWarningGui();
    const int state = GameDataMgr::gameState;
    using namespace GameState;
    if (stateIn(state, {kAttack, kReplay, kSinglePlayer, kFriendly})) {
        battleGoesHome();
    } else if (stateIn(state, {kOwnCity, kVisit, kScouting})) {
        if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::returnMyHome), this)) returnMyHome();
    }
}

void CityMgr::onLoginSuccess() {
    GameDataMgr::getInstance(); // made before the state is set: making it resets the state
    if (CityMap* map = cityMap()) map->loadResMapByType(1, true);
    setState(GameState::kOwnCity);
    // The log-in is answered: its time-out must not open the account choice later.
    stopTimeOutForLogin();
    startLoopGetTime();
    // The server answers with the player, then the city (1002) and its troops (1003).
    ServerCommunication* session = ServerCommunication::getInstance();
    // Starts the chain of replies: onGetPlayerInfo, then onGetBuildingInfo, then onGetTroopInfo.
    // The chat log-in below is separate and is skipped when no session key is stored.
    session->getUserInfo();
    const std::string key = engine::UserDefault::getInstance()->getStringForKey("session_key", "");
    if (!key.empty()) ServerChatCommunication::getInstance()->login(key);
    PontixUtility* messenger = PontixUtility::getInstance();
    if (!messenger->accessToken.empty()) {
        // With an access token but no id yet, the friends are asked for instead of sending an
        // empty id.
        if (!messenger->uid.empty())
            sendCommand(friend_cmd::SET_PONTIX_ID, [&](CPacket& p) { p.putString(messenger->uid); });
        else
            PlatformUtil::getPontixFriends();
    }
    initGoogleIapHelper();
    PlatformUtil::setTransactionObserver();
}

// Taking the timer off first makes a repeated call, as after another log-in, start the period
// afresh with a single timer.
void CityMgr::startLoopGetTime() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(schedule_selector(CityMgr::doGetTime), this);
    scheduler->schedule(schedule_selector(CityMgr::doGetTime), this, kGetTimePeriod, false);
}

void CityMgr::stopLoopGetTime() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::doGetTime), this);
}

// The request goes only while connected (sendGetCurTime looks).
void CityMgr::doGetTime(float) { ServerCommunication::getInstance()->sendGetCurTime(); }

namespace {
// "config"."pmTime" of the grateful gift's document; 0 when it has none.
long long gratefulPmTime() {
    const rapidjson::Document& gift = JsonMgr::getInstance()->getGratefulGift();
    if (!gift.IsObject()) return 0;
    auto config = gift.FindMember("config");
    if (config == gift.MemberEnd() || !config->value.IsObject()) return 0;
    auto pm = config->value.FindMember("pmTime");
    if (pm == config->value.MemberEnd() || !pm->value.IsNumber()) return 0;
    return pm->value.IsInt64() ? pm->value.GetInt64() : static_cast<long long>(pm->value.GetDouble());
}
} // namespace

// True when the attack lies between 1 and kRecentAttackSeconds seconds back, both included. For
// server time 1000 and an attack at 990, since is 9 and is compared with the limit; for an attack
// at 1000 it wraps to the largest value and the answer is false. A lastAttack of 0 or less counts
// as no attack.
bool CityMgr::isRecentlyAttacked(long long serverTime, long long lastAttack) {
    // Unsigned from the start: an attack in the same second, or a time ahead of the server's, wraps
    // far above, and times far apart cannot overflow.
    const unsigned long long since = static_cast<unsigned long long>(serverTime) -
                                     static_cast<unsigned long long>(lastAttack) - 1;
    return lastAttack >= 1 && since < kRecentAttackSeconds;
}

// The division rounds down to the start of the band, and negative counts are treated as 0. Were
// kTrophyBand 200, 450 would give "400 - 600", and 400 would give the same text, since a limit
// belongs to the band above it.
std::string CityMgr::trophyRange(int trophies) {
    const int lo = std::max(0, trophies) / kTrophyBand * kTrophyBand;
    return std::to_string(lo) + " - " + std::to_string(lo + kTrophyBand);
}

// Handles each profile reply, for the own player and for others. What concerns the shown player is
// stored in every state, while the account, quests, mail and friends are handled only in kOwnCity.
// Since it also runs on each return home, the one-time work is guarded by flags.
void CityMgr::onGetPlayerInfo(CmdReceiveGetPlayerInfo* reply) {
    CSound::shared()->playMusic("sound/theme.ogg", true);
    GameDataMgr* data = GameDataMgr::getInstance();
    ServerCommunication* session = ServerCommunication::getInstance();
    UserInfoStruct& info = reply->info;
    // info refers to the reply itself, so the value also reaches shownInfo below. The shown clan's
    // avatar arrives with the buildings and is set there by setShownClan.
    info.clan.avatar = 1;
    // Read before onPlayerInfo is given the new profile, so the tracker below is told of a log-in
    // only when the account differs from the previous one.
    const int ownIdBefore = data->myInfo.userId;
    data->shownInfo = info;
    GameDataMgr::installedTime = reply->installedTime;
    GameDataMgr::specialShowCharging = reply->specialShowCharging;
    // Cleared for every reply and worked out again only at home, so it stays false while another
    // player's city is shown.
    data->recentlyAttacked = false;
    Utility::setCurTime(static_cast<long>(reply->serverTime));
    data->serverTimeAtProfile = reply->serverTime;

    if (GameDataMgr::gameState == GameState::kOwnCity) {
        session->sendCustomMessage(quest_cmd::DAILY_QUEST_INFO);
        session->sendCustomMessage(event_cmd::MONTH_GIFT_INFO);
        TokenMgr* tokens = TokenMgr::getInstance();
        if (info.userId != ownIdBefore)
            PlatformUtil::sendORVOTrackerLogin(std::to_string(info.userId), tokens->getSocialName(), "", info.socialId);
        data->onPlayerInfo(info);
        ::cardType = 1; // every payment type pays by card here
        data->partnerTag = info.accountSource == kPartnerSource ? kPartnerTag : "";
        PlatformUtil::submitAppUserPontix(info.socialId, tokens->getSocialName(), "ORVO", "");
        data->recentlyAttacked = isRecentlyAttacked(reply->serverTime, info.timeC);
        // The flag is set when the request goes out, not when it is answered, so further profiles
        // do not ask again.
        if (!data->singleMapLoaded) {
            data->resetSingleData();
            session->sendGetSingleMapInfo();
            data->singleMapLoaded = true;
        }
        CityHudView::get().setShieldTime(info.shieldEndTime);
        // A name chosen before the log-in waits in the token manager.
        const std::string chosenName = tokens->getSocialName();
        if (info.tutorialStep <= 1 && !chosenName.empty()) session->sendChangeName(chosenName);
        getListMessage();
        getListMail();
        data->getSkillClan();
        // The friends and their messages follow each log-in.
        FriendInGameData::getInstance()->loadData();
        MessageData::getInstance()->loadData();
    }

    // Runs for the first profile this manager gets, whatever the state. initLists does not set the
    // flag again, so neither a new city nor a return home repeats it.
    if (firstProfile) {
        firstProfile = false;
        GALogSender::getInstance()->sendUserEvent();
        AdjustTrackerEvent login;
        login.initEvent(AppSettings::getInstance()->getString(AppSettings::kAdjustLoginToken));
        AdjustTracker::trackEvent(&login);
        for (int flag : {0, 1}) sendCommand(city_cmd::GET_MAP_DATA, [&](CPacket& p) { p.putByte(flag); });
    }

    // The server answered the log-in: its watchdog stands down.
    stopTimeOutForLogin();
    data->reLogin = false;
    data->firstFlag = reply->firstFlag;
    data->sharedOnFacebook = reply->firstFlag;

    GALogSender::getInstance()->sendDesignEvent("PLAYER", "PLAYER_INFO", "TROPHY", trophyRange(info.trophies),
                                                static_cast<float>(info.trophies), GALogSender::kAreaTownHallLevel, 0,
                                                0, 0);

    // A tester account marks this device as a tester device, once.
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // -1 stands for nothing stored. Once an id has been written this block is skipped, so another
    // tester logging in later does not replace it.
    if (defaults->getIntegerForKey("UID_TESTER", -1) == -1)
        for (int i = 0; i < numOfUID; ++i)
            if (UID_TESTER_ARR()[i] == info.userId) {
                defaults->setIntegerForKey("UID_TESTER", info.userId);
                defaults->flush();
                break;
            }

    // Has to be known before the troops arrive, because walkersShown reads it when onGetTroopInfo
    // fills the camps. A user without a stored choice sees the troops.
    GameDataMgr::showCityTroop = defaults->getBoolForKey(data->getKeyForUser("KEY_SHOW_CITY_TROOP").c_str(), true);

    if (data->isGratefullEvent()) {
        const long long pmTime = gratefulPmTime();
        // Both ends of the reply's period must lie before pmTime, and a start of 0 or less means
        // there is no period to ask about.
        if (reply->gratefulStart > 0 && reply->gratefulStart < pmTime && reply->gratefulEnd < pmTime)
            session->sendCustomMessage(event_cmd::GRATEFUL_GIFT);
    }

    // The theme follows the player being shown, so a visit can change it and the return home
    // changes it back. The map's resources are loaded again only on a real difference.
    if (GameDataMgr::currentTheme != data->shownInfo.themeInUse) {
        GameDataMgr::currentTheme = data->shownInfo.themeInUse;
        if (CityMap* map = cityMap()) map->loadResMapByType(1, true);
    }
}

// Replaces the shown city by the one in the reply. The old data is reset before the first new
// object is added, and whatever depends on the full set of buildings, such as capacities, harvest
// icons, storage shares and heroes, follows the loop that adds them.
void CityMgr::onGetBuildingInfo(CmdReceiveBuildingInfo* reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    ServerCommunication* session = ServerCommunication::getInstance();
    const int state = GameDataMgr::gameState;
    // The reader's stores into the player data, made once the whole body is known good.
    data->spellList.clear();
    for (const TroopStruct& t : reply->spellList) {
        DataSpell spell = JsonMgr::getInstance()->getDataSpell(t.type, t.level);
        spell.type = t.type;
        spell.level = t.level;
        spell.count = t.count;
        data->spellList.push_back(spell);
    }
    if (reply->shownPlayerHasClan) data->setShownClan(reply->shownClanAvatar, reply->shownClanName);
    data->resetDataCity();
    RangeMap* range = MapMgr::getInstance()->getRangeMap();
    // Kept inactive while the buildings go in one by one; it is switched on again and its view
    // range shown at the end, when the city is complete.
    if (range) range->setActive(false);

    const bool away = GameState::stateIn(state, {GameState::kVisit, GameState::kScouting});
    std::vector<MapObject*> objects;
    // Swapping moves the objects out of the reply along with their references, so each one must be
    // handed to the city or destroyed and released below.
    objects.swap(reply->objects);
    for (MapObject* o : objects) {
        // Traps and hidden defences of another player's city are not shown.
        if (away && (o->type.compare(0, 3, "TRA") == 0 || o->type == "DEF_8")) {
            o->destroy();
            o->release();
            continue;
        }
        if (o->type == "DEF_11")
            if (auto* defence = dynamic_cast<DefenseObject*>(o))
                for (size_t i = 0; i < reply->modeIds.size() && i < reply->modes.size(); ++i)
                    if (reply->modeIds[i] == defence->id) {
                        defence->mode = reply->modes[i];
                        break;
                    }
        o->loadConfigData();
        o->loadAvatar();
        data->addToList(o);
        o->addToCity(); // onto the grids with its pictures
    }

    std::vector<RIPStoneObject*> stones;
    stones.swap(reply->graveStones);
    // When scouting, gravestones and research are not shown; the stones have already left the
    // reply and so must be released here.
    if (state != GameState::kScouting) {
        for (RIPStoneObject* stone : stones) {
            stone->addToCity();
            data->addToRIPList(stone);
        }
        data->getResearchList(reply->researchLevels);
    } else {
        for (RIPStoneObject* stone : stones) stone->release();
    }
    reply->modeIds.clear();
    reply->modes.clear();
    cityShown = true;

    data->updateMaxCapacity();
    if (state == GameState::kOwnCity) {
        cityShown = false;
        data->notifyBuildersChanged();
        createAvartarBuilder();
        data->updateTroopLevelInBarracks();
        // Needs the capacities refreshed by updateMaxCapacity above. The flag is true from the
        // moment the stock reaches the limit: 500 of 500 gives true, 499 gives false.
        for (const StoredResource& r : kStoredResources)
            data->showIconHarvest(data->getMoney(r.resourceKey) >= data->getMaxCapacity(r.resourceKey), r.producerCode);
        session->sendCustomMessage(achievement_cmd::ACHIEVEMENT_INFO);
        session->sendGetItemInfo();
        if (data->shownInfo.clan.id > 0)
            session->sendGetClanDetail(data->shownInfo.clan.id);
        else
            data->noClan = true;
        InviteFriendsData::getInstance()->getFbPontixInfo();
        session->sendCustomMessage(tournament_cmd::TOP_FARM);
        onGetEventConfigInfo(nullptr);
        if (CityMap* map = cityMap()) map->addPortal();
        showAllGuis();
    } else if (state == GameState::kVisit && data->shownInfo.clan.id > 0) {
        session->sendGetClanDetail(data->shownInfo.clan.id);
    }
    // Scouting is left out, so the goats are asked for only at home and on visits, each time for
    // the player shown.
    if (data->isGoatEvent() && GameState::stateIn(state, {GameState::kOwnCity, GameState::kVisit}))
        session->sendGetGoatEventInfo(data->shownInfo.userId);
    data->updateSpellLevel();
    for (const char* storage : {"STO_1", "STO_2", "STO_3"}) data->splitResources(storage);
    for (KQBarrack* altar : data->getKingBarrackList()) createKingQueenOnCity(altar->type, altar->heroCode());
    if (range) {
        range->setActive(true);
        range->showViewRange();
    }
}

// Last step of loading a city: it fills the camps, brings up the screen, opens the curtain and
// starts the tick. Levels are updated before the walkers are made, because dropTroopToArmyCamp
// copies each level out of troopList.
void CityMgr::onGetTroopInfo(CmdReceiveTroopInfo* reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->setTroopList(std::move(reply->troops));
    data->updateTroopLevel();
    data->notifyTroopsChanged();
    data->troopsKnown = true;
    dropTroopToArmyCamp();

    fr::GuiMgr* gui = fr::GuiMgr::shared();
    gui->viewScreenById(2, -1, true);
    CityHudView::get().startGameScreenUpdate();

    const int state = GameDataMgr::gameState;
    if (state != GameState::kOwnCity) {
        initFriendGui();
        CityHudView::get().showFriendPanelWith(data->shownInfo.userId);
    } else {
        // The replay manager's defence log.
        ReplayMgr::getInstance();
        ServerCommunication::getInstance()->sendCustomMessage(battle_cmd::REPLAY_BATTLE_LIST);
        TownHallObject* townHall = data->getTownHall();
        // A player past the first tutorial gets the second one at town hall level 7 or above while
        // the city has no dark elixir storage. When both conditions hold, the first tutorial wins.
        const bool secondTutorial = townHall && townHall->level >= 7 && !data->hasDarkElixirStorage();
        if (data->myInfo.tutorialStep <= kLastTutorialStep || secondTutorial) {
            TutorialMgr* tutorial = TutorialMgr::getInstance();
            if (data->myInfo.tutorialStep <= kLastTutorialStep)
                tutorial->startTutorial();
            else
                tutorial->startTutorial2();
            setShowInTutorial(false);
        }
    }
    // The curtain made closed over the new city opens on it.
    CityHudView::get().openCurtain();
    data->cityShown = true;
    // Set near the end, so after initLists the first full tick meets a city whose buildings and
    // troops are all in place.
    started = true;
    if (state == GameState::kOwnCity) ServerCommunication::getInstance()->sendCustomMessage(event_cmd::TOWN_HALL_EVENT);
    if (state == GameState::kOwnCity) PaymentView::get().offerFirstTopUp();
}

// An id that no longer exists, or that belongs to a building that is no producer, gives null and
// the answer is dropped.
void CityMgr::onCollect(CmdHarvest* reply) {
    auto* producer = dynamic_cast<ResourcesObject*>(GameDataMgr::getInstance()->getBuilding(reply->objectId));
    if (producer) producer->collected(reply->amount, reply->time);
}

void CityMgr::showLevelUpEffect(int level) {
    engine::log("level up: %d", level);
    CityHudView::get().showLevelUpEffect(level);
}

// ---- log-in time-out and tester ids ----

void CityMgr::startTimeOutForLogin() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(schedule_selector(CityMgr::loginTimeOut), this);
    scheduler->schedule(schedule_selector(CityMgr::loginTimeOut), this, kLoginTimeOut, 0, kLoginTimeOut, false);
}

void CityMgr::stopTimeOutForLogin() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::loginTimeOut), this);
}

bool CityMgr::isLoginTimeOutPending() const {
    // The scheduler takes a target that is not const; the cast is for that signature, and the
    // manager is only looked up.
    return engine::Director::getInstance()->getScheduler()->isScheduled(schedule_selector(CityMgr::loginTimeOut),
                                                                        const_cast<CityMgr*>(this));
}

void CityMgr::loginTimeOut(float) {
    stopTimeOutForLogin();
    engine::log("log-in timed out");
    GALogSender* sender = GALogSender::getInstance();
    sender->sendErrorEvent(sender->lastStep, "critical");
    CityHudView::get().showLoginError();
}

// Parses the comma-separated setting into a static array that is refilled on each call, so the
// pointer stays valid but its contents are rewritten by the next call. Empty items are skipped,
// ids beyond numOfUID are dropped and free slots hold -2: "12,,34" gives 12, 34, -2 and so on.
const int* CityMgr::UID_TESTER_ARR() {
    static int ids[numOfUID];
    std::fill(std::begin(ids), std::end(ids), -2);
    const std::string list = AppSettings::getInstance()->getString(AppSettings::kTesterIds);
    int n = 0;
    size_t at = 0;
    // Using <= lets the search run once at the very end of the text. After "12," the position is
    // 3, equal to the size, the last item comes out empty and is skipped, and position 4 ends the
    // loop.
    while (n < numOfUID && at <= list.size()) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(at, comma - at);
        if (!item.empty()) ids[n++] = std::atoi(item.c_str());
        at = comma + 1;
    }
    return ids;
}

namespace {
// The notice of a feature that opened: "thongbao" with the feature's text, the accept button
// alone, the close label "CLOSE".
void featureNotice(const std::string& textKey, engine::CallFunc* onAccept) {
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(nullptr, onAccept, "thongbao", textKey, true);
    dialogs.setCloseLabel(localizedText("CLOSE"));
    dialogs.showOnlyAcceptButton();
}
} // namespace

void CityMgr::openClanWarFeature(float) {
    // The timer that leads here repeats, so it is taken off first and the notice appears once. The
    // two feature methods below do the same.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::openClanWarFeature), this);
    engine::log("L_Open_Clan_War");
    featureNotice("L_Open_Clan_War", nullptr);
    CityHudView::get().showCityGUI(true);
}

void CityMgr::openTresureHuntFeature(float) {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::openTresureHuntFeature),
                                                                this);
    engine::log("L_Open_Resure_Hunt");
    featureNotice("L_Open_Resure_Hunt", engine::CallFunc::create([] { CityHudView::get().openGiftForUseG(); }));
    CityHudView::get().showTopLeftButtons(true);
}

void CityMgr::showLvInvestment(float) {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(CityMgr::showLvInvestment), this);
    CityHudView::get().showLevelInvestment();
}

void CityMgr::onGetCleanGraveStone() {
    GameDataMgr* data = GameDataMgr::getInstance();
    // Each stone is worth 20 elixir, so 7 stones give 140. The count has to be read before
    // removeAllRIPStone empties the list.
    data->addMoney("elixir", 20 * static_cast<int>(data->getGraveStones().size()));
    data->removeAllRIPStone();
    cleaningGraveStones = false;
}

// Shows the notice after 2 seconds. The schedule has no repeat limit; openClanWarFeature ends it
// on its first run.
void CityMgr::onClanWarOpened() {
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(CityMgr::openClanWarFeature), this, 2.f,
                                                              false);
}

// Ids that no longer exist or are not traps are passed over, so one stale id does not hold up the
// others.
void CityMgr::onTrapsRepaired(const std::vector<int>& trapIds) {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (int id : trapIds)
        if (auto* trap = dynamic_cast<TrapObject*>(data->getBuilding(id))) trap->finishRepair();
}

// The barracks get the answer first, refused or not; after a refusal their true state is then
// requested from the server.
void CityMgr::onFinishTroopAnswer(bool accepted, int barrackId, long long time) {
    if (!accepted) engine::log("troop finish refused: the barracks are asked for again");
    BarrackObject::onFinishAnswer(accepted, barrackId, time);
    if (!accepted) ServerCommunication::getInstance()->sendUpdateBarrack();
}

// ---- spending and buying resources ------------------------------------------------------------

namespace {
// This order is shared by the amounts, costs and shortfalls arrays below, which are all read with
// the same index.
constexpr const char* kResourceKeys[] = {"gold", "elixir", "darkElixir"};
// The analytics item of each bought resource, in the order of kResourceKeys.
constexpr const char* kBoughtEvents[] = {"RESOURCE_GOLD", "RESOURCE_ELIXIR", "RESOURCE_DELIXIR"};
// Dark elixir given as a bonus for each G spent; see commitG.
constexpr int kDarkElixirPerG = 2;

void notice(const std::string& key, int colourIndex) {
    engine::log("notice %s", key.c_str());
    DialogsView::get().popUpNotify(localizedText(key), Utility::getColor(colourIndex));
}

void designEvent(const char* item, const char* event, int value) {
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", item, event, "ACTION_BUY_RESOURCE",
                                                static_cast<float>(value), GALogSender::kAreaTownHallLevel, 0, 0, 0);
}
} // namespace

// Prices each resource on its own and adds the results. Amounts of 0 or less add nothing, so
// callers may pass 0 for what is not wanted.
int CityMgr::getPriceToBuyRes(int gold, int elixir, int darkElixir) {
    const int amounts[] = {gold, elixir, darkElixir};
    int price = 0;
    for (int i = 0; i < 3; ++i)
        if (amounts[i] > 0) price += Utility::getCostToBuyResources(kResourceKeys[i], amounts[i]).amount;
    return price;
}

// Spends all three costs or none. If the stocks suffice, they are taken and the continuation runs
// before the return; otherwise the player is offered the missing part and the continuation goes
// along with the pending purchase. It may be null.
void CityMgr::useRes(int gold, int elixir, int darkElixir, engine::CallFunc* continuation) {
    // Holds the continuation until the method returns, because running it may make its other
    // holders let go of it.
    engine::RefPtr<engine::CallFunc> keepAlive(continuation);
    int costs[] = {gold, elixir, darkElixir};
    int shortfalls[] = {0, 0, 0};
    GameDataMgr* data = GameDataMgr::getInstance();
    bool short_ = false;
    for (int i = 0; i < 3; ++i) {
        if (costs[i] < 0) {
            engine::log("useRes: negative cost %d of %s counts as 0", costs[i], kResourceKeys[i]);
            costs[i] = 0;
        }
        const long long stock = data->getMoney(kResourceKeys[i]);
        // For a cost of 500 and a stock of 300 the shortfall is 200. The loop goes on after the
        // first shortage, so the dialog can name everything that is missing.
        if (stock < costs[i]) shortfalls[i] = static_cast<int>(costs[i] - stock);
        short_ = short_ || shortfalls[i] != 0;
    }
    if (short_) {
        // Nothing is spent before the player accepts and the server confirms.
        UseResCallBack* use = UseResCallBack::create(costs[0], costs[1], costs[2], continuation);
        DialogsView::get().startBuyResDialog(
            engine::CallFunc::create(use, callfunc_selector(UseResCallBack::acceptBuy)), shortfalls[0], shortfalls[1],
            shortfalls[2], 0);
        return;
    }
    for (int i = 0; i < 3; ++i) data->addMoney(kResourceKeys[i], -costs[i]);
    if (continuation) continuation->execute();
}

// Returns 1 once the request is on its way and 0 when nothing was started. The resources are not
// added here: the G is only reserved, and endBuyRes decides about it when the purchase ends. The
// pending check comes first, so at most one purchase waits at a time.
int CityMgr::buyRes(int gold, int elixir, int darkElixir, BuyResCallBack* callback) {
    ServerCommunication* session = ServerCommunication::getInstance();
    if (session->isBuyResPending()) {
        // Refused before paying: the answer to the earlier purchase decides what this one costs.
        engine::log("buyRes: refused, an earlier purchase waits for the server");
        notice("NOTIFY_BUY_RES_WAITING", 2);
        return 0;
    }
    if (gold < 0 || elixir < 0 || darkElixir < 0) {
        engine::log("buyRes: refused, negative amounts %d %d %d", gold, elixir, darkElixir);
        return 0;
    }
    const int price = getPriceToBuyRes(gold, elixir, darkElixir);
    if (!reserveG(price)) return 0;
    // Without a callback an empty one is made, since the reserved amount travels on this object to
    // endBuyRes.
    engine::RefPtr<BuyResCallBack> purchase(callback ? callback : BuyResCallBack::create(nullptr));
    purchase->reservedG = price;
    // If the request could not be sent, no answer will end the purchase, so the reservation is
    // given back right here.
    if (!session->sendBuyRes(purchase.get(), gold, elixir, darkElixir)) {
        refundG(price);
        return 0;
    }
    const int amounts[] = {gold, elixir, darkElixir};
    for (int i = 0; i < 3; ++i)
        if (amounts[i] > 0) designEvent(kBoughtEvents[i], "EVENT_RESOURCE_GET", amounts[i]);
    designEvent("RESOURCE_G", "EVENT_RESOURCE_USE", price);
    return 1;
}

// For spending that waits for no answer: both halves of the booking run at once. Returns 1 when
// paid and 0 when refused.
int CityMgr::useG(int amount) {
    if (!reserveG(amount)) return 0;
    commitG(amount);
    return 1;
}

// Takes the G off the stock at once, so it cannot be spent a second time while an answer is
// awaited. Every true result must be followed by one commitG or one refundG. An amount of 0
// passes; when the stock is too small the player is shown the way to the shop, or a plain notice
// if payment is off.
bool CityMgr::reserveG(int amount) {
    if (amount < 0) {
        engine::log("useG: negative amount %d refused", amount);
        return false;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    if (data->getMoney("coin") < amount) {
        if (GameDataMgr::paymentOn) {
            DialogsView& dialogs = DialogsView::get();
            dialogs.startDialog(nullptr, engine::CallFunc::create([] {
                                    if (!CityHudView::get().showAddG())
                                        engine::log("no city panel to open the G shop from");
                                }),
                                "NOTIFY_TITLE_NEED_G", "NOTIFY_NEED_MORE_G", true);
            dialogs.setAcceptLabel(localizedText("LABEL_BUY_G"));
        } else {
            notice("NOT_ENOUGH_G", 2);
        }
        return false;
    }
    data->addMoney("coin", -amount);
    return true;
}

// Completes a payment whose G has already left the stock, so no coins are taken here. Spending 50
// G adds 100 dark elixir, provided the player has some capacity for it; an amount of 0 brings
// neither bonus nor pop-up.
void CityMgr::commitG(int amount) {
    DataUseGMgr::getInstance()->useG(amount);
    GameDataMgr* data = GameDataMgr::getInstance();
    if (amount != 0 && data->getMaxCapacity("darkElixir") > 0) {
        const int gained = kDarkElixirPerG * amount;
        data->addMoney("darkElixir", gained);
        DialogsView::get().popUpGetDElixir(amount, gained, Utility::getColor(1));
    }
}

void CityMgr::refundG(int amount) {
    // At the exit the player's state may be gone before the session.
    if (amount <= 0) return;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->addMoney("coin", amount);
}

// Settles a purchase that buyRes started. A confirmation commits the G; each of the other ends
// gives it back. Only the time-out shows the player a notice here. The extra reference keeps the
// purchase alive while its own callback runs.
void CityMgr::endBuyRes(BuyResCallBack* purchase, BuyResEnd end) {
    if (purchase == nullptr) return;
    engine::RefPtr<BuyResCallBack> keep(purchase);
    switch (end) {
    case BuyResEnd::Confirmed:
        // Committing comes first, so the bonus dark elixir is already in stock when acceptBuy uses
        // the resources.
        commitG(purchase->reservedG);
        purchase->acceptBuy();
        return;
    case BuyResEnd::Refused: engine::log("purchase refused: %d G given back", purchase->reservedG); break;
    case BuyResEnd::TimedOut:
        engine::log("purchase not answered: %d G given back", purchase->reservedG);
        notice("DISCONNECT_WAITING_TIME_OUT", 2);
        break;
    case BuyResEnd::ConnectionLost:
        engine::log("purchase lost with the connection: %d G given back", purchase->reservedG);
        break;
    }
    refundG(purchase->reservedG);
    // Cleared after the refund, so ending the same purchase once more gives nothing back a second
    // time.
    purchase->reservedG = 0;
}

// Covers a confirmation that arrives after the G was given back. The resources are added directly,
// as there is no callback left to run.
void CityMgr::onLateBuyResConfirmed(int gold, int elixir, int darkElixir, int g) {
    engine::log("late purchase confirmation: %d G taken again for %d gold, %d elixir, %d dark elixir", g, gold, elixir,
                darkElixir);
    GameDataMgr* data = GameDataMgr::getInstance();
    // What was given back may be spent already; the next profile from the server settles it.
    data->addMoney("coin", -std::min<long long>(g, std::max<long long>(0, data->getMoney("coin"))));
    if (g > 0) commitG(g);
    data->addMoney("gold", gold);
    data->addMoney("elixir", elixir);
    data->addMoney("darkElixir", darkElixir);
}

// Clears troops, builders and heroes while the layout is edited and makes them anew from the
// player's data afterwards. GameDataMgr::isEditMode must already be false when this is called with
// editing false, or walkersShown keeps the troops and builders away.
void CityMgr::updateWalkersForEditor(bool editing) {
    if (editing) {
        destroyAll(cityTroops);
        destroyAll(builders);
        destroyKingList();
        return;
    }
    dropTroopToArmyCamp();
    createAvartarBuilder();
    for (KQBarrack* altar : GameDataMgr::getInstance()->getKingBarrackList())
        createKingQueenOnCity(altar->type, altar->heroCode());
}

// Called with the camp's cell after a move; the walkers assigned to that camp through campId are
// sent after it. updateIsoBuilder does the same for builders, matched by the building they work
// on.
void CityMgr::updateIsoArmyCamp(int campId, int x, int y) {
    for (CityTroop* troop : cityTroops)
        if (troop->campId == campId) troop->updateCellAMC(x, y, 1);
}

void CityMgr::updateIsoBuilder(int x, int y, int buildingId) {
    for (Builder* builder : builders)
        if (builder->targetId == buildingId) builder->updateCellBuilding(x, y, 1);
}
