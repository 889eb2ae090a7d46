/*
 * Draws one row of a battle log and handles its replay, revenge and share buttons. createSlot
 * builds the widgets once per cell, and setSlotData then overwrites them for each entry the
 * recycled cell shows. A tap on replay or revenge first stores the row's log id in GameDataMgr,
 * and the request is sent from there, because it may go out after a cloud effect or a dialog.
 * Whether the row comes from the defence log decides the result text, the order of names and the
 * clan badge of the troops.
 */
#include "Game/GUIs/Report/LogTableViewCell.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ShareMessageGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/ShownName.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Report/ReportWidgets.h"
#include "Game/GUIs/Report/TroopReportTableView.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace {

using namespace report_widgets;

const engine::Color3B kWhite(255, 255, 255);

// The row's button captions and their texts.
constexpr std::pair<const char*, const char*> kButtonTexts[] = {
    {"revenge_label", "REVENGE"}, {"replay_label", "REPLAY"}, {"share_label", "SHARE"}};

// Holds up to 127 characters; snprintf cuts anything longer. The format must contain exactly one
// int placeholder, so it may only come from a constant and not from localised text.
std::string formatted(const char* format, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

void notice(const std::string& text, const engine::Color3B& colour) {
    if (TextNotify* n = TextNotify::getInstance()) n->popUpNotify(text, colour);
}

} // namespace

LogTableViewCell::~LogTableViewCell() {
    // Gives back the reference taken in createSlot; the parent node holds its own.
    if (troopTable) troopTable->release();
}

// Stars belong to the attacker, so one star or more is a lost defence but a won attack. With 2
// stars the defence log gives DEF_FAIL and the attack log ATK_WIN.
const char* LogTableViewCell::resultKey(bool defenceLog, int stars) {
    if (defenceLog) return stars > 0 ? "DEF_FAIL" : "DEF_WIN";
    return stars > 0 ? "ATK_WIN" : "ATK_FAIL";
}

long LogTableViewCell::shareCooldown() {
    std::unique_ptr<rapidjson::Document> doc = jsonfile::load(kOpeningConfig);
    // A missing file or key means no waiting time, and so does a value that is not a number,
    // though that one is also logged.
    if (!doc || !doc->IsObject() || !doc->HasMember(kShareCooldownKey)) return 0;
    const rapidjson::Value& v = (*doc)[kShareCooldownKey];
    if (!v.IsNumber()) {
        engine::log("LogTableViewCell: %s of %s is not a number", kShareCooldownKey, kOpeningConfig);
        return 0;
    }
    // Whole seconds; a huge value is cut to about thirty years.
    const double seconds = v.GetDouble();
    constexpr double kLongest = 1e9;
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // the cast below would be undefined for it.
    if (!(seconds > 0)) return 0;
    return static_cast<long>(seconds < kLongest ? seconds : kLongest);
}

// Seconds until the next share is allowed; zero or less means now. A last share at 1000 with a
// cooldown of 600 leaves 300 at time 1300 and -100 at time 1700.
long LogTableViewCell::shareWaitLeft(long now, long long lastShare, long cooldown) {
    return static_cast<long>(lastShare + cooldown - now);
}

engine::Node* LogTableViewCell::getClanIcon() const {
    CustomExt::UIWidget* holder = find(root, "clan_panel");
    return holder ? holder->getRenderer()->getChildByTag(kClanIconTag) : nullptr;
}

void LogTableViewCell::createSlot(int) {
    // The cell is built only once; a second call would add a second layout and register the button
    // handlers again.
    if (root) return;
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!tree) {
        engine::log("LogTableViewCell: %s cannot be read", kLayoutFile);
        return;
    }
    CustomExt::UILayer* host = CustomExt::UILayer::create();
    host->addWidget(tree);
    addChild(host);
    layer = host;
    root = tree->getChildByName(kSlotName);
    if (!root) {
        engine::log("LogTableViewCell: %s has no %s", kLayoutFile, kSlotName);
        // Without the named slot the whole layout serves as the root, so the lookups below still
        // have a tree to search.
        root = tree;
    }
    revengeButton = buttonOrPlainBox(root, "revenge_button", "LogTableViewCell");
    replayButton = buttonOrPlainBox(root, "replay_button", "LogTableViewCell");
    if (revengeButton)
        revengeButton->addTargetWithActionForControlEvents(this, control_selector(LogTableViewCell::onRevenge),
                                                           engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    if (replayButton)
        replayButton->addTargetWithActionForControlEvents(this, control_selector(LogTableViewCell::onReplay),
                                                          engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    // Sharing is offered only above a certain map scale. Below it shareButton stays null, which is
    // why setSlotData tests it before use.
    if (MapMgr::scale > kShareMapScale) {
        shareButton = buttonOrPlainBox(root, "share_button", "LogTableViewCell");
        if (shareButton)
            shareButton->addTargetWithActionForControlEvents(this, control_selector(LogTableViewCell::onShare),
                                                             engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        setShown(root, "share_button", true);
    } else {
        setShown(root, "share_button", false);
    }
    for (auto [label, key] : kButtonTexts) setLabel(root, label, localizedText(key));
    troopTable = TroopReportTableView::create();
    if (!troopTable) return;
    // Keeps the table for the life of the cell; the destructor releases it.
    troopTable->retain();
    if (CustomExt::UIWidget* slot = find(root, "troop__scrollview")) {
        troopTable->setPosition(slot->getPosition());
        slot->setVisible(false);
        // The table goes under the placeholder's own parent, so the position copied from the
        // placeholder is read in the same coordinates.
        engine::Node* parent = slot->getWidgetParent() ? slot->getWidgetParent()->getRenderer() : layer;
        parent->addChild(troopTable);
    } else {
        addChild(troopTable);
    }
}

void LogTableViewCell::setSlotData(const LogBattleData& entry, bool defenceLog, int index) {
    // These three fields are what the button handlers work with later, so they are set even when
    // the layout is missing.
    defence = defenceLog;
    logId = entry.logId;
    opponentName = entry.opponentName;
    if (!root) return;
    // Alternates two backgrounds by row. The extra +2 keeps the result at 0 or 1 for a negative
    // index as well: -1 % 2 is -1 in C++, and (-1 + 2) % 2 gives 1.
    backgroundPicture = formatted(kBackgroundFormat, ((index % 2) + 2) % 2);
    setPicture(root, "background", backgroundPicture);
    setLabel(root, "user_name", shown_name::shortened(entry.opponentName));
    setLabel(root, "user_trophy_label", Utility::standardNumber(entry.opponentTrophies));
    setLabel(root, "gold_label", Utility::standardNumber(entry.gold));
    setLabel(root, "elixir_label", Utility::standardNumber(entry.elixir));
    setLabel(root, "dElixir_label", Utility::standardNumber(entry.darkElixir));

    if (CustomExt::UIWidget* holder = find(root, "clan_panel")) {
        // A recycled cell may still carry the badge of its former entry, so it is removed before
        // the check for a clan; otherwise an opponent without a clan would show someone else's
        // badge.
        holder->getRenderer()->removeChildByTag(kClanIconTag, true);
        if (entry.opponentClanAvatar >= 1) {
            // A badge missing from the pack still holds its place.
            if (engine::Sprite* icon = BattleScreenParts::spriteOrEmpty(
                    layout_common::clanBadgeName(layout_common::kSmallClanBadges, entry.opponentClanAvatar))) {
                const engine::Size size = holder->getSize();
                icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                holder->getRenderer()->addChild(icon, 0, kClanIconTag);
            }
        }
    }
    setLabel(root, "clan_name",
             entry.opponentClanAvatar >= 1 ? shown_name::shortened(entry.opponentClanName) : std::string());

    setLabel(root, "time_label",
             Utility::timeToShortString(secondsAgo(Utility::getCurTime(), entry.battleTime)) +
                 localizedText("TEXT_BEFORE"));
    if (revengeButton) {
        revengeButton->setEnabled(entry.canRevenge);
        revengeButton->setVisible(entry.canRevenge);
    }
    setShown(root, "revenge_button", entry.canRevenge);
    // Each star is set either way, because a recycled cell may show more than this entry has. With
    // 2 stars, star_1 and star_2 are shown and any later one is hidden.
    for (int i = 1; i <= kStars; ++i) setShown(root, "star_" + std::to_string(i), entry.stars >= i);
    setLabel(root, "destroy_percent_label", std::to_string(entry.percentage) + "%");
    setLabel(root, "trophy_add_label", std::to_string(entry.trophies));
    setLabel(root, "battle_result", localizedText(resultKey(defenceLog, entry.stars)));

    // The row number goes into the button names, so the buttons of different rows can be told
    // apart. It has to be renewed here because a recycled cell changes its row.
    const std::string row = std::to_string(index);
    if (replayButton) replayButton->setName("replay_button_" + row);
    if (revengeButton) revengeButton->setName("revenge_button_" + row);
    if (shareButton) shareButton->setName("share_button_" + row);

    // The troops shown are the attacker's: the opponent's clan in the defence log, the player's
    // own in the attack log. An avatar below 1, meaning no clan, is raised to 1 so that the table
    // gets a valid badge number.
    troopClanIcon = defenceLog ? entry.opponentClanAvatar : GameDataMgr::getInstance()->myInfo.clan.avatar;
    if (troopClanIcon < 1) troopClanIcon = 1;
    if (troopTable) troopTable->setTroopReport(&entry.troops, troopClanIcon);
}

void LogTableViewCell::onReplay(engine::Ref*, unsigned) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // Stored outside the row, since sendReplayBattle runs only after the clouds have closed and
    // reads the id from there.
    data->selectedLogId = logId;
    const std::string& me = data->myInfo.name;
    if (defence)
        ReplayMgr::getInstance()->setReplayNames(opponentName, me);
    else
        ReplayMgr::getInstance()->setReplayNames(me, opponentName);
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->closeDialog();
    GALogSender::getInstance()->sendDesignEvent("BATTLE", "REPLAY", "EVENT_REPLAY", 1.f,
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    CityScreens* city = CityScreens::getCurInstance();
    LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
    // Without a city screen or its clouds there is nothing to wait for, so the request goes out at
    // once.
    if (!clouds) {
        sendReplayBattle();
        return;
    }
    // The clouds keep the row until they call back.
    clouds->closeCloudWithCallBack(callfunc_selector(LogTableViewCell::sendReplayBattle), this);
}

void LogTableViewCell::sendReplayBattle() {
    GameDataMgr* data = GameDataMgr::getInstance();
    ReplayMgr::getInstance()->showEffectReplayBattle(data->selectedLogId, data->attackLogShown);
}

void LogTableViewCell::onRevenge(engine::Ref*, unsigned) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->selectedLogId = logId;
    // The army is checked before the shield, so the player is not asked to give up the shield for
    // an attack that cannot start.
    if (!data->canAttack()) {
        notice(localizedText("NeedArmyToAttack"), Utility::getColor(kNoticeColour));
        return;
    }
    // While the shield still runs, revenge needs the player's consent. This call only opens the
    // dialog; the request is sent by its accept action, or not at all.
    if (Utility::getCurTime() < data->myInfo.shieldEndTime) {
        // The dialog may outlive this row (the list reloads): its accept holds no row.
        engine::CallFunc* accept = engine::CallFunc::create(
            [] { ReplayMgr::getInstance()->sendRevenge(GameDataMgr::getInstance()->selectedLogId); });
        CustomDialog::startDialog(nullptr, accept, "NOTIFY_SHIELD_TITLE", "NOTIFY_SHIELD_MSG", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONTINUE"));
        return;
    }
    sendRevenge();
}

void LogTableViewCell::acceptCallBack() { sendRevenge(); }

void LogTableViewCell::sendRevenge() {
    ReplayMgr::getInstance()->sendRevenge(GameDataMgr::getInstance()->selectedLogId);
}

void LogTableViewCell::onShare(engine::Ref*, unsigned) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // Sharing needs a clan, and an id of 0 or less means there is none. This is tested first, so a
    // player without a clan is not told about a waiting time.
    if (data->myInfo.clan.id <= 0) {
        notice(localizedText("WORLD_MAP_NO_JOIN_CLAN"), kWhite);
        return;
    }
    const long left = shareWaitLeft(Utility::getCurTime(), data->lastShareTime, shareCooldown());
    if (left <= 0) {
        // The flag is the reverse of defence, so it is true for a row of the attack log.
        if (ShareMessageGui* share = ShareMessageGui::getInstance()) share->startShare(logId, !defence);
        return;
    }
    std::string text = localizedText("L_SHARE_TIME_LIMIT");
    // The localised text carries the marker "@time", which is replaced by the remaining wait; left
    // is above 0 at this point.
    CStringUtils::replace(text, "@time", Utility::timeToShortString(left));
    notice(text, kWhite);
}
