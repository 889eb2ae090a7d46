/*
 * Draws the members of one war side as town-hall slots on a container two maps wide, and slides
 * that container sideways to change sides. One set of slot widgets serves both sides: drawSide
 * moves them to the side's positions and refills them from ClanWarMgr, so showingEnemy decides
 * which member an index means. loadClan has to run before there are slots to draw, and again when
 * a member list grows. Taps on a member go through selectMember, which opens a panel; ccTouchEnded
 * settles the scrolling and handles taps that hit no member.
 */
#include "Game/GUIs/ClanWar/ClanMapGUI.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Clan/TournamentCalendar.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/ClanWarView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

using namespace layout_widgets;

// How far a drag may pass the resting position at either end. init sets it to 100 times the map
// scale, so a scale of 1.5 gives 150.
int ClanMapGUI::MAX_SCROLL = 100;

namespace {

constexpr float kMoveTime = 0.15f;
constexpr int kSmokeZOrder = 100000;

ClanWarMgr* war() { return ClanWarMgr::getInstance(); }
GameDataMgr* data() { return GameDataMgr::getInstance(); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

// The slot positions of a packaged file: an array of objects with "x" and "y".
std::vector<engine::Vec2> readSlots(const char* file) {
    // A file that cannot be read, or whose top level is no array, gives an empty table, and
    // slotPosition then answers the origin. An entry that is no object is skipped, which moves the
    // later positions down by one index.
    std::vector<engine::Vec2> out;
    const auto doc = JsonMgr::loadJsonFile(file);
    if (!doc || !doc->IsArray()) return out;
    for (const rapidjson::Value& v : doc->GetArray()) {
        if (!v.IsObject()) continue;
        out.emplace_back(jsonIntMember(v, "x"), jsonIntMember(v, "y"));
    }
    return out;
}

fr::Button* slotButton(CustomExt::UIWidget* slot) { return slot ? hostedButton(slot, "TH_btn") : nullptr; }

// False while the war on show is that of a clan other than the player's; the map then offers
// information but no donation.
bool ownClansWar() { return war()->myClan.clanId == data()->myInfo.clan.id; }

// During the tournament, the own clan still plays.
bool stillPlaying() {
    // Outside the tournament's running time every clan counts as playing; TopClanMgr is asked only
    // during it.
    if (!TournamentCalendar::fromEventConfig().isRunning(Utility::getCurTime())) return true;
    return TopClanMgr::getInstance()->isPlayingClan(data()->myInfo.clan.id);
}

} // namespace

ClanMapGUI* ClanMapGUI::create() {
    auto* map = new ClanMapGUI();
    if (map->init()) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

bool ClanMapGUI::init() {
    if (!ORVOGUIScollView::init()) return false;
    MAX_SCROLL = static_cast<int>(mapScale() * 100);
    ownMap = engine::Node::create();
    ownMap->setContentSize(engine::Size(kMapWidth, kMapHeight));
    ownMap->setShaderProgramKey("kShaderDark");
    enemyMap = engine::Node::create();
    enemyMap->setContentSize(engine::Size(kMapWidth, kMapHeight));
    enemyMap->setPosition(engine::Vec2(kMapWidth, 0));
    addChildORVO(ownMap);
    addChildORVO(enemyMap);
    ownMap->setTag(1);
    enemyMap->setTag(1);
    setBounceEnabled(false);
    setInnerContainerSize(engine::Size(2 * kMapWidth, kMapHeight));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The view is scaled until one map fills the visible width, so its height has to be given in
    // map units: 960 x 640 visible gives a scale of about 0.845 and a height of 1136 * 640 / 960,
    // about 757. With no visible width the scale stays and the view is as high as the map.
    if (visible.width > 0) setScale(visible.width / kMapWidth);
    const float viewHeight = visible.width > 0 ? kMapWidth * visible.height / visible.width : kMapHeight;
    setViewSize(engine::Size(kMapWidth, viewHeight));
    setDirection(engine::ScrollView::Direction::VERTICAL);
    // The same lower limit that ccTouchEnded settles on: with a height of 757 and a margin of 100
    // it is 757 - 2000 + 100 = -1143.
    setContentOffset(engine::Vec2(0, viewHeight - kMapHeight + MAX_SCROLL));
    ownSlots = readSlots(kOwnSlots);
    enemySlots = readSlots(kEnemySlots);
    selectionMarker = engine::RefPtr<engine::Node>(engine::Node::create());
    outerCircle = engine::Sprite::create("clan_war/circle0.png");
    // An empty sprite stands in for a missing picture, since selectMember uses both circles
    // without a null check.
    if (!outerCircle) outerCircle = engine::Sprite::create();
    innerCircle = engine::Sprite::create("clan_war/circle.png");
    if (!innerCircle) innerCircle = engine::Sprite::create();
    innerCircle->setPosition(engine::Vec2(0, 4));
    selectionMarker->addChild(outerCircle);
    selectionMarker->addChild(innerCircle);
    selectionMarker->setName("war_selection");
    selectedSlot = 0;
    setName("war_map");
    return true;
}

void ClanMapGUI::showGUI() {
    // Leaving the old parent may drop the last reference, so this one holds the map until the
    // screen has taken it.
    engine::RefPtr<ClanMapGUI> keep(this);
    removeFromParentAndCleanup(false);
    setPosition(engine::Vec2(0, 0));
    if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(ClanWarScreens::kGameScreen)) screen->addChild(this, 2);
}

engine::Vec2 ClanMapGUI::slotPosition(bool enemy, int i) const {
    const std::vector<engine::Vec2>& table = enemy ? enemySlots : ownSlots;
    // An index outside the table falls back to (0, 0). Both tables count x from their own island's
    // left edge, so an enemy slot is moved one map width to the right: 300 becomes 1436.
    engine::Vec2 at = i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : engine::Vec2();
    at = engine::Vec2(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    if (enemy) at.x += enemyMap->getContentSize().width;
    return at;
}

CustomExt::UIWidget* ClanMapGUI::slotAt(int i) const {
    return i >= 0 && static_cast<size_t>(i) < slots.size() ? slots[static_cast<size_t>(i)].widget : nullptr;
}

bool ClanMapGUI::isSlotShown(int i) const {
    const CustomExt::UIWidget* w = slotAt(i);
    return w && w->isVisible();
}

std::string ClanMapGUI::slotPicture(int i) const {
    return i >= 0 && static_cast<size_t>(i) < slots.size() ? slots[static_cast<size_t>(i)].picture : std::string();
}

bool ClanMapGUI::isSmoking(int i) const {
    return i >= 0 && static_cast<size_t>(i) < slots.size() && slots[static_cast<size_t>(i)].smoking;
}

int ClanMapGUI::smokeSprites(int i) const {
    return i >= 0 && static_cast<size_t>(i) < slots.size()
               ? static_cast<int>(slots[static_cast<size_t>(i)].smoke.size())
               : 0;
}

bool ClanMapGUI::hasSelection() const { return selectionMarker && selectionMarker->getParent() != nullptr; }

void ClanMapGUI::loadClan() {
    // Both sides share the slots, so the longer list sets the number: 10 own members against 15
    // enemies need 15. The loop starts at the present count, so a repeated call adds only what is
    // lacking and removes none.
    const int n = static_cast<int>(std::max(war()->myClan.members.size(), war()->enemyClan.members.size()));
    for (int i = static_cast<int>(slots.size()); i < n; ++i) {
        CustomExt::UIWidget* slot = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kSlotLayout);
        // The return skips updateClan as well, so the map keeps what it showed before.
        if (!slot) {
            engine::log("war map: %s cannot be read", kSlotLayout);
            return;
        }
        setLabel(slot, "name_lb", std::to_string(i + 1) + ". ");
        slot->setPosition(slotPosition(false, i));
        slot->setName(std::to_string(i));
        addChildORVO(slot);
        if (fr::Button* button = buttonOrPlainBox(slot, "TH_btn", "war map")) {
            // The tag carries the slot's index to selectMember, which subtracts the base again:
            // slot 3 has tag 144.
            button->setTag(kSlotTagBase + i);
            button->setName("war_slot_" + std::to_string(i));
            button->addTargetWithActionForControlEvents(this, control_selector(ClanMapGUI::selectMember),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        // Hidden until drawSide finds a member for it; slots beyond the shorter side's list stay
        // hidden there.
        slot->setVisible(false);
        Slot made;
        made.widget = slot;
        slots.push_back(made);
    }
    updateClan();
}

const std::vector<DataWarClansTownhall>& ClanMapGUI::shownMembers() const {
    return showingEnemy ? war()->enemyClan.members : war()->myClan.members;
}

void ClanMapGUI::updateClan() { drawSide(false); }

void ClanMapGUI::updateEnemy() { drawSide(true); }

void ClanMapGUI::drawSide(bool enemy) {
    data()->getGameEffect()->clearAll();
    // Has to be set before the slots are filled, because setCampWithMember reads it for the
    // donation panel and the name's colour.
    showingEnemy = enemy ? 1 : 0;
    for (Slot& s : slots) {
        s.widget->setVisible(false);
        stopSmoke(s);
    }
    std::vector<DataWarClansTownhall>& members = enemy ? war()->enemyClan.members : war()->myClan.members;
    const float viewHeight = getViewSize().height;
    const float innerHeight = getInnerContainerSize().height;
    for (size_t i = 0; i < members.size(); ++i) {
        // Written into the manager's own list, and before the member is passed on by value,
        // because setCampWithMember prints this index + 1 in front of the name.
        members[i].slotIndex = static_cast<int>(i);
        if (i >= slots.size()) continue;
        CustomExt::UIWidget* slot = slots[i].widget;
        const engine::Vec2 at = slotPosition(enemy, static_cast<int>(i));
        slot->setPosition(at);
        // The upper limit of the scrolling, overwritten on each pass so that the last member drawn
        // decides. With a view of 757, an inner height of 2000 and a margin of 100, a last slot at
        // y 400 gives max(-1243, -400) + 200 = -200. A side without members keeps the former
        // limit.
        scrollTop = static_cast<int>(std::max(viewHeight - innerHeight, -at.y) + 2 * MAX_SCROLL);
        setCampWithMember(slot, members[i]);
    }
}

void ClanMapGUI::updateCampWithMember(int userId) {
    // Only the shown side is searched; changes on the other one appear when drawSide next fills
    // it.
    const std::vector<DataWarClansTownhall>& members = shownMembers();
    for (size_t i = 0; i < members.size() && i < slots.size(); ++i)
        if (members[i].userId == userId) setCampWithMember(slots[i].widget, members[i]);
}

// The pointer holds only until loadClan adds slots, as the vector may then move them. Keep the
// widget and look the slot up again instead.
ClanMapGUI::Slot* ClanMapGUI::slotOf(CustomExt::UIWidget* widget) {
    for (Slot& s : slots)
        if (s.widget == widget) return &s;
    return nullptr;
}

void ClanMapGUI::setPicture(Slot& slot, const std::string& file) {
    // Stored even when the slot has no button, so slotPicture tells the last picture asked for,
    // not the one drawn.
    slot.picture = file;
    fr::Button* button = slotButton(slot.widget);
    if (!button) return;
    // The former picture is found by name and removed, or repeated calls would stack one over the
    // other.
    if (engine::Node* old = button->getChildByName("th_picture")) button->removeChild(old, true);
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) picture = engine::Sprite::create();
    picture->setName("th_picture");
    const engine::Size size = button->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(picture, -1);
}

void ClanMapGUI::setCampWithMember(CustomExt::UIWidget* widget, DataWarClansTownhall m) {
    Slot* slot = slotOf(widget);
    if (!slot) return;
    ClanWarMgr* w = war();
    setLabel(widget, "name_lb", std::to_string(m.slotIndex + 1) + ". " + m.name);
    engine::log("TH level %d uid %d", m.townHallLevel, m.userId);
    setPicture(*slot, "clan_war/TH/lv" + std::to_string(m.townHallLevel) + ".png");
    widget->setVisible(true);
    const bool prepare = w->isPrepareDay();
    // Apart from the free room in the castle, these are the conditions under which selectMember
    // opens the donation panel; keep the two in step, so that the sign does not invite a tap that
    // leads elsewhere.
    const bool room = !showingEnemy && ClanWarDonateGUI::getTotalTroop(m) < m.castleCapacity && prepare &&
                      !w->enemyClan.members.empty() && ownClansWar() && stillPlaying();
    setShown(widget, "req_troop_panel", room);
    setShown(widget, "panel_star", !prepare && m.bestDefence.id != 0);
    if (!prepare) {
        // With 2 stars, star_0 and star_1 are drawn in colour and star_2 in grey.
        const int stars = m.bestDefence.second;
        for (int i = 0; i < 3; ++i)
            if (CustomExt::UIWidget* star = find(widget, "star_" + std::to_string(i)))
                star->getRenderer()->setShaderProgramKey(i < stars ? "ShaderPositionTextureColor"
                                                                   : "kShaderGrayProgram");
        // Below two stars the picture of the town hall's level, set above, remains. Two stars
        // replace it by destroyed0 and three by destroyed1, both with smoke.
        if (stars < 2) {
            stopSmoke(*slot);
        } else {
            setPicture(*slot, stars >= 3 ? "clan_war/TH/destroyed1.png" : "clan_war/TH/destroyed0.png");
            startEffectDestroyed(widget);
        }
    }
    // The enemy side is tested first, so the player's own colour can appear on his own side only.
    const engine::Color3B colour = showingEnemy                        ? engine::Color3B(255, 139, 141)
                                   : m.userId == data()->myInfo.userId ? engine::Color3B(255, 250, 127)
                                                                       : engine::Color3B(255, 255, 255);
    if (CustomExt::UIWidget* name = find(widget, "name_lb")) name->setColor(colour);
    if (m.underAttack) {
        CustomExt::UIWidget* panel = find(widget, "req_troop_panel");
        engine::Vec2 at = widget->getPosition();
        if (panel) {
            const engine::Size size = panel->getSize();
            // Half the panel's width and two thirds of its height: a panel of 60 x 30 adds (30,
            // 20) to its position. Without the panel the swords stand at the slot's own position.
            at += panel->getPosition() + engine::Vec2(size.width * 0.5f, size.height * 2 / 3);
        }
        auto* swords = new FramesEffect();
        swords->play(getInnerContainer(), "kiemdau", 6, at, -1);
        swords->setScale(0.8f);
        // The effect registry takes the first reference; without one only the map holds it.
        if (!swords->getRegistry()) swords->release();
    }
}

void ClanMapGUI::stopSmoke(Slot& slot) {
    // Ends only the making of new smoke. Sprites already rising run their own actions in the inner
    // container, so they finish and hide themselves.
    slot.widget->stopAllActions();
    slot.smoking = false;
}

void ClanMapGUI::startEffectDestroyed(CustomExt::UIWidget* widget) {
    Slot* slot = slotOf(widget);
    if (!slot) return;
    // Without this a slot filled again while smoking would run two loops and use up its pool twice
    // as fast.
    widget->stopAllActions();
    slot->smoking = true;
    // The loop captures the widget, not the Slot, whose address may change when slots are added.
    // It runs on that same widget, so it ends with it.
    widget->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::CallFunc::create([this, widget] { playEffectDestroyed(nullptr, widget); }),
                                  engine::DelayTime::create(0.25f)})));
}

void ClanMapGUI::playEffectDestroyed(engine::Node*, CustomExt::UIWidget* widget) {
    Slot* slot = slotOf(widget);
    if (!slot) return;
    // A free sprite of the slot's pool, or a new one while the pool is not full.
    engine::Sprite* smoke = nullptr;
    for (engine::Sprite* s : slot->smoke)
        if (!s->isVisible()) smoke = s;
    if (!smoke) {
        // With the pool full and every sprite still rising, this round is left out; the next one
        // tries again 0.25 s later.
        if (static_cast<int>(slot->smoke.size()) >= kSmokePerSlot) return;
        char name[32];
        std::snprintf(name, sizeof name, "burningsmoke_%d.png", Utility::randomBetween(1, 2));
        // The name is tried as a sprite frame, then as a file; the empty sprite at the end keeps
        // null out of the pool.
        smoke = engine::Sprite::createWithSpriteFrameName(name);
        if (!smoke) smoke = engine::Sprite::create(name);
        if (!smoke) smoke = engine::Sprite::create();
        getInnerContainer()->addChild(smoke, kSmokeZOrder);
        slot->smoke.push_back(smoke);
    }
    const engine::Vec2 at = widget->getPosition();
    // The drift leans to the left, from 50 left to 20 right. At map scale 1, a slot at (300, 800)
    // with a drift of -40 sends the smoke to (260, 860) by way of the control point (280, 840).
    const float d = static_cast<float>(Utility::randomBetween(-50, 20));
    // A sprite taken from the pool still has the size, place and opacity 0 of its last flight, so
    // all of them are set anew.
    smoke->stopAllActions();
    smoke->setVisible(true);
    smoke->setOpacity(255);
    smoke->setScale(0.2f);
    smoke->setPosition(at);
    engine::BezierConfig path;
    path.endPosition = engine::Vec2(at.x + d, at.y + 60 * mapScale());
    path.controlPoint_1 = engine::Vec2(at.x + d * 0.5f, at.y + 40 * mapScale());
    path.controlPoint_2 = path.controlPoint_1;
    // Rising, growing and fading last the same 5 s; the callback then hides the sprite, which is
    // what marks it as free.
    smoke->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::BezierTo::create(5.f, path), engine::ScaleTo::create(5.f, 1.f), engine::FadeTo::create(5.f, 0)}),
         engine::CallFunc::create([this, smoke] { onComplete(nullptr, smoke); })}));
}

void ClanMapGUI::onComplete(engine::Node*, engine::Sprite* sprite) {
    // Back into its slot's pool.
    if (sprite) sprite->setVisible(false);
}

void ClanMapGUI::showClan() {
    war()->isShowingMyClan = true;
    engine::Node* inner = getInnerContainer();
    // A slide still under way would pull against the new one. The height is kept, so changing
    // sides does not scroll.
    inner->stopAllActions();
    inner->runAction(engine::MoveTo::create(kMoveTime, engine::Vec2(0, inner->getPositionY())));
    updateClan();
}

void ClanMapGUI::showEnemy(bool animated) {
    war()->isShowingMyClan = false;
    engine::Node* inner = getInnerContainer();
    const engine::Vec2 to(-enemyMap->getContentSize().width, inner->getPositionY());
    inner->stopAllActions();
    if (animated)
        inner->runAction(engine::MoveTo::create(kMoveTime, to));
    else
        inner->setPosition(to);
    // The slots jump to the enemy's positions at once, while an animated container is still
    // sliding towards them.
    updateEnemy();
}

// The mode handed to ClanWarInfoGUI: 0 for the own side, 2 for the enemy on the preparation day
// and 1 for the enemy after that.
int ClanMapGUI::getTypeGUI() const {
    if (!showingEnemy) return 0;
    return war()->isPrepareDay() ? 2 : 1;
}

void ClanMapGUI::selectMember(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int slot = button->getTag() - kSlotTagBase;
    const std::vector<DataWarClansTownhall>& members = shownMembers();
    // The tag may belong to a slot beyond the shown side's list, so it is checked against the
    // members, not the slots.
    if (slot < 0 || static_cast<size_t>(slot) >= members.size()) return;
    // Tells ccTouchEnded that the touch hit a member; otherwise it would close the panel opened
    // here.
    memberTapped = true;
    ClanWarView::get().showWarPanels(false);
    selectedSlot = slot;
    selectedMember = slot;
    // A copy, so that a panel call which changes the manager's list cannot leave a dangling
    // reference.
    const DataWarClansTownhall member = members[static_cast<size_t>(slot)];
    innerCircle->setColor(showingEnemy ? engine::Color3B(200, 70, 70) : engine::Color3B(255, 255, 255));
    ClanWarMgr* w = war();
    const bool prepare = w->isPrepareDay();
    // Of the donation and information panels only one should stand, so each branch that opens one
    // destroys the other first. In another clan's war only information is given, whichever side is
    // shown.
    if (!ownClansWar()) {
        if (ClanWarDonateGUI::getCurInstance()) ClanWarDonateGUI::destroy();
        if (ClanWarInfoGUI* info = ClanWarInfoGUI::getinstance()) info->startWithMember(member, prepare ? 2 : 0);
    } else if (!showingEnemy && prepare && !w->enemyClan.members.empty()) {
        if (stillPlaying()) {
            if (ClanWarInfoGUI::getCurInstance()) ClanWarInfoGUI::destroy();
            if (ClanWarDonateGUI* donate = ClanWarDonateGUI::getinstance()) donate->startWithMember(member);
        } else if (ClanWarInfoGUI* info = ClanWarInfoGUI::getinstance()) {
            info->startWithMember(member, 0);
        }
    } else {
        if (ClanWarDonateGUI::getCurInstance()) ClanWarDonateGUI::destroy();
        if (ClanWarInfoGUI* info = ClanWarInfoGUI::getinstance()) info->startWithMember(member, getTypeGUI());
    }
    // A node can have only one parent, so the marker leaves the former button before it joins the
    // new one.
    selectionMarker->removeFromParentAndCleanup(false);
    // The endless turning of the last selection must stop first, or the turns would add up with
    // every tap.
    outerCircle->stopAllActions();
    innerCircle->stopAllActions();
    const engine::Size size = button->getContentSize();
    // On a button of 140 x 80 this is (80, 20), low and a little right of the middle. The smaller
    // vertical scale flattens the circles as if they lay on the ground.
    selectionMarker->setPosition(engine::Vec2(size.width * 4 / 7, size.height * 0.25f));
    selectionMarker->setScaleY(0.7f);
    button->addChild(selectionMarker.get(), -1);
    for (engine::Sprite* circle : {outerCircle, innerCircle}) {
        circle->setScale(0.4f);
        circle->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 90.f)));
        circle->runAction(engine::ScaleTo::create(0.2f, 0.8f));
    }
}

void ClanMapGUI::scrollToSlot(int i) {
    CustomExt::UIWidget* slot = slotAt(i);
    if (!slot) return;
    const float viewHeight = getViewSize().height;
    // Brings the slot to the middle of the view, held between the lower limit and 0. With a height
    // of 757 and a margin of 100, a slot at y 1000 gives -621.5; one at y 1900 would give -1521.5
    // and is held at -1143.
    const float y = std::min(0.f, std::max(viewHeight - getInnerContainerSize().height + MAX_SCROLL,
                                           viewHeight * 0.5f - slot->getPositionY()));
    setContentOffsetInDuration(engine::Vec2(getContentOffset().x, y), kMoveTime);
}

void ClanMapGUI::stepMember(int step) {
    const int to = ClanWarMgr::wrapIndex(selectedMember, step, static_cast<int>(shownMembers().size()));
    if (to < 0) return;
    // Runs the same path as a tap, so panels and marker follow. A slot without a button is
    // scrolled to but not selected.
    if (fr::Button* b = slotButton(slotAt(to))) selectMember(b, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    scrollToSlot(to);
}

void ClanMapGUI::nextMem() { stepMember(1); }

void ClanMapGUI::preMem() { stepMember(-1); }

void ClanMapGUI::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    const float y = getContentOffset().y;
    // The drag reaches the base class only while the offset lies in this range. Past it the map
    // stays put until ccTouchEnded brings it back.
    if (y >= getViewSize().height - getInnerContainerSize().height && y < scrollTop) {
        engine::log("IN");
        ORVOGUIScollView::ccTouchMoved(touch, event);
        return;
    }
    engine::log("OUT");
}

void ClanMapGUI::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Cleared before the base class handles the touch and read after it, so it tells about this
    // touch alone, even if stepMember had set it.
    memberTapped = false;
    // Asked before the base class ends the touch, as that may reset its record of the drag.
    const bool dragged = isContainerMoved();
    // A button's callback may take the map off the screen, and the lines below still use it.
    engine::RefPtr<ClanMapGUI> keep(this);
    ORVOGUIScollView::ccTouchEnded(touch, event);
    const float y = getContentOffset().y;
    // The resting range lies one margin inside the dragging range at both ends: past scrollTop the
    // map returns to scrollTop - MAX_SCROLL, and below this value it returns to it.
    const float bottom = getViewSize().height - getInnerContainerSize().height + MAX_SCROLL;
    if (y >= scrollTop)
        setContentOffsetInDuration(engine::Vec2(getContentOffset().x, static_cast<float>(scrollTop - MAX_SCROLL)),
                                   kMoveTime);
    else if (y <= bottom)
        setContentOffsetInDuration(engine::Vec2(getContentOffset().x, bottom), kMoveTime);
    // After a drag the open panel and the marker stay as they are.
    if (memberTapped || dragged) return;
    // A tap beside the members: their panels go and the war panels come back.
    if (ClanWarInfoGUI* info = ClanWarInfoGUI::getCurInstance()) {
        // A panel on screen is closed through its own closeDialog; one that exists but is not
        // shown is destroyed directly.
        if (info->isOnScreen())
            info->closeDialog();
        else
            ClanWarInfoGUI::destroy();
    }
    if (ClanWarDonateGUI* donate = ClanWarDonateGUI::getCurInstance()) {
        if (donate->isOnScreen())
            donate->closeDialog();
        else
            ClanWarDonateGUI::destroy();
    }
    // Detached without cleanup and still held by the map, the marker can be used for the next
    // selection; hasSelection answers false until then.
    selectionMarker->removeFromParentAndCleanup(false);
    ClanWarView::get().showWarPanels(true);
}
