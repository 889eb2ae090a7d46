/*
 * Shows one clan record and lets the player act on it, with the choices depending on whether it is
 * his own clan and whether he leads it. setClan() copies the record, redraws the whole page and
 * starts a timer; each tick of updateUpgrade() then moves the upgrade's countdown or the wait
 * before joining. Leaving and quick finish first ask in a dialog, whose acceptance runs the
 * matching do-method. Several actions change the local record at once and send their request
 * without waiting for the reply, so the page's copy and the player's profile can differ for a
 * while.
 */
#include "Game/GUIs/Clan/MyClanGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanLevels.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanRules.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/Clan/ChallengeChooseMember.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanSkillGui.h"
#include "Game/GUIs/Clan/ClanLevelGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Clan/SendRequestJoinGUI.h"
#include "Game/GUIs/Clan/UpgradeClanDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "widgets/UILoadingBar.h"
#include "Game/GUIs/Event/ChooseGodGUI.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <rapidjson/document.h>

namespace {

using namespace layout_widgets;

GameDataMgr* data() { return GameDataMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }
std::string text(const char* key) { return localizedText(key); }

// The join wait after a leave, in seconds, from the event configuration ("joinClanLimit").
long long configuredJoinWait() {
    // A missing configuration, a missing key, a value that is no number and a negative one all
    // mean no wait.
    const rapidjson::Document* doc = EventConfig::rawConfig.get();
    if (!doc || !doc->IsObject() || !doc->HasMember("joinClanLimit")) return 0;
    const rapidjson::Value& v = (*doc)["joinClanLimit"];
    return v.IsNumber() ? std::max<long long>(0, v.GetInt64()) : 0;
}

// The clan-change permission the clan detail reply carries; off during a war or the tournament.
bool clanChangeAllowed() { return data()->clanDetailFlag; }

bool castleRuined() {
    // A castle that does not exist counts as not ruined, so it does not stand in the way of
    // joining.
    const MapObject* castle = data()->getBuilding("CLC_1");
    return castle && castle->state == MapObject::kStateRuined;
}

void messageBox(const char* tournamentKey, const char* otherKey) {
    CityMgr::getInstance()->showMessageBox("thongbao", data()->isClanTournamentEvent() ? tournamentKey : otherKey);
}

void closeWindow() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->remove();
}

} // namespace

MyClanGUI* MyClanGUI::create() {
    auto* page = new MyClanGUI();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool MyClanGUI::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "MyClanGUI");
    joinWait = configuredJoinWait();
    if (!root) return true; // an empty page still keeps the record for the window
    // Hidden until setClan() brings a record, so the layout's placeholder contents are not seen.
    root->setVisible(false);
    using H = engine::SEL_ControlHandler;
    const std::pair<const char*, H> buttons[] = {
        {"unlock_god", control_selector(MyClanGUI::chooseGod)},
        {"upgrade_clan", control_selector(MyClanGUI::upgradeClan)},
        {"list_mem_btn", control_selector(MyClanGUI::showListMem)},
        {"skill_clan", control_selector(MyClanGUI::showClanSkill)},
        {"info_button", control_selector(MyClanGUI::clanLevelInfo)},
        {"quick_finish", control_selector(MyClanGUI::quickFinish)},
        {"info_god", control_selector(MyClanGUI::godInfo)},
        {"edit_button", control_selector(MyClanGUI::editClan)},
        {"challenge_clan", control_selector(MyClanGUI::challengeClan)},
    };
    for (const auto& [name, handler] : buttons) clan_page::wire(root, name, this, handler);
    // Kept out of the table above because its handler changes with the clan shown; setClan()
    // attaches the right one.
    joinButton = buttonOrPlainBox(root, "leave_clan", "MyClanGUI");
    return true;
}

// Id 0 means no clan. Without the first test, a player without a clan would own an empty record,
// as 0 equals 0.
bool MyClanGUI::isOwnClan() const { return clan.id != 0 && clan.id == data()->myInfo.clan.id; }

void MyClanGUI::describe(std::string& out) const {
    engine::Node::describe(out);
    out += " clan=" + std::to_string(clan.id) + " members=" + std::to_string(members.size());
}

void MyClanGUI::showUranium() {
    const ClanLevelRow& own = ClanLevels::getInstance()->ofLevel(clan.level);
    setLabel(root, "lb_cur_uranium",
             Utility::standardNumber(clan.uranium) + "/" + Utility::standardNumber(own.maxCapacity));
}

// Redraws everything from the given record and may be called any number of times; updateUpgrade()
// and doQuickFinish() call it with a record they have advanced by one level. Each part therefore
// clears or overwrites what the previous call left.
void MyClanGUI::setClan(const ClanInfoStruct& info) {
    clan = info;
    ClanLevels* levels = ClanLevels::getInstance();
    // Record and top-level mark are set before the layout is tested, so getClan() answers even on
    // an empty page.
    topLevel = clan.level >= levels->maxLevel();
    if (!root) return;
    root->setVisible(true);
    GameDataMgr* d = data();
    const bool own = isOwnClan();
    const bool leader = d->myInfo.clanTitle == clan_rules::kTitleLeader;

    // The emblem.
    if (CustomExt::UIWidget* holder = find(root, "clan_avatar_bg")) {
        engine::Node* node = holder->getRenderer();
        node->removeAllChildrenWithCleanup(true);
        // Pictures are looked for under numbers 1 to 29; with any other number the holder stays
        // empty.
        if (clan.avatar >= 1 && clan.avatar <= 29) {
            if (engine::Sprite* emblem = engine::Sprite::create("tarn_gui/NewProject/clan/big_avatar/" +
                                                                std::to_string(clan.avatar) + ".png")) {
                const engine::Size size = node->getContentSize();
                emblem->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                node->addChild(emblem);
            }
        }
    }

    // Join or leave.
    if (joinButton) {
        // One button serves both roles. Old targets go first, or a second call would leave two
        // handlers on it and one tap could run both.
        joinButton->removeAllAction();
        if (own) {
            joinButton->addTargetWithActionForControlEvents(this, control_selector(MyClanGUI::leaveClan),
                                                            engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            joinButton->setEnabled(true);
            setLabel(root, "join_leave_label", text("LABEL_LEAVE_CLAN"));
        } else {
            joinButton->addTargetWithActionForControlEvents(this, control_selector(MyClanGUI::joinClan),
                                                            engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            setLabel(root, "join_leave_label", text("LABEL_JOIN_CLAN"));
            // Only a first answer: while the wait after a leave is running, updateUpgrade(0) at
            // the end of this method disables the button again through armJoin().
            joinButton->setEnabled(
                clan_rules::canJoin(clan, d->myInfo.clan.id != 0, d->myInfo.trophies, castleRuined()));
        }
    }
    setShown(root, "list_mem_btn", !own);
    setShown(root, "skill_clan", own && Utility::isOpenFeature("clanSkill"));
    // Another clan may be challenged by a leader during his own registration time.
    setShown(root, "challenge_clan",
             !own && leader && d->myInfo.clan.id > 0 && ClanWarMgr::getInstance()->isMyChallengeRegisterTime());
    setShown(root, "edit_button", own && leader);
    setShown(root, "quick_finish", own);

    // Texts.
    setLabel(root, "clan_name", clan.name);
    setLabel(root, "L_ID_CLAN", text("L_SEARCH_CLAN_ID") + ": " + std::to_string(clan.id));
    setLabel(root, "clan_trophy", Utility::standardNumber(clan.clanTrophies));
    setLabel(root, "num_mem", std::to_string(clan.memberCount) + "/" + std::to_string(clan_rules::kMaxMembers));
    // An entry type without a text key leaves the label as it was.
    if (const char* key = clan_page::typeKey(clan.entryType); *key) setLabel(root, "type_clan", text(key));
    setLabel(root, "req_trophy", std::to_string(clan.requiredTrophies));
    showUranium();
    setLabel(root, "lb_clan_lv", text("CLAN_LEVEL") + std::to_string(clan.level));

    // The god.
    setShown(root, "lock_god", clan.level < kGodLevel);
    setShown(root, "unlock_god", own && clan.level >= kGodLevel && leader);
    const bool hasGod = !clan.godName.empty();
    setLabel(root, "L_UNLOCK_GOD", text(hasGod ? "L_CHANGE_GOD" : "L_UNLOCK_GOD"));
    // Gray is only a look, the button can still be tapped and chooseGod() then explains. A clan
    // with a god has it gray up to level 4 and normal from level 5.
    if (fr::Button* god = hostedButton(root, "unlock_god"))
        god->setShaderProgramKey(hasGod && clan.level < kGodChangeLevel ? fr::Button::kShaderGrayKey
                                                                        : fr::Button::kShaderNormalKey);
    std::string picture = "tarn_gui/NewProject/unpack_god/big_god_0.png";
    if (hasGod) {
        // The picture number is the first number in the god's name less 13: a name holding 15
        // gives big_god_2.png. A name without digits counts as 13 and gives big_god_0.png, the
        // same as having no god.
        const size_t digits = clan.godName.find_first_of("0123456789");
        const int n = digits == std::string::npos ? 13 : std::atoi(clan.godName.c_str() + digits);
        picture = "tarn_gui/NewProject/unpack_god/big_god_" + std::to_string(n - 13) + ".png";
        setLabel(root, "L_GOD", text(clan.godName.c_str()));
    }
    setShown(root, "need_unlock_god", !hasGod);
    if (CustomExt::UIWidget* panel = find(root, "panel_god_img")) {
        engine::Node* node = panel->getRenderer();
        // Only the earlier picture is taken away, by its tag, since the panel's other children
        // must stay; the new one goes behind them at order -1.
        node->removeChildByTag(kGodPictureTag, true);
        if (engine::Sprite* big = engine::Sprite::create(picture)) {
            const engine::Size size = node->getContentSize();
            big->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            node->addChild(big, -1, kGodPictureTag);
        }
    }

    showUpgradeState();

    // The description, as the server wrote it (never a format).
    setLabel(root, "clan_info", clan.description);

    // Every record comes through here, so the old timer is stopped first and a single one remains.
    unschedule(schedule_selector(MyClanGUI::updateUpgrade));
    schedule(schedule_selector(MyClanGUI::updateUpgrade), kTimerSeconds);
    // Has to be set before the call below, which divides by it. At the top level there is no next
    // step, and 0 makes the progress bar's part be skipped.
    nextUpgradeTime = topLevel ? 0 : levels->upFrom(clan.level).upgradeTime;
    updateUpgrade(0);
}

void MyClanGUI::showUpgradeState() {
    const bool own = isOwnClan();
    // An end time equal to now still counts as running, just as in updateUpgrade(), so both agree
    // in the last second.
    const bool running = clan.upgradeEndTime >= now();
    const bool leader = data()->myInfo.clanTitle == clan_rules::kTitleLeader;
    setShown(root, "upgrade_clan", own && !topLevel && !running && leader);
    setShown(root, "upgrading", own && running);
    setLabel(root, "lb_upgrade_stt", running ? text("L_UPGRADE_STT") + std::to_string(clan.level + 1) : "");
}

// Runs at each tick and once directly from setClan(). On the own clan it serves the upgrade, on
// another clan the wait before joining.
void MyClanGUI::updateUpgrade(float) {
    const long long t = now();
    if (isOwnClan()) {
        if (clan.upgradeEndTime >= t) {
            const long long left = clan.upgradeEndTime - t;
            if (nextUpgradeTime > 0) {
                // Share of the time already spent, in whole percent: with 3600 seconds in all and
                // 900 left, 100 - 25 = 75.
                const long long percent = std::min<long long>(100, 100 - left * 100 / nextUpgradeTime);
                if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(root, "upgrade_bar")))
                    bar->setPercent(static_cast<int>(percent));
            }
            setLabel(root, "lb_time_remain", Utility::timeToString(static_cast<long>(std::max<long long>(0, left))));
        } else if (clan.upgradeEndTime > 0) {
            // The end passed on screen: asked once, shown at the next level.
            ServerCommunication::getInstance()->sendCustomMessage(clan_cmd::UPDATE_UPGRADE);
            ClanInfoStruct next = clan;
            // Zero keeps the next tick from sending the request again. It also ends the nesting
            // when setClan() itself was given a record whose end had passed: the inner call finds
            // 0 and stops there.
            next.upgradeEndTime = 0;
            ++next.level;
            setClan(next);
        }
        return;
    }
    // A leave time of 0 means no wait; the button then keeps the state that setClan() gave it.
    if (data()->myInfo.clanLeaveTime > 0) armJoin();
}

// Either shows the time still to wait and locks the button, or, once the wait is over, restores
// the label and lets canJoin() decide. The end of the wait is written to the profile, so this
// changes more than the page.
void MyClanGUI::armJoin() {
    GameDataMgr* d = data();
    const long long left = clan_rules::joinWaitLeft(d->myInfo.clanLeaveTime, joinWait, now());
    CustomExt::UIWidget* label = find(root, "join_leave_label");
    // Only a negative rest ends the wait; at exactly 0 the button is still locked.
    if (left < 0) {
        // The text with the time is longer and is drawn at 0.8, so the full size has to be put
        // back here.
        if (label) label->setScale(1.0f);
        setLabel(root, "join_leave_label", text("LABEL_JOIN_CLAN"));
        if (joinButton)
            joinButton->setEnabled(
                clan_rules::canJoin(clan, d->myInfo.clan.id != 0, d->myInfo.trophies, castleRuined()));
        // Clears the leave time, so later ticks no longer come here and leave the button alone.
        d->myInfo.clanLeaveTime = 0;
        return;
    }
    if (label) label->setScale(0.8f);
    setLabel(root, "join_leave_label",
             text("LABEL_JOIN_CLAN_AFTER") + Utility::timeToShortString(static_cast<long>(left)));
    if (joinButton) joinButton->setEnabled(false);
}

void MyClanGUI::joinClan(engine::Ref*, unsigned) {
    if (!clanChangeAllowed()) {
        messageBox("TOPCLANWAR_DO_NOT_JOIN_CLAN", "CLANWAR_DO_NOT_JOIN_CLAN");
        return;
    }
    // A clan that takes members by request gets a dialog for the request, and the window stays
    // open under it.
    if (clan.entryType == clan_rules::kTypeByRequest) {
        if (SendRequestJoinGUI* dialog = SendRequestJoinGUI::getInstance()) {
            dialog->setClan(clan);
            dialog->startDialog();
        }
        return;
    }
    // For any type other than open or by request the tap has no effect.
    if (clan.entryType != clan_rules::kTypeOpen) return;
    // The own clan changes only once the server accepts.
    if (data()->myInfo.clan.id == 0) ClanMgr::getInstance()->joinClan(clan);
    closeWindow();
}

void MyClanGUI::leaveClan(engine::Ref*, unsigned) {
    if (!clanChangeAllowed()) {
        messageBox("TOPCLANWAR_DO_NOT_LEAVE_CLAN", "CLANWAR_DO_NOT_LEAVE_CLAN");
        return;
    }
    std::string message = text("CONFIRM_LEAVE_CLAN");
    // With a wait configured, the question names its length, so the player knows it before he
    // agrees.
    if (joinWait > 0) {
        message = text("CONFIRM_LEAVE_CLAN_2");
        // Five characters, the length of "@time", are replaced; a translation without the mark is
        // shown unchanged.
        const size_t at = message.find("@time");
        if (at != std::string::npos) message.replace(at, 5, Utility::timeToShortString(static_cast<long>(joinWait)));
    }
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { doLeaveClan(); }), "NOTIFY_TITLE", message,
                              true);
    // The label belongs to the dialog just started, so it can be set only after startDialog().
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(text("YES"));
}

// Sends the request and closes the window, but leaves the profile and the page's record alone;
// finishLeave() clears those.
void MyClanGUI::doLeaveClan() {
    ServerCommunication::getInstance()->sendLeaveClan();
    closeWindow();
}

// Clears the profile first, then the page's record and members, and after that the views that
// showed the clan.
void MyClanGUI::finishLeave() {
    GameDataMgr* d = data();
    d->leaveClan();
    clan = ClanInfoStruct();
    members.clear();
    CityHudView::get().removeAllDataChat();
    // The cast yields null for a missing building as well as for one of another class, and the
    // castle is then passed over.
    if (auto* castle = dynamic_cast<ClanCastleObject*>(d->getBuilding("CLC_1"))) {
        castle->updateClan();
        castle->showInfo(true);
    }
    // The king is taken off only while the own city is the current state, and the map is closed
    // only while the world map is.
    if (GameDataMgr::gameState == GameState::kOwnCity) CityMgr::getInstance()->destroyKing("KQB_3");
    if (GameDataMgr::gameState == GameState::kWorldMap)
        if (WorldMapMgr* map = WorldMapMgr::getCurInstance()) map->closeWorldMap();
}

void MyClanGUI::upgradeClan(engine::Ref*, unsigned) {
    if (UpgradeClanDialog* dialog = UpgradeClanDialog::getInstance()) dialog->startDialog();
}

void MyClanGUI::clanLevelInfo(engine::Ref*, unsigned) {
    if (ClanLevelGUI* dialog = ClanLevelGUI::getInstance()) dialog->startDialog();
}

// Pays and starts the upgrade locally without waiting for a reply. It needs an earlier setClan(),
// which supplies both the uranium compared here and the duration used for the end time.
void MyClanGUI::doUpgrade() {
    GameDataMgr* d = data();
    const int price = ClanLevels::getInstance()->upFrom(d->myInfo.clan.level).requireUranium;
    // A stock equal to the price is enough; with less, a notice appears and nothing is changed or
    // sent.
    if (clan.uranium < price) {
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "NOT_ENGOUH_URANIUM", false);
        return;
    }
    // The uranium is held twice, in the profile and in the page's record; both are lowered by the
    // same price to keep them level.
    d->myInfo.clan.uranium -= price;
    clan.uranium -= price;
    showUranium();
    ClanMgr::getInstance()->startUpgrade(price);
    // The end is reckoned from the local clock, so that showUpgradeState() sees a running upgrade
    // at once and the next tick moves the bar.
    clan.upgradeEndTime = now() + nextUpgradeTime;
    showUpgradeState();
}

void MyClanGUI::quickFinish(engine::Ref*, unsigned) {
    // This price is only for the dialog's button; a passed end time gives 0 seconds left rather
    // than a negative count.
    const long long left = std::max<long long>(0, clan.upgradeEndTime - now());
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { doQuickFinish(); }), "NOTIFY_TITLE",
                              "CONFIRM_QUICK_FINISH", true);
    if (CustomDialog* box = CustomDialog::getCurInstance())
        box->setAcceptLabel(std::to_string(Utility::getCostToBuyTime(static_cast<int>(left)).amount));
}

void MyClanGUI::doQuickFinish() {
    // Reckoned anew, because time went on while the dialog was open and the price follows the
    // seconds left.
    const long long left = std::max<long long>(0, clan.upgradeEndTime - now());
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    // With too few coins nothing is sent and the page stays as it is; an amount equal to the price
    // suffices.
    if (data()->myInfo.coin < price) return;
    // The page shows the next level; the profile's rises with the server's yes.
    ClanMgr::getInstance()->quickFinish();
    ClanInfoStruct next = clan;
    // Zero tells the timer that no upgrade is left, so it does not report the same one again or
    // raise the level a second time.
    next.upgradeEndTime = 0;
    ++next.level;
    setClan(next);
}

void MyClanGUI::chooseGod(engine::Ref*, unsigned) {
    // Concerns only a change of god: a clan without one may choose below level 5, while a clan
    // that has one gets a red notice instead.
    if (!clan.godName.empty() && clan.level < kGodChangeLevel) {
        if (TextNotify* n = TextNotify::getInstance())
            n->popUpNotify(text("L_CLAN_LV_REQUIRE"), engine::Color3B(255, 0, 0));
        return;
    }
    if (ChooseGodGUI* choose = ChooseGodGUI::getInstance()) {
        // Tells the dialog, before it starts, whether this is a change or a first choice.
        choose->setChangeGod(!clan.godName.empty());
        choose->startDialog();
    }
}

void MyClanGUI::godInfo(engine::Ref*, unsigned) {
    if (clan.godName.empty()) return;
    if (GodInfoGUI* info = GodInfoGUI::getInstance())
        info->startDialog(clan.godName, ClanLevels::getInstance()->ofLevel(data()->myInfo.clan.level).holyLevel, false);
}

void MyClanGUI::editClan(engine::Ref*, unsigned) {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showEditClanGUI();
}

void MyClanGUI::showListMem(engine::Ref*, unsigned) {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->showMyClanMember();
}

void MyClanGUI::showClanSkill(engine::Ref*, unsigned) {
    // The button is shown whatever the town hall's level, so the limit is tested at the tap and
    // explained in a message.
    if (data()->myInfo.townHallLevel < kSkillTownHallLevel) {
        std::string message = text("TOWNHALL_LEVEL_REQUIRE");
        const size_t at = message.find("@level");
        // The 7 is written out here as well as in kSkillTownHallLevel, so the message follows a
        // new limit only if both are changed.
        if (at != std::string::npos) message.replace(at, 6, "7");
        CityMgr::getInstance()->showMessageBoxCustom(text("L_CLAN_SKILL"), message);
        return;
    }
    if (ClanSkillGui* skills = ClanSkillGui::getInstance()) skills->showDialog();
}

void MyClanGUI::challengeClan(engine::Ref*, unsigned) {
    ChallengeChooseMember* dialog = ChallengeChooseMember::getInstance();
    if (!dialog) return;
    // The target goes into the dialog before either way of opening it below, so it is known by the
    // time members are shown.
    dialog->targetClanId = clan.id;
    dialog->targetClanName = clan.name;
    dialog->targetClanMembers = clan.memberCount;
    GameDataMgr* d = GameDataMgr::getInstance();
    // A leader gets the member view directly; for anyone else the members of his own clan are
    // requested first.
    if (d->myInfo.clanTitle == clan_rules::kTitleLeader)
        dialog->showMyClanMember(0, "", 0);
    else
        dialog->requestMembers(d->myInfo.clan.id);
}
