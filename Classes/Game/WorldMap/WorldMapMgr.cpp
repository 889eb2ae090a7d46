/*
 * Builds the clan's world map as island and scenery nodes, fills the islands from server records
 * and turns taps and dialog choices into battles, visits and help requests. Records meet nodes by
 * position when the map is built; later replies find an island by its id. Leaving for a battle or
 * a visit takes two steps: the target is stored in the pending fields and the map closed, then the
 * curtain's callback sends the request. Harvests wait in a queue that is answered oldest first.
 * Most replies check the game state, since they can arrive after the player has moved on.
 */
#include "Game/WorldMap/WorldMapMgr.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Engine/Sound/CSound.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/WorldMapView.h"
#include "Game/WorldMap/IslandObject.h"
#include "Game/WorldMap/IslandRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>

namespace {

constexpr const char* kWaterFrame = "worldmap/bong.png";
constexpr const char* kNewCloudFrame = "worldmap/new_cloud.png";
constexpr const char* kDriftingCloudFrame = "worldmap/cloud.png";
constexpr const char* kMapShader = "ShaderPositionTextureColorAlphaTest";
constexpr const char* kGuideSite = "https://brakmoor.vn";
// Cloud places of "IslandMap" are typed 100 and above; clans above this level see them all open.
constexpr int kCloudPlaceType = 100;
constexpr int kCloudsAllNewAbove = 4;
constexpr float kCloudSeconds = 60.f;

// Can be null, so callers test it before adding nodes.
BaseMap* map() { return MapMgr::getInstance()->getCityMap(); }

// The island state counts too: an attack enters it before its answer arrives, and a refusal must
// still be handled there.
bool inMapStates() {
    const int state = GameDataMgr::gameState;
    return state == GameState::kWorldMap || state == GameState::kIsland;
}

} // namespace

WorldMapMgr::WorldMapMgr() { config.load(); }

WorldMapMgr::~WorldMapMgr() { clearWorldMapData(); }

// ---- island battles, visits and help ----------------------------------------------------------

bool WorldMapMgr::attackFreeIsland(int islandId) { return startIslandBattle(battle_cmd::GET_BATTLE_INFO, 0, islandId); }

bool WorldMapMgr::attackHeldIsland(int holderId, int islandId) {
    return startIslandBattle(battle_cmd::ATTACK_OCCUPY, holderId, islandId);
}

// Shared start of both attacks. The army check comes before anything changes, so a refusal leaves
// the map open and the pending fields as they were.
bool WorldMapMgr::startIslandBattle(int command, int holderId, int islandId) {
    if (!canAttack) {
        DialogsView::get().popUpNotify(localizedText("NeedArmyToAttack"), engine::Color3B(255, 255, 255));
        return false;
    }
    // The curtain's callback takes no arguments, so the target travels in these fields and must be
    // stored before closeCurtain.
    pendingCommand = command;
    pendingIsland = islandId;
    pendingHolder = holderId;
    closeWorldMap();
    CSound::shared()->playMusic("sound/prepare.ogg", true);
    // When closeCurtain returns false the next step is run directly, so the battle starts with or
    // without the animation.
    if (!CityHudView::get().closeCurtain(callfunc_selector(WorldMapMgr::onCloudsClosedForAttack), this))
        onCloudsClosedForAttack();
    return true;
}

void WorldMapMgr::onCloudsClosedForAttack() {
    const int command = pendingCommand;
    pendingCommand = 0;
    CityMgr* city = CityMgr::getInstance();
    // The state changes before the request goes out, because the handling of a refusal depends on
    // it.
    city->setState(GameState::kIsland);
    if (command == battle_cmd::GET_BATTLE_INFO) {
        // A refusal or no answer: MatchSearch goes home by the island state, which is the map.
        MatchSearch::getInstance()->send(0, pendingIsland);
        return;
    }
    // The way back to the map is registered before the attack is sent, so it is in place for
    // whatever answer comes. The city is looked up again at that time, as it may be gone by then.
    MatchSearch::getInstance()->awaitBattle(command, [] {
        if (CityMgr* c = CityMgr::getCurInstance()) c->visitWorldMap();
    });
    ServerCommunication::getInstance()->sendAttackOccupy(pendingHolder, pendingIsland);
}

void WorldMapMgr::visitHolder(int holderId) {
    pendingHolder = holderId;
    closeWorldMap();
    if (!CityHudView::get().closeCurtain(callfunc_selector(WorldMapMgr::onCloudsClosedForVisit), this))
        onCloudsClosedForVisit();
}

void WorldMapMgr::onCloudsClosedForVisit() {
    CityMgr::getInstance()->sendVisitPlayer(pendingHolder);
    // Set here and not in visitHolder, because closeWorldMap, which runs before this step, resets
    // the flag to false.
    visitFromWorldMap = true;
}

// Two limits apply: maxHelp and the length of the price list. With maxHelp 3 and prices {10, 20},
// the third help (helpsUsed 2) passes the first test but has no price, so the result is -1.
int WorldMapMgr::nextHelpPrice() const { return helpsUsed < config.maxHelp ? config.helpPrice(helpsUsed) : -1; }

// The price is tested first so that -1 never reaches useG. helpsUsed is not raised here; it
// changes when the server reports its count, so the next price follows the reply.
bool WorldMapMgr::askHelp(int islandId) {
    const int price = nextHelpPrice();
    if (price < 0) return false;
    if (!CityMgr::getInstance()->useG(price)) return false;
    ServerCommunication::getInstance()->sendHelpOccupy(islandId);
    return true;
}

// Each node is detached before its reference is dropped; otherwise the map would go on holding and
// drawing it. Both lists are empty afterwards, so calling this again does nothing.
void WorldMapMgr::clearWorldMapData() {
    for (auto& island : islands)
        if (island) island->removeFromParent();
    islands.clear();
    for (auto& node : scenery)
        if (node) node->removeFromParent();
    scenery.clear();
}

void WorldMapMgr::closeWorldMap() {
    open = false;
    // Their answers still come; the islands they name are gone.
    pendingHarvests.clear();
    WorldMapView::get().showMapButtons(false);
    visitFromWorldMap = false;
    clearWorldMapData();
}

void WorldMapMgr::onButtonClick() {
    // Home means home: a visit begun from the map no longer brings the player back to it.
    visitFromWorldMap = false;
    CityMgr* city = CityMgr::getInstance();
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::returnMyHome), city)) city->returnMyHome();
    closeWorldMap();
}

void WorldMapMgr::onClickNPC() { PlatformUtil::openWebview(std::string(kGuideSite) + kGuidePage); }

void WorldMapMgr::loop() {
    for (auto& island : islands) island->loop();
    ++frameCounter;
    // onIslandMap resets the counter, so the first cloud drifts in 600 ticks after the island list
    // and then one every 600.
    if (frameCounter % kCloudTicks == 0) makeCloud();
}

void WorldMapMgr::makeCloud() {
    BaseMap* m = map();
    if (!m || !engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kDriftingCloudFrame)) return;
    engine::Sprite* cloud = engine::Sprite::createWithSpriteFrameName(kDriftingCloudFrame);
    if (!cloud) return;
    const float height = m->getContentSize().height;
    // The cloud starts at the left edge, within 800 of the map's middle height: on a map 2000
    // high, between 200 and 1800.
    cloud->setPosition(0, height / 2 + 800 - static_cast<float>(Utility::randomBetween(0, 1600)));
    cloud->setScale(4);
    m->addChild(cloud);
    // It crosses one map width in 60 seconds and then removes itself. It is not kept in `scenery`,
    // so clearWorldMapData does not touch it.
    cloud->runAction(
        engine::Sequence::create({engine::MoveBy::create(kCloudSeconds, engine::Vec2(m->getContentSize().width, 0)),
                                  engine::RemoveSelf::create()}));
}

void WorldMapMgr::loadMapConfig() {
    open = true;
    WorldMapView::get().showMapButtons(true);
    // The sheet must be registered before the sprites below are created, since they are looked up
    // by frame name.
    CustomSpriteFrameCache::addSpriteFramesWithFile(kSheet);
    // Every island list rebuilds the map, so the old nodes go first; otherwise they would pile up.
    clearWorldMapData();
    const double scale = MapMgr::scale;
    BaseMap* m = map();
    // `centred` keeps the sprite's default anchor; without it the position is the sprite's lower
    // left corner. Sprites go into `scenery` so that closing the map can remove them.
    auto addScenery = [&](const char* frame, float x, float y, bool centred) {
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
        if (!s || !m) return;
        if (!centred) s->setAnchorPoint(engine::Vec2(0, 0));
        s->setPosition(x, y);
        m->addEffect(s, true, 1, kMapShader);
        scenery.emplace_back(s);
    };
    for (const WorldMapPlace& w : config.water)
        addScenery(kWaterFrame, static_cast<float>(static_cast<int>(w.x * scale)),
                   static_cast<float>(static_cast<int>(w.y * scale)), true);

    const int level = GameDataMgr::getInstance()->myInfo.clan.level;
    // One place more than the level's islands, capped by the places configured: numIsland 6 gives
    // 7 of 20 places, but 5 when only 5 exist. A level outside the table still gives one, from the
    // zero row.
    const int count = std::min<int>(config.ofLevel(level).numIsland + 1, static_cast<int>(config.places.size()));
    std::array<int, island_rules::kPictureTypes> ofType{};
    for (int i = 0; i < count; ++i) {
        const WorldMapPlace& place = config.places[static_cast<size_t>(i)];
        // The type indexes `ofType`, so one outside the picture types is neither counted nor
        // mirrored.
        const bool known = place.type >= 0 && place.type < island_rules::kPictureTypes;
        // Mirroring depends on how many islands of the same type came before: the count is raised
        // first, so the first of a type asks for 1, the second for 2.
        const bool mirrored = known && island_rules::mirroredAt(++ofType[static_cast<size_t>(place.type)]);
        IslandObject* island = IslandObject::create();
        if (!island) continue;
        island->setTypeIsland(place.type, static_cast<int>(place.x * scale), static_cast<int>(place.y * scale),
                              mirrored);
        if (m) m->addChild(island, 2);
        // Kept even when there is no map to show it on, so that records still find their node by
        // position.
        islands.emplace_back(island);
    }

    // From level 5 on, the clouds come from their own list and the cloud places below are not
    // used.
    if (level > kCloudsAllNewAbove) {
        for (const WorldMapPlace& c : config.clouds)
            addScenery(kNewCloudFrame, static_cast<float>(c.x * scale), static_cast<float>(c.y * scale), false);
        return;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kNewCloudFrame);
    const engine::Size size = frame ? frame->getOriginalSize() : engine::Size();
    for (const WorldMapPlace& place : config.places)
        if (place.type - kCloudPlaceType >= level)
            addScenery(kNewCloudFrame, static_cast<float>(place.x * 0.5 * scale + size.width * 0.25 + 330 * scale),
                       static_cast<float>(place.y * 0.5 * scale + size.height * 0.25 + 330 * scale), true);
}

void WorldMapMgr::updateWorldMap(const std::vector<DataIsland>& list) {
    if (GameDataMgr::gameState != GameState::kWorldMap) return;
    loadMapConfig();
    // Record i belongs to node i, so the shorter list sets the end. Nodes beyond the records keep
    // the data they were created with.
    const size_t n = std::min(list.size(), islands.size());
    if (list.size() > islands.size())
        engine::log("world map: %zu islands sent for %zu places, the rest left", list.size(), islands.size());
    for (size_t i = 0; i < n; ++i) islands[i]->updateData(list[i]);
}

// Returns a borrowed pointer, valid until the map is rebuilt or closed. Null is a normal result,
// as the map may be closed when a reply arrives.
IslandObject* WorldMapMgr::getIslandById(int id) const {
    for (const auto& island : islands)
        if (island->getData().islandId == id) return island.get();
    return nullptr;
}

IslandObject* WorldMapMgr::getClanHome() const {
    for (const auto& island : islands)
        if (island->getState() == island_rules::kHome) return island.get();
    return nullptr;
}

std::vector<DataInventoryItem> WorldMapMgr::getClanDevoteGift(int index) const {
    std::vector<DataInventoryItem> out;
    if (index < 0 || index >= static_cast<int>(config.bonus.size())) return out;
    for (const WorldMapGift& g : config.bonus[static_cast<size_t>(index)])
        out.push_back(gift_lists::itemOf(g.id, g.level, g.number));
    return out;
}

// Where rectangles overlap, the island earlier in the list wins.
void WorldMapMgr::onTouchEnd(const engine::Vec2& point) {
    for (const auto& island : islands) {
        if (!island_rules::hits(island->getData(), point.x, point.y, MapMgr::scale)) continue;
        island->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.25f, 1.1f), engine::ScaleTo::create(0.25f, 1.f)}));
        island->onClickIsland();
        // The loop must end here: an action that closes the map empties the list being walked.
        return;
    }
}

int WorldMapMgr::ownIslandCount() const {
    return static_cast<int>(std::count_if(islands.begin(), islands.end(), [](const engine::RefPtr<IslandObject>& i) {
        return island_rules::isOwn(i->getState());
    }));
}

// ---- replies ---------------------------------------------------------------------------------

void WorldMapMgr::onIslandMap(int /*total*/, const std::vector<DataIsland>& list, int helps,
                              const std::vector<std::pair<int, int>>& secondTimes) {
    helpsUsed = helps;
    // The list is constant, so the second times are merged into a copy. An entry whose id matches
    // no record is dropped, and only the first match takes the time.
    std::vector<DataIsland> records = list;
    for (const auto& entry : secondTimes)
        for (DataIsland& r : records)
            if (r.islandId == entry.first) {
                r.secondTime = entry.second;
                break;
            }
    updateWorldMap(records);
    // Opened after the nodes are built and filled, so the curtain does not part on an empty map.
    if (GameDataMgr::gameState == GameState::kWorldMap) CityHudView::get().openCurtain();
    frameCounter = 0;
}

// Call this once for each harvest sent, in sending order; the replies are matched by that order
// alone. previousTime must be the island's time before the harvest, as a refusal puts it back.
void WorldMapMgr::harvestSent(int islandId, int share, long long previousTime) {
    pendingHarvests.push_back({islandId, share, previousTime});
}

// The island is found by id, the share by queue order: with 30 and 50 waiting, the first answer
// credits 30 and the next 50. The time is updated even when nothing is waiting, as after the map
// was closed and opened again.
void WorldMapMgr::onHarvested(int /*total*/, int islandId, long long islandTime) {
    if (IslandObject* island = getIslandById(islandId)) island->getData().islandTime = islandTime;
    if (pendingHarvests.empty()) return;
    const PendingHarvest done = pendingHarvests.front();
    pendingHarvests.erase(pendingHarvests.begin());
    if (done.share > 0) GameDataMgr::getInstance()->addMoney("uranium", done.share);
}

// A refusal names no island, so the oldest waiting harvest tells which one gets its time back. It
// leaves the queue here as well; left in, it would give its share to the next answer.
void WorldMapMgr::onHarvestRefused() {
    if (pendingHarvests.empty()) return;
    const PendingHarvest refused = pendingHarvests.front();
    pendingHarvests.erase(pendingHarvests.begin());
    engine::log("world map: harvest of island %d refused, its uranium stays there", refused.islandId);
    if (IslandObject* island = getIslandById(refused.islandId)) island->getData().islandTime = refused.previousTime;
}

// The message is shown even when there is no city to lead back to the map.
void WorldMapMgr::backToMap(const char* textKey) {
    CityHudView::get().openCurtain();
    if (CityMgr* city = CityMgr::getCurInstance()) city->visitWorldMap();
    DialogsView::get().showMessage(localizedText("thongbao"), localizedText(textKey), localizedText("CLOSE"));
}

// A refusal counts in both map states, but a success changes island data only while the map is
// shown. Code 3 has its own message; other non-zero codes share one.
void WorldMapMgr::onAttackOccupy(int code, const IslandTaken* taken) {
    if (!inMapStates()) return;
    if (code != 0) {
        backToMap(code == kHelpOccupyLimit ? "HELP_OCCUPY_LIMIT" : "ATTACKING_ISLAND");
        return;
    }
    if (GameDataMgr::gameState != GameState::kWorldMap || !taken) return;
    IslandObject* island = getIslandById(taken->islandId);
    if (!island) return;
    const int myClan = GameDataMgr::getInstance()->myInfo.clan.id;
    DataIsland& d = island->getData();
    if (taken->clanId == myClan) {
        // Taken by the player's own clan: the new holder becomes the owner as well, and a standing
        // help request is over.
        d.ownerId = d.holderId = taken->holderId;
        d.ownerName = taken->holderName;
        d.mapClanId = taken->clanId;
        d.helpRequested = false;
        island->updateHelpingRequirement(false);
    } else {
        // Taken by another clan: only the holder changes. The owner stays, so the island still
        // shows whose it was.
        d.holderId = taken->holderId;
        d.holderName = taken->holderName;
        d.holderClanId = taken->clanId;
        d.holderClanAvatar = taken->clanAvatar;
        d.holderClanName = taken->clanName;
        d.mapClanId = myClan;
    }
    // Both run after the fields above are written, so that state and picture follow the new
    // holder.
    island->checkState();
    island->showState();
}

// In the own city the request is handed to the map view and the chat is marked; on the map it
// marks the island and shows a notice. In other states it is dropped.
void WorldMapMgr::onHelpRequested(int userId, const std::string& name, int islandId) {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kOwnCity) {
        WorldMapView::get().addHelpIslandRequest(name);
        CityHudView::get().showChatNewMessageMark(true);
        return;
    }
    if (state != GameState::kWorldMap) return;
    if (IslandObject* island = getIslandById(islandId)) {
        island->getData().helpRequested = true;
        island->updateHelpingRequirement(true);
    }
    const engine::Color3B white(255, 255, 255);
    // The player who asked gets a fixed confirmation; others see the asker's name, put into the
    // text and also passed on its own to be coloured.
    if (userId == GameDataMgr::getInstance()->myInfo.userId) {
        DialogsView::get().popUpNotify(localizedText("MY_NOTIFY_HELP"), white);
        return;
    }
    std::string text = localizedText("OTHER_NOTIFY_HELP");
    CStringUtils::replaceAll(text, "@Name", name);
    DialogsView::get().popUpNotifyTextColor(text, engine::Color3B(255, 255, 0), name, white, "", white, "", white);
}

namespace {
// A server's gift index that names no "gift" entry shows no gift.
int checkedGift(const WorldMapConfig& config, int index) {
    WorldMapGift gift;
    if (config.chestGift(index, gift)) return index;
    engine::log("world map: chest gift %d outside the %zu gifts, none shown", index, config.gift.size());
    return -1;
}
} // namespace

void WorldMapMgr::onChestGift(int index) { WorldMapView::get().setChestGift(checkedGift(config, index)); }

void WorldMapMgr::onMoreChests(int index) { WorldMapView::get().moreChests(checkedGift(config, index)); }

void WorldMapMgr::onHelpsUsed(int helps, int itemType) {
    // The server's count replaces the local one, and nextHelpPrice reads it: a count of 2 makes
    // the next price moneyHelp[2], if maxHelp allows a third.
    helpsUsed = helps;
    if (itemType != 0) WorldMapView::get().showHelpGift(itemType);
}

// The order of the names matters: each fills the placeholder of its number and is passed again
// with its own colour.
void WorldMapMgr::onHelpResult(const std::array<std::string, 3>& names) {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kOwnCity) {
        WorldMapView::get().addHelpOccupyResult(names);
        return;
    }
    if (state != GameState::kWorldMap) return;
    std::string text = localizedText("HELP_OCCUPY_RESULT");
    CStringUtils::replaceAll(text, "@Name1", names[0]);
    CStringUtils::replaceAll(text, "@Name2", names[1]);
    CStringUtils::replaceAll(text, "@Name3", names[2]);
    const engine::Color3B yellow(255, 255, 0);
    DialogsView::get().popUpNotifyTextColor(text, yellow, names[0], yellow, names[1], Utility::getColor(2), names[2],
                                            engine::Color3B(255, 255, 255));
}
