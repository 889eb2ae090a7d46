/*
 * Fills the opponent and loot panel from the game state, the arguments of setInfo and the current
 * battle manager. initGui must run first: it finds the row panels and records their places, from
 * which checkToShowDarkElixir later works out where each row goes. Widgets are otherwise looked up
 * by name on each use, and a missing one is skipped, so the panel also works with part of the
 * layout absent. The seed row serves both the rose and the goat event, sharing one label.
 */
#include "Game/GUIs/Battle/BattleTopLeftGui.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

namespace {
using BattleScreenParts::spriteOrEmpty;
using GameState::stateIn;

// A whole decimal int and nothing else; false for anything strtol would stop in or clip.
bool parseInt(const std::string& text, int& out) {
    // strtol would read an empty text as 0 and stop at its end, which would pass the test below.
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // spoil the result.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // "12b" fails because reading stops at the b. The range test matters where long is wider than
    // int.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}
} // namespace

bool BattleTopLeftGui::init() {
    if (!engine::Layer::init()) return false;
    initGui();
    return true;
}

void BattleTopLeftGui::initGui() {
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("BattleTopLeftGui: %s cannot be read", kLayoutFile);
        return;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    setLabel("get_loot_label", localizedText("GET_LOOT_LABEL"));
    setLabel("label_Text2", localizedText("LOOSER"));
    // Each of these may be null when the layout lacks the widget; later uses test for that.
    infoPanel = root->getChildByName("infoPanel");
    trophyPanel = root->getChildByName("trophy_panel");
    darkElixirPanel = root->getChildByName("dElixir_panel");
    seedPanel = root->getChildByName("panel_seed");
    // The rows' own places: closing up moves them, a later battle puts them back.
    if (trophyPanel) trophyPlace = trophyPanel->getPosition();
    if (darkElixirPanel) darkElixirPlace = darkElixirPanel->getPosition();
    if (seedPanel) seedPlace = seedPanel->getPosition();
    // The layer takes the frame's size when there is one, so its content size matches the drawn
    // panel and not the whole layout.
    if (CustomExt::UIWidget* frame = root->getChildByName("panel"))
        setContentSize(frame->getSize());
    else
        setContentSize(root->getSize());
    if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());
}

CustomExt::UIWidget* BattleTopLeftGui::getWidget(const std::string& name) const {
    return root ? root->getChildByName(name) : nullptr;
}

std::string BattleTopLeftGui::getLabelText(const std::string& name) const {
    auto* label = dynamic_cast<CustomExt::UILabel*>(getWidget(name));
    return label ? label->getStringValue() : std::string();
}

bool BattleTopLeftGui::isWidgetShown(const std::string& name) const {
    const engine::Node* node = getWidget(name);
    if (!node) return false;
    // The walk ends at this layer, so hiding the layer itself does not count; a label inside a
    // hidden info panel does count as hidden.
    for (; node && node != this; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void BattleTopLeftGui::setLabel(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(getWidget(name))) label->setText(text);
}

void BattleTopLeftGui::setShown(const char* name, bool shown) {
    if (CustomExt::UIWidget* widget = getWidget(name)) widget->setVisible(shown);
}

void BattleTopLeftGui::setInfo(const std::string& name, int gold, int elixir, int trophiesWin, int trophiesLose,
                               int darkElixir) {
    const int state = GameDataMgr::gameState;
    // The island shows a single uranium amount in place of gold, so the two sets of widgets are
    // always switched opposite ways.
    const bool island = state == GameState::kIsland;
    setShown("panel_normal", !island);
    setShown("image_Gold", !island);
    setShown("label_Gold", !island);
    setShown("image_Uranium", island);
    setShown("label_Uranium", island);
    setShown("panelRes", true);
    // The trophy row is hidden in the states listed here and shown in the rest.
    if (trophyPanel)
        trophyPanel->setVisible(!stateIn(state, {GameState::kSinglePlayer, GameState::kRockMaze, GameState::kIsland,
                                                 GameState::kFriendly, GameState::kIslandList}));
    setLabel("label_Name", getName(name));
    if (state == GameState::kSinglePlayer && seedPanel) seedPanel->setVisible(false);
    if (island) {
        // The island's amount comes from the battle manager, not from the arguments. Returning
        // here leaves the loot and trophy labels with their earlier text.
        const BattleMgr* battle = BattleMgr::getCurInstance();
        setLabel("label_Uranium", Utility::standardNumber(battle ? battle->eventValueB : 0));
        return;
    }
    setLabel("label_Gold", Utility::standardNumber(gold));
    setLabel("label_Elixir", Utility::standardNumber(elixir));
    setLabel("label_DarkElixir", Utility::standardNumber(darkElixir));
    setLabel("label_TrophyWin", std::to_string(trophiesWin));
    // Trophies at stake are a loss: a positive count is shown as what is taken away.
    const long long lose = trophiesLose > 0 ? -static_cast<long long>(trophiesLose) : trophiesLose;
    // 25 is shown as -25, and a count that is already negative stays as it is.
    setLabel("label_TrophyLost", std::to_string(lose));
}

std::string BattleTopLeftGui::getName(const std::string& name) {
    const int state = GameDataMgr::gameState;
    if (state == GameState::kSinglePlayer) {
        // The localised text is never a format: only its number placeholder is filled.
        std::string text = localizedText("SINGLE_MAP_NAME");
        // With point 7, the placeholder in the localised text becomes 7. setSinglePoint must
        // therefore be called before setInfo.
        CStringUtils::replace(text, "%d", singlePoint);
        return text;
    }
    // Here the name is a localisation key, not a text to show.
    if (state == GameState::kIslandList) return localizedText(name);
    if (state == GameState::kRockMaze) {
        // "<word> <word> <number>": the battlefield's number is the third word.
        std::istringstream words(name);
        std::vector<std::string> parts;
        // Keeping up to four words is enough to tell a longer name from one of exactly three.
        for (std::string word; words >> word && parts.size() < 4;) parts.push_back(word);
        int number = 0;
        // "Maze Field 12" gives 12 and the localised battlefield name; "Maze Field 12b" or a
        // two-word name falls through to the name itself.
        if (parts.size() != 3 || !parseInt(parts[2], number)) {
            engine::log("BattleTopLeftGui: rock-maze name \"%s\" is not two words and a number, shown as it is",
                        name.c_str());
            return name;
        }
        return localizedText("L_BATTLEFIELD") + " " + std::to_string(number);
    }
    return name;
}

void BattleTopLeftGui::updateResource() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Without a battle the labels keep the amounts last shown.
    if (!battle) return;
    setLabel("label_Gold", Utility::standardNumber(battle->lootGold));
    setLabel("label_Elixir", Utility::standardNumber(battle->lootElixir));
    setLabel("label_DarkElixir", Utility::standardNumber(battle->lootDarkElixir));
}

void BattleTopLeftGui::showGui(bool visible) {
    if (infoPanel) infoPanel->setVisible(visible);
}

void BattleTopLeftGui::checkToShowDarkElixir() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    const bool dark = battle && battle->hasDarkStorage;
    const bool goat = data->isGoatEvent();
    // The single-player map never gives seeds.
    const bool seeds = (data->isRoseEvent() || goat) && GameDataMgr::gameState != GameState::kSinglePlayer;
    if (darkElixirPanel) darkElixirPanel->setVisible(dark);
    if (seedPanel) seedPanel->setVisible(seeds);
    // With both rows shown, seeds and trophies keep their own places. With dark elixir only,
    // trophies move to the seed place. With seeds only, seeds take the dark-elixir place and
    // trophies the seed place. With neither, trophies take the dark-elixir place.
    engine::Vec2 trophyAt = trophyPlace;
    engine::Vec2 seedAt = seedPlace;
    if (dark && !seeds) {
        trophyAt = seedPlace;
    } else if (!dark && seeds) {
        seedAt = darkElixirPlace;
        trophyAt = seedPlace;
    } else if (!dark && !seeds) {
        trophyAt = darkElixirPlace;
    }
    // Positions are worked out from the recorded places and not from the current ones, so repeated
    // calls do not shift the rows further.
    if (trophyPanel) trophyPanel->setPosition(trophyAt);
    if (seedPanel) seedPanel->setPosition(seedAt);
    // Made for an earlier goat battle, it stays on the panel: shown only while the event runs.
    if (food) food->setVisible(goat);
    if (!seeds) return;
    // The goat event wins when both run: its food picture replaces the two seed pictures.
    if (goat) {
        setShown("seed_vip", false);
        setShown("seed_normal", false);
        // Made once and reused by later calls. Without a seed panel to hold it, no picture is
        // made.
        if (!food && seedPanel) {
            food = spriteOrEmpty(kFoodPicture);
            if (food) {
                food->setScale(kFoodScale);
                if (CustomExt::UIWidget* normal = getWidget("seed_normal")) food->setPosition(normal->getPosition());
                seedPanel->addChild(food);
            }
        }
        return;
    }
    // Strictly above the limit: a player whose trophies equal it still gets the normal seed
    // picture.
    const bool vip = data->myInfo.trophies > EventConfig::roseEventTrophyRange;
    setShown("seed_vip", vip);
    setShown("seed_normal", !vip);
}

void BattleTopLeftGui::updateRoseSeed() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // The same label is written by updateFoodReceive, so whichever is called last decides the
    // number shown.
    setLabel("label_Seed", Utility::standardNumber(battle ? battle->roseSeeds : 0));
}

void BattleTopLeftGui::updateFoodReceive() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Reads 0 without a battle, as updateRoseSeed does.
    setLabel("label_Seed", Utility::standardNumber(battle ? battle->goatFood : 0));
}

void BattleTopLeftGui::updateOlympus(bool on) {
    setShown("panelOlympus", on);
    setShown("panelRes", !on);
    // showGui sets this panel too, so a later call there overrides the choice made here.
    if (infoPanel) infoPanel->setVisible(!on);
    // Turning the buffs off only swaps the panels back; the buff labels keep their old values, out
    // of sight.
    if (!on) return;
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Both buffs read 0 without a battle. Damage is shown as a percentage, speed as a plain
    // number.
    const float damage = battle ? battle->getSuperBuff("SPE_12") : 0.f;
    const float speed = battle ? battle->getSuperBuff("SPE_13") : 0.f;
    setLabel("buff_dam_value", std::to_string(clampToInt(damage)) + "%");
    setLabel("buff_speed_value", std::to_string(clampToInt(speed)));
}
