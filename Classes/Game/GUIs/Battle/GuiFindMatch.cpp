/*
 * Runs the window from which a player starts a battle: a paid search for an opponent, or an attack
 * on a point of the single-player map. initGUI() loads both layouts and hooks their buttons to
 * onButtonClick(), which chooses by tag; loadSingleMap() unlocks the reached points, and show()
 * refreshes price, scroll position and event panel. Tapping a reached point moves attackPoint,
 * which sendAttackSingleMap() reads later, while findMatch() charges the searchCost that show()
 * looked up. The busy flag keeps a second tap from starting another battle until show(), or a lack
 * of gold, clears it.
 */
#include "Game/GUIs/Battle/GuiFindMatch.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Sound/CSound.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {
constexpr int kRoseSeedVip = 20;
constexpr int kRoseSeedNormal = 6;
constexpr float kRoseTileScale = 0.63f;
constexpr float kRoseTileSmallScale = 0.7f;
constexpr const char* kPointCountCode = "singlePlayerMap";

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// At this scale and below the points carry bare numbers, the map gets a separate background
// picture and the rose tile is drawn smaller.
bool smallMap() { return MapMgr::scale <= GuiFindMatch::kSmallMapScale; }

bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}

void cityMapTouches(bool on) {
    if (BaseMap* city = MapMgr::getInstance()->getCityMap()) city->setTouchEnabled(on);
}

// The buttons of these layouts are nodes hosted by a widget, not widgets themselves. A null
// widget, one of another kind or an empty host all end in nullptr, so a lookup can be passed in
// unchecked.
fr::Button* hostedButton(CustomExt::UIWidget* widget) {
    auto* host = dynamic_cast<ORVOGUIObject*>(widget);
    return host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
}

// A null root gives a null label, so a layout that failed to load costs its texts and nothing
// more.
CustomExt::UILabel* labelIn(CustomExt::UIWidget* root, const char* name) {
    return root ? dynamic_cast<CustomExt::UILabel*>(root->getChildByName(name)) : nullptr;
}

void showWidget(CustomExt::UIWidget* root, const char* name, bool visible) {
    if (CustomExt::UIWidget* w = root ? root->getChildByName(name) : nullptr) w->setVisible(visible);
}

// A full-screen panel stretched by the visible size over the reference size.
void fitPanel(CustomExt::UIWidget* root) {
    CustomExt::UIWidget* panel = root ? root->getChildByName("Panel") : nullptr;
    if (!panel) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size reference = layout_common::referenceSize();
    // The axes are scaled apart, so the panel fills the screen at another aspect ratio too: 1200 x
    // 600 visible over a reference of 800 x 600 would give 1.5 and 1.
    panel->setScaleX(visible.width / reference.width);
    panel->setScaleY(visible.height / reference.height);
}
} // namespace

// Balances the retain() in checkRoseEvent(), the window's own hold on the tile beside the panel's.
GuiFindMatch::~GuiFindMatch() {
    if (roseTile) roseTile->release();
}

// On failure the caller's layer pointer is left as it was and the root comes back null.
CustomExt::UIWidget* GuiFindMatch::loadRoot(const char* file, CustomExt::UILayer*& layer) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) {
        engine::log("GuiFindMatch: %s cannot be read", file);
        return nullptr;
    }
    layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    fitPanel(root);
    return root;
}

// The tag is what onButtonClick() switches on, so it has to stay outside 1 to kLayoutPoints, which
// there mean points of the map.
fr::Button* GuiFindMatch::wire(CustomExt::UIWidget* root, const char* name, int tag) {
    fr::Button* button = hostedButton(root ? root->getChildByName(name) : nullptr);
    if (!button) {
        engine::log("GuiFindMatch: no button %s", name);
        return nullptr;
    }
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(this, control_selector(GuiFindMatch::onButtonClick),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return button;
}

void GuiFindMatch::setLabel(CustomExt::UIWidget* root, const char* name, const std::string& text) {
    if (CustomExt::UILabel* label = labelIn(root, name)) label->setText(text);
}

CustomExt::UIWidget* GuiFindMatch::mapWidget(const std::string& name) const {
    return mapRoot ? mapRoot->getChildByName(name) : nullptr;
}

void GuiFindMatch::initGUI() {
    // One loaded half is enough to stop here, so a half that failed is not tried again by a later
    // call.
    if (searchRoot || mapRoot) return;
    searchRoot = loadRoot(kSearchLayout, uiLayer);
    costLabel = labelIn(searchRoot, "labelCostFind");
    trophyLabel = labelIn(searchRoot, "labelTrophy");
    searchButton = wire(searchRoot, "buttonFindMatch", kSearchTag);

    mapRoot = loadRoot(kMapLayout, mapLayer);
    if (mapRoot && mapLayer) {
        // The map keeps to the right-hand side of the screen.
        const float w = engine::Director::getInstance()->getVisibleSize().width;
        // With a visible width of 1000 and a layout three quarters as wide as the reference, the
        // layer starts at 1000 - 750 = 250 and ends at the right edge.
        mapLayer->setPositionX(w - w * mapRoot->getContentSize().width / layout_common::referenceSize().width);
    }
    starLabel = labelIn(mapRoot, "labelStarNumber");
    auto* mapHost = dynamic_cast<ORVOGUIObject*>(mapWidget("scrollview"));
    map = mapHost ? dynamic_cast<ORVOGUIScollView*>(mapHost->hostedNode) : nullptr;
    if (map) {
        map->setBounceEnabled(true);
        // The map takes no touches until show() turns them on; hide() and findMatch() turn them
        // off again.
        map->setTouchEnabled(false);
    } else {
        engine::log("GuiFindMatch: %s has no scrollview", kMapLayout);
    }
    if (fr::Button* close = wire(mapRoot, "buttonClose", kCloseTag)) close->setTouchPriority(-1);
    wire(mapRoot, "attackButton", kAttackTag);
    // The host widget is kept, not just its button, because setAttackButtonPosition() has to move
    // both.
    attackButton = dynamic_cast<ORVOGUIObject*>(mapWidget("attackButton"));
    lootPanel = mapWidget("avaiable_loot");
    goldLabel = labelIn(lootPanel, "gold_number");
    elixirLabel = labelIn(lootPanel, "elixir_number");

    setLabel(searchRoot, "labelTrophy_Text", localizedText("TROPHY_POINT"));
    setLabel(searchRoot, "labelFM", localizedText("PVP_MODE"));
    setLabel(mapRoot, "text1", localizedText("PVE_MODE"));
    setLabel(mapRoot, "text2", localizedText("PVE_STAR"));
    setLabel(mapRoot, "text2_0", localizedText("GET_LOOT_LABEL"));
    setLabel(mapRoot, "button_label", localizedText("ATK_REPORT"));

    pointWidgets.assign(kLayoutPoints, nullptr);
    // This must come before resetSingleMap(), which reaches the points through this list. A point
    // missing from the layout stays as a null entry, so the index still matches.
    for (int i = 1; i <= kLayoutPoints; ++i) pointWidgets[i - 1] = mapWidget("point" + std::to_string(i));
    resetSingleMap();
}

// Points count from 1 and entries from 0, so point 1 is entry 0. Until initGUI() has run the list
// is empty and the answer is nullptr for any point.
CustomExt::UIWidget* GuiFindMatch::getPointWidget(int point) const {
    if (point < 1 || point > static_cast<int>(pointWidgets.size())) return nullptr;
    return pointWidgets[point - 1];
}

fr::Button* GuiFindMatch::getPointButton(int point) const {
    CustomExt::UIWidget* w = getPointWidget(point);
    return hostedButton(w ? w->getChildByName("button") : nullptr);
}

// The result points into the points list, so it is good only until loadSingleMap() or
// resetSingleMap() changes that list. If two records had the same number, the first would win.
const PointMapStruct* GuiFindMatch::recordOf(int point) const {
    for (const PointMapStruct& p : points)
        if (p.values[0] == point) return &p;
    return nullptr;
}

// Visibility belongs to the host widget and pressing to the hosted button, so both are switched
// together.
void GuiFindMatch::showAttackButton(bool shown) {
    if (!attackButton) return;
    attackButton->setVisible(shown);
    if (auto* button = dynamic_cast<fr::Button*>(attackButton->hostedNode)) button->setEnabled(shown);
}

void GuiFindMatch::resetSingleMap() {
    points.clear();
    currentPoint = 0;
    attackPoint = 0;
    showAttackButton(false);
    pointCount = JsonMgr::getInstance()->getMaxLevel(kPointCountCode);
    const std::string format = localizedText("SINGLE_MAP_NAME");
    for (int i = 1; i <= kLayoutPoints; ++i) {
        CustomExt::UIWidget* point = getPointWidget(i);
        if (!point) continue;
        for (const char* star : {"star1", "star2", "star3", "bgStar1", "bgStar2", "bgStar3"})
            showWidget(point, star, false);
        // The localised text is a template, never a format: its number goes in by replacement.
        std::string name = format;
        // With a template "Map %d" point 7 becomes "Map 7". On a small map, or when the
        // placeholder is not found, the name is just "7".
        if (smallMap() || !CStringUtils::replace(name, "%d", i)) name = std::to_string(i);
        setLabel(point, "name", name);
        if (fr::Button* button = getPointButton(i)) {
            // The tag doubles as a mark that the button is already wired: a later reset finds it
            // equal to i and does not register the click handler again.
            if (button->getTag() != i) {
                button->setTag(i);
                button->addTargetWithActionForControlEvents(this, control_selector(GuiFindMatch::onButtonClick),
                                                            engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            }
            button->setEnabled(false);
            if (i == 1) firstPointButton = button;
        }
    }
}

// Adds to what resetSingleMap() left: points are unlocked here but not locked again, so a player
// with less progress needs the reset first.
void GuiFindMatch::loadSingleMap() {
    GameDataMgr* player = data();
    points = player->mapPoints;
    currentPoint = player->singleMapFirstValue;
    if (pointCount <= 0) pointCount = JsonMgr::getInstance()->getMaxLevel(kPointCountCode);
    long long stars = 0;
    // The loop works with the player's value before it is limited to pointCount. With 48 points
    // and a value of 49, point 48 is not the current one and shows its stars; limited beforehand,
    // it would count as still to be won and show none.
    for (int p = 1; p <= currentPoint && p <= kLayoutPoints; ++p) {
        setEnablePoint(p);
        if (const PointMapStruct* record = recordOf(p)) stars += record->values[1];
    }
    // The second number is the most stars to be had, three a point: 48 points give "/144".
    // Widening before the multiplication keeps it out of int overflow.
    std::string total = std::to_string(stars) + "/" + std::to_string(static_cast<long long>(pointCount) * 3);
    if (starLabel) starLabel->setText(total);
    if (currentPoint >= 1) {
        currentPoint = std::min(currentPoint, pointCount);
        setAvaiableLoot(currentPoint);
    } else {
        // Nothing reached: no point to attack.
        attackPoint = 0;
        showAttackButton(false);
    }
}

// Relies on currentPoint and points being set already. The current point is unlocked but gets no
// stars, as it is still to be won. For the points before it the three empty stars appear, and a
// record of 2 lights star1 and star2.
void GuiFindMatch::setEnablePoint(int point) {
    if (point > pointCount) return;
    CustomExt::UIWidget* widget = getPointWidget(point);
    if (!widget) return;
    if (fr::Button* button = getPointButton(point)) button->setEnabled(true);
    if (point == currentPoint) return;
    const PointMapStruct* record = recordOf(point);
    const int won = record ? record->values[1] : 0;
    for (const char* bg : {"bgStar1", "bgStar2", "bgStar3"}) showWidget(widget, bg, true);
    showWidget(widget, "star1", won > 0);
    showWidget(widget, "star2", won > 1);
    showWidget(widget, "star3", won > 2);
}

void GuiFindMatch::setAvaiableLoot(int point) {
    // A reached point shows the loot of the player's own record; one without a record, or beyond
    // the current point, shows the configured loot. In the latter case the attack button stays
    // where it was.
    const PointMapStruct* record = point <= currentPoint ? recordOf(point) : nullptr;
    const PointMapStruct loot = record ? *record : JsonMgr::getInstance()->getSingleMapPoint(point);
    if (goldLabel) goldLabel->setText(Utility::standardNumber(loot.values[3]));
    if (elixirLabel) elixirLabel->setText(Utility::standardNumber(loot.values[4]));
    if (point <= currentPoint) setAttackButtonPosition(point);
}

void GuiFindMatch::setAttackButtonPosition(int point) {
    attackPoint = point;
    // loadSingleMap() can arrive here with point 0 when the configuration has no points; the
    // button is then hidden and attackPoint is 0, which blocks the attack.
    showAttackButton(point >= 1);
    CustomExt::UIWidget* widget = getPointWidget(point);
    if (!widget || !attackButton) return;
    const engine::Vec2 at = widget->getPosition() - engine::Vec2(0, kAttackButtonDrop);
    attackButton->setPosition(at);
    // Host and hosted button are placed separately, so moving one alone would part the widget from
    // what is seen and pressed. A point at y 300 puts both at 270.
    if (attackButton->hostedNode) attackButton->hostedNode->setPosition(at);
}

void GuiFindMatch::show() {
    cityMapTouches(false);
    GameDataMgr* player = data();
    if (trophyLabel) trophyLabel->setText(std::to_string(player->myInfo.trophies));
    // findMatch() charges this stored price, so the amount paid is the one shown here even if the
    // town hall level changes meanwhile.
    searchCost = JsonMgr::getInstance()->getCostToFind(player->myInfo.townHallLevel);
    if (costLabel) {
        costLabel->setText(std::to_string(searchCost));
        // Gold equal to the price is enough, by the same comparison that findMatch() makes.
        costLabel->setColor(Utility::getColor(player->getMoney("gold") < searchCost ? 2 : 1));
    }
    setVisible(true);
    if (map) map->setTouchEnabled(true);
    // hide() leaves the flag alone, so opening the window again is what allows a new battle after
    // one was started.
    busy = false;
    if (map) {
        // The current point mid-height, within the map.
        CustomExt::UIWidget* point = getPointWidget(currentPoint);
        const float h = engine::Director::getInstance()->getVisibleSize().height;
        const float y = point ? point->getPositionY() : 0.f;
        const float highest = kMaxMapOffset * static_cast<float>(MapMgr::scale);
        // For a point at y 1000 on a screen 640 high the offset is 1000 - 320 = 680, which brings
        // the point to 320. At map scale 0.5 the limit is 954, so a point at 1500 gives 954
        // instead of 1180. Without a current point y is 0 and the map stays at its bottom. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const float offset = std::clamp(y - h / 2, 0.f, std::max(0.f, highest));
        if (engine::Node* inner = map->getInnerContainer()) inner->setPosition(engine::Vec2(0, -offset));
    }
    checkRoseEvent();
}

// Undoes what show() did to the city: its map takes touches again and its GUIs come back.
void GuiFindMatch::hide() {
    setVisible(false);
    cityMapTouches(true);
    if (CityMgr* city = CityMgr::getCurInstance()) city->showAllGuis();
    if (map) map->setTouchEnabled(false);
}

void GuiFindMatch::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (tutorialRuns()) TutorialMgr::getCurInstance()->run();
    // The tutorial is asked again after run(), so the button follows the state that step left
    // behind. A running tutorial keeps the player search off.
    if (searchButton) searchButton->setEnabled(!tutorialRuns());
    if (!smallMap() || !map) return;
    engine::Node* inner = map->getInnerContainer();
    if (!inner) return;
    if (visible) {
        // The tag check keeps repeated calls with true from stacking a second background.
        if (!inner->getChildByTag(kSmallMapBackgroundTag)) {
            if (engine::Sprite* background = engine::Sprite::create(kSmallMapBackground)) {
                background->setAnchorPoint(engine::Vec2(0, 0));
                background->setPosition(engine::Vec2(0, 0));
                inner->addChild(background, -1, kSmallMapBackgroundTag);
            }
        }
        return;
    }
    // A hide that still finds the layout's own map picture drops that and clears the host, so
    // later hides take the other branch and remove the tagged background.
    if (auto* own = dynamic_cast<ORVOGUIObject*>(mapWidget("map1")); own && own->hostedNode) {
        own->hostedNode->removeFromParentAndCleanup(true);
        own->setHostedNode(nullptr);
    } else {
        inner->removeChildByTag(kSmallMapBackgroundTag, true);
    }
    // Comes after the removal, since a picture still on the map would keep its texture in use.
    CustomSpriteFrameCache::removeUnusedTextures();
}

void GuiFindMatch::callBack() { hide(); }

void GuiFindMatch::acceptCallBack() { hide(); }

void GuiFindMatch::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gets -1, which matches no case and no point.
    const int tag = node ? node->getTag() : -1;
    switch (tag) {
    case kCloseTag: hide(); return;
    case kAttackTag: {
        // Without a reached point the attack would be a free player search.
        if (busy || attackPoint < 1) return;
        // Set before the clouds close, as the request goes out only when they have; a tap in
        // between is turned away.
        busy = true;
        hide();
        CityScreens* city = CityScreens::getCurInstance();
        // Without a loading screen there is no callback to wait for, so the attack is sent at
        // once.
        if (LoadingGui* loading = city ? city->getLoadingGui() : nullptr)
            loading->closeCloudWithCallBack(callfunc_selector(GuiFindMatch::sendAttackSingleMap), this);
        else
            sendAttackSingleMap();
        return;
    }
    case kSearchTag: {
        if (busy) return;
        // Searching ends a shield: the player is asked first while one lasts.
        if (Utility::getCurTime() >= data()->myInfo.shieldEndTime) {
            busy = true;
            findMatch();
            return;
        }
        // busy is not set on this path: findMatch() sets it itself if it goes ahead, and a
        // declined question leaves the search button usable.
        CustomDialog::startDialog(this, engine::CallFunc::create(this, callfunc_selector(GuiFindMatch::findMatch)),
                                  "NOTIFY_SHIELD_TITLE", "NOTIFY_SHIELD_MSG", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONTINUE"));
        return;
    }
    default:
        // Point buttons carry their number as tag, well below the 1000s of the other buttons. This
        // just selects a point; the attack button starts the battle.
        if (tag >= 1 && tag <= kLayoutPoints) setAvaiableLoot(tag);
        return;
    }
}

void GuiFindMatch::findMatch() {
    GameDataMgr* player = data();
    const long long gold = player->getMoney("gold");
    // Price 500 and gold 320 ask the dialog for the missing 180. findMatch() is also the dialog's
    // callback, so the gold is checked afresh when it runs.
    if (gold < searchCost) {
        // onButtonClick() may have set the flag already; left set, it would block the search
        // button once the dialog is gone.
        busy = false;
        const long long missing = searchCost - gold;
        BuyResDialog::startBuyResDialog(engine::CallFunc::create(this, callfunc_selector(GuiFindMatch::findMatch)),
                                        static_cast<int>(missing), 0, 0, 0);
        return;
    }
    busy = true;
    player->resetDataCity();
    CityMgr* city = CityMgr::getCurInstance();
    if (city) city->setState(GameState::kAttack);
    // Paid before the clouds close: a search that fails gives exactly this back.
    MatchSearch::getInstance()->pay(searchCost);
    CityScreens* screens = CityScreens::getCurInstance();
    CityGuiLeft* left = screens ? screens->getCityGuiLeft() : nullptr;
    LoadingGui* loading = screens ? screens->getLoadingGui() : nullptr;
    // The request waits for the clouds when there is a loading screen and goes out directly
    // otherwise. Without the left city GUI it is sent from here, with point 0 standing for a
    // player search.
    if (loading && left)
        loading->closeCloudWithCallBack(callfunc_selector(CityGuiLeft::sendFindMatch), left);
    else if (left)
        left->sendFindMatch();
    else
        MatchSearch::getInstance()->send(0, 0);
    // Not hide(), which would give the city its touches and GUIs back while the search is under
    // way.
    setVisible(false);
    if (map) map->setTouchEnabled(false);
    CSound::shared()->playMusic(kMusic, true);
}

// Expects attackPoint to be at least 1, which onButtonClick() checks before coming here; 0 would
// ask for a player instead of a point.
void GuiFindMatch::sendAttackSingleMap() {
    GameDataMgr* player = data();
    player->resetDataCity();
    // The point becomes part of the event's name, so point 7 is counted as ACTION_SINGLE_MATCH_7.
    GALogSender::getInstance()->sendDesignEvent("BATTLE", "SINGLE_MATCH", "EVENT_SINGLE_MATCH",
                                                "ACTION_SINGLE_MATCH_" + std::to_string(attackPoint), 1.f,
                                                "AREA_TH_LEVEL_", 0, 0, 0);
    player->singleMapLoaded = false;
    // The battle's name shows the point once its description arrives.
    BattleMgr* battle = BattleMgr::getInstance();
    battle->initGui();
    // The battle GUI is asked for after initGui() and may still be null, in which case the point
    // is just not passed on.
    if (BattleGui* hud = BattleHud::gui()) hud->setSinglePoint(attackPoint);
    MatchSearch* search = MatchSearch::getInstance();
    // A single-player attack costs nothing, so the search is told 0 where findMatch() hands over
    // searchCost.
    search->paid(0);
    search->send(attackPoint, 0);
    if (CityMgr* city = CityMgr::getCurInstance()) city->setState(GameState::kSinglePlayer);
    CSound::shared()->playMusic(kMusic, true);
}

void GuiFindMatch::checkRoseEvent() {
    CustomExt::UIWidget* panel = mapWidget("panel_Event");
    if (panel) panel->setVisible(false);
    // show() comes through here each time, so the old tile goes first; otherwise tiles would pile
    // up, or one would outlast the event. The own reference is given up after the removal, which
    // keeps the tile alive while it is detached.
    if (roseTile) {
        roseTile->removeFromParentAndCleanup(true);
        roseTile->release();
        roseTile = nullptr;
    }
    GameDataMgr* player = data();
    if (!panel || !player->isRoseEvent()) return;
    panel->setVisible(true);
    const int trophies = player->myInfo.trophies;
    const int range = EventConfig::roseEventTrophyRange;
    DataInventoryItem item;
    // Trophies exactly at the limit still get the normal seed, matching the test that shows
    // panel_text below.
    item.type = trophies > range ? kRoseSeedVip : kRoseSeedNormal;
    item.level = 1;
    item.count = 0;
    roseTile = ItemButton::createButtonItem();
    if (roseTile) {
        // This reference keeps roseTile valid whatever happens to the panel; the next check or the
        // destructor releases it.
        roseTile->retain();
        roseTile->setButtonWith(item, true, kRoseTileScale);
        if (LabelBM* count = roseTile->getLabel()) count->setVisible(false);
        roseTile->setZoomOnTouchDown(false);
        if (smallMap()) roseTile->setScale(kRoseTileSmallScale);
        const engine::Size size = panel->getContentSize();
        roseTile->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        panel->addChild(roseTile);
    }
    const int max = EventConfig::roseEventMaxSeed;
    // With a maximum of 10 and 12 already counted the label reads 0/10, not a negative number.
    const int left = std::max(0, max - player->roseEventFirstValue);
    setLabel(panel, "labelSeed", localizedText("REMAIN") + std::to_string(left) + "/" + std::to_string(max));
    showWidget(panel, "panel_text", trophies <= range);
    std::string text = localizedText("TEXT_SEED_ROSE_TROPHY");
    const std::string amount = Utility::standardNumber(range);
    // The translated text may mark the place with either placeholder; the second is tried when the
    // first is not found.
    if (!CStringUtils::replace(text, "%s", amount)) CStringUtils::replace(text, "%d", amount);
    setLabel(panel, "labelEvent", text);
}
