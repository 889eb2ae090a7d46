/*
 * Fills the screen shown when a battle ends, in one of three layouts, and takes the player home
 * from it. An initGui variant loads the layout, wires its buttons and adds the turning light; the
 * matching setInfo or setResult call then copies the battle manager's outcome into the widgets and
 * makes the screen visible. Widgets are found by name, and a missing one is skipped. The star
 * count copied at the start of filling is shared by the star animation, the event panels and the
 * island confirm button. Leaving stops the animations and sounds, then reaches returnHome, through
 * the clouds when there are any.
 */
#include "Game/GUIs/Battle/BattleGuiEnd.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/WorldMap/IslandDialogs.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Map/MapMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"

#include <cmath>
#include <string>

namespace {

using BattleScreenParts::spriteOrEmpty;
constexpr const char* kLightPicture = "effect_end_game.png";
// Added to half the parent's height, so the light sits 100 units above the centre.
constexpr float kLightRaise = 100.f;
// The star's pulse.
constexpr float kStarBigScale = 1.2f;
// One pulse lasts 0.3 + 0.15 + 0.1 = 0.55 seconds, and the next star appears only after that.
constexpr float kStarGrowSeconds = 0.3f;
constexpr float kStarShrinkSeconds = 0.15f;
constexpr float kStarPauseSeconds = 0.1f;
// Pictures of the seed panel's other rewards, at this scale.
constexpr const char* kGoatFoodPicture = "event_tet/food.png";
constexpr const char* kDicePicture = "rock_maze/dice/1.png";
constexpr float kSeedPictureScale = 0.4f;
// The rock-maze reward tile.
constexpr float kRewardTileScale = 0.63f;
constexpr float kRewardScale = 0.8f;
// The island list's gift tiles: full and plain map sizes.
constexpr float kGiftScale = 0.8f;
// Chosen when MapMgr::scale does not exceed kPlainMapScale.
constexpr float kGiftScalePlain = 0.6f;
constexpr double kPlainMapScale = 0.6;

// The three resources in the order of the bonus values: key, loot label, bonus label.
struct Resource {
    const char* key;
    const char* lootLabel;
    const char* bonusLabel;
};
// An index here also selects resultBonus, bonusPaid and the taken array in setInfo. Dark elixir
// must stay at index 2, which setInfo tests by number.
constexpr Resource kResources[3] = {
    {"gold", "labelGold", "labelGoldBonus"},
    {"elixir", "labelElixir", "labelElixirBonus"},
    {"darkElixir", "labelDarkElixir", "labelDarkElixirBonus"},
};

// The island list's resource by what the island held or gave: pictures, name key.
struct IslandLook {
    const char* resource;
    const char* island;
    const char* nameKey;
};
// Indexed by the kind worked out in setResultResIsland, in the same order as its taken array:
// gold, elixir, dark elixir.
constexpr IslandLook kIslandLooks[3] = {
    {"gold_battle.png", "select_island/gold_island.png", "L_GOLD_ISLAND"},
    {"elixir_battle.png", "select_island/elixir_island.png", "L_ELIXIR_ISLAND"},
    {"darkElixir_battle.png", "select_island/dElixir_island.png", "L_DELIXIR_ISLAND"},
};

// The island's bonus ticket by the battle's island value.
struct TicketLook {
    int value;
    const char* picture;
};
constexpr TicketLook kTickets[] = {
    {50, "select_island/ic_gold_ticket.png"},
    {51, "select_island/ic_elixir_ticket.png"},
    {52, "select_island/ic_dElixir_ticket.png"},
};

// The event panel's spells: their counts go to "num_spell_0..2", never to a slot.
constexpr int kSuperSpells = 3;
constexpr const char* kSuperSpellCodes[kSuperSpells] = {"SPE_11", "SPE_12", "SPE_13"};
// Returns the digit that ends the counter widget's name, or -1 for a code that gets an ordinary
// slot.
int superSpellIndex(const std::string& code) {
    for (int i = 0; i < kSuperSpells; ++i)
        if (code == kSuperSpellCodes[i]) return i;
    return -1;
}

// A picture widget's sprite, whatever the layout hosted.
engine::Sprite* hostedSprite(CustomExt::UIWidget* widget) {
    auto* host = dynamic_cast<ORVOGUIObject*>(widget);
    return host ? dynamic_cast<engine::Sprite*>(host->hostedNode) : nullptr;
}

// Swaps the picture inside the sprite already in the layout, so its parent, position and scale
// stay. If the file gives no sprite, the old picture remains.
void setPicture(CustomExt::UIWidget* widget, const char* file) {
    if (engine::Sprite* sprite = hostedSprite(widget)) {
        if (engine::Sprite* fresh = engine::Sprite::create(file)) {
            sprite->setTexture(fresh->getTexture());
            // The rectangle must follow the texture: with the old one, a new picture of another
            // size would be cut or show the wrong part.
            sprite->setTextureRect(fresh->getTextureRect());
        }
    }
}

} // namespace

// Every state other than the two island ones, including the rock maze and clan war, gets the
// ordinary layout; setInfo sorts those cases out itself.
int BattleGuiEnd::kindFor(int battleState) {
    if (battleState == GameState::kIslandList) return KIND_RES_ISLAND;
    if (battleState == GameState::kIsland) return KIND_ISLAND;
    return KIND_ORDINARY;
}

bool BattleGuiEnd::init() { return engine::Layer::init(); }

// The slots carry a reference taken by placeUsedTroops, which removing the children does not give
// back.
BattleGuiEnd::~BattleGuiEnd() { removeAllItem(); }

// ---- building ------------------------------------------------------------------------------

bool BattleGuiEnd::loadLayout(const char* file) {
    // One instance keeps the first layout it loads; a later call returns true without reading its
    // file, so a different layout needs a new instance.
    if (root) return true;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        // The screen still takes its place and goes home; only its pictures and texts are missing.
        engine::log("BattleGuiEnd: %s cannot be read", file);
        return false;
    }
    uiLayer = CustomExt::UILayer::create();
    uiLayer->addWidget(root);
    // placeUsedTroops centres its row across this width.
    root->setSize(engine::Director::getInstance()->getVisibleSize());
    addChild(uiLayer);
    panel = root->getChildByName("panel");
    scalePanel();
    return true;
}

// Width and height scale separately, so the panel follows the visible area whatever its
// proportions. A visible width of 1200 over a reference width of 800 gives a horizontal scale of
// 1.5.
void BattleGuiEnd::scalePanel() {
    if (!panel) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    ScreenUtils* screen = ScreenUtils::getCurInstance();
    // Zero stands for an unknown reference and turns the scaling off below, which also avoids a
    // division by zero.
    const float refWidth = screen ? screen->getChosenSet().defaultWidth : 0.f;
    const float refHeight = screen ? screen->getChosenSet().defaultHeight : 0.f;
    // No reference size: the layout's own size stands.
    if (refWidth > 0) panel->setScaleX(visible.width / refWidth);
    if (refHeight > 0) panel->setScaleY(visible.height / refHeight);
}

// Looks up the named widget, takes the button it hosts and connects the handler to a touch
// released inside it. Returns false when the widget is missing or no button can be made.
bool BattleGuiEnd::wire(const std::string& name, int tag, engine::SEL_ControlHandler handler) {
    auto* host = root ? dynamic_cast<ORVOGUIObject*>(root->getChildByName(name)) : nullptr;
    if (!host) {
        engine::log("BattleGuiEnd: no button %s", name.c_str());
        return false;
    }
    auto* button = dynamic_cast<fr::Button*>(host->hostedNode);
    if (!button) {
        // Its picture is missing: a plain button of the usual size keeps the way home open.
        engine::log("BattleGuiEnd: button %s has no picture", name.c_str());
        button = BattleScreenParts::plainButton();
        if (!button) return false;
        host->setHostedNode(button);
        host->getRenderer()->addChild(button);
    }
    button->setTag(tag);
    button->setName(name);
    button->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return true;
}

// Creates the light once and leaves it still; startLight sets it turning. It goes into the panel,
// else the root, else this screen, so it has a parent even when the layout could not be read.
void BattleGuiEnd::addLight() {
    if (light) return;
    light = spriteOrEmpty(kLightPicture);
    if (!light) return;
    engine::Node* parent = panel ? static_cast<engine::Node*>(panel) : root ? static_cast<engine::Node*>(root) : this;
    // The unscaled content size is right here, because a child's position is in its parent's own
    // space. A panel of 800 by 600 puts the light at (400, 400).
    const engine::Size size = panel ? panel->getContentSize() : engine::Director::getInstance()->getVisibleSize();
    light->setPosition(engine::Vec2(size.width / 2, size.height / 2 + kLightRaise));
    // Order -1 draws the light behind the parent's children of order 0 and above.
    parent->addChild(light, -1);
}

void BattleGuiEnd::initGui() {
    // Set before loading, so the kind is right even if the layout cannot be read.
    layoutKind = KIND_ORDINARY;
    if (!loadLayout(kLayoutFile)) return;
    setText("share_label", localizedText("SHARE"));
    setText("ban_nhan_duoc", localizedText("GET_LOOT_END_BATTLE"));
    setText("buttonHomeLabel", localizedText("L_GO_HOME"));
    wire("shareFB", kShareTag, control_selector(BattleGuiEnd::shareBattleResult));
    wire("buttonHome", kHomeTag, control_selector(BattleGuiEnd::onButtonClick));
    addLight();
    // Remembered before showDarkElixir can move the row, so that it can be put back.
    if (CustomExt::UIWidget* row = getWidget("bgTrophy")) trophyRowPosition = row->getPosition();
}

void BattleGuiEnd::initGuiIsland() {
    layoutKind = KIND_ISLAND;
    if (!loadLayout(kIslandLayoutFile)) return;
    // This button has its own handler because a won island may open the chests before going home.
    wire("button_ok", kConfirmTag, control_selector(BattleGuiEnd::onButtonConfirmIsland));
    addLight();
}

void BattleGuiEnd::initGuiResIsland() {
    layoutKind = KIND_RES_ISLAND;
    if (!loadLayout(kResIslandLayoutFile)) return;
    wire("btn_ok", kHomeTag, control_selector(BattleGuiEnd::onButtonClick));
    addLight();
}

// ---- widgets -------------------------------------------------------------------------------

CustomExt::UIWidget* BattleGuiEnd::getWidget(const std::string& name) const {
    // Null means either no layout or no such name. The helpers below accept both, so callers need
    // not check.
    return root ? root->getChildByName(name) : nullptr;
}

// The cast also gives null for a widget that is not a label, which is then left alone.
void BattleGuiEnd::setText(const std::string& name, const std::string& text) const {
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(getWidget(name))) label->setText(text);
}

std::string BattleGuiEnd::getText(const std::string& name) const {
    auto* label = dynamic_cast<CustomExt::UILabel*>(getWidget(name));
    return label ? label->getStringValue() : std::string();
}

void BattleGuiEnd::setVisibleWidget(const std::string& name, bool visible) const {
    if (CustomExt::UIWidget* w = getWidget(name)) w->setVisible(visible);
}

bool BattleGuiEnd::isWidgetVisible(const std::string& name) const {
    CustomExt::UIWidget* w = getWidget(name);
    return w && w->isVisible();
}

// Counts the stars visible now. During the animation this is the number revealed so far, which can
// be lower than starsWon.
int BattleGuiEnd::getStarsShown() const {
    int shown = 0;
    for (int i = 1; i <= kStars; ++i) shown += isWidgetVisible("imageStar" + std::to_string(i));
    return shown;
}

bool BattleGuiEnd::isShowing() const { return getParent() && isVisible(); }

// Reads the row where it stands now, unlike trophyRowPosition, which keeps its place from the
// layout.
engine::Vec2 BattleGuiEnd::getTrophyRowPosition() const {
    CustomExt::UIWidget* row = getWidget("bgTrophy");
    return row ? row->getPosition() : engine::Vec2(0, 0);
}

void BattleGuiEnd::playSound(const char* name) {
    // Recorded even when there is no sound object to play it.
    lastSound = name;
    if (CSound* sound = CSound::shared()) sound->playEffect(name, false);
}

void BattleGuiEnd::startLight() {
    if (!light) return;
    // Stopping the earlier turn first keeps repeated calls from stacking rotations and speeding
    // the light up.
    light->stopAllActions();
    light->setRotation(0);
    // Each round is a full turn and ends at the angle it began, so the repeat shows no jump.
    auto* turn = engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, -360.f));
    turn->setTag(kLightTag);
    light->runAction(turn);
}

// ---- the ordinary layout -------------------------------------------------------------------

void BattleGuiEnd::setInfo() {
    layoutKind = KIND_ORDINARY;
    BattleMgr* battle = BattleMgr::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    const int state = battle->battleState;
    const bool clanWar = state == GameState::kClanWarAttack;
    // Needed before the steps below: the clan-war reward, the win or loss picture, the stars and
    // the event panels all read it.
    starsWon = battle->stars;

    // 1.
    for (int i = 1; i <= kStars; ++i) setVisibleWidget("imageStar" + std::to_string(i), false);
    for (const Resource& r : kResources) setVisibleWidget(r.bonusLabel, false);
    // Cleared on each call, so a clan war, a replay or a battle without bonuses reads as nothing
    // paid.
    bonusPaid[0] = bonusPaid[1] = bonusPaid[2] = 0;
    conquestBonus = 0;

    // 2.
    gold = battle->gold;
    elixir = battle->elixir;
    darkElixir = battle->darkElixir;
    trophy = battle->trophy;
    // A clan-war attack with at least one star shows the war's reward in place of the loot.
    // Without a star, the battle's own figures stay.
    if (clanWar && starsWon > 0) {
        const ClanWarMgr::BattleReward& reward = ClanWarMgr::getInstance()->currentBattle;
        gold = reward.gold;
        elixir = reward.elixir;
        darkElixir = reward.darkElixir;
    }

    // 3.
    setText("labelGold", Utility::standardNumber(gold));
    setText("labelElixir", Utility::standardNumber(elixir));
    setText("labelDarkElixir", Utility::standardNumber(darkElixir));
    setText("labelTrophy", std::to_string(trophy));
    setText("quan_da_su_dung", localizedText("USE_TROOPS_END_BATTLE"));

    // 4. Paid on top of the loot here, once per result; a replay only shows what was paid then.
    const bool pays = !GameState::isReplay(state);
    // A clan war gets no bonus, and its bonus labels stay hidden from step 1.
    if (!clanWar) {
        const int taken[3] = {battle->gold, battle->elixir, battle->darkElixir};
        for (int i = 0; i < 3; ++i) {
            const double percent = battle->resultBonus[i];
            // The negated test also skips a percentage that is not a number, which a plain "<= 0"
            // would let through.
            if (!(percent > 0)) continue;
            // The dark-elixir bonus needs some dark elixir taken; gold and elixir show their label
            // on the percentage alone.
            if (i == 2 && taken[2] <= 0) continue;
            const int bonus = BattleScreenParts::lootBonus(taken[i], percent);
            setVisibleWidget(kResources[i].bonusLabel, true);
            setText(kResources[i].bonusLabel, "+" + std::to_string(bonus));
            // A replay stops here: the label is visible, but no money is added and bonusPaid stays
            // 0.
            if (!pays) continue;
            bonusPaid[i] = bonus;
            // Clearing bonusPaid above does not undo an earlier payment, so call setInfo only once
            // for a result that pays.
            data->addMoney(kResources[i].key, bonus);
        }
    }

    // 5.
    const bool won = starsWon > 0;
    setVisibleWidget("imageWin", won);
    setVisibleWidget("imageLost", !won);
    playSound(won ? "victory" : "defeated");
    std::string conquestLine;
    if (won && state == GameState::kAttack) {
        const int kind = data->conquestKind;
        // The conquest kind picks which one of the three loots counts; a kind outside 1 to 3 gives
        // 0.
        const long long loot = kind == 1   ? battle->gold
                               : kind == 2 ? battle->elixir
                               : kind == 3 ? battle->darkElixir
                                           : 0;
        // Multiplying before dividing keeps the precision: 12345 at 80 percent gives 987600 / 100
        // = 9876, while dividing first would give 9840. The wide type leaves room for the product.
        // The figure is shown and stored, and setInfo adds no money for it.
        conquestBonus = loot * static_cast<long long>(battle->percentage) / 100;
        conquestLine = localizedText("BONUS_POINT_CHINH_PHAT");
        CStringUtils::replace(conquestLine, "%s", CStringUtils::toString(conquestBonus));
    }
    // For any other outcome the line is empty, which clears the label.
    setText("tich_luy", conquestLine);

    // 6.
    startLight();
    // Step 1 has hidden the stars; the animation reveals them one by one from the first.
    starCounter = 1;
    playEffectStar();

    // 7.
    placeUsedTroops(true, root ? static_cast<engine::Node*>(root) : this);

    // 8.
    showDarkElixir();
    showTrophy();
    // The order matters. showEventRose starts by hiding panel_seed, which the goat and dice
    // rewards may show again, and showEventOlympus hides the panel_result that showEventRockMaze
    // may have shown.
    showEventRose();
    if (data->isGoatEvent()) showEventGoat();
    showEventRockMaze();
    showEventOlympus();

    // 9.
    if (clanWar && !ClanWarMgr::getInstance()->isBattleDay())
        if (CityMgr* city = CityMgr::getCurInstance()) city->showMessageBox("thongbao", "WAR_EXPRITED_MSG");

    // 10.
    setVisible(true);
}

// Rebuilds the used troops as one centred row under the caption. With withSuperSpells set, the
// three event spells only fill their counters; without it they get slots like the rest.
void BattleGuiEnd::placeUsedTroops(bool withSuperSpells, engine::Node* parent) {
    removeAllItem();
    if (withSuperSpells)
        for (int i = 0; i < kSuperSpells; ++i) setText("num_spell_" + std::to_string(i), "x0");
    const BattleMgr* battle = BattleMgr::getInstance();
    for (const TroopStruct& used : battle->getUsedTroops()) {
        const int spell = withSuperSpells ? superSpellIndex(used.type) : -1;
        if (spell >= 0) {
            setText("num_spell_" + std::to_string(spell), "x" + std::to_string(used.count));
            continue;
        }
        BattleTroopItem* slot = BattleTroopItem::create();
        if (!slot) continue;
        slot->setDropTroopEndGame(used);
        slot->setScale(kSlotScale);
        // The list's own reference, given back in removeAllItem; it keeps the slot alive whether
        // or not it gets a parent.
        slot->retain();
        items.push_back(slot);
    }
    // With no parent the slots stay in the list without being placed.
    if (items.empty() || !parent) return;

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float width = root && root->getSize().width > 0 ? root->getSize().width : visible.width;
    // Under the caption, in the parent's space.
    float captionY = visible.height / 2;
    if (CustomExt::UIWidget* caption = getWidget("quan_da_su_dung")) {
        engine::Node* from = caption->getParent();
        // The caption may lie inside the scaled panel, so its height goes through world space
        // before it is used in the parent's space.
        engine::Vec2 world = from ? from->convertToWorldSpace(caption->getPosition()) : caption->getPosition();
        captionY = parent->convertToNodeSpace(world).y;
    }
    // The first slot's size stands for all of them.
    const engine::Size tile = items.front()->getContentSize();
    const float w = tile.width * kSlotScale;
    const float h = tile.height * kSlotScale;
    const float n = static_cast<float>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Each slot takes its width plus one gap. With a total width of 800, slots 80 wide, a gap
        // of 10 and three slots, the first centre is 400 - 135 + 40 = 305, then 395 and 485.
        const float x = width / 2 - (w + kSlotGap) * n / 2 + w / 2 + (w + kSlotGap) * static_cast<float>(i);
        // Half a slot below the caption, plus a drop that grows with the map scale.
        const float y = captionY - h / 2 - kSlotDrop * static_cast<float>(MapMgr::scale);
        items[i]->setPosition(engine::Vec2(x, y));
        parent->addChild(items[i]);
    }
}

void BattleGuiEnd::showDarkElixir() {
    const BattleMgr* battle = BattleMgr::getInstance();
    // A clan-war attack shows the row even without a dark storage, since its reward has a
    // dark-elixir part.
    const bool shown = battle->hasDarkStorage || battle->battleState == GameState::kClanWarAttack;
    setVisibleWidget("bgDarkElixir", shown);
    setVisibleWidget("labelDarkElixir", shown);
    CustomExt::UIWidget* row = getWidget("bgTrophy");
    if (!row) return;
    if (shown) {
        row->setPosition(trophyRowPosition);
        return;
    }
    // The trophy row closes up to the dark-elixir row's height.
    CustomExt::UIWidget* dark = getWidget("bgDarkElixir");
    // Worked out from the remembered position, not the current one, so repeated calls do not
    // drift. A stored (300, 100) and a dark row at height 140 give (300, 140).
    row->setPosition(engine::Vec2(trophyRowPosition.x, dark ? dark->getPosition().y : trophyRowPosition.y));
}

void BattleGuiEnd::showTrophy() {
    const int state = BattleMgr::getInstance()->battleState;
    // Single-player battles and clan-war attacks hide the trophy row, though setInfo has filled in
    // its number.
    setVisibleWidget("bgTrophy", state != GameState::kSinglePlayer && state != GameState::kClanWarAttack);
}

void BattleGuiEnd::showEventRose() {
    setVisibleWidget("panel_seed", false);
    const BattleMgr* battle = BattleMgr::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    if (battle->battleState != GameState::kAttack || starsWon < 1 || !data->isRoseEvent()) return;
    setVisibleWidget("panel_seed", true);
    // A picture left by showSeedPicture would cover the same place; it is only hidden here, and
    // the next showSeedPicture removes it.
    if (eventPicture) eventPicture->setVisible(false);
    // The player's own trophies decide which seed is pictured, and reaching the limit exactly
    // already counts.
    const bool precious = data->myInfo.trophies >= EventConfig::roseEventTrophyRange;
    setVisibleWidget("seed_vip", precious);
    setVisibleWidget("seed_normal", !precious);
    setText("labelSeed", " + " + std::to_string(battle->roseSeeds));
}

// Borrows the seed panel for another reward: both seed pictures are hidden, and the new one takes
// the ordinary seed's place and shares its amount label.
void BattleGuiEnd::showSeedPicture(const char* picture, int amount) {
    setVisibleWidget("panel_seed", true);
    setVisibleWidget("seed_vip", false);
    setVisibleWidget("seed_normal", false);
    CustomExt::UIWidget* seedPanel = getWidget("panel_seed");
    // Two rewards can come in one result, such as goat food and then dice. The earlier picture is
    // removed, so the last one shown wins.
    if (eventPicture) {
        eventPicture->removeFromParentAndCleanup(true);
        eventPicture = nullptr;
    }
    eventPicture = spriteOrEmpty(picture);
    if (eventPicture && seedPanel) {
        eventPicture->setScale(kSeedPictureScale);
        if (CustomExt::UIWidget* normal = getWidget("seed_normal")) eventPicture->setPosition(normal->getPosition());
        seedPanel->addChild(eventPicture);
    }
    setText("labelSeed", " + " + std::to_string(amount));
}

void BattleGuiEnd::showEventGoat() {
    const BattleMgr* battle = BattleMgr::getInstance();
    // Needs an ordinary attack with at least one star. The event is checked here as well as in
    // setInfo, so a direct call outside it does nothing.
    if (battle->battleState != GameState::kAttack || starsWon < 1 || !GameDataMgr::getInstance()->isGoatEvent()) return;
    showSeedPicture(kGoatFoodPicture, battle->goatFood);
}

void BattleGuiEnd::showEventRockMaze() {
    const BattleMgr* battle = BattleMgr::getInstance();
    // The tile from an earlier result goes first, since not every path below makes a new one.
    if (rockMazeReward) {
        rockMazeReward->removeFromParentAndCleanup(true);
        rockMazeReward = nullptr;
    }
    if (battle->battleState != GameState::kRockMaze) {
        setVisibleWidget("panel_result", true);
        setVisibleWidget("panel_rockmaze", false);
        // Outside the maze a won battle may still award dice, which replace a seed or goat picture
        // set just before.
        if (battle->eventValueA > 0 && starsWon > 0) showSeedPicture(kDicePicture, battle->eventValueA);
        return;
    }
    // Replaces the caption written in step 3 of setInfo, so it has to run after it.
    setText("quan_da_su_dung", localizedText("TIP_ROCK_MAZE_END_BATTLE"));
    setVisibleWidget("panel_result", false);
    setVisibleWidget("panel_rockmaze", true);
    if (starsWon < kIslandWinStars) {
        setText("rockmaze_result", localizedText("TRY_AGAIN_BATTLE"));
        return;
    }
    setText("rockmaze_result", localizedText("RECEIVE_GIFT"));
    // The reward entry of this maze battle; a missing one shows no tile.
    RockMazeMgr* maze = RockMazeMgr::getInstance();
    const rapidjson::Value* entry = nullptr;
    // Each level is checked for its type before the lookup, because FindMember requires an object
    // and indexing requires an array and a valid index.
    if (maze->mazeConfig && maze->mazeConfig->IsObject()) {
        auto gifts = maze->mazeConfig->FindMember("attackGift");
        if (gifts != maze->mazeConfig->MemberEnd() && gifts->value.IsObject()) {
            auto list = gifts->value.FindMember(maze->levelKey.c_str());
            if (list != gifts->value.MemberEnd() && list->value.IsArray() && maze->attackGiftIndex >= 0 &&
                static_cast<rapidjson::SizeType>(maze->attackGiftIndex) < list->value.Size())
                entry = &list->value[static_cast<rapidjson::SizeType>(maze->attackGiftIndex)];
        }
    }
    if (!entry || !entry->IsObject()) {
        engine::log("BattleGuiEnd: no rock-maze gift %d for level %s", maze->attackGiftIndex, maze->levelKey.c_str());
        return;
    }
    // A field that is missing or is not an integer reads as 0.
    const auto number = [entry](const char* key) {
        auto m = entry->FindMember(key);
        return m != entry->MemberEnd() && m->value.IsInt() ? m->value.GetInt() : 0;
    };
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(number("id"), number("level"));
    item.count = number("num");
    rockMazeReward = ItemButton::createButtonItemStored();
    CustomExt::UIWidget* label = getWidget("rockmaze_result");
    if (!rockMazeReward || !label) {
        // Keeps the member for tiles that are in the tree, as the next call removes the tile
        // through this pointer.
        rockMazeReward = nullptr;
        return;
    }
    rockMazeReward->setButtonWith(item, true, kRewardTileScale);
    rockMazeReward->setScale(kRewardScale);
    rockMazeReward->usable = false;
    // Setting a node's scale leaves its content size unchanged, so the scale is applied by hand: a
    // height of 100 becomes 80, and the tile is placed at -40.
    const float height = rockMazeReward->getContentSize().height * kRewardScale;
    rockMazeReward->setPosition(engine::Vec2(0, -height / 2));
    label->addChild(rockMazeReward);
}

void BattleGuiEnd::showEventOlympus() {
    const BattleMgr* battle = BattleMgr::getInstance();
    CustomExt::UIWidget* holder = getWidget("L_WIN_FOR_TICKET");
    // Removes the text added by an earlier call, even if this battle has no Olympus part.
    if (holder) holder->removeChildByTag(kAddedTag, true);
    // A negative god number means the battle is not an Olympus one.
    const bool olympus = battle->olympusGod >= 0;
    setVisibleWidget("panel_olympus", olympus);
    if (!olympus) return;
    engine::log("OLYMPUS %d", battle->olympusGod);
    setVisibleWidget("panel_result", false);
    if (!holder) return;
    // The full number of stars announces the ticket as won; fewer use the other text.
    LabelBM* text = LabelBM::create(localizedText(starsWon >= kStars ? "L_WIN_TICKET" : "L_WIN_FOR_TICKET"),
                                    FONT_TYPE_2);
    if (!text) return;
    text->setColorSegment(Utility::getColor(2), localizedText("zITEM_45"));
    holder->addChild(text, 0, kAddedTag);
}

// ---- the star animation --------------------------------------------------------------------

void BattleGuiEnd::playEffectStar() {
    // starCounter is the next star to reveal. With two stars won, the first call shows star 1, the
    // second star 2, and the third finds 3 above starsWon and ends the chain. onButtonClick ends
    // it by setting the counter to 0.
    if (starCounter < 1 || starCounter > starsWon || starCounter > kStars) return;
    CustomExt::UIWidget* star = getWidget("imageStar" + std::to_string(starCounter));
    // Advanced before the missing-widget check, so the call below moves on to the next star
    // instead of repeating this one.
    ++starCounter;
    if (!star) {
        playEffectStar();
        return;
    }
    star->setVisible(true);
    // A pulse stopped halfway can leave the star enlarged.
    star->setScale(1.f);
    auto* pulse = engine::Sequence::create(
        {engine::ScaleTo::create(kStarGrowSeconds, kStarBigScale), engine::ScaleTo::create(kStarShrinkSeconds, 1.f),
         engine::DelayTime::create(kStarPauseSeconds), engine::CallFunc::create([this] { playEffectStar(); })});
    pulse->setTag(kStarScaleTag);
    star->runAction(pulse);
}

// ---- the island layouts --------------------------------------------------------------------

void BattleGuiEnd::setResultIsland() {
    layoutKind = KIND_ISLAND;
    const BattleMgr* battle = BattleMgr::getInstance();
    starsWon = battle->stars;
    for (int i = 1; i <= kStars; ++i) setVisibleWidget("imageStar" + std::to_string(i), false);
    // An island counts as won only from kIslandWinStars, while setInfo counts a single star as a
    // win.
    const bool won = starsWon >= kIslandWinStars;
    setVisibleWidget("imageWin", won);
    setVisibleWidget("imageLost", !won);
    playSound(won ? "victory" : "defeated");
    setVisibleWidget("panel_result", won);
    if (won) setText("labelUranium", Utility::standardNumber(battle->eventValueB));
    startLight();
    starCounter = 1;
    playEffectStar();
    // The row is added to this screen rather than the root, and the caption's height is converted
    // to match.
    placeUsedTroops(false, this);

    // Stays null when no entry fits, which hides the ticket panel. An island value of 51 picks the
    // elixir ticket.
    const TicketLook* ticket = nullptr;
    for (const TicketLook& t : kTickets)
        if (t.value == battle->islandValue) ticket = &t;
    setVisibleWidget("panel_bonus_ticket", ticket != nullptr);
    if (ticket) setPicture(getWidget("ic_ticket"), ticket->picture);
    setVisible(true);
}

void BattleGuiEnd::setResultResIsland() {
    layoutKind = KIND_RES_ISLAND;
    const BattleMgr* battle = BattleMgr::getInstance();
    starsWon = battle->stars;
    gold = battle->gold;
    elixir = battle->elixir;
    darkElixir = battle->darkElixir;
    // Dark elixir is the fallback. Gold is tested before elixir, so it wins if both are present;
    // an island with no gold figures and 500 elixir taken gives kind 1 and shows 500.
    int kind = 2;
    if (battle->lootGold > 0 || battle->gold > 0)
        kind = 0;
    else if (battle->lootElixir > 0 || battle->elixir > 0)
        kind = 1;
    const IslandLook& look = kIslandLooks[kind];
    const int taken[3] = {battle->gold, battle->elixir, battle->darkElixir};
    setPicture(getWidget("img_res"), look.resource);
    setPicture(getWidget("img_island"), look.island);
    setText("lb_island", localizedText(look.nameKey));
    setText("lb_rop_res", Utility::standardNumber(taken[kind]));

    CustomExt::UIWidget* giftPanel = getWidget("panel_bonus_gift");
    // The whole row is rebuilt on each call, so gifts of an earlier result do not remain.
    if (giftRow) {
        giftRow->removeFromParentAndCleanup(true);
        giftRow = nullptr;
    }
    if (giftPanel) {
        giftRow = engine::Node::create();
        // With the anchor in the middle, placing the row at the panel's centre centres it.
        giftRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        giftRow->setTag(kAddedTag);
        const bool full = MapMgr::scale > kPlainMapScale;
        const float scale = full ? kGiftScale : kGiftScalePlain;
        float x = 0;
        float height = 0;
        for (const DataInventoryItem& gift : ResIslandMgr::getInstance()->getBonusGift(battle->percentage)) {
            ItemButton* tile = ItemButton::createButtonItem();
            if (!tile) continue;
            tile->setButtonWith(gift, true, scale);
            if (full && tile->getLabel()) tile->getLabel()->setScale(kGiftScale);
            tile->usable = false;
            const engine::Size size(tile->getContentSize().width * scale, tile->getContentSize().height * scale);
            // x is the left edge of the next tile, and half the scaled size takes it to the tile's
            // centre.
            tile->setPosition(engine::Vec2(x + size.width / 2, size.height / 2));
            x += size.width + static_cast<float>(BORDER_SIZE);
            if (size.height > height) height = size.height;
            giftRow->addChild(tile);
        }
        // Takes off the gap after the last tile: two tiles 80 wide with a border of 10 leave x at
        // 180 and a row of 170. Without gifts the width is 0.
        const float rowWidth = x > 0 ? x - static_cast<float>(BORDER_SIZE) : 0;
        giftRow->setContentSize(engine::Size(rowWidth, height));
        const engine::Size panelSize = giftPanel->getContentSize();
        giftRow->setPosition(engine::Vec2(panelSize.width / 2, panelSize.height / 2));
        giftPanel->addChild(giftRow);
    }
    setText("quan_da_su_dung", localizedText("USE_TROOPS_END_BATTLE"));
    placeUsedTroops(false, root ? static_cast<engine::Node*>(root) : this);
    setVisible(true);
    startLight();
}

// ---- leaving -------------------------------------------------------------------------------

void BattleGuiEnd::removeAllItem() {
    // Each slot leaves its parent while the list still holds it and is released afterwards, so the
    // pointer stays valid for both calls.
    for (BattleTroopItem* slot : items) {
        slot->removeFromParentAndCleanup(true);
        slot->release();
    }
    items.clear();
}

// Also called by onButtonConfirmIsland, so it must not depend on which button was pressed.
void BattleGuiEnd::onButtonClick(engine::Ref*, unsigned) {
    if (light) light->stopAllActions();
    for (int i = 1; i <= kStars; ++i)
        if (CustomExt::UIWidget* star = getWidget("imageStar" + std::to_string(i))) star->stopAllActions();
    // Makes any further playEffectStar call return at once.
    starCounter = 0;
    if (CSound* sound = CSound::shared()) sound->stopAllEffect();
    BattleMgr* battle = BattleMgr::getInstance();
    const int state = battle->battleState;
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    // A replay or a running tutorial marks the battle as finished with a result before going home.
    if (GameState::isReplay(state) || (tutorial && tutorial->isDoing())) battle->finishedWithResult = true;
    CityScreens* city = CityScreens::getCurInstance();
    if (LoadingGui* loading = city ? city->getLoadingGui() : nullptr) {
        // The clouds call returnHome themselves, so the direct call below must be skipped.
        loading->closeCloudWithCallBack(callfunc_selector(BattleGuiEnd::returnHome), this);
        return;
    }
    // No clouds to close: straight home.
    returnHome();
}

void BattleGuiEnd::returnHome() {
    // Set before the battle manager takes over, so its return code already runs in the going-home
    // state.
    GameDataMgr::gameState = GameState::kGoingHome;
    BattleMgr::getInstance()->returnHome();
}

void BattleGuiEnd::onButtonConfirmIsland(engine::Ref* sender, unsigned event) {
    // A lost island has no chests and leaves at once, as the home button does.
    if (starsWon < kIslandWinStars) {
        onButtonClick(sender, event);
        return;
    }
    setVisible(false);
    // The chests take the player home (to the map) from their own button.
    if (ChestIslandGui* chests = ChestIslandGui::getInstance()) {
        chests->startDialog();
        return;
    }
    // Without a chest dialog the player still goes home, from the screen hidden above.
    onButtonClick(sender, event);
}

void BattleGuiEnd::shareBattleResult(engine::Ref*, unsigned) {
    // Both buttons are hidden while shareScreen runs, so they are not part of what the screen
    // shows during that call.
    setVisibleWidget("shareFB", false);
    setVisibleWidget("buttonHome", false);
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    if (auto* game = guis ? dynamic_cast<GameScreen*>(guis->getScreen(MapMgr::kGameScreenId)) : nullptr)
        game->shareScreen();
    // Runs even if no game screen was found, so the player does not lose the way home.
    setVisibleWidget("shareFB", true);
    setVisibleWidget("buttonHome", true);
}
