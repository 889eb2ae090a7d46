/*
 * Builds the battle screen's panels and buttons and turns taps into calls on the battle, match
 * search, replay and city managers. initGUI creates the parts, after which showBattleGui makes the
 * layer visible, clears the state of the last search and sets the price of the next one. The
 * searching and ending flags keep a search from starting twice or while the battle is being left.
 * The home button hangs on the game screen instead of this layer, so its visibility and lifetime
 * are handled apart from the rest. Most calls check their part for null and so do nothing before
 * initGUI.
 */
#include "Game/GUIs/Battle/BattleGui.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/BattleShopTroop.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"
#include "Game/GUIs/Battle/BattleTopLeftGui.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Event/OlympusBattleGui.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/MapMgr.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace {
using BattleScreenParts::spriteOrEmpty;
constexpr int kPanelZ = 2;
constexpr float kEdge = 5.f;
constexpr float kCaptionShift = 10.f;
constexpr float kCostGap = 5.f;
constexpr float kSwordStartScale = 0.4f;

// Null without a GUI manager; callers must check the result.
engine::Node* gameScreen() {
    fr::GuiMgr* guis = fr::GuiMgr::shared();
    return guis ? guis->getScreen(MapMgr::kGameScreenId) : nullptr;
}

// Walks from the node up to, but not including, top, so a hidden parent in between counts while
// the visibility of top itself does not.
bool shownInTree(const engine::Node* node, const engine::Node* top) {
    if (!node) return false;
    for (; node && node != top; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}
} // namespace

bool BattleGui::init() { return engine::Layer::init(); }

// The home button is no child of this layer, so it must be taken off the game screen here; its
// target is this object. The two releases match the retain and the new in initGUI.
BattleGui::~BattleGui() {
    if (homeButton) {
        homeButton->removeFromParentAndCleanup(true);
        homeButton->release();
    }
    if (itemEffect) itemEffect->release();
}

// onButtonClick tells the buttons apart by the tag set here, so each button that uses that handler
// needs its own.
fr::Button* BattleGui::makeButton(const char* picture, const char* name, int tag) {
    // Without its picture a plain box, so a person still sees it and taps it.
    fr::Button* button = BattleScreenParts::buttonOrBox(picture);
    if (!button) button = fr::Button::create();
    button->setTag(tag);
    button->setName(name);
    return button;
}

// Each part is built only while its pointer is null, so a repeated call adds nothing twice. The
// troop bar must come first, because the buttons are placed by its height.
void BattleGui::initGUI() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!troopBar) {
        troopBar = BattleTroopGui::create();
        troopBar->initGui();
        addChild(troopBar);
    }
    if (!olympusPanel) {
        olympusPanel = OlympusBattleGui::create();
        addChild(olympusPanel);
    }
    // The scaled height, as the bar appears on screen; the next, end and sword buttons stand
    // directly on top of it.
    const float barHeight = troopBar->getContentSize().height * troopBar->getScaleY();
    if (!topLeft) {
        topLeft = BattleTopLeftGui::create();
        addChild(topLeft, kPanelZ);
        topLeft->setAnchorPoint(engine::Vec2(0, 0));
        // With the anchor at the lower left, the panel's scaled height is taken off the top edge:
        // 640 high with a panel of 200 at scale 0.5 gives y = 540.
        topLeft->setPosition(engine::Vec2(0, visible.height - topLeft->getContentSize().height * topLeft->getScaleY()));
    }
    if (!topCenter) {
        topCenter = BattleTopCenterGui::create();
        addChild(topCenter, kPanelZ);
    }
    if (!nextButton) {
        nextButton = makeButton("button_next_find.png", kNextButtonName, TAG_NEXT);
        nextButton->addTargetWithActionForControlEvents(this, control_selector(BattleGui::onButtonClick),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const engine::Size size = nextButton->getContentSize();
        nextButton->setPosition(engine::Vec2(visible.width - size.width / 2, barHeight + size.height / 2));
        addChild(nextButton);
        // A font that cannot be had leaves the caption out; the button still works.
        if (LabelBM* caption = LabelBM::create(localizedText("FIND_NEXT_BUTTON"), FONT_TYPE_2)) {
            caption->setPosition(
                engine::Vec2(kCaptionShift + size.width / 2, size.height / 2 + caption->getContentSize().height / 2));
            nextButton->addChild(caption);
        }
        // The "0" holds the place until showBattleGui sets the price; placeCost then moves both
        // the label and the icon.
        costLabel = LabelBM::create("0", FONT_TYPE_2);
        if (costLabel) {
            costLabel->setPosition(
                engine::Vec2(kCaptionShift + size.width / 2, size.height / 2 - costLabel->getContentSize().height));
            nextButton->addChild(costLabel);
        }
        goldIcon = spriteOrEmpty("gold_battle.png");
        if (goldIcon) nextButton->addChild(goldIcon);
    }
    if (!endButton) {
        endButton = makeButton("history_gui/button1.png", kEndButtonName, TAG_END);
        endButton->addTargetWithActionForControlEvents(this, control_selector(BattleGui::onButtonClick),
                                                       engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const engine::Size size = endButton->getContentSize();
        endButton->setPosition(engine::Vec2(kEdge + size.width / 2, barHeight + size.height / 2));
        addChild(endButton);
        if (LabelBM* caption = LabelBM::create(localizedText("END_GAME_BUTTON"), FONT_TYPE_0)) {
            caption->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            endButton->addChild(caption);
        }
    }
    if (!bottomRight) {
        bottomRight = BattleBottomRightGui::create();
        addChild(bottomRight);
        bottomRight->setVisible(false);
    }
    if (!homeButton) {
        homeButton = makeButton("home.png", kHomeButtonName, TAG_HOME);
        // The button's parent is the game screen, so this reference keeps the pointer valid even
        // if the screen lets go of its child. The destructor gives it back.
        homeButton->retain();
        homeButton->addTargetWithActionForControlEvents(this, control_selector(BattleGui::onButtonClick),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const float scale = ScreenUtils::share() ? ScreenUtils::share()->getMinScale() : 1.f;
        homeButton->setScale(scale);
        const engine::Size size = homeButton->getContentSize();
        // Half the size is multiplied by the scale so that the gap to the screen corner stays
        // kEdge at each scale.
        homeButton->setPosition(engine::Vec2(kEdge + size.width / 2 * scale, kEdge + size.height / 2 * scale));
        homeButton->setVisible(false);
        // The replay and the friend's city show it without this layer.
        if (engine::Node* screen = gameScreen()) screen->addChild(homeButton, kHomeButtonZ);
    }
    if (!aresSwordButton) {
        aresSwordButton = makeButton("ic_battle_ares_sword.png", kAresSwordButtonName, TAG_ARES_SWORD);
        aresSwordButton->addTargetWithActionForControlEvents(this, control_selector(BattleGui::useAresSword),
                                                             engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const engine::Size size = aresSwordButton->getContentSize();
        aresSwordButton->setPosition(engine::Vec2(visible.width - size.width / 2 - static_cast<float>(BORDER_SIZE),
                                                  barHeight + size.height / 2));
        aresSwordButton->setVisible(false);
        addChild(aresSwordButton);
    }
    // Comes after the home button because create is given that button.
    if (!itemEffect) {
        itemEffect = new SeedResourcesEffect();
        itemEffect->init();
        itemEffect->create(homeButton);
    }
}

// Must run again after each change of the price text, because the label's width changes with it.
// Nothing moves unless button, label and icon all exist.
void BattleGui::placeCost() {
    if (!nextButton || !costLabel || !goldIcon) return;
    const engine::Size button = nextButton->getContentSize();
    const float labelWidth = costLabel->getContentSize().width;
    const float labelHeight = costLabel->getContentSize().height;
    const float iconWidth = goldIcon->getContentSize().width;
    // The label and the icon centred as a pair.
    const int pair = static_cast<int>(labelWidth + iconWidth + kCostGap);
    // Whole numbers are used on the way. With a button 200 wide, a label of 60 and an icon of 30,
    // the pair is 95 and its half 47, so x = 100 - 47 + 30 + 10 = 93; the icon then stands at 93 +
    // 30 + 5 + 15 = 143.
    const float x = static_cast<float>(static_cast<int>(button.width / 2 - pair / 2 + labelWidth / 2)) + kCaptionShift;
    const float y = static_cast<float>(static_cast<int>(button.height / 2 - labelHeight / 2));
    costLabel->setPosition(engine::Vec2(x, y));
    goldIcon->setPosition(engine::Vec2(x + labelWidth / 2 + kCostGap + iconWidth / 2, y));
}

// Makes only the layer itself visible again; buttons hidden by findMatch need their own setters.
void BattleGui::showBattleGui() {
    setVisible(true);
    // Left set, either flag would make findMatch return at once in the next battle.
    searching = false;
    ending = false;
    GameDataMgr* data = GameDataMgr::getInstance();
    searchCost = JsonMgr::getInstance()->getCostToFind(data->myInfo.townHallLevel);
    if (costLabel) costLabel->setString(Utility::standardNumber(searchCost));
    // After the text is set, since the placing measures the label.
    placeCost();
}

// Also stops the battle's countdown, so it cannot run out behind the hidden layer.
void BattleGui::hideBattleGui() {
    if (troopBar) troopBar->setScrollTouchEnabled(false);
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->stopCountdown();
    setVisible(false);
}

void BattleGui::hideNormalGui() {
    setNextButtonVisible(false);
    if (topCenter) topCenter->setVisible(false);
    if (topLeft) topLeft->showGui(false);
}

// The shop is created on the first call and reused later; showShop runs each time.
void BattleGui::showRockMazeBattleGui() {
    setVisible(true);
    if (!shop) {
        shop = BattleShopTroop::create();
        addChild(shop);
    }
    shop->setVisible(true);
    shop->showShop();
    if (troopBar) troopBar->setVisible(true);
}

void BattleGui::endGame() {
    BattleMgr* battle = BattleMgr::getInstance();
    // Set before either way home, so it already holds when returnHome runs, whether at once or
    // after the clouds have closed.
    battle->finishedWithResult = true;
    CityScreens* city = CityScreens::getCurInstance();
    // Without city screens or their loading screen there are no clouds to wait for, and the battle
    // goes home directly.
    if (LoadingGui* loading = city ? city->getLoadingGui() : nullptr) {
        loading->closeCloudWithCallBack(callfunc_selector(BattleGui::returnHome), this);
        return;
    }
    battle->returnHome();
}

void BattleGui::returnHome() { BattleMgr::getInstance()->returnHome(); }

// Pays for and starts the search for another opponent. The order is check, offer or pay, mark as
// searching, close the clouds, send; each return before the payment leaves the gold untouched.
void BattleGui::findMatch() {
    // Also the shortfall offer's callback after a purchase: the battle may have moved on since.
    BattleMgr* battle = BattleMgr::getInstance();
    if (battle->getPhase() != BattleMgr::PHASE_SCOUTING || battle->isEnded() || searching || ending) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    const long long gold = data->getMoney("gold");
    // Gold equal to the price is enough. With 700 gold and a price of 1000 the dialog offers the
    // missing 300, and its callback enters this method again from the top, so phase, flags and
    // gold are all checked anew.
    if (gold < searchCost) {
        const long long missing = searchCost - gold;
        BuyResDialog::startBuyResDialog(engine::CallFunc::create(this, callfunc_selector(BattleGui::findMatch)),
                                        static_cast<int>(missing), 0, 0, 0);
        return;
    }
    setNextButtonVisible(false);
    setEndButtonVisible(false);
    // The scouting countdown stops: it must not start the fight under the clouds.
    battle->stopCountdown();
    // A refused or unanswered search gives this back.
    MatchSearch::getInstance()->pay(searchCost);
    // Set before the clouds start to close, so a second call in that time is turned away by the
    // check at the top instead of paying twice.
    searching = true;
    data->resetDataCity();
    CityScreens* city = CityScreens::getCurInstance();
    if (LoadingGui* loading = city ? city->getLoadingGui() : nullptr) {
        // The request goes out from sendFindMatch once the clouds are closed; with no loading
        // screen it is sent at once below.
        loading->closeCloudWithCallBack(callfunc_selector(BattleGui::sendFindMatch), this);
        return;
    }
    sendFindMatch();
}

void BattleGui::sendFindMatch() { MatchSearch::getInstance()->send(0, 0); }

// A sender that is no node, or has an unknown tag, is ignored.
void BattleGui::onButtonClick(engine::Ref* sender, unsigned /*event*/) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    BattleMgr* battle = BattleMgr::getInstance();
    const int state = GameDataMgr::gameState;
    switch (node->getTag()) {
    case TAG_NEXT:
        // findMatch checks the phase and the flags itself.
        findMatch();
        return;
    case TAG_END: {
        // During a search the battle is being replaced, so End does nothing, except in the rock
        // maze state.
        if (searching && state != GameState::kRockMaze) return;
        const int phase = battle->getPhase();
        // The question is asked once troops are deployed, and in the rock maze already in the
        // fight phase. In other phases End leaves at once.
        if (phase == BattleMgr::PHASE_DEPLOYED || (phase == BattleMgr::PHASE_FIGHT && state == GameState::kRockMaze)) {
            // A clan war attack has its own question text; all other states share one.
            const char* question = state == GameState::kClanWarAttack ? "ASK_END_BATTLE_IN_WAR" : "ASK_END_GAME";
            CustomDialog::startDialog(this, "thongbao", question, true);
            if (CustomDialog* dialog = CustomDialog::getCurInstance()) dialog->setAcceptLabel(localizedText("YES"));
            return;
        }
        // Nothing deployed: nothing to confirm, the battle leaves without a result.
        ending = true;
        // The ending flag is already set here, so a late purchase callback into findMatch cannot
        // pay for a search while the battle is being left.
        battle->endBattle(BattleMgr::END_SURRENDER);
        return;
    }
    case TAG_HOME:
        // Hidden first, before any of the three ways home is taken, so the button is gone while
        // the screen changes.
        setHomeButtonVisible(false);
        // A running replay is tested before a running battle because it meets both conditions;
        // with no battle running, the way home is from a visited city.
        if (battle->isRunning() && GameState::isReplay(battle->battleState)) {
            // The replay manager leaves its playback and panels itself.
            ReplayMgr::getInstance()->returnHome();
        } else if (battle->isRunning()) {
            battle->finishedWithResult = true;
            battle->returnHome();
        } else if (CityMgr* city = CityMgr::getCurInstance()) {
            city->returnMyHome();
        }
        return;
    default: return;
    }
}

// The layer is hidden first, which also stops the countdown, and then the battle ends as a
// surrender.
void BattleGui::acceptCallBack() {
    hideBattleGui();
    BattleMgr::getInstance()->endBattle(BattleMgr::END_SURRENDER);
}

void BattleGui::useAresSword(engine::Ref* /*sender*/, unsigned /*event*/) {
    // When the battle refuses the sword, nothing plays and the button stays as it was, ready for
    // another tap.
    if (!BattleMgr::getInstance()->addAresSword("ITB_1", 1, 1)) return;
    runEffectAresSword();
    // One use per battle.
    showAresSword(true, false);
}

// The sword fades in while growing from 0.4 to full size in 0.5 s, then fades out while growing to
// double size in 1 s, and is removed after 1.5 s in all. It is drawn on the game screen, above
// this layer's own parts.
void BattleGui::runEffectAresSword() {
    engine::Node* screen = gameScreen();
    if (!screen) return;
    engine::Sprite* sword = spriteOrEmpty("ic_ares_sword_big.png");
    if (!sword) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    sword->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    sword->setScale(kSwordStartScale);
    sword->setOpacity(0);
    screen->addChild(sword, kEffectZ);
    sword->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeIn::create(0.5f), engine::ScaleTo::create(0.5f, 1.f)}),
         engine::Spawn::create({engine::FadeOut::create(1.f), engine::ScaleTo::create(1.f, 2.f)}),
         engine::CallFuncND::create(this, callfuncND_selector(BattleGui::removeAresSword), sword)}));
}

void BattleGui::removeAresSword(engine::Node* node, void* /*sprite*/) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The picture becomes a child of the game screen, so the start point must be given in that
// screen's coordinates. Without an item, a game screen or a home button nothing flies.
void BattleGui::getItemEffect(DataInventoryItem* item, const engine::Vec2& from) {
    engine::Node* screen = gameScreen();
    if (!item || !screen || !homeButton) return;
    const engine::Size size = homeButton->getContentSize();
    // The middle of the home button in its own unscaled coordinates, taken through world space
    // into the game screen's; the conversion applies the button's scale, so it is not multiplied
    // in here.
    const engine::Vec2 target =
        screen->convertToNodeSpace(homeButton->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    engine::Sprite* picture = spriteOrEmpty("kho_do/" + item->getType(false) + ".png");
    if (!picture) return;
    picture->setPosition(from);
    screen->addChild(picture, kEffectZ);
    // A short swell of 0.4 s and a flight of 0.6 s, so onComplete runs after one second.
    picture->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f), engine::MoveTo::create(0.6f, target),
         engine::CallFuncND::create(this, callfuncND_selector(BattleGui::onComplete), picture)}));
}

// Removes the picture that arrived and only then starts the effect that initGUI tied to the home
// button.
void BattleGui::onComplete(engine::Node* node, void* /*sprite*/) {
    if (node) node->removeFromParentAndCleanup(true);
    if (itemEffect) itemEffect->runEffect();
}

// Only remembers the choice; no panel is touched here.
void BattleGui::showDarkElixir(bool shown) { darkElixirShown = shown; }

// The amounts passed in are not used; the top left panel is only told to refresh itself.
void BattleGui::updateLoot(int /*gold*/, int /*elixir*/, int /*darkElixir*/) {
    if (topLeft) topLeft->updateResource();
}

void BattleGui::setEndButtonEnabled(bool enabled) {
    // The flag is kept even before the button exists, but initGUI does not apply it to a button
    // made later.
    endEnabled = enabled;
    if (endButton) endButton->setEnabled(enabled);
}

void BattleGui::setEndButtonVisible(bool visible) {
    if (endButton) endButton->setVisible(visible);
}

void BattleGui::setNextButtonVisible(bool visible) {
    if (nextButton) nextButton->setVisible(visible);
}

void BattleGui::setHomeButtonVisible(bool visible) {
    if (homeButton) homeButton->setVisible(visible);
}

// Sets the sword button to one of three states: hidden, shown but disabled, or shown and pulsing.
// It can be called repeatedly, since each call starts from a still button.
void BattleGui::showAresSword(bool shown, bool enabled) {
    if (!aresSwordButton) return;
    aresSwordButton->setVisible(shown);
    // A hidden button is never left enabled, whatever the second argument says.
    aresSwordButton->setEnabled(shown && enabled);
    // Stops the endless actions of an earlier call, which would otherwise pile up, and the scale
    // is then set back because a pulse may have been cut off halfway.
    aresSwordButton->stopAllActions();
    aresSwordButton->setScale(1.f);
    if (!shown || !enabled) return;
    auto* tint = engine::RepeatForever::create(
        engine::Sequence::create({engine::TintTo::create(0.25f, 160, 160, 160),
                                  engine::TintTo::create(0.25f, 255, 255, 255), engine::DelayTime::create(1.f)}));
    // Runs beside the tint as a second action, because an endless action can have nothing after it
    // in a sequence. The tint repeats every 1.5 s and the pulse every 1.32 s, so the two drift
    // against each other.
    auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.25f), engine::ScaleTo::create(0.1f, 1.1f),
         engine::ScaleTo::create(0.17f, 1.2f), engine::ScaleTo::create(0.1f, 1.f),
         engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(0.5f)}));
    aresSwordButton->runAction(tint);
    aresSwordButton->runAction(pulse);
}

void BattleGui::setSinglePoint(int point) {
    if (topLeft) topLeft->setSinglePoint(point);
}

// Tells whether the button and the nodes between it and this layer are visible; a hidden layer
// does not make the answer false.
bool BattleGui::isEndButtonShown() const { return shownInTree(endButton, this); }
bool BattleGui::isNextShown() const { return shownInTree(nextButton, this); }
// Looks at the button's own flag alone, since this layer is not among its parents.
bool BattleGui::isHomeShown() const { return homeButton && homeButton->isVisible(); }
bool BattleGui::isAresSwordShown() const { return shownInTree(aresSwordButton, this); }
bool BattleGui::isAresSwordEnabled() const { return aresSwordButton && aresSwordButton->isEnabled(); }

// Gives "0" between initGUI and the first showBattleGui, and an empty string when the label could
// not be made.
std::string BattleGui::getCostText() const { return costLabel ? costLabel->getString() : std::string(); }
