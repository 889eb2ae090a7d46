/*
 * Runs one island node of the clan's world map, from the server's record to the marks drawn over
 * its picture and the answer to a tap. A new record goes through updateData, which stores it,
 * derives the state and only then redraws, since both the drawing and the tap branch on that
 * state. While the island is the player's own, loop works out the uranium from the time in the
 * record and keeps the collect notice current. A tap on that notice ends in harvestUranium, which
 * restarts the clock locally before the server is asked.
 */
#include "Game/WorldMap/IslandObject.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/ClanBadges.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/WorldMapView.h"
#include "Game/WorldMap/IslandRules.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/nodes/Sprite.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr const char* kNoticeFrame = "worldmap/notice.png";
constexpr const char* kHarvestFrame = "worldmap/havest.png";
constexpr const char* kUraniumFrame = "worldmap/uranium.png";
constexpr const char* kOccupiedFrame = "worldmap/occopied.png";
constexpr const char* kSosFrame = "worldmap/sos.png";
constexpr int kSignTag = 141;

// Falls back to an empty sprite when the frame is missing, so callers can read sizes and add
// children without a null check.
engine::Sprite* frameOrEmpty(const std::string& frame) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    return s ? s : engine::Sprite::create();
}

std::string avatarFile(int avatar) { return clan_badges::pictureName(clan_badges::kMedium, avatar); }

GameDataMgr* game() { return GameDataMgr::getInstance(); }

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kYellow(255, 255, 0);

} // namespace

// The marks container has to exist before the first updateData, because showState clears it
// without a check. Its high z-order keeps names and notices above the picture, which is added
// later.
bool IslandObject::init() {
    if (!engine::Node::init()) return false;
    marks = engine::Sprite::create();
    addChild(marks, kMarksZOrder);
    return true;
}

// Writes the place and picture type straight into the record, where takeServerFields preserves
// them through every later update. It is a one-time setup step: each call adds another picture
// child.
void IslandObject::setTypeIsland(int type, int x, int y, bool mirror) {
    data.x = x;
    data.y = y;
    data.pictureType = type;
    mirrored = mirror;
    char frame[64];
    std::snprintf(frame, sizeof frame, kPictureFrame, type);
    picture = frameOrEmpty(frame);
    picture->setFlipX(mirror);
    addChild(picture);
    setContentSize(picture->getContentSize());
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

void IslandObject::updateData(const DataIsland& record) {
    data.takeServerFields(record);
    // What a tap finds on screen.
    setName("island_" + std::to_string(data.islandId));
    checkState();
    showState();
}

// A clan mate's island shows the player's own clan avatar, whatever the record carried. Stored
// uranium survives only in the player's own state, so an island that has just been taken cannot
// keep a harvestable amount.
void IslandObject::checkState() {
    const UserInfoStruct& me = game()->myInfo;
    state = island_rules::checkState(data, me.userId);
    if (state == island_rules::kClanMate) data.holderClanAvatar = me.clan.avatar;
    if (state != island_rules::kMine) storedUranium = 0;
}

// The offset is the avatar's lower edge, or 0 without an avatar. With an avatar 80 high, a label
// 20 high and scale 1, the label's y is -40 - 10 + 10 = -40.
void IslandObject::addNameLabel(const std::string& text, bool red, float offset) {
    LabelBM* name = LabelBM::create(text, FONT_TYPE_3, 200, engine::TextHAlignment::CENTER);
    if (!name) return;
    name->setColor(red ? Utility::getColor(2) : kWhite);
    name->setPos(0, offset - name->getHeight() / 2 + 10 * static_cast<float>(MapMgr::scale));
    marks->addChild(name);
}

void IslandObject::showState() {
    // Clearing the container removes the notice, its label and the help mark, so the raw pointers
    // to them must be reset with it. The amount goes back to -1 so that a rebuilt notice writes
    // its text even for an unchanged number.
    marks->removeAllChildren();
    collectNotice = nullptr;
    collectLabel = nullptr;
    shownAmount = -1;
    helpMark = nullptr;
    const float scale = static_cast<float>(MapMgr::scale);
    const ClanInfoStruct& clan = game()->myInfo.clan;
    if (state == island_rules::kHome) {
        engine::Sprite* avatar = engine::Sprite::create(avatarFile(clan.avatar));
        if (!avatar) avatar = engine::Sprite::create();
        avatar->setPosition(50 * scale, -43 * scale);
        marks->addChild(avatar);
        if (LabelBM* name = LabelBM::create(clan.name, FONT_TYPE_3, 200, engine::TextHAlignment::CENTER)) {
            name->setColor(kWhite);
            name->setPos(avatar->getPositionX(), avatar->getPositionY() - avatar->getContentSize().height / 2 -
                                                     name->getHeight() / 2 + 10 * scale);
            marks->addChild(name);
        }
        // The clan's home has no owner, help mark or highlight, so the rest is skipped.
        return;
    }
    if (data.helpRequested) updateHelpingRequirement(true);
    float offset = 0;
    if (data.holderClanAvatar >= 1) {
        if (engine::Sprite* avatar = engine::Sprite::create(avatarFile(data.holderClanAvatar))) {
            marks->addChild(avatar);
            offset = -avatar->getContentSize().height / 2;
        }
    }
    if (state == island_rules::kMine || state == island_rules::kClanMate) addNameLabel(data.ownerName, false, offset);
    if ((state == island_rules::kMineTaken || state == island_rules::kClanMateTaken) && !data.holderName.empty())
        addNameLabel(data.holderName, true, offset);
    if (!picture) return;
    if (state == island_rules::kMine) picture->setShaderProgramKey("kShaderGreenHighLight");
    if (state == island_rules::kMineTaken) picture->setShaderProgramKey("kShaderRedHighLight");
}

// Builds the notice on first use and afterwards only updates it. The bubble holds the sign, and
// the sign holds the amount and the icon, so moving or turning the bubble carries everything
// along.
void IslandObject::showCollectIcon(int amount) {
    if (!collectNotice) {
        engine::Sprite* bubble = frameOrEmpty(kNoticeFrame);
        engine::Sprite* sign = frameOrEmpty(kHarvestFrame);
        const engine::Size b = bubble->getContentSize();
        const engine::Size s = sign->getContentSize();
        sign->setPosition(b.width / 2, b.height);
        bubble->addChild(sign, 0, kSignTag);
        collectLabel = LabelBM::create("", FONT_TYPE_2, 200, engine::TextHAlignment::CENTER);
        if (collectLabel) {
            collectLabel->setPos(s.width / 2, s.height * 2 / 3);
            sign->addChild(collectLabel, 0, kSignTag);
        }
        engine::Sprite* icon = frameOrEmpty(kUraniumFrame);
        icon->setPosition(s.width / 2, s.height / 3);
        icon->setScale(0.8f);
        sign->addChild(icon);
        bubble->setPosition(0, b.height * 2 / 3);
        bubble->setScale(1.2f);
        marks->addChild(bubble);
        collectNotice = bubble;
        shownAmount = -1;
    }
    // The label's text is made again only when the amount changes.
    if (amount != shownAmount) {
        shownAmount = amount;
        ++collectWrites;
        if (collectLabel) collectLabel->setText(Utility::standardNumber(amount));
    }
    // A harvest hides the notice without removing it; the next positive amount brings it back
    // here.
    if (!collectNotice->isVisible()) collectNotice->setVisible(true);
}

bool IslandObject::isCollectNoticeShown() const { return collectNotice && collectNotice->isVisible(); }

// Formats the remembered amount instead of reading the label, so it also answers while the notice
// is hidden after a harvest.
std::string IslandObject::collectNoticeText() const {
    return collectNotice && shownAmount >= 0 ? Utility::standardNumber(shownAmount) : std::string();
}

// The amount is recomputed from the island's time on each tick, not added up, so skipped ticks
// lose nothing.
void IslandObject::loop() {
    if (state != island_rules::kMine) return;
    const long long seconds = Utility::getCurTime() - data.islandTime;
    const WorldMapConfig& config = WorldMapMgr::getInstance()->getConfig();
    storedUranium = island_rules::uraniumMade(seconds, config.production, config.capacity);
    if (storedUranium > 0) showCollectIcon(storedUranium);
}

// The old mark goes first, so repeated calls never stack two. Switching off removes only the mark
// and leaves the collect notice as it is.
void IslandObject::updateHelpingRequirement(bool on) {
    if (helpMark) {
        helpMark->removeFromParent();
        helpMark = nullptr;
    }
    if (!on) return;
    engine::Sprite* bubble = frameOrEmpty(kNoticeFrame);
    engine::Sprite* sign = frameOrEmpty(kOccupiedFrame);
    const engine::Size b = bubble->getContentSize();
    sign->setPosition(b.width / 2, b.height);
    engine::Sprite* sos = frameOrEmpty(kSosFrame);
    sos->setPosition(sign->getContentSize().width / 2, sign->getContentSize().height / 2);
    sign->addChild(sos);
    bubble->addChild(sign);
    bubble->setPosition(-b.width / 2, b.height);
    bubble->setRotation(-30);
    bubble->setScale(1.2f);
    marks->addChild(bubble);
    helpMark = bubble;
    // The uranium the island would give back: half of what it made since its time.
    const WorldMapConfig& config = WorldMapMgr::getInstance()->getConfig();
    const int half = island_rules::halfMadeForHelp(Utility::getCurTime() - data.islandTime, config.production,
                                                   config.capacity);
    // An existing notice is dropped so that the half amount gets a fresh one, placed and tilted to
    // mirror the help mark.
    if (collectNotice) {
        collectNotice->removeFromParent();
        collectNotice = nullptr;
        collectLabel = nullptr;
        shownAmount = -1;
    }
    if (half > 0) {
        showCollectIcon(half);
        collectNotice->setRotation(30);
        collectNotice->setPosition(collectNotice->getContentSize().width / 2, collectNotice->getContentSize().height);
        // The label turns back by the bubble's angle, 30 - 30 = 0, so the number stays level.
        if (collectLabel) collectLabel->setRotation(-30);
    }
}

void IslandObject::onClickIsland() {
    WorldMapMgr* map = WorldMapMgr::getInstance();
    GameDataMgr* d = game();
    switch (state) {
    case island_rules::kHome:
        if (CityMgr* city = CityMgr::getCurInstance()) city->showMyClanGui();
        break;
    case island_rules::kFree: {
        const int level = d->myInfo.clan.level;
        const int most = map->getConfig().ofLevel(level).maxIslandOwner;
        // With a limit of 3, owning 2 opens the attack dialog, while owning 3 brings the message
        // naming the clan level and the limit.
        if (map->ownIslandCount() < most) {
            WorldMapView::get().showAttackIsland(data.islandId);
            break;
        }
        std::string text = localizedText("NOTIFY_OF_ISLAND");
        CStringUtils::replace(text, "@level", std::to_string(level));
        CStringUtils::replace(text, "@num", std::to_string(most));
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(nullptr, "thongbao", text, false);
        dialogs.setCloseLabel(localizedText("CLOSE"));
        break;
    }
    case island_rules::kMine: {
        // Without a visible notice there is nothing to collect, and the tap is ignored.
        if (!isCollectNoticeShown()) break;
        // INT32_MAX takes the place of the storage room, giving the full share to compare with the
        // real room. A share of 120 with room for 100 asks for confirmation first.
        const int share = island_rules::harvestShare(storedUranium, map->uraniumShare, INT32_MAX);
        const long long room = d->getMaxCapacity("uranium") - d->getMoney("uranium");
        if (room < share) {
            std::string text = localizedText("OVER_LIMIT_STORAGE");
            CStringUtils::replace(text, "%s", localizedText("Uranium"));
            // The callback holds a reference to the node, so the island outlives a map that drops
            // it while the dialog is open. On confirmation the share is worked out again from the
            // values of that moment.
            engine::RefPtr<IslandObject> self(this);
            DialogsView::get().showMessage(
                localizedText("NOTIFY_TITLE"), text, localizedText("CONFIRM"), [self] { self->harvestUranium(); },
                false);
            break;
        }
        harvestUranium();
        break;
    }
    case island_rules::kMineTaken: WorldMapView::get().showMyIsland(data); break;
    case island_rules::kClanMateTaken: WorldMapView::get().showFriendIsland(data); break;
    // A clan mate's island that nobody has taken ends up here, and a tap on it does nothing.
    default: break;
    }
}

void IslandObject::harvestUranium() {
    WorldMapMgr* map = WorldMapMgr::getInstance();
    GameDataMgr* d = game();
    // The old time and the stored amount are copied before being overwritten, as the flights and
    // the manager still need them. Without the new time, the next tick would bring the collected
    // amount back.
    const long long previousTime = data.islandTime;
    data.islandTime = Utility::getCurTime();
    const int stored = storedUranium;
    storedUranium = 0;
    if (collectNotice) collectNotice->setVisible(false);
    const long long room = d->getMaxCapacity("uranium") - d->getMoney("uranium");
    const int share = island_rules::harvestShare(stored, map->uraniumShare, room);
    const engine::Vec2 from = collectNotice ? collectNotice->convertToWorldSpace(engine::Vec2()) : getPosition();
    // A full storage can leave a share of 0: the home flight is skipped, but the clan's flight and
    // the request still go ahead.
    if (share > 0) WorldMapView::get().flyUraniumHome(share, from);
    if (map->getClanHome()) WorldMapView::get().flyUraniumToClan(stored, from);
    // The manager gets the share and the replaced time before the request is sent, so its record
    // is in place by the time an answer arrives.
    map->harvestSent(data.islandId, share, previousTime);
    ServerCommunication::getInstance()->sendHarvestUrainum(data.islandId);
}
