// The entry points the desktop host (host/java, class com.brakmoor.host.Native) drives the
// library through, as the Android activity does on a phone. All of them run on the host's
// frame thread, which is the engine's main thread.
#include "AppDelegate/AppDelegate.h"
#include "Game/GUIs/Event/OpenChestGUI.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/GUIs/ClanWar/ClanMemberHistory.h"
#include "Game/GUIs/ClanWar/ClanWarChooseMember.h"
#include "Game/GUIs/ClanWar/ClanWarHistory.h"
#include "Game/GUIs/ClanWar/ClanWarPanels.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/Views/ClanWarView.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleGuiEnd.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/GUIs/Payment/AddGBonus.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/BuyCoinByUSD.h"
#include "Game/GUIs/Payment/OnlyIapGUI.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "Game/GUIs/Common/WaitingGUI.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Mail/MessageBoxGUI.h"
#include "Game/GUIs/Replay/GuiReplayEnd.h"
#include "Game/GUIs/Replay/ReplayPanels.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/GUIs/Report/BeenAttackedGui.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/GUIs/Train/SpellInfo.h"
#include "Game/GUIs/Train/TroopInfoGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/ArmyManagerGUI.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/GUIs/Clan/TopClanTutorialDialog.h"
#include "Game/GUIs/Event/BetHistoryGUI.h"
#include "Game/GUIs/Tournament/TopClanGUI.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Setting/LanguageSettingGUI.h"
#include "Game/Events/BomberMgr.h"
#include "Game/GUIs/Bomber/BomberGUI.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Event/EventSlider.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"
#include "Game/GUIs/ClanWar/ClanWarInfoGUI.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/ClanSkillGui.h"
#include "Game/GUIs/Clan/CreateClanGUI.h"
#include "Game/GUIs/Clan/JoinClanGUI.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/GUIs/Clan/SearchClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/City/WarningGui.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/GUIs/Event/AchievementGUI.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/Events/VictoryStars.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "Game/GUIs/Tutorial/TutorialGUI.h"
#include "Game/GUIs/Tutorial/TutorialScreens.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TableView.h"
#include "engine/render/FrameBuffer.h"
#include "Game/GUIs/Items/MyStore.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "Game/WorldMap/IslandObject.h"
#include "Game/GUIs/Olympus/OlympusScreens.h"
#include "Game/GUIs/Olympus/SlotMachineGUI.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/GUIs/ResIsland/SelectIslandGUI.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Event/GitfForUseGGUI.h"
#include "Game/Payment/DataUseGMgr.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/MessageData.h"
#include "Game/GUIs/Friends/FriendsGUI.h"
#include "Game/GUIs/Shop/RankingScreens.h"
#include "Game/GUIs/Shop/RankTab.h"

#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using engine::JniHelper;

namespace {

engine::GLView* g_view = nullptr;
AppDelegate* g_app = nullptr;
// The line last handed to the host by nativeStatusChange: an idle frame hands over nothing, so
// the host's heap does not fill with a copy of the same line sixty times a second.
std::string g_shownStatus;
ENGINE_RESETS_TO_START(g_shownStatus);
// The window's frame, kept between frames so that showing one allocates nothing; a reset gives
// its memory back.
engine::FrameBuffer g_frame;
const engine::ResetStep g_frameReset("host frame", [] { g_frame = engine::FrameBuffer(); });

// The game log's file, owned by the log sink that writes to it: a sink installed in its place
// closes it once no thread is still writing a line through the old one.
class LogFile {
public:
    static std::shared_ptr<LogFile> open(const std::string& path, bool echo) {
        std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "ae");
        if (!file) return nullptr;
        return std::shared_ptr<LogFile>(new LogFile(file, echo));
    }
    ~LogFile() { std::fclose(file_); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Flushed per line: what the game said before a crash is in the file.
    void write(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
        if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
    LogFile(std::FILE* file, bool echo) : file_(file), echo_(echo) {
        // Each run appends: its start line tells the runs apart.
        char stamp[32] = "";
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        if (gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S UTC", &utc);
        std::fprintf(file_, "---- game log start %s\n", stamp);
        std::fflush(file_);
    }

    std::mutex mutex_;
    std::FILE* file_;
    bool echo_;
};

// The first node of that name, depth first, that is on screen.
engine::Node* findVisible(engine::Node* node, const std::string& name) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findVisible(child, name)) return found;
    }
    return nullptr;
}

void touch(void (engine::GLView::*handler)(const std::vector<int>&, const std::vector<float>&,
                                           const std::vector<float>&),
           jint id, jfloat x, jfloat y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view) (view->*handler)({static_cast<int>(id)}, {x}, {y});
}

const char* sessionState(int connectState, bool connected, bool greeted, bool answered) {
    if (connectState == 2) return "failed";
    if (connectState == 0) return "connecting";
    if (!connected) return "disconnected"; // it was up once: the server went away or was left
    if (answered) return "logged-in";
    return greeted ? "greeted" : "connected";
}

// Whether the node and every parent of it are visible.
bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Whether a tap at the shown node's centre reaches it now: no cloud curtain, waiting overlay or
// touch blocker takes every touch, no parent is still moving into place (a popup's opening), and
// a button is enabled.
bool touchable(const engine::Node* node) {
    if (!node->isRunning() || !shown(node)) return false;
    for (const engine::Node* p = node->getParent(); p; p = p->getParent())
        if (p->numberOfRunningActions() > 0) return false;
    if (const auto* control = dynamic_cast<const engine::Control*>(node); control && !control->isEnabled())
        return false;
    const CityScreens* city = CityScreens::getCurInstance();
    if (const LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
        clouds && clouds->isRunning() && clouds->isClosed())
        return false;
    if (const WaitingGUI* waiting = WaitingGUI::getCurInstance();
        waiting && waiting->isRunning() && waiting->isWaiting())
        return false;
    const StopMultiTouch* blocker = StopMultiTouch::getCurInstance();
    return !(blocker && blocker->isRunning() && blocker->isBlocking());
}

// The attack screen, the battle and its result, by the figures a person checks.
std::string battleStatus() {
    std::string line;
    const CityScreens* city = CityScreens::getCurInstance();
    if (const GuiFindMatch* screen = city ? city->getGuiFindMatch() : nullptr;
        screen && screen->getParent() && shown(screen))
        line += " | attack screen";
    const BattleMgr* battle = BattleMgr::getCurInstance();
    if (!battle) return line;
    if (battle->isRunning()) {
        // No tick: the line is printed whenever it changes, and the countdown changes once a second.
        line += " | battle state " + std::to_string(battle->battleState) + " phase " +
                std::to_string(battle->getPhase());
        if (const BattleGui* hud = BattleHud::gui(); hud && hud->getTopCenter() && hud->getTopCenter()->isCounting() &&
                                                     !hud->getTopCenter()->getTimeText().empty())
            line += " time " + hud->getTopCenter()->getTimeText();
        line += " selected " + (battle->selectedCode.empty() ? std::string("-") : battle->selectedCode) + " army";
        for (const TroopStruct& t : battle->getArmy()) line += " " + t.type + "x" + std::to_string(t.count);
        line += " stars " + std::to_string(battle->stars) + " percent " + std::to_string(battle->percentage) +
                " loot gold " + std::to_string(battle->gold) + " elixir " + std::to_string(battle->elixir) + " dark " +
                std::to_string(battle->darkElixir);
        if (battle->isEnded()) line += " ended";
    }
    if (const BattleGuiEnd* result = BattleHud::resultScreen(); result && result->getParent() && shown(result))
        line += " | result stars " + std::to_string(battle->stars) + " percent " + std::to_string(battle->percentage) +
                " gold " + std::to_string(result->getGoldShown()) + " elixir " +
                std::to_string(result->getElixirShown()) + " dark " + std::to_string(result->getDarkElixirShown()) +
                " trophies " + std::to_string(result->getTrophiesShown());
    return line;
}

// The report window's page on screen: its tab, by the name `tap` finds, and the rows its table
// shows (a log that came after the tab was picked shows only when the tab is picked again).
std::string reportStatus() {
    struct Page {
        const char* tab;
        const engine::Node* panel;
        const engine::TableView* table;
    };
    const BattleReportGUI* defence = BattleReportGUI::getDefencePanel();
    const BattleReportGUI* attack = BattleReportGUI::getAttackPanel();
    const MessageBoxGUI* messages = BattleReportGUI::getMessagePanel();
    const Page pages[] = {
        {BattleReportGUI::kDefenceTabName, defence, defence ? defence->getTable() : nullptr},
        {BattleReportGUI::kAttackTabName, attack, attack ? attack->getTable() : nullptr},
        {BattleReportGUI::kMessageTabName, messages, messages ? messages->getTable() : nullptr},
    };
    // The panels are kept after the window closes: only the one in the open window counts.
    for (const Page& page : pages)
        if (page.panel && page.panel->isRunning() && shown(page.panel))
            return std::string(" | reports tab ") + page.tab + " rows " +
                   std::to_string(page.table ? page.table->getCellsUsed().size() : 0);
    return "";
}

// A replay by whole seconds played (a tick would change the line every frame), its speed and
// the figures a person follows; once it has ended, the figures its end panel shows.
std::string replayStatus() {
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    if (!replays) return "";
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const std::string figures = " stars " + std::to_string(battle ? battle->stars : 0) + " percent " +
                                std::to_string(battle ? battle->percentage : 0);
    if (replays->isPlaying()) {
        const long long played = static_cast<long long>(replays->getReplayTick()) - replays->startTick;
        return " | replay second " + std::to_string(played / BattleMgr::kTicksPerSecond) + " of " +
               std::to_string(replays->getDuration()) + " speed " + std::to_string(MapMgr::speed) + figures;
    }
    if (const GuiReplayEnd* end = ReplayPanels::shared().getEndGui(); end && end->isRunning() && shown(end))
        return " | replay end" + figures;
    return "";
}

// The laboratory's research by whole seconds left, or the last one done; the research screen and
// the information popup it opens, with the popup's research button when it offers one.
std::string researchStatus() {
    std::string line;
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    const LaboratoryObject* lab = nullptr;
    for (const MapObject* o : data ? data->getBuildingList() : std::vector<MapObject*>{})
        if ((lab = dynamic_cast<const LaboratoryObject*>(o))) break;
    if (lab) {
        if (lab->isResearching && !lab->researchType.empty())
            line += " | research " + lab->researchType + " left " +
                    std::to_string(std::max<long long>(0, lab->getResearchTime()));
        else if (!lab->lastResearched.empty())
            line += " | research done " + lab->lastResearched + " level " +
                    std::to_string(lab->getLevel(lab->lastResearched));
    }
    if (const ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance(); screen && screen->isShowing())
        line += " | research screen";
    for (const ResearchInfoPopup* popup : {static_cast<const ResearchInfoPopup*>(TroopInfoGUI::getCurInstance()),
                                           static_cast<const ResearchInfoPopup*>(SpellInfo::getCurInstance())})
        if (popup && popup->isShowing())
            line += " | info popup " + popup->getType() + (popup->isUpgradeView() ? " [upgrade]" : "");
    return line;
}

// A row of walls picked up on the city map: how many, its turn, where its ends stand and
// whether it may be put down there.
std::string wallRowStatus() {
    const MapMgr* maps = MapMgr::getCurInstance();
    const CityMap* map = maps ? maps->getCityMap() : nullptr;
    const auto* row = map ? dynamic_cast<const ListWall*>(map->getSelectedBuilding()) : nullptr;
    if (!row || row->walls.empty()) return "";
    const auto cell = [](const Wall* w) { return "(" + std::to_string(w->posX) + "," + std::to_string(w->posY) + ")"; };
    return " | row walls " + std::to_string(row->walls.size()) + " rotation " + std::to_string(row->rotationIndex) +
           " from " + cell(row->walls.front()) + " to " + cell(row->walls.back()) +
           (map->isLastPositionValid() ? " valid" : " invalid");
}

// The settings dialog by its music title (a text of the language in use), the language popup by
// the language it has chosen, and the language in use.
std::string settingsStatus() {
    std::string line;
    if (SettingGUI* settings = SettingGUI::getCurInstance(); settings && settings->isRunning() && shown(settings))
        line += " | settings \"" + layout_widgets::labelText(settings->getPage1(), "title_music") + "\"";
    if (const LanguageSettingGUI* popup = LanguageSettingGUI::getCurInstance();
        popup && popup->isRunning() && shown(popup))
        line += " | language popup choice " + std::to_string(popup->getChosenLanguage());
    return line + " | language " + std::to_string(LanguageManager::getInstance()->getCurrentLanguage());
}

// The ranking window of the top-left panel while it shows, by its tabs (the tabbed window
// serves other features too: only its ranking mode with the farm tab first counts).
std::string rankingStatus() {
    const ClanGUI* window = ClanGUI::getCurInstance();
    if (!window || !window->isRunning() || !shown(window) || window->mode != CityGUITopLeft::kRankingMode) return "";
    const TabButton* first = window->getTab(0);
    if (!first || !first->getLabel() || first->getLabel()->getString() != localizedText("TOP_FARM_GOLD")) return "";
    return " | ranking tabs " + std::to_string(window->getTabCount());
}

// The city's head-up display while its top centre shows (builders, army and shield as it writes
// them; "NO_SHIELD" without a shield, whatever the language), and the attack warning's time left.
// A shield of a minute or more is told without its seconds: an idle city's line changes once a
// minute, not every second.
std::string hudStatus() {
    std::string line;
    const CityScreens* city = CityScreens::getCurInstance();
    if (!city) return line;
    if (const CityGUITopCenter* top = city->getCityGUITopCenter(); top && top->isRunning() && shown(top)) {
        std::string shield = top->isShieldShown() ? top->getShieldText() : std::string("NO_SHIELD");
        if (const size_t minutes = shield.find('m'); top->isShieldShown() && minutes != std::string::npos)
            shield.erase(minutes + 1);
        line += " | hud builders " + top->getBuilderText() + " army " + top->getArmyText() + " shield " + shield;
    }
    if (const WarningGui* warning = city->getWarningGui(); warning && warning->isRunning() && shown(warning))
        line += " | warning " + warning->getTimeText();
    return line;
}

// ---- the army window ----

// The army window's troop or spell page while it shows: the building by its node name, its queue
// by type in the strip's order with the counts of both queues, and the room it and the camps have.
std::string trainStatus() {
    const TrainDialogGUI* window = TrainDialogGUI::getCurInstance();
    if (!window || !window->isShowing() || !window->isRunning()) return "";
    const auto* object = dynamic_cast<const MapObject*>(window->getBuilding());
    if (!object) return "";
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    std::string line;
    if (const auto* barrack = dynamic_cast<const BarrackObject*>(object)) {
        line = " | train \"" + object->nodeName() + "\" queue";
        std::vector<std::string> types;
        for (const auto* queue : {&barrack->realQueue, &barrack->pendingQueue})
            for (const TroopStruct& t : *queue)
                if (std::find(types.begin(), types.end(), t.type) == types.end()) types.push_back(t.type);
        for (const std::string& t : types) line += " " + t + "x" + std::to_string(barrack->getTotalOfType(t));
        line += " space " + std::to_string(barrack->getQueueLength()) + "/" +
                std::to_string(barrack->barrack.queueLength);
        if (data)
            line += " camps " + std::to_string(data->getCurrentHousingSpace()) + "/" +
                    std::to_string(data->getTotalTroopCapacity());
    } else if (const auto* factory = dynamic_cast<const SpellFactoryObject*>(object)) {
        line = " | spells \"" + object->nodeName() + "\" queue";
        for (const DataSpell& s : factory->spellQueue) line += " " + s.type + "x" + std::to_string(s.count);
    }
    return line;
}

// The shop while it shows a tab: the tab by the name `tap` finds, and the rows it lists.
std::string shopStatus() {
    const CityScreens* city = CityScreens::getCurInstance();
    const ShopGUI* shop = city ? city->getShopGUI() : nullptr;
    if (!shop || !shop->isRunning() || shop->getTabName().empty()) return "";
    return " | shop tab " + shop->getTabName() + " rows " + std::to_string(shop->getShownRows().size());
}

// ---- the clan window: the page up with its clan, the clan lists' rows and the member menu ----
std::string clanStatus() {
    const ClanGUI* window = ClanGUI::getCurInstance();
    if (!window || !window->isRunning() || !shown(window) || window->mode == CityGUITopLeft::kRankingMode) return "";
    engine::Node* pages = window->getPagePicture();
    engine::Node* page = nullptr;
    for (int tag : {ClanGUI::kMainPageTag, ClanGUI::kDetailPageTag})
        if (pages && !page) page = pages->getChildByTag(tag);
    std::string line;
    const auto clanOf = [](const ClanInfoStruct& c, const char* name) {
        return " | clan \"" + c.name + "\" level " + std::to_string(c.level) + " members " +
               std::to_string(c.memberCount) + " page " + name;
    };
    if (const auto* own = dynamic_cast<const MyClanGUI*>(page)) line += clanOf(own->getClan(), "clan");
    if (const auto* members = dynamic_cast<const MyClanMember*>(page)) line += clanOf(members->getClan(), "members");
    if (const auto* list = dynamic_cast<const ClanListPage*>(page))
        line += std::string(" | clan ") + (dynamic_cast<const SearchClanGUI*>(page) ? "search" : "join") +
                " | clan list rows " + std::to_string(list->getListClan().size());
    if (dynamic_cast<const CreateClanGUI*>(page)) line += " | clan create";
    if (const ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance();
        menu && menu->getParent() == window && menu->isVisible())
        line += " | member menu " + std::to_string(menu->getActions().size());
    // The skill window over the clan page: the rows its table holds.
    if (ClanSkillGui* skills = ClanSkillGui::getCurInstance(); skills && skills->isRunning() && skills->isVisible())
        line += " | clan skills " + std::to_string(skills->numberOfCellsInTableView(skills->getTable()));
    return line;
}

// ---- the town-hall event: the gift popup up with its level and items, the received level ----
std::string townHallGiftStatus() {
    const UpgradeTHGiftDialog* gift = UpgradeTHGiftDialog::getCurInstance();
    if (!gift || !gift->isRunning() || !gift->isShowing()) return "";
    std::string line = " | gift popup";
    if (gift->isTownHallGift()) line += " level " + std::to_string(gift->getLevel());
    line += " items " + std::to_string(gift->getItems().size());
    if (const GameDataMgr* data = GameDataMgr::getCurInstance())
        line += " received " + std::to_string(data->townHallEventValue);
    return line;
}

// ---- the achievement and victory-star windows while they stand: the stars and the rewards
// waiting, the tiers collectable (1), collected (2) or not (0)
std::string achievementStatus() {
    std::string line;
    if (AchievementGUI* window = AchievementGUI::getCurInstance(); window && window->isRunning() && window->isVisible())
        line += " | achievements " + std::to_string(window->getStarTotal()) + "/" +
                std::to_string(AchievementGUI::kRows * AchievementGUI::kTiers) + " ready " +
                std::to_string(window->getReadyCount());
    if (CollectStarGUI* stars = CollectStarGUI::getCurInstance(); stars && stars->isRunning() && stars->isVisible()) {
        const VicStarMgr* mgr = VicStarMgr::getInstance();
        line += " | stars " + std::to_string(mgr->stars()) + " tiers";
        for (int t = 0; t < mgr->tierCount(); ++t)
            line += mgr->isCollected(t) ? " 2" : mgr->canCollect(t) ? " 1" : " 0";
    }
    return line;
}

// ---- the tutorial ----

// While a tutorial runs: its step, and the key of the text its overlay shows (a step that hands
// over to the city shows none).
std::string tutorialStatus() {
    const TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    if (!tutorial || !tutorial->isDoing()) return "";
    std::string line = " | tutorial step " + std::to_string(tutorial->getStep());
    auto* screens = dynamic_cast<TutorialScreens*>(&TutorialView::get());
    if (const TutorialGUI* overlay = screens ? screens->getOverlay() : nullptr; overlay && overlay->isShowing())
        line += " \"" + overlay->getCurrentKey() + "\"";
    return line;
}

// ---- the base layouts: while the list shows, its camp, the slots in use of both camps, and for
// each slot of the shown camp whether a layout is stored (1) or not (0) ----
std::string layoutListStatus() {
    ListMapBuildingGUI* list = ListMapBuildingGUI::getCurInstance();
    if (!list || !list->isRunning() || !shown(list)) return "";
    const BaseLayouts* layouts = BaseLayouts::getInstance();
    const int camp = ListMapBuildingGUI::campMode;
    std::string line =
        " | layouts camp " + std::to_string(camp) + " in use " +
        std::to_string(camp == BaseLayouts::kClanCamp ? layouts->curClanSlot() : layouts->curMainSlot()) + " saved";
    for (int p = 0; p < BaseLayouts::kSlotsPerCamp; ++p)
        line += layouts->hasStored(p + BaseLayouts::kSlotsPerCamp * camp) ? " 1" : " 0";
    return line;
}

// ---- the clan war: on the war map, the war's week day, its phase, the enemy clan (-1: none) and
// the player's attacks used of those a member has
std::string warStatus() {
    if (GameDataMgr::gameState != GameState::kClanWarMap) return "";
    ClanWarMgr* war = ClanWarMgr::getCurInstance();
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!war || !data) return "";
    const char* phase = war->isBattleDay()     ? "battle"
                        : war->isPrepareDay()  ? "prepare"
                        : war->isRegisterDay() ? "register"
                                               : "off";
    int used = 0;
    for (const DataWarClansTownhall& m : war->myClan.members)
        if (m.userId == data->myInfo.userId) used = m.attacksUsed;
    return " | war day " + std::to_string(war->weekDay) + " " + phase + " enemy " +
           std::to_string(war->enemyClan.clanId) + " attacks " + std::to_string(used) + "/" +
           std::to_string(war->getMaxAttack());
}

// ---- the army overview ----

// While the training window shows the army page: the camps' housing against their capacity and,
// with a clan castle, its troops' housing against its capacity.
std::string armyStatus() {
    const TrainDialogGUI* window = TrainDialogGUI::getCurInstance();
    if (!window || !window->isShowing() || !window->isRunning()) return "";
    if (!dynamic_cast<const ArmyManagerObject*>(window->getBuilding())) return "";
    const ArmyManagerGUI* page = ArmyManagerGUI::getCurInstance();
    if (!page) return "";
    const auto& army = page->rowState(ArmyManagerGUI::kArmyRow);
    std::string line = " | army " + std::to_string(army.count) + "/" + std::to_string(army.capacity);
    const auto& castle = page->rowState(ArmyManagerGUI::kCastleRow);
    if (castle.shown) line += " castle " + std::to_string(castle.count) + "/" + std::to_string(castle.capacity);
    return line;
}

// ---- the chat panel while it stands slid in: the tab, its lines, and the clan's online count ----
std::string chatStatus() {
    const CityScreens* city = CityScreens::getCurInstance();
    ChatGui* chat = city ? city->getChatGui() : nullptr;
    if (!chat || !chat->isRunning() || !chat->isOpen()) return "";
    if (chat->getMode() == ChatGui::kWorldMode)
        return " | chat world lines " + std::to_string(chat->getWorldLines().size());
    if (chat->getMode() != ChatGui::kClanMode) return "";
    std::string line = " | chat clan lines " + std::to_string(chat->getClanLines().size());
    if (chat->isOnlineCountShown()) line += " online " + chat->getOnlineText();
    return line;
}

// ---- the G shop while it shows a list: the channel and the products in its grid ----
std::string gshopStatus() {
    if (const OnlyIapGUI* store = OnlyIapGUI::getCurInstance(); store && store->isRunning() && store->isVisible())
        return " | shop tab store products " + std::to_string(store->getItems().size());
    const AddGGUI* shop = AddGGUI::getCurInstance();
    if (!shop || !shop->isRunning() || !shop->isVisible()) return "";
    const int tab = shop->getSelectedTab();
    const char* name = tab == AddGGUI::kSmsTab ? "sms" : tab == AddGGUI::kCardTab ? "card" : "store";
    const engine::Node* list = shop->getShownList();
    size_t products = 0;
    if (const auto* grid = dynamic_cast<const BuyCoinByUSDGUI*>(list))
        products = grid->getItems().size();
    else if (list)
        products = list->getChildren().size();
    return std::string(" | shop tab ") + name + " products " + std::to_string(products);
}

// ---- the store purchases: one being checked, or the last consumed with the server's G ----
std::string purchaseStatus() {
    const CityMgr* city = CityMgr::getCurInstance();
    if (!city) return "";
    const StorePurchases& purchases = city->getStorePurchases();
    std::string line;
    if (purchases.getInFlight() > 0) line += " | purchase checking";
    if (!purchases.getLastConsumed().empty()) {
        const GameDataMgr* data = GameDataMgr::getCurInstance();
        line += " | purchase " + purchases.getLastConsumed() + " consumed G " +
                std::to_string(data ? data->myInfo.coin : 0);
    }
    return line;
}

// ---- the clan tournament: the window's round, group and countdown, the guide's page, the bets ----
std::string tournamentStatus() {
    std::string line;
    const TopClanGUI* window = TopClanGUI::getCurInstance();
    const TopClanMgr* manager = TopClanMgr::getCurInstance();
    if (window && window->isRunning() && window->getGroupView() && manager) {
        const int group = window->getGroupView()->getGroup();
        const long long left = std::max<long long>(0, window->getCountdownLeft());
        char time[32];
        std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
        line += " | tournament round " + std::to_string(manager->round) + " group " +
                (group >= 0 && group < TopClanMgr::NUM_GROUP ? std::string(1, static_cast<char>('A' + group))
                                                             : std::string("final")) +
                " time " + time;
    }
    const TopClanTutorialDialog* guide = TopClanTutorialDialog::getCurInstance();
    if (guide && guide->isRunning()) {
        const engine::Node* picture = guide->getPictureArea()->getChildByTag(TopClanTutorialDialog::kPictureTag);
        line += " | guide " + std::to_string(guide->getPage() + 1) + "/" + std::to_string(guide->getPictures().size()) +
                (!picture                              ? " loading"
                 : picture->getName() == "placeholder" ? " missing"
                                                       : " shown");
    }
    return line;
}

// ---- the war's panels: the war map's top centre (its day, the stars, the attacks and the
// countdown as hh:mm:ss), the scouting form, the war pages of the tabbed window, the member choice
// and the newest war's result ----
std::string warPanelsStatus() {
    std::string line;
    const auto* screens = dynamic_cast<const ClanWarScreens*>(&ClanWarView::get());
    const ClanWarMainGui* panels = screens ? screens->getMainGui() : nullptr;
    if (panels && panels->isRunning() && shown(panels)) {
        if (const ClanWarTopCenter* top = panels->getTopCenter();
            top && panels->getForm() == ClanWarMainGui::kMapForm) {
            CustomExt::UIWidget* root = top->getRoot();
            const long long left = std::max(0LL, top->getRemaining());
            char time[32];
            std::snprintf(time, sizeof time, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
            line += " | war screen map day \"" + top->getDayKey() + "\" stars " +
                    layout_widgets::labelText(root, "numStar") + "-" + layout_widgets::labelText(root, "numStarEnemy") +
                    " attacks " + layout_widgets::labelText(root, "numBattle") + " time " + time;
        } else if (panels->getForm() == ClanWarMainGui::kMapForm) {
            line += " | war screen map";
        } else if (panels->getForm() == ClanWarMainGui::kScoutForm) {
            line += " | war screen scout";
        }
        if (const ClanWarBottomBoard* board = panels->getBottomBoard(); board && board->isVisible())
            line += " board " + board->getKey();
        if (const fr::Button* reg = panels->getRegisterButton(); reg && reg->isVisible()) line += " register";
    }
    const ClanGUI* window = ClanGUI::getCurInstance();
    if (window && window->isRunning() && shown(window)) {
        engine::Node* pages = window->getPagePicture();
        engine::Node* page = pages ? pages->getChildByTag(ClanGUI::kMainPageTag) : nullptr;
        if (auto* history = dynamic_cast<ClanWarHistory*>(page))
            line += " | history rows " + std::to_string(history->numberOfCellsInTableView(history->getTable()));
        if (auto* rank = dynamic_cast<ClanWarRank*>(page))
            line += " | war ranking rows " + std::to_string(rank->numberOfCellsInTableView(rank->getTable()));
        if (auto* members = dynamic_cast<ClanMemberHistory*>(page))
            line += " | war members rows " + std::to_string(members->numberOfCellsInTableView(members->getTable()));
    }
    if (const ClanWarChooseMember* choice = ClanWarChooseMember::getCurInstance();
        choice && choice->isRunning() && shown(choice))
        line += " | war register chosen " + std::to_string(choice->getChosenCount());
    if (const ClanWarResult* result = ClanWarResult::getCurInstance(); result && result->isRunning() && shown(result)) {
        static constexpr const char* kOutcomes[] = {"none", "lose", "draw", "win"};
        const int outcome = result->getOutcome();
        line += std::string(" | war result ") + kOutcomes[outcome >= 0 && outcome <= 3 ? outcome : 0];
    }
    return line;
}

// ---- the war map's member slots and their panels, and the chat's challenges ----

// On the war map: its slots, the members of each side, the selected slot (-1 for none) and the
// side shown; the war castle panel's member and his castle's housing, or the information panel's
// member and kind, while on screen.
std::string warMapStatus() {
    if (GameDataMgr::gameState != GameState::kClanWarMap) return "";
    const ClanMapGUI* map = ClanWarScreens::currentMap();
    const ClanWarMgr* war = ClanWarMgr::getCurInstance();
    if (!map || !war) return "";
    std::string line = " | war map slots " + std::to_string(map->slotCount()) + " own " +
                       std::to_string(war->myClan.members.size()) + " enemy " +
                       std::to_string(war->enemyClan.members.size()) + " selected " +
                       std::to_string(map->hasSelection() ? map->getSelectedSlot() : -1) + " side " +
                       (map->isShowingEnemy() ? "enemy" : "own");
    if (const ClanWarDonateGUI* donate = ClanWarDonateGUI::getCurInstance(); donate && donate->isOnScreen())
        line += " | war donate \"" + donate->getMember().name + "\" " + std::to_string(donate->getTotalTroop()) + "/" +
                std::to_string(donate->getMember().castleCapacity);
    if (const ClanWarInfoGUI* info = ClanWarInfoGUI::getCurInstance(); info && info->isOnScreen())
        line += " | war info \"" + info->getMember().name + "\" kind " + std::to_string(info->getKind());
    return line;
}

// The chat panel's challenge tab while it holds rows: their number, then each row's kind and status.
std::string challengeStatus() {
    const CityScreens* city = CityScreens::getCurInstance();
    const ChatGui* chat = city ? city->getChatGui() : nullptr;
    if (!chat || chat->getMode() != ChatGui::kChallengeMode || chat->getChallengeRows().empty()) return "";
    static const char* const kStatus[] = {"waiting", "accepted", "rejected", "cancelled"};
    std::string line = " | challenges " + std::to_string(chat->getChallengeRows().size());
    for (const DataChallenge& c : chat->getChallengeRows()) {
        line += c.kind == DataChallenge::kOwn ? " own " : " received ";
        line += c.status >= 0 && c.status <= 3 ? kStatus[c.status] : "cancelled";
    }
    return line;
}

// While the tournament window or the bet history is up: the player's bets and how many were won.
std::string betsStatus() {
    const TopClanMgr* manager = TopClanMgr::getCurInstance();
    const TopClanGUI* window = TopClanGUI::getCurInstance();
    const BetHistoryGUI* history = BetHistoryGUI::getCurInstance();
    if (!manager || !((window && window->isRunning()) || (history && history->isRunning()))) return "";
    int won = 0;
    for (const TournatmentBetData& bet : manager->betList)
        won += bet.state == TournatmentBetData::kWon || bet.state == TournatmentBetData::kCollected;
    return " | bets " + std::to_string(manager->betList.size()) + " won " + std::to_string(won);
}

// ---- the inventory while it stands: the stacks it shows and the page in view ----
std::string inventoryStatus() {
    const MyStore* store = MyStore::getCurInstance();
    if (!store || !store->isRunning() || !store->isVisible()) return "";
    return " | inventory items " + std::to_string(store->shownCells().size()) + " page " +
           std::to_string(store->getShownPage());
}

// ---- the rock maze's board while it stands: the dice, the king's cell and the marked cells ----
std::string mazeStatus() {
    const RockMazeGUI* board = RockMazeGUI::getCurrentInstance();
    const RockMazeMgr* maze = RockMazeMgr::getCurInstance();
    if (!board || !maze || !board->isRunning()) return "";
    int marks = 0;
    for (int m : board->getBoard().marks()) marks += m != 0;
    return " | maze dice " + std::to_string(maze->numDice) + " cell (" + std::to_string(maze->curCol) + "," +
           std::to_string(maze->curRow) + ") marks " + std::to_string(marks);
}

std::string worldMapStatus() {
    const WorldMapMgr* map = WorldMapMgr::getCurInstance();
    if (!map || !map->isOpen() || GameDataMgr::gameState != GameState::kWorldMap) return "";
    return " | world map islands " + std::to_string(map->getIslands().size()) + " own " +
           std::to_string(map->ownIslandCount()) + " uranium " +
           std::to_string(GameDataMgr::getInstance()->getMoney("uranium"));
}

// ---- the Olympus event: the climb while its map is up, and where the slot machine's wheel stopped ----
std::string olympusStatus() {
    std::string line;
    const OlympusScreens* screens = OlympusScreens::getCurInstance();
    if (screens && screens->isScreenShown())
        if (const OlympusMgr* mgr = OlympusMgr::getCurInstance()) {
            const Olympus* o = const_cast<OlympusMgr*>(mgr)->getOlympusObject();
            line += " | olympus quest " + std::to_string(o->currentQuest) + " stars " + std::to_string(o->totalStars) +
                    " spins " + std::to_string(o->spins);
        }
    const SlotMachineGUI* machine = SlotMachineGUI::getCurInstance();
    if (machine && machine->isRunning() && machine->getLastStop() >= 0)
        line += " | slot stop " + std::to_string(machine->getLastStop());
    return line;
}

// ---- the daily rewards: the quest track's step while it stands, the spend-G board's dice and
// marker while it stands ----
std::string dailyStatus() {
    std::string line;
    const DailyQuestGUI* track = DailyQuestGUI::getCurInstance();
    if (track && track->isRunning() && track->isVisible())
        line += " | daily quest step " + std::to_string(GameDataMgr::getInstance()->getDailyQuest().step);
    const GitfForUseGGUI* board = GitfForUseGGUI::getCurInstance();
    const DataUseGMgr* spent = DataUseGMgr::getCurInstance();
    if (board && spent && board->isRunning() && board->isVisible())
        line += " | spend-G dice " + std::to_string(spent->diceCount) + " position " + std::to_string(spent->position);
    return line;
}

// ---- the friends window while it stands: the in-game rows, or the messages and their gifts ----
std::string friendsStatus() {
    const FriendsGUI* window = FriendsGUI::getCurInstance();
    if (!window || !window->isRunning() || !window->isVisible()) return "";
    if (window->getTab() == FriendsView::kInGameTab)
        return " | friends tab ingame rows " + std::to_string(FriendInGameData::getInstance()->getFriends().size());
    if (window->getTab() != FriendsView::kMessageTab) return "";
    const MessageData* messages = MessageData::getInstance();
    const int n = static_cast<int>(messages->getMessages().size());
    return " | friend messages rows " + std::to_string(n) + " gifts " + std::to_string(messages->countMsg(n, false));
}

// ---- the event strip while it shows (its buttons in order), and the bombers while their dialog
// stands ----
std::string stripStatus() {
    std::string line;
    CityScreens* screens = CityScreens::getCurInstance();
    const CityGUITopLeft* panel = screens ? screens->getCityGUITopLeft() : nullptr;
    const EventSlider* strip = panel ? panel->getEventSlider() : nullptr;
    if (strip && strip->isVisible() && strip->isRunning()) {
        line += " | event strip";
        for (const std::string& name : strip->shownEvents()) line += " " + name;
    }
    const BomberGUI* dialog = BomberGUI::getCurInstance();
    const BomberMgr* bomber = BomberMgr::getCurInstance();
    if (dialog && bomber && dialog->isRunning() && dialog->isVisible())
        line += " | bombers " + std::to_string(bomber->bombers) + " charged " + std::to_string(bomber->gCharged);
    return line;
}

// ---- the player ranking tab while the ranking window shows it: the rows of the list shown ----
std::string rankStatus() {
    const RankTab* tab = RankingScreens::shownRankTab();
    if (!tab || !tab->isRunning() || !tab->getRoot() || !shown(tab->getRoot()) || !tab->getShownList()) return "";
    return " | rank rows " + std::to_string(tab->getShownList()->size());
}

// ---- the goat event while it runs: the goats of the city shown, the medals and the stable ----
std::string goatStatus() {
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    const GoatEventMgr* goats = GoatEventMgr::getCurInstance();
    if (!data || !goats || !data->isGoatEvent()) return "";
    return " | goats " + std::to_string(goats->getGoats().size()) + " medals " + std::to_string(goats->medals) +
           " stable " + std::to_string(goats->campLevel);
}

// After the city's objects: its goats, where they stand (the node name is the one `tap` finds).
std::string goatListing() {
    const GoatEventMgr* goats = GoatEventMgr::getCurInstance();
    if (!goats || goats->getGoats().empty()) return "";
    std::string out = "city goats " + std::to_string(goats->getGoats().size()) + "\n";
    for (const GoatCity* g : goats->getGoats())
        out += "  goat id=" + std::to_string(g->id) + " level=" + std::to_string(g->level) + " cell=(" +
               std::to_string(g->posX) + "," + std::to_string(g->posY) + ") node=\"" + g->nodeName() + "\"\n";
    return out;
}

// ---- the resource-island event: the tickets (gold, elixir, dark elixir) and swords while its screen stands ----
std::string resIslandStatus() {
    const SelectIslandGUI* screen = SelectIslandGUI::getCurInstance();
    const ResIslandMgr* islands = ResIslandMgr::getCurInstance();
    if (!screen || !islands || !screen->isRunning() || !screen->isVisible()) return "";
    return " | res island tickets " + std::to_string(islands->goldTickets) + "/" +
           std::to_string(islands->elixirTickets) + "/" + std::to_string(islands->darkElixirTickets) + " swords " +
           std::to_string(islands->swords);
}

// ---- the payment SMS: the number the last one went to ----
std::string smsStatus() {
    const CityMgr* city = CityMgr::getCurInstance();
    if (!city || city->getPayments().getLastSmsNumber().empty()) return "";
    return " | sms sent to " + city->getPayments().getLastSmsNumber();
}

// ---- the top-up bonus page while it stands: the card event's total and the tiers claimed ----
std::string offersStatus() {
    const AddGBonus* bonus = AddGBonus::getCurInstance();
    if (!bonus || !bonus->getPage() || !bonus->getPage()->isRunning()) return "";
    int claimed = 0;
    for (int threshold : bonus->getThresholds()) claimed += bonus->isReceived(threshold) ? 1 : 0;
    return " | top-up bonus total " + std::to_string(GameDataMgr::getInstance()->getGiftCardValue()) + " tiers " +
           std::to_string(bonus->getThresholds().size()) + " claimed " + std::to_string(claimed);
}

// ---- the rose chest while it stands: the gifts won of the chest's gifts ----
std::string roseChestStatus() {
    const OpenChestGUI* chest = OpenChestGUI::getCurInstance();
    if (!chest || !chest->isRunning() || !chest->isVisible()) return "";
    return " | chest drawn " + std::to_string(chest->getDraw().won()) + " of " +
           std::to_string(chest->getDraw().gifts());
}

// One line for a person following the start-up: screen, progress, connections, log-in.
std::string statusLine() {
    fr::GuiMgr* gui = fr::GuiMgr::shared();
    std::string line = "screen " + std::to_string(gui->getCurrentScreenId());
    if (fr::Screen* screen = gui->getCurrentScreen()) line += " " + screen->typeName();
    if (auto* preload = dynamic_cast<PreloadScreen*>(gui->getCurrentScreen())) {
        line += " | progress " + std::to_string(preload->getPercent()) + "%";
        if (!preload->getStatusText().empty()) line += " \"" + preload->getStatusText() + "\"";
    }
    ServerCommunication* game = ServerCommunication::getCurInstance();
    line += " | game ";
    line += game ? sessionState(game->getConnectState(), game->isConnected(), game->isHandshakeDone(),
                                game->isLoginAnswered())
                 : "none";
    ServerChatCommunication* chat = ServerChatCommunication::getCurInstance();
    line += " | chat ";
    line += chat ? sessionState(chat->getConnectState(), chat->isConnected(), chat->isHandshakeOk(), chat->isLoggedIn())
                 : "none";
    // The own profile and city once the server has described them.
    if (GameDataMgr* data = GameDataMgr::getCurInstance(); data && data->myInfo.userId != 0) {
        const UserInfoStruct& me = data->myInfo;
        line += " | player \"" + me.name + "\" level " + std::to_string(me.level) + " gold " + std::to_string(me.gold) +
                " elixir " + std::to_string(me.elixir) + " buildings " + std::to_string(data->getBuildingList().size());
    }
    if (CustomDialog* box = CustomDialog::getCurInstance(); box && box->isRunning()) {
        line += " | message \"" + box->getText() + "\"";
        // What a person can press, by the names `tap` finds.
        for (const CustomDialog::ShownButton& button : box->shownButtons())
            line += " [" + button.name + (button.label.empty() ? "" : " \"" + button.label + "\"") + "]";
    }
    // The popup of the attacks since the last visit, which the log-in opens over the city.
    if (BeenAttackedGui* popup = ReplayPanels::shared().getBeenAttackedGui();
        popup && popup->isOpened() && popup->isRunning())
        line += " | popup \"been attacked\" [button_ok]";
    if (ObjectDialog* bar = ObjectDialog::getCurInstance(); bar && bar->isRunning() && bar->getMapObject())
        line += " | bar \"" + bar->getMapObject()->nodeName() + "\"";
    // The information screen has no pictures of its own here: the line tells what it shows.
    if (BuildingInfoGUI* info = BuildingInfoGUI::getCurInstance(); info && info->isShowing()) {
        line += " | info";
        if (const MapObject* o = info->getBuilding()) line += " \"" + o->nodeName() + "\"";
        if (info->isUpgradeMode()) line += " [upgrade]";
    }
    if (CityMgr* city = CityMgr::getCurInstance()) {
        if (city->getTickCount() > 0) line += " | logic running";
    }
    line += rankingStatus();
    return line + reportStatus() + battleStatus() + replayStatus() + researchStatus() + wallRowStatus() +
           settingsStatus() + hudStatus() + trainStatus() + shopStatus() + clanStatus() + townHallGiftStatus() +
           achievementStatus() + tutorialStatus() + layoutListStatus() + warStatus() + armyStatus() + chatStatus() +
           gshopStatus() + purchaseStatus() + warPanelsStatus() + warMapStatus() + challengeStatus() +
           tournamentStatus() + betsStatus() + inventoryStatus() + mazeStatus() + worldMapStatus() + olympusStatus() +
           dailyStatus() + friendsStatus() + stripStatus() + rankStatus() + goatStatus() + resIslandStatus() +
           smsStatus() + offersStatus() + roseChestStatus();
}

// After the scene: every object of the shown city, in the player data's order, with what a
// person checks against the server's city (the node name is the one `tap` finds).
std::string cityListing() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return "";
    const auto& objects = data->getBuildingList();
    std::string out = "city objects " + std::to_string(objects.size()) + "\n";
    for (const MapObject* o : objects) {
        out += "  object id=" + std::to_string(o->id) + " type=" + o->type + " level=" + std::to_string(o->level) +
               " cell=(" + std::to_string(o->posX) + "," + std::to_string(o->posY) + ") size=(" +
               std::to_string(o->width) + "," + std::to_string(o->height) + ") state=" + std::to_string(o->state);
        if (const engine::Node* shown = o->getDisplayNodeIfMade(); shown && !shown->getName().empty())
            out += " node=\"" + shown->getName() + "\"";
        out += "\n";
    }
    return out;
}

// The frame's RGBA (top row first) as the window's 0xFFRRGGBB ints.
void toArgb(const engine::FrameBuffer& frame, jint* out) {
    const uint8_t* p = frame.pixels().data();
    const size_t n = static_cast<size_t>(frame.width()) * frame.height();
    for (size_t i = 0; i < n; ++i, p += 4) {
        const uint32_t argb = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        out[i] = static_cast<jint>(argb);
    }
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeSetting(JNIEnv* env, jclass, jstring name, jstring value) {
    AppSettings::getInstance()->setString(JniHelper::jstring2string(env, name), JniHelper::jstring2string(env, value));
}

// Not a static of this file: the sink lives in the engine's log, which no reset of the statics
// touches, and calling this again (a restart does) puts a new one in its place.
JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeLogTo(JNIEnv* env, jclass, jstring path, jboolean echo) {
    std::shared_ptr<LogFile> file = LogFile::open(JniHelper::jstring2string(env, path), echo == JNI_TRUE);
    if (!file) {
        engine::setLogSink(nullptr); // back on stderr, where nothing is lost
        return JNI_FALSE;
    }
    engine::setLogSink([file](const std::string& line) { file->write(line); });
    return JNI_TRUE;
}

JNIEXPORT jstring JNICALL Java_com_brakmoor_host_Native_nativeStatus(JNIEnv* env, jclass) {
    return JniHelper::string2jstring(env, statusLine());
}

JNIEXPORT jstring JNICALL Java_com_brakmoor_host_Native_nativeStatusChange(JNIEnv* env, jclass) {
    std::string line = statusLine();
    if (line == g_shownStatus) return nullptr;
    jstring out = JniHelper::string2jstring(env, line);
    if (out) g_shownStatus = std::move(line); // a line the JVM could not take is offered again
    return out;
}

JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeAccept(JNIEnv*, jclass) {
    CustomDialog* box = CustomDialog::getCurInstance();
    if (box && box->isRunning()) return box->pressShownButton() ? JNI_TRUE : JNI_FALSE;
    // Else the upgrade button of the information screen in upgrade mode: the upgrade decision.
    BuildingInfoGUI* info = BuildingInfoGUI::getCurInstance();
    if (!info || !info->isShowing() || !info->isUpgradeMode() || !info->getBuilding()) return JNI_FALSE;
    // The screen's accept button: inert after its first press.
    if (info->isAcceptInert()) return JNI_FALSE;
    info->upgrade();
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeStart(JNIEnv* env, jclass, jint width, jint height,
                                                                 jstring resourceDir, jstring writableDir) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(JniHelper::jstring2string(env, resourceDir));
    files->setWritablePath(JniHelper::jstring2string(env, writableDir));
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        g_view = engine::GLView::create("brakmoor");
        g_view->retain();
        g_view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        director->setOpenGLView(g_view);
    }
    engine::log("host: started %dx%d", static_cast<int>(width), static_cast<int>(height));
    if (!g_app) {
        g_app = new AppDelegate();
        g_app->applicationDidFinishLaunching();
    }
}

JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeFrame(JNIEnv*, jclass, jfloat dt) {
    engine::Director* director = engine::Director::getInstance();
    if (director->isEnded()) return JNI_FALSE;
    director->mainLoop(dt);
    return director->isEnded() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeTouchBegin(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(&engine::GLView::handleTouchesBegin, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeTouchMove(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(&engine::GLView::handleTouchesMove, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeTouchEnd(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(&engine::GLView::handleTouchesEnd, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeTouchCancel(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(&engine::GLView::handleTouchesCancel, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeBack(JNIEnv*, jclass) {
    engine::Director::getInstance()->dispatchBackKey();
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeBackground(JNIEnv*, jclass) {
    if (g_app) g_app->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeForeground(JNIEnv*, jclass) {
    if (g_app) g_app->applicationWillEnterForeground();
}

JNIEXPORT jfloatArray JNICALL Java_com_brakmoor_host_Native_nativeNodeCenter(JNIEnv* env, jclass, jstring name) {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    engine::Node* node = findVisible(director->getRunningScene(), JniHelper::jstring2string(env, name));
    if (!node || !view) return nullptr;
    const engine::Size& size = node->getContentSize();
    engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Vec2 window = view->toWindow(world);
    jfloatArray out = env->NewFloatArray(2);
    if (!out) return nullptr;
    const jfloat xy[2] = {window.x, window.y};
    env->SetFloatArrayRegion(out, 0, 2, xy);
    return out;
}

JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeNodeTouchable(JNIEnv* env, jclass, jstring name) {
    engine::Node* node = findVisible(engine::Director::getInstance()->getRunningScene(),
                                     JniHelper::jstring2string(env, name));
    return node && touchable(node) ? JNI_TRUE : JNI_FALSE;
}

// The phone's keyboard: its text goes to the edit box that has the focus.
JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    engine::EditBox* box = engine::EditBox::focused();
    if (!box) return JNI_FALSE;
    box->insertText(JniHelper::jstring2string(env, text));
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeReturnKey(JNIEnv*, jclass) {
    engine::EditBox* box = engine::EditBox::focused();
    if (!box) return JNI_FALSE;
    box->pressReturn();
    return JNI_TRUE;
}

JNIEXPORT jstring JNICALL Java_com_brakmoor_host_Native_nativeDumpScene(JNIEnv* env, jclass) {
    return JniHelper::string2jstring(env, engine::Director::getInstance()->dumpScene() + cityListing() + goatListing());
}

// Painting happens only here and in nativeDrawFrame: a host that asks for no frame paints nothing.
JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeScreenshot(JNIEnv* env, jclass, jstring path) {
    const std::string file = JniHelper::jstring2string(env, path);
    if (file.empty()) {
        engine::log("host: a screenshot needs a file name");
        return JNI_FALSE;
    }
    return engine::Director::getInstance()->saveFrame(file) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_brakmoor_host_Native_nativeDrawFrame(JNIEnv* env, jclass, jintArray argb) {
    if (!argb) return JNI_FALSE;
    // The kept frame takes the view's size as it is painted: that is the size the array must have.
    if (!engine::Director::getInstance()->drawFrame(g_frame)) return JNI_FALSE;
    const jsize wanted = static_cast<jsize>(g_frame.width()) * g_frame.height();
    const jsize given = env->GetArrayLength(argb);
    if (given != wanted) {
        engine::log("host: a frame of %dx%d needs %d pixels, not %d", g_frame.width(), g_frame.height(),
                    static_cast<int>(wanted), static_cast<int>(given));
        return JNI_FALSE;
    }
    // Written in place: no copy of the frame on the Java heap per frame.
    auto* out = static_cast<jint*>(env->GetPrimitiveArrayCritical(argb, nullptr));
    if (!out) return JNI_FALSE;
    toArgb(g_frame, out);
    env->ReleasePrimitiveArrayCritical(argb, out, 0);
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_brakmoor_host_Native_nativeExit(JNIEnv*, jclass) {
    // The application object goes first and takes the game's singletons with it, in its order;
    // then the rest, so that a later nativeStart finds the process as a fresh one does (the
    // desktop's restart of the application).
    delete g_app;
    g_app = nullptr;
    AppDelegate::tearDownProcess();
    if (g_view) {
        g_view->release();
        g_view = nullptr;
    }
}

} // extern "C"
