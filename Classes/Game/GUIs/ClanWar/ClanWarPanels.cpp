/*
 * Fills the small panels over the war map from ClanWarMgr and carries out their buttons. Each
 * panel loads its layout through loadPanel first, and its other methods then find widgets by name
 * under root. The top centre panel runs a one-second countdown to the phase's end and asks for the
 * map again when that passes. The scouting buttons share the manager's scoutIndex: a touch stores
 * or checks it, and the call behind the clouds reads it again to find the member.
 */
#include "Game/GUIs/ClanWar/ClanWarPanels.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/ClanWar/ClanWarHistory.h"
#include "Game/GUIs/ClanWar/ClanWarParts.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBoardColour(255, 210, 150);

ClanWarMgr* war() { return ClanWarMgr::getInstance(); }
int ownUserId() { return GameDataMgr::getInstance()->myInfo.userId; }

// What counts is the war's own list of members, not belonging to the clan: a player missing from
// that list is treated as a spectator and gets no attack button.
bool isWarMember() {
    for (const DataWarClansTownhall& m : war()->myClan.members)
        if (m.userId == ownUserId()) return true;
    return false;
}

void notice(const char* key, const engine::Color3B& colour) {
    if (TextNotify* n = TextNotify::getInstance()) n->popUpNotify(localizedText(key), colour);
}

// The side whose bases are scouted: the own side while the map showed it, else the enemy's (none
// without an enemy).
const DataWarClans* scoutedSide() {
    ClanWarMgr* w = war();
    if (w->isShowingMyClan) return &w->myClan;
    return w->enemyClan.clanId == -1 ? nullptr : &w->enemyClan;
}

// A missing side, a negative index and an index past the end all give null, so callers need a
// single check. The pointer leads into the side's member list and should not be kept once that
// list can change.
const DataWarClansTownhall* memberAt(const DataWarClans* side, int index) {
    if (!side || index < 0 || index >= static_cast<int>(side->members.size())) return nullptr;
    return &side->members[static_cast<size_t>(index)];
}

// Leaves for `selector` behind the clouds, at once without them.
void behindClouds(engine::SEL_CallFunc selector, engine::Ref* target) {
    if (!CityHudView::get().closeCurtain(selector, target)) (target->*selector)();
}

} // namespace

// On failure root stays null and the panel must not be used. The content size is the unscaled size
// of the layout's "panel", which the code placing the panel relies on; a layout without that
// widget leaves the size as it was.
bool ClanWarPanel::loadPanel(const char* file) {
    root = clan_page::load(this, file, typeName().c_str());
    if (!root) return false;
    setScale(ScreenUtils::getInstance()->getMinScale());
    if (CustomExt::UIWidget* panel = find(root, "panel")) setContentSize(panel->getSize());
    return true;
}

// ---- the top centre ---------------------------------------------------------------------------

ClanWarTopCenter* ClanWarTopCenter::create() { return createDialog<ClanWarTopCenter>(); }

bool ClanWarTopCenter::initGUI() {
    if (!loadPanel(kLayoutFile)) return false;
    // The button starts hidden. updateGUI shows it again only when the day's key is "L_NO_WAR" and
    // a newest war exists.
    clan_page::wire(root, "buttonResult", this, control_selector(ClanWarTopCenter::showResult));
    setShown(root, "buttonResult", false);
    setShown(root, "day_in_war", false);
    ClanWarMgr* w = war();
    const long long now = Utility::getCurTime();
    // The countdown starts here for the preparation, a playable battle or a tournament pause. The
    // registration phase is picked up later, in updateGUI.
    if (w->isPrepareDayAt(now) || w->canPlayBattle() || w->tournamentPauseEndAt(now) > 0) {
        startCounting();
        if (!isWarMember())
            setLabel(root, "numBattleRemain", localizedText("SPECTATOR"));
        else if (w->canPlayBattle())
            setLabel(root, "numBattleRemain", war_parts::withNumber("CLAN_WAR_NUM_REMAIN", w->attacksLeft));
        else
            setShown(root, "numBattleRemain", false);
    } else {
        setShown(root, "numBattleRemain", false);
    }
    // These must be set before updateGUI, which replaces them with the pause's end while a
    // tournament pause runs. In the other order the pause's countdown would be lost.
    countdownEnd = w->getResetTimeAt(now);
    remaining = countdownEnd - now;
    updateGUI();
    return true;
}

void ClanWarTopCenter::startCounting() {
    setShown(root, "day_in_war", true);
    // initGUI and updateGUI can both ask for the countdown; the flag keeps it to one scheduled
    // step.
    if (counting) return;
    counting = true;
    schedule(schedule_selector(ClanWarTopCenter::onTick), 1.0f);
}

void ClanWarTopCenter::updateGUI() {
    ClanWarMgr* w = war();
    const DataWarClans& own = w->myClan;
    const DataWarClans& enemy = w->enemyClan;
    setLabel(root, "clan_name", own.clanName);
    setLabel(root, "clan_enemy_name", enemy.clanName);
    setLabel(root, "numStar", Utility::standardNumber(own.starTotal));
    setLabel(root, "numStarEnemy", Utility::standardNumber(enemy.starTotal));
    // Both bars count against the own side's members.
    const int members = static_cast<int>(own.members.size());
    if (CustomExt::UIWidget* bar = find(root, "myBar"))
        table_rows::setBar(bar, "progressBar", ClanWarMgr::starBarPercent(own.starTotal, members));
    if (CustomExt::UIWidget* bar = find(root, "enermyBar"))
        table_rows::setBar(bar, "progressBar", ClanWarMgr::starBarPercent(enemy.starTotal, members));
    // The attack total also uses the own side's member count for both clans: with 2 attacks each
    // and 10 members, 7 attacks made read "7/20".
    const int most = w->getMaxAttack() * members;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", own.attackCount, most);
    setLabel(root, "numBattle", text);
    std::snprintf(text, sizeof text, "%d/%d", enemy.attackCount, most);
    setLabel(root, "numBattleEnemy", text);
    const long long now = Utility::getCurTime();
    dayKey = w->warDayKeyAt(now);
    if (dayKey == "L_TOP_CLAN_REGISTER_MEMBER") startCounting();
    if (dayKey == "L_NO_WAR") {
        setLabel(root, "time", localizedText("L_NO_WAR"));
        // Without a finished war there is no result to open.
        setShown(root, "buttonResult", w->newestWar() != nullptr);
    }
    setLabel(root, "day_in_war", localizedText(dayKey));
    war_parts::putEmblem(find(root, "panel_icon"), war_parts::kSmallEmblems, own.emblem);
    war_parts::putEmblem(find(root, "panel_enemy_icon"), war_parts::kSmallEmblems, enemy.emblem);
    // During a tournament pause the countdown runs to the pause's end rather than to the phase's
    // reset time taken in initGUI.
    if (const long long pauseEnd = w->tournamentPauseEndAt(now); pauseEnd > 0) {
        countdownEnd = pauseEnd;
        remaining = countdownEnd - now;
    }
}

void ClanWarTopCenter::onTick(float) { tickAt(Utility::getCurTime()); }

// The end itself still counts as the running phase. With an end of 1000, the step at 1000 shows
// zero left; the step at 1001 finds -1 and asks for the next end. If that is 4600, 3599 seconds
// remain and the map reloads. Taking the new end before the reload keeps the next step from
// reloading again.
void ClanWarTopCenter::tickAt(long long now) {
    remaining = countdownEnd - now;
    if (remaining < 0) {
        const long long next = war()->getResetTimeAt(now);
        if (next <= now) {
            // No later phase to count to: the countdown stops rather than reload every second.
            remaining = 0;
            if (counting) unschedule(schedule_selector(ClanWarTopCenter::onTick));
            // Clearing the flag lets startCounting schedule the step again later.
            counting = false;
            return;
        }
        countdownEnd = next;
        remaining = countdownEnd - now;
        setLabel(root, "time", Utility::timeToStringCap(static_cast<long>(remaining)));
        reload();
        return;
    }
    setLabel(root, "time", Utility::timeToStringCap(static_cast<long>(remaining)));
}

void ClanWarTopCenter::reload() {
    ++reloads;
    // The reload takes these panels down; this one stays alive to the end of its step.
    engine::RefPtr<ClanWarTopCenter> keep(this);
    // The clouds may call back later or the call may run at once, so nothing after this line
    // should count on the panel still being on the map.
    behindClouds(callfunc_selector(ClanWarTopCenter::reloadMap), this);
}

void ClanWarTopCenter::reloadMap() { war()->reloadClanMap(); }

void ClanWarTopCenter::showResult(engine::Ref*, unsigned) {
    if (ClanWarResult* result = ClanWarResult::getInstance()) result->startDialog();
}

// ---- the board --------------------------------------------------------------------------------

ClanWarBottomBoard* ClanWarBottomBoard::create() { return createDialog<ClanWarBottomBoard>(); }

bool ClanWarBottomBoard::initGUI() {
    if (!loadPanel(kLayoutFile)) return false;
    setLabel(root, "msg", "");
    CustomExt::UIWidget* panel = find(root, "panel");
    CustomExt::UIWidget* bg = panel ? find(panel, "bgImage") : nullptr;
    // The text wraps inside the panel with four borders kept free on each side; 600 stands in for
    // the width when the layout has no "panel".
    const float width = (panel ? panel->getSize().width : 600.f) - 8.f * BORDER_SIZE;
    label = LabelBM::create("", FONT_TYPE_6, width, engine::TextHAlignment::CENTER);
    if (label && bg) {
        label->setColor(kBoardColour);
        // The label is a plain node, not a widget, so it hangs on the background's renderer and
        // moves and scales with the panel.
        bg->getRenderer()->addChild(label);
    }
    return true;
}

void ClanWarBottomBoard::setText(const std::string& textKey) {
    // The untranslated key is kept, so getKey tells which status is shown whatever the language.
    key = textKey;
    if (label) label->setString(localizedText(textKey));
}

// ---- the top left -----------------------------------------------------------------------------

ClanWarTopLeft* ClanWarTopLeft::create() { return createDialog<ClanWarTopLeft>(); }

bool ClanWarTopLeft::initGUI() { return loadPanel(kLayoutFile); }

void ClanWarTopLeft::setScoutInfo(const std::string& name, const std::string& clanName, int emblem) {
    war_parts::putEmblem(find(root, "panel_icon"), war_parts::kSmallEmblems, emblem);
    setLabel(root, "label_Name", name);
    setLabel(root, "clanname", clanName);
    // Scouting shows no loot. As each call hides the loot panel, setLootInfo has to come after
    // this method, as it does in initBattleGUI.
    setShown(root, "panel_loot", false);
}

void ClanWarTopLeft::setLootInfo(int gold, int elixir, int dark) {
    setShown(root, "panel_loot", true);
    setLabel(root, "label_Gold", Utility::standardNumber(gold));
    setLabel(root, "label_Elixir", Utility::standardNumber(elixir));
    setLabel(root, "label_DarkElixir", Utility::standardNumber(dark));
}

// Writes to the same three labels as setLootInfo, replacing the loot on offer with the battle's
// figures. It does not make the loot panel visible, so setLootInfo must have run before.
void ClanWarTopLeft::updateResource() {
    const BattleMgr* battle = BattleMgr::getInstance();
    setLabel(root, "label_Gold", Utility::standardNumber(battle->lootGold));
    setLabel(root, "label_Elixir", Utility::standardNumber(battle->lootElixir));
    setLabel(root, "label_DarkElixir", Utility::standardNumber(battle->lootDarkElixir));
}

// ---- the scouting's buttons -------------------------------------------------------------------

ClanWarBottomCenter* ClanWarBottomCenter::create() { return createDialog<ClanWarBottomCenter>(); }

bool ClanWarBottomCenter::initGUI() {
    if (!loadPanel(kLayoutFile)) return false;
    clan_page::wire(root, "buttonNext", this, control_selector(ClanWarBottomCenter::next));
    clan_page::wire(root, "buttonPrev", this, control_selector(ClanWarBottomCenter::previous));
    clan_page::wire(root, "buttonAttack", this, control_selector(ClanWarBottomCenter::attack));
    ClanWarMgr* w = war();
    // An attack needs the battle day, an enemy, the enemy's side on the map and a place in the
    // war. If one fails, a text naming whose land is shown takes the button's place.
    const bool attacking = w->isBattleDay() && w->enemyClan.clanId != -1 && !w->isShowingMyClan && isWarMember();
    setShown(root, "buttonAttack", attacking);
    setShown(root, "L_CLAN_TERRITORY", !attacking);
    if (!attacking)
        setLabel(root, "L_CLAN_TERRITORY",
                 localizedText(w->isShowingMyClan ? "L_CLAN_TERRITORY" : "L_CLAN_ENEMY_LAND"));
    return true;
}

void ClanWarBottomCenter::next(engine::Ref*, unsigned) { moveScout(1); }

void ClanWarBottomCenter::previous(engine::Ref*, unsigned) { moveScout(-1); }

void ClanWarBottomCenter::moveScout(int step) {
    const DataWarClans* side = scoutedSide();
    const int count = side ? static_cast<int>(side->members.size()) : 0;
    const int index = ClanWarMgr::wrapIndex(war()->scoutIndex, step, count);
    // A negative index means the side has no one to visit, as with no enemy or an empty list. The
    // stored place then stays as it was and the clouds do not close.
    if (index < 0) {
        engine::log("ClanWarBottomCenter: nobody to scout on this side");
        return;
    }
    // Stored before the clouds close, because doVisitPlayer takes no arguments and reads the place
    // back from the manager.
    war()->scoutIndex = index;
    behindClouds(callfunc_selector(ClanWarBottomCenter::doVisitPlayer), this);
}

void ClanWarBottomCenter::doVisitPlayer() {
    const DataWarClansTownhall* m = memberAt(scoutedSide(), war()->scoutIndex);
    // A user id of -1 marks a member who cannot be visited, so no request is sent.
    if (!m || m->userId == -1) return;
    CityMgr::getInstance()->sendScoutPlayer(m->userId);
}

// The target is looked up on the enemy side whatever the map shows. The checks run in order and
// the first that fails gives the only notice: a base already under attack, then no attacks left,
// then no army. They come before the clouds, so a refused attack leaves the player on the scouted
// base.
void ClanWarBottomCenter::attack(engine::Ref*, unsigned) {
    ClanWarMgr* w = war();
    const DataWarClansTownhall* m = memberAt(w->enemyClan.clanId == -1 ? nullptr : &w->enemyClan, w->scoutIndex);
    if (!m) return;
    if (m->underAttack) {
        notice("L_ATTACKING_IN_WAR", Utility::getColor(2));
        return;
    }
    if (w->attacksLeft <= 0) {
        notice("L_OUT_OF_NUM_ATTACK", Utility::getColor(2));
        return;
    }
    // An army that was never set is treated like an empty one.
    if (!w->warArmy || w->warArmy->empty()) {
        notice("NeedArmyToAttack", kWhite);
        return;
    }
    behindClouds(callfunc_selector(ClanWarBottomCenter::doAttackPlayer), this);
}

void ClanWarBottomCenter::doAttackPlayer() {
    ClanWarMgr* w = war();
    // The member is looked up anew, as the list may have changed while the clouds closed; if the
    // place no longer exists, no attack is sent.
    if (const DataWarClansTownhall* m = memberAt(&w->enemyClan, w->scoutIndex)) w->attackEnemy(m->userId);
}
