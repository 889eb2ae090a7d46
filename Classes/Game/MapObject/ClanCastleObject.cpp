/*
 * Runs the clan castle: its donated troops, the clan badge, the troop request bar and the status
 * popup. loadAvatar builds badge and bar, addToCity puts bar and popup on the map, and updateClan
 * decides what is seen. Bar and popup share the space above the castle, and showRequestTroopBar
 * switches between them. While the bar is visible in the player's own city, loop advances it from
 * lastRequestTime until the wait is over. Jobs hide both, and finishing or cancelling brings the
 * bar back if the request is still running.
 */
#include "Game/MapObject/ClanCastleObject.h"

#include "Engine/GUI/framework/control/FontType.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kBarPicture = "building_time_bar.png";
constexpr const char* kBarBackground = "building_time_bg.png";
constexpr const char* kBadgeFolder = "tarn_gui/NewProject/clan/big_avatar/";
constexpr const char* kClanAction = "ACTION1_CLAN_UPGRADE";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kHighlight(255, 255, 0);

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }

void putOnMap(engine::Node* node) {
    // A node that already has a parent is left alone, so adding the castle to the city again does
    // not add its bar twice.
    if (!node || node->getParent()) return;
    if (CityMap* map = cityMap()) map->addChild(node, ClanCastleObject::kBarDepth);
}

void clanDesignEvent(const std::string& action, int gold) {
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_USE",
                                                action + ":" + kClanAction, static_cast<float>(gold), "AREA_TH_LEVEL_",
                                                0, 0, 0);
}

// The "%s" of a text in turn; the text comes from a table, so it is never used as a format.
std::string fillNames(std::string text, std::initializer_list<std::string> names) {
    size_t from = 0;
    for (const std::string& name : names) {
        const size_t at = text.find("%s", from);
        // Names beyond the last placeholder are dropped.
        if (at == std::string::npos) break;
        text.replace(at, 2, name);
        // The search goes on behind the inserted name, so a "%s" inside a name is not filled in.
        // For "%s from %s" with Archer and Bo, from becomes 6 and the second hit is at 12, giving
        // "Archer from Bo".
        from = at + name.size();
    }
    return text;
}

} // namespace

ClanCastleObject::~ClanCastleObject() {
    // Only the references go: the map may be tearing its children down right now.
    requestBar.reset();
    statusPopup.reset();
    badgeNode.reset();
}

// ---- configuration ----

void ClanCastleObject::loadConfigData() {
    MapObject::loadConfigData();
    JsonMgr* config = JsonMgr::getInstance();
    castle = config->getDataClanCastle(level);
    setCurrentRecord(castle.width, castle.height, castle.hitpoints);
    // A ruin is rebuilt at its own level.
    const bool own = state == kStateNotPlaced || state == kStateRuined || state == kStateBuilding || level >= maxLevel;
    // The next record equals the present one for a castle that is not placed, ruined, being
    // rebuilt or at its top level; in the last case level + 1 would lie past maxLevel.
    nextCastle = config->getDataClanCastle(own ? level : level + 1);
    maxCastle = config->getDataClanCastle(maxLevel);
    setNextJob(nextCastle.buildTime, nextCastle.gold, 0, nextCastle.darkElixir, 0, nextCastle.townHallLevelRequired);
}

// ---- troops ----

bool ClanCastleObject::isRequesting() const { return lastRequestTime + kRequestWait - now() >= 0; }

int ClanCastleObject::getTotalTroopClan() const {
    // Summed in 64 bits and capped on return, so large counts cannot overflow the int. Five troops
    // of housing 4 and two of housing 5 give 30. Housing is read at level 1 whatever the troop's
    // own level.
    long long total = 0;
    for (const TroopStruct& t : troops)
        total += static_cast<long long>(t.count) * JsonMgr::getInstance()->getTroopInfo(t.type, 1).housingSpace;
    return static_cast<int>(std::min<long long>(total, 0x7fffffff));
}

int ClanCastleObject::donatedHousing() const { return JsonMgr::getInstance()->getHousingSpace(troops); }

void ClanCastleObject::requestTroop(engine::Ref*, unsigned) {
    // A castle filled exactly to capacity counts as full and gets the notice instead.
    if (getTotalTroopClan() < castle.troopCapacity) {
        BuildingInfoView::get().startClanRequestTroop();
        return;
    }
    DialogsView::get().popUpNotify(localizedText("CLAN_CASTLE_FULL"), kWhite);
}

void ClanCastleObject::showClan(engine::Ref*, unsigned) { CityMgr::getInstance()->showMyClanGui(); }

void ClanCastleObject::sendDonateTroop(int receiver, const std::string& troopType) {
    GameDataMgr* d = data();
    ServerCommunication::getInstance()->sendDonateTroop(d->myInfo.userId, receiver,
                                                        TroopStruct(troopType, 1, d->getTroopLevel(troopType)));
}

void ClanCastleObject::addDonatedTroop(const TroopStruct& troop, int donorId) {
    const std::string troopName = localizedText(troop.type);
    const std::string donor = data()->getClanMemberName(donorId);
    const std::string text = fillNames(localizedText("MSG_DONATE_TROOP"), {troopName, donor});
    // The names are passed again beside the finished text so that the popup can pick them out in
    // the highlight colour.
    DialogsView::get().popUpNotifyTextColor(text, kWhite, troopName, kHighlight, donor, kHighlight, "", kWhite);
    // One entry per type and level.
    auto same = std::find_if(troops.begin(), troops.end(),
                             [&](const TroopStruct& t) { return t.type == troop.type && t.level == troop.level; });
    if (same != troops.end())
        ++same->count;
    else
        troops.push_back(troop);
    CityMgr::getInstance()->cityTroopJoinClan(troop);
}

// ---- pictures ----

InfoBar* ClanCastleObject::getRequestBar() const { return static_cast<InfoBar*>(requestBar.get()); }

// The cast holds because addToCity stores nothing but a StatusBuilding here; before that the
// result is null.
StatusBuilding* ClanCastleObject::getStatusPopup() const { return static_cast<StatusBuilding*>(statusPopup.get()); }

bool ClanCastleObject::isRequestBarShown() const { return requestBar && requestBar->isVisible(); }

bool ClanCastleObject::isStatusShown() const { return statusPopup && statusPopup->isVisible(); }

void ClanCastleObject::loadAvatar() {
    MapObject::loadAvatar();
    if (!badgeNode) badgeNode.reset(engine::Node::create());
    // When the avatar has been replaced, the badge moves to the new one. The removal is done
    // without cleanup because the node is used again.
    if (avatar && badgeNode->getParent() != avatar) {
        badgeNode->removeFromParentAndCleanup(false);
        const engine::Size size = avatar->getContentSize();
        // Centred across the picture, two thirds of the way up: on an avatar of 120 by 90 the
        // badge sits at (60, 60).
        badgeNode->setPosition(engine::Vec2(size.width / 2, size.height * 2 / 3));
        avatar->addChild(badgeNode.get());
    }
    if (!requestBar) {
        InfoBar* bar = InfoBar::create();
        if (!bar) return;
        auto* progress = new Progressbar(kBarPicture, kBarBackground, 0);
        progress->setFromLeft(true);
        bar->addBar(progress, 0, 0, FONT_TYPE_2, FONT_TYPE_2);
        // Gives up the reference from new; the bar holds the progress part from here on.
        progress->release();
        bar->setValue("");
        // Stays hidden until updateClan finds a request that is still running.
        bar->setVisible(false);
        requestBar.reset(bar);
    }
}

void ClanCastleObject::addToCity() {
    MapObject::addToCity();
    if (!statusPopup) statusPopup.reset(StatusBuilding::create());
    if (statusPopup) {
        statusPopup->setVisible(false);
        putOnMap(statusPopup.get());
    }
    putOnMap(requestBar.get());
    setStatusBuildingPos();
    setRequestBarPos();
    // Comes last, since it chooses between bar and popup and both must exist by then.
    updateClan();
}

void ClanCastleObject::setPosition(int x, int y) {
    MapObject::setPosition(x, y);
    // Bar and popup are children of the map, not of the castle, so they have to be moved along by
    // hand.
    setRequestBarPos();
    setStatusBuildingPos();
}

void ClanCastleObject::setRequestBarPos() {
    if (!requestBar) return;
    const float barHeight = requestBar->getContentSize().height;
    requestBar->setPosition(getPosition() + engine::Vec2(0, bgSize.height / 2 + barHeight));
}

void ClanCastleObject::setStatusBuildingPos() {
    if (statusPopup) statusPopup->setPosition(getPosition() + engine::Vec2(0, bgSize.height * 2 / 3));
}

void ClanCastleObject::destroy() {
    if (statusPopup) {
        // The popup is let go and addToCity makes a new one, while the bar below only leaves the
        // map: its reference is kept and putOnMap can add it again.
        statusPopup->removeFromParentAndCleanup(true);
        statusPopup.reset();
    }
    MapObject::destroy();
    if (requestBar) requestBar->removeFromParentAndCleanup(false);
}

// ---- the clan shown ----

void ClanCastleObject::updateClan() {
    // Cleared before the clan is looked at, so a castle whose clan is gone shows no old badge, and
    // a repeated call does not stack badges.
    if (badgeNode) badgeNode->removeAllChildrenWithCleanup(true);
    GameDataMgr* d = data();
    // In the player's own city the clan is the player's; elsewhere it is that of the player being
    // shown.
    clan = GameDataMgr::gameState == GameState::kOwnCity ? d->myInfo.clan : d->shownInfo.clan;
    if (clan.id == 0) {
        if (requestBar) requestBar->setVisible(false);
        if (statusPopup) statusPopup->setVisible(false);
        return;
    }
    // The bar opens only at home, within the wait, and while the castle is in its normal state, so
    // a castle under construction does not show it.
    const bool open = GameDataMgr::gameState == GameState::kOwnCity && now() - lastRequestTime <= kRequestWait &&
                      state == kStateNormal;
    showRequestTroopBar(open);
    if (!badgeNode) return;
    const std::string picture = kBadgeFolder + std::to_string(clan.avatar) + ".png";
    engine::Sprite* badge = engine::Sprite::create(picture);
    if (!badge) {
        // A badge missing from the pack leaves its place: the name stays where it belongs.
        engine::log("ClanCastleObject: no badge picture %s", picture.c_str());
        badge = engine::Sprite::create();
    }
    if (badge) {
        badge->setName(picture);
        badgeNode->addChild(badge);
    }
    LabelBM* name = LabelBM::create(clan.name, FONT_TYPE_4, kNameLabelWidth, engine::TextHAlignment::CENTER);
    if (name) {
        const float badgeHeight = badge ? badge->getContentSize().height : 0.f;
        // Hangs the name under the badge, moved up by three borders. With a badge 60 high and a
        // label 20 high, the centre is at -40 plus that overlap. With no badge node at all the
        // height counts as 0.
        name->setPosition(engine::Vec2(0, -(badgeHeight / 2) - name->getContentSize().height / 2 + 3 * BORDER_SIZE));
        badgeNode->addChild(name);
    }
}

void ClanCastleObject::showRequestTroopBar(bool visible) {
    if (requestBar) requestBar->setVisible(visible);
    if (visible) {
        if (statusPopup) statusPopup->setVisible(false);
        // The name tooltip is raised by the bar's height so that the two do not overlap.
        const int barHeight = requestBar ? static_cast<int>(requestBar->getContentSize().height) : 0;
        setTooltipNamePos(barHeight + kNameOverBar);
        return;
    }
    setTooltipNamePos(kTooltipWithoutBar);
    // With the bar gone the popup may return, but only in the normal state; a ruin or a running
    // job keeps it hidden.
    if (state == kStateNormal)
        updateStatusClanCastle();
    else if (statusPopup)
        statusPopup->setVisible(false);
}

void ClanCastleObject::updateStatusClanCastle() {
    StatusBuilding* popup = getStatusPopup();
    if (!popup) return;
    if (clan.id == 0 || GameDataMgr::gameState != GameState::kOwnCity) {
        popup->setVisible(false);
        return;
    }
    // With a capacity of 25, housing 20 asks for a request and 25 reports a full castle.
    statusKey = donatedHousing() < castle.troopCapacity ? "STATUS_REQUEST" : "STATUS_FULL";
    popup->setStatus(localizedText(statusKey));
    popup->setVisible(true);
}

void ClanCastleObject::updateRequestBar() {
    InfoBar* bar = getRequestBar();
    if (!bar || !bar->isVisible()) return;
    const long long remaining = lastRequestTime + kRequestWait - now();
    // The remaining time is negative on the closing tick, so the title is held at 0.
    bar->setTitle(Utility::timeToShortString(static_cast<long>(std::max<long long>(remaining, 0))));
    // At exactly 0 the bar still shows, at 100 percent; it closes once the time is past, matching
    // isRequesting.
    if (remaining < 0) {
        finishRequestTroop();
        return;
    }
    // Shows the part of the wait already gone: with a wait of 1200 and 300 remaining, 900 * 100 /
    // 1200 gives 75.
    bar->setPercent(static_cast<float>((kRequestWait - remaining) * 100 / kRequestWait));
}

void ClanCastleObject::finishRequestTroop() {
    // Also brings the status popup back if the castle is in its normal state.
    showRequestTroopBar(false);
    // The bar of a castle that is not selected stays closed.
    if (selected) showInfo(true);
}

void ClanCastleObject::loop() {
    MapObject::loop();
    // Only a visible bar is advanced, so the wait is closed here only while the bar is up.
    if (GameDataMgr::gameState == GameState::kOwnCity && isRequestBarShown()) updateRequestBar();
}

// ---- selection ----

void ClanCastleObject::effectSelect(bool showLabels) {
    MapObject::effectSelect(showLabels);
    engine::Vec2 point = getPosition();
    // The range circle is centred on the picture, whose position is an offset from the castle's.
    if (avatar) point += avatar->getPosition();
    MapMgr::getInstance()->showCastRange(
        point, static_cast<float>(castle.range * MapMgr::MaxHalfWidth * BaseInfo::SCALE_MAP), 0.f);
    if (nameLabel) {
        char text[160];
        std::snprintf(text, sizeof text, "%s (%d/%d)", localizedText(type).c_str(), donatedHousing(),
                      castle.troopCapacity);
        // Set after the base call so that the label ends up with housing and capacity, such as
        // "(10/25)" behind the name.
        nameLabel->setString(text);
    }
}

void ClanCastleObject::effectDeselect() {
    MapObject::effectDeselect();
    // Counterpart of the circle shown by effectSelect; without it the range would stay on the map.
    MapMgr::getInstance()->hideCastRange();
}

// ---- jobs ----

void ClanCastleObject::doUpgrade() {
    BuildingInfoView::get().closeInfoDialog();
    GameDataMgr* d = data();
    // Stays 0 when no builder is assigned or the hut cannot be found.
    int builderId = 0;
    if (builderIndex >= 0)
        if (const BuilderHutObject* hut = d->getBuilderHut(builderIndex)) builderId = hut->id;
    ServerCommunication* server = ServerCommunication::getInstance();
    // The branch has to read the old state before it is overwritten, because a ruin sends a
    // different request and ends up building rather than upgrading.
    if (state != kStateRuined) {
        state = kStateUpgrading;
        server->sendUpgradeBuilding(id, type, builderId);
        clanDesignEvent("ACTION_UPGRADE_BUILDING", costGold);
    } else {
        server->sendRebuildClanCastle();
        state = kStateBuilding;
        // A rebuild is logged under both the buying and the upgrading action, an upgrade under the
        // latter alone.
        clanDesignEvent("ACTION_BUY_BUILDING", costGold);
        clanDesignEvent("ACTION_UPGRADE_BUILDING", costGold);
    }
    // The price is taken from the local stock right after the request is sent, without waiting for
    // a reply.
    d->addMoney("gold", -costGold);
    d->addMoney("elixir", -costElixir);
    d->addMoney("darkElixir", -costDarkElixir);
    // Reductions from an earlier job must not shorten the new one.
    reduceItemCount = 0;
    timeBuffStart = 0;
    timeReduction = 0;
    if (duration != 0) {
        startTime = now();
        // The builder is booked until the job ends: a start at 1000 with a duration of 3600 keeps
        // him until 4600.
        if (builderIndex >= 0) d->takeBuilder(builderIndex, id, type, startTime + duration);
        setSelected(true);
        // The state is no longer normal here, so this hides the status popup as well as the
        // request bar.
        showRequestTroopBar(false);
        setUpgrade();
        showInfo(true);
        CityMgr::getInstance()->createBuilder(builderIndex, this, 1);
    } else {
        setSelected(true);
        // A job without duration books no builder and is completed in the same call.
        finishUpgrade(true);
        showInfo(true);
    }
    d->notifyBuildersChanged();
    CSound::getInstance()->playEffect("building_contruct", false);
}

void ClanCastleObject::finishUpgrade(bool sendRequest) {
    // Read before the base call, because that call ends the job.
    const bool wasBusy = isBusy();
    MapObject::finishUpgrade(sendRequest);
    updateClan();
    if (wasBusy && level == 1)
        if (CityMap* map = cityMap()) map->setSelectedBuilding(this);
    // The request clock runs on during a job, so a request still within its wait gets back the bar
    // that doUpgrade hid.
    if (isRequesting()) showRequestTroopBar(true);
}

void ClanCastleObject::doCancelUpgrade() {
    MapObject::doCancelUpgrade();
    // After the base call has cancelled the job, an unexpired request shows its bar again.
    if (isRequesting()) showRequestTroopBar(true);
}

// ---- information ----

void ClanCastleObject::addInfo() {
    MapObject::addInfo();
    BuildingInfoView& screen = BuildingInfoView::get();
    // The row reads as housing used over capacity, for example 10 followed by "/25".
    screen.addInfoImage("TroopCapacity_Icon", getTotalTroopClan(), "/" + std::to_string(castle.troopCapacity));
    screen.addInfoClanSkill();
}

void ClanCastleObject::addInfoUpgrade() {
    // A ruin comes back at its own level, so upgrade rows would show no gain; it gets the plain
    // information instead.
    if (state == kStateRuined) {
        addInfo();
        return;
    }
    // The values go in as present, highest level, next level.
    addInfoUpgradeRow("Hitpoints_Icon", castle.hitpoints, maxCastle.hitpoints, nextCastle.hitpoints);
    addInfoUpgradeRow("TroopCapacity_Icon", castle.troopCapacity, maxCastle.troopCapacity, nextCastle.troopCapacity);
    BuildingInfoView::get().addInfoClanSkill();
}
