/*
 * Handles the town hall's upgrade and the effects drawn over it. Placing it in the city records
 * its level for the player and adds the flames and the clan badge, and moving it carries the badge
 * along. finishUpgrade is where a new level is announced: it updates the player's level first,
 * then opens the dialogs and asks the server about running events. The flames and the badge are
 * shared with an effect registry, so this class holds its own reference to each and must give it
 * back on removal or destruction.
 */
#include "Game/MapObject/TownHallObject.h"

#include "Game/MapObject/AttachedEffects.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/EventsView.h"
#include "Game/Views/BuildingInfoView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kEffectShader = "ShaderPositionTextureColorAlphaTest";
constexpr float kTopClanShiftX = -8.f;
constexpr double kFineMapScale = 0.6;
constexpr int kHighLevel = 8;

// Level bounds are inclusive, and the two points are offsets before the map scale.
struct FlamePair {
    int firstLevel, lastLevel;
    float x1, y1, x2, y2;
};
const FlamePair kFlames[] = {{7, 7, 51, -50, 86, -24}, {8, 9, 55, -50, 82, -28}};

GameDataMgr* data() { return GameDataMgr::getInstance(); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

void checkEvent() { data()->notifyEventsChanged(); }

} // namespace

TownHallObject::TownHallObject() {
    type = "TOW_1";
    hasAnimation = true;
}

TownHallObject::~TownHallObject() {
    // Only the references: the map may be tearing its children down.
    for (FramesEffect* f : flames) {
        // The registry is asked for while our reference still keeps the effect alive; releasing
        // first could leave a dead pointer.
        if (GameEffect* registry = f->getRegistry()) registry->removeEffect(f);
        f->release();
    }
    if (topClanEffect) {
        if (GameEffect* registry = topClanEffect->getRegistry()) registry->removeEffect(topClanEffect);
        topClanEffect->release();
    }
}

void TownHallObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* json = JsonMgr::getInstance();
    current = json->getDataTownHall(level);
    next = json->getDataTownHall(getNextConfigLevel());
    maxRecord = json->getDataTownHall(maxLevel);
    setCurrentRecord(current.width, current.height, current.hitpoints);
    capacity = current.capacity;
    // Paid in gold and dark elixir, with no elixir and no required town hall level, as this
    // building is itself the town hall.
    setNextJob(next.buildTime, next.gold, 0, next.darkElixir, 0, 0);
}

void TownHallObject::addToCity() {
    MapObject::addToCity();
    data()->myInfo.townHallLevel = level;
    // Skips the badge too while the town hall is being built, because addEffectFlame ends by
    // adding it.
    if (state != kStateBuilding) addEffectFlame();
}

// Level 8 falls in the second range and gives (55, -50) and (82, -28); levels 6 and 10 match none
// and give an empty list.
std::vector<engine::Vec2> TownHallObject::flameOffsets(int forLevel) {
    for (const FlamePair& f : kFlames)
        if (forLevel >= f.firstLevel && forLevel <= f.lastLevel) return {{f.x1, f.y1}, {f.x2, f.y2}};
    return {};
}

void TownHallObject::dropFlames() {
    for (FramesEffect*& f : flames) AttachedEffects::drop(f);
    flames.clear();
}

void TownHallObject::addEffectFlame() {
    // Dropping the old flames first makes a repeated call replace them instead of stacking a
    // second pair.
    dropFlames();
    const float scale = mapScale();
    if (avatar) {
        for (const engine::Vec2& offset : flameOffsets(level)) {
            auto* flame = new FramesEffect();
            flame->setName(kFlameName);
            // Offsets shrink with the map: at a scale of 0.5 the point (55, -50) becomes (27.5,
            // -25).
            flame->play(avatar, kFlameName, kEffectFrames, engine::Vec2(offset.x * scale, offset.y * scale), -1);
            // The registry took the first reference; ours is the second. Without one we keep it.
            if (flame->getRegistry()) flame->retain();
            flames.push_back(flame);
        }
    }
    addEffectTopClan();
}

// Above a scale of 0.6 the lift depends on the level alone. At 0.6 or below, a moved badge uses
// 100 at every level, while a newly placed one uses 140 from level 8 and 160 under it.
int TownHallObject::topClanLift(int forLevel, double scale, bool moving) {
    const bool high = forLevel >= kHighLevel;
    if (scale > kFineMapScale) return high ? 75 : 90;
    if (moving) return 100;
    return high ? 140 : 160;
}

void TownHallObject::addEffectTopClan() {
    // Done before the rank is checked, so a clan that has dropped out of the ranking loses its old
    // badge even though no new one follows.
    removeEffectTopClan();
    const int rank = TopClanMgr::getInstance()->getRankOfClan(data()->myInfo.clan.id);
    // A rank below 1 counts as unranked. The rank also picks the picture, so rank 2 shows
    // warclan_2.
    if (rank < 1 || rank > kLastTopClanRank || !avatar) return;
    char name[32];
    std::snprintf(name, sizeof name, "warclan_%d", rank);
    auto* badge = new FramesEffect();
    badge->setName(name);
    badge->create(name, kEffectFrames, -1);
    avatar->addChild(badge);
    if (CityMap* map = MapMgr::getInstance()->getCityMap()) map->addEffect(badge, false, kTopClanDepth, kEffectShader);
    // Set after the badge has joined the map's effect layer, since the point is worked out in map
    // coordinates.
    badge->setPosition(topClanPoint(false));
    data()->getGameEffect()->addEffect(badge);
    badge->retain(); // ours, beside the registry's
    topClanEffect = badge;
}

void TownHallObject::removeEffectTopClan() { AttachedEffects::drop(topClanEffect); }

engine::Vec2 TownHallObject::topClanPoint(bool moving) const {
    // Without a picture there is nothing to lift from, so the object's own point serves.
    if (!avatar) return getPosition();
    const float scale = mapScale();
    // The badge's picture stands on the map's effect layer, the avatar inside the object's node.
    engine::Vec2 at = avatar->getPosition();
    // An avatar inside this node has a position relative to it, so the building's position is
    // added. One with another parent is taken as it stands.
    if (avatar->getParent() == this) at = at + getPosition();
    // Dividing by 200 takes hundredths of half the height. A picture 200 high at scale 0.5 and
    // level 8, newly placed, gives 200 x 0.5 x 140 / 200 = 70.
    const float lift = avatar->getContentSize().height * scale * topClanLift(level, MapMgr::scale, moving) / 200.f;
    return engine::Vec2(at.x + kTopClanShiftX * scale, at.y + lift);
}

void TownHallObject::placeTopClan() {
    if (topClanEffect) topClanEffect->setPosition(topClanPoint(true));
}

void TownHallObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    // Must follow the base call, because topClanPoint reads the position just set.
    placeTopClan();
}

void TownHallObject::destroy() {
    // The effects hang on the avatar and the map, so they go before the base takes the building
    // away.
    dropFlames();
    removeEffectTopClan();
    MapObject::destroy();
}

void TownHallObject::addAnimation() {
    if (level >= kAnimationLevel) createAnimation(kAnimationFrames);
}

void TownHallObject::finishUpgrade(bool sendRequest) {
    // Only the end of a job is the town hall's news: a finish repeated on a standing town hall
    // must not open the dialogs again.
    const bool jobEnded = state != kStateNormal;
    MapObject::finishUpgrade(sendRequest);
    if (!jobEnded) return;
    GameDataMgr* player = data();
    // From here on, level is the one just reached, and the shop notice and the bonus battle are
    // refreshed after the player's record has it.
    player->myInfo.townHallLevel = level;
    GALogSender::getInstance()->sendDesignEvent("PLAYER", "PLAYER_INFO", "EVENT_TH_UP", 1.f,
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    CityMgr* city = CityMgr::getInstance();
    player->notifyShopNoticeChanged();
    city->updateBonusBattle();
    // At this level the second tutorial takes the place of the gift dialog, so the two do not open
    // together.
    if (level == kTutorialLevel) {
        showInfo(false);
        TutorialMgr::getInstance()->startTutorial2();
    } else {
        EventsView::get().startTownHallGift(level);
    }

    ServerCommunication* session = ServerCommunication::getInstance();
    // Each running event gets its own request for fresh data and a notice that the events changed.
    // Several can run at once, so these are separate tests, not alternatives.
    if (player->isVicStarEvent()) {
        session->sendCustomMessage(event_cmd::VIC_STAR_INFO);
        checkEvent();
    }
    if (player->isRoseEvent()) {
        session->sendCustomMessage(event_cmd::ROSE_EVENT);
        checkEvent();
    }
    // This event and the rock maze are asked about only on reaching level 3, unlike the others,
    // which are asked about after every finished job.
    if (player->isGoatEvent() && level == kEventLevel) {
        session->sendGetGoatEventInfo(player->myInfo.userId);
        checkEvent();
    }
    if (player->isRockMazeEvent() && level == kEventLevel) {
        session->sendCustomMessage(event_cmd::ROCK_MAZE_INFO);
        checkEvent();
    }

    // The delayed calls target the city manager and not this building, so they do not depend on
    // the building still existing when the delay ends. Their levels differ, so one upgrade
    // schedules at most one of them.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (level == kTreasureHuntLevel && Utility::isOpenFeature("treasureHunt"))
        scheduler->schedule(schedule_selector(CityMgr::openTresureHuntFeature), city, kFeatureDelaySeconds, false);
    if (level == kInvestmentLevel && Utility::isOpenFeature("levelInvenstment"))
        scheduler->schedule(schedule_selector(CityMgr::showLvInvestment), city, kFeatureDelaySeconds, false);

    if (player->isOlympusEvent()) {
        session->sendCustomMessage(event_cmd::OLYMPUS_INFO);
        checkEvent();
    }
    if (player->isResIslandEvent()) {
        session->sendCustomMessage(event_cmd::RES_ISLAND_INFO);
        checkEvent();
    }
}

void TownHallObject::shareFB() {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    // The tutorial moves on when the share is started, without waiting for its result.
    if (tutorial->isDoing()) tutorial->run();
    AppSettings* settings = AppSettings::getInstance();
    PlatformUtil::shareFB(localizedText("SHARE_FB_TITLE"), localizedText("SHARE_FB_CAPTION"),
                          localizedText("SHARE_FB_DES"), settings->getString(AppSettings::kShareStoreLink),
                          settings->getString(AppSettings::kSharePicture),
                          engine::CallFunc::create([] { EventsView::get().townHallGiftShared(); }));
}

void TownHallObject::addInfo() {
    MapObject::addInfo();
    BuildingInfoView& screen = BuildingInfoView::get();
    for (const char* icon : {"Elixir_Capacity_Icon", "Gold_Capacity_Icon"})
        screen.addInfoImage(icon, 0, "/" + std::to_string(capacity));
}

void TownHallObject::addInfoUpgrade() {
    addInfoUpgradeRow("Hitpoints_Icon", current.hitpoints, maxRecord.hitpoints, next.hitpoints);
    BuildingInfoView& screen = BuildingInfoView::get();
    for (const char* icon : {"Elixir_Capacity_Icon", "Gold_Capacity_Icon"})
        screen.addInfoImage(icon, current.capacity, "/" + std::to_string(current.capacity));
}
