/*
 * Builds the panel once from its layout in initGUI; the later methods then find its widgets by
 * name under the shared root. Figures come by two routes: updateUserInfo writes the shown city's
 * profile in full, while updateData compares the own profile with cached values. Button visibility
 * is set by showButton and, for the parts that depend on events, by checkEvent, which also
 * arranges the tournament button and the slider. Badge and event calls from GameDataMgr reach the
 * panel from init until the destructor. Event pictures are requested in getImage and come back to
 * onGetImg, matched by the index carried in the request's tag.
 */
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Event/GitfForUseGGUI.h"
#include "Game/GUIs/Event/MonthGift.h"
#include "Game/GUIs/City/CityGUITopLeft.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/BomberMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Event/EventSlider.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/GUIs/Payment/LevelInvestmentGUI.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/HttpRequest.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpResponse.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "widgets/UILayer.h"
#include "widgets/UILoadingBar.h"

#include <ctime>
#include <string>
#include <vector>

namespace {
constexpr int kGameScreen = 2;
constexpr int kPictureConnectSeconds = 30;
constexpr int kPictureReadSeconds = 60;
constexpr const char* kLevelUpPicture = "level_up.png";
constexpr double kSmallSliderScale = 0.6;
constexpr float kSmallSlider = 0.8f;

bool webAddress(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    const std::string scheme = Utility::toUpper(url.substr(0, colon));
    return scheme == "HTTP" || scheme == "HTTPS";
}

// Having no tutorial manager counts as no tutorial, so the handlers that ask here go on to open
// their windows.
bool tutorialRuns() {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    return tutorial && tutorial->isDoing();
}

bool ownCity() { return GameDataMgr::gameState == GameState::kOwnCity; }

// The node's centre in world space.
engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    // The position is where the anchor sits, so the offset leads from there to the middle. A 100
    // by 40 node at (10, 20) with anchor (0, 0) gives (60, 40); with anchor (0.5, 0.5) the offset
    // is zero.
    engine::Vec2 p = node->getPosition() +
                     engine::Vec2(size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y));
    // A position is relative to the parent, so only a node with a parent needs converting; without
    // one it is returned as it stands.
    return node->getParent() ? node->getParent()->convertToWorldSpace(p) : p;
}

// This text is both stored under kPopupDateKey and compared with what is stored, so writer and
// readers must all use this function for their dates to match. It reads the device's clock, not
// Utility::getCurTime.
std::string today() { return Utility::convertTimeStampToString(static_cast<long>(std::time(nullptr))); }
} // namespace

bool CityGUITopLeft::init() {
    if (!CityGuiButtonPart::init()) return false;
    // Registered only after the base class has succeeded; the destructor takes the listener out
    // again, so GameDataMgr is not left with a pointer to a destroyed panel.
    GameDataMgr::addListener(this);
    return true;
}

CityGUITopLeft::~CityGUITopLeft() {
    GameDataMgr::removeListener(this);
    // The banner hangs on the game screen, not under this panel, so it would stay there after the
    // panel is gone. The release balances the retain in showEffectLevelUp.
    if (levelUpEffect) {
        levelUpEffect->removeFromParent();
        levelUpEffect->release();
    }
}

// Connects one layout widget to a handler. A name the layout lacks is skipped, so one missing
// button does not stop the others from being wired.
void CityGUITopLeft::wire(const char* name, engine::SEL_ControlHandler handler) {
    CustomExt::UIWidget* widget = getWidget(name);
    if (!widget) return;
    fr::Button* button = layout_widgets::buttonOrPlainBox(root, name, "CityGUITopLeft");
    if (!button) return;
    button->setName(name);
    // The handler receives this button as its sender, and onButtonClick decides by tag, so the
    // layout widget's tag has to be carried over.
    button->setTag(widget->getTag());
    button->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

void CityGUITopLeft::initGUI() {
    if (!levelPanel) {
        levelPanel = engine::Node::create();
        addChild(levelPanel);
    }
    makeTutorialButtons(kTutorialButtons);
    // A call after a successful build ends here, which keeps the layout, the slider and the
    // handlers from being added twice. After a failed read root is still null, so a later call
    // tries again.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("CityGUITopLeft: %s cannot be read", kLayoutFile);
        return;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    CustomExt::UIWidget* frame = getWidget("panel");
    setContentSize(frame ? frame->getSize() : root->getSize());
    if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());

    wire("daily_quest", control_selector(CityGUITopLeft::openDailyQuest));
    wire("btn_month_gift", control_selector(CityGUITopLeft::openMonthGift));
    wire("GiftForUseG", control_selector(CityGUITopLeft::openGiftForUseG));
    wire("buttonRanking", control_selector(CityGUITopLeft::openRanking));
    wire("event", control_selector(CityGUITopLeft::openEventInfo));
    // These four share one handler and are told apart there by the tags that wire copies from the
    // layout.
    for (const char* tagged : {kInboxButtonName, "buttonClanTournament", "btn_lv_investment", "btn_bomber"})
        wire(tagged, control_selector(CityGUITopLeft::onButtonClick));
    inboxButton = layout_widgets::hostedButton(root, kInboxButtonName);

    // The level investment takes the bomber's place while it applies and no bomber event runs.
    GameDataMgr* data = GameDataMgr::getCurInstance();
    // The investment button's place is settled here, once. Later calls of showButton and
    // checkEvent switch these two buttons on and off but do not move them.
    CustomExt::UIWidget* bomber = getWidget("btn_bomber");
    CustomExt::UIWidget* investment = getWidget("btn_lv_investment");
    if (ownCity() && data && bomber && investment &&
        townHallLevel() == LevelInvestmentData::getInstance()->townHallLevel && GameDataMgr::paymentOn &&
        !data->isBomberEvent()) {
        bomber->setVisible(false);
        investment->setPosition(bomber->getPosition());
    }
    slider = EventSlider::create();
    slider->initGUI();
    if (MapMgr::scale <= kSmallSliderScale) slider->setScale(kSmallSlider);
    addChild(slider);
    // The bomber button carries a badge from the start. This has to follow the wiring above, since
    // the badge hangs on the button hosted by that widget.
    showNotify("btn_bomber");
    if (CustomExt::UIWidget* mark = getWidget("img_18")) {
        mark->setOpacity(120);
        mark->setVisible(Utility::isUsed("ic_18") && (SOURCE_CLIENT == 12 || SOURCE_CLIENT == 13));
    }
    // An inbox notice may have been set before the layout existed. Its text was kept in inboxText,
    // and this call draws it now that there is a button to hold it.
    drawInboxBadge();
}

CustomExt::UIWidget* CityGUITopLeft::getWidget(const std::string& name) const {
    return layout_widgets::find(root, name);
}

std::string CityGUITopLeft::getLabelText(const std::string& name) const {
    return layout_widgets::labelText(root, name);
}

bool CityGUITopLeft::isWidgetShown(const std::string& name) const { return layout_widgets::isShown(root, name, this); }

// Gives 0 when there is no GameDataMgr, which fails the "hall > 2" test of the gift button.
int CityGUITopLeft::townHallLevel() const {
    // The town hall keeps its level in the own profile.
    GameDataMgr* data = GameDataMgr::getCurInstance();
    return data ? data->myInfo.townHallLevel : 0;
}

// ---- the player's figures -------------------------------------------------------------------

void CityGUITopLeft::setExpBar(int percent) {
    // The cast gives null both for a missing widget and for one that is not a loading bar, and the
    // call then does nothing.
    if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(getWidget("progressBar_Exp"))) bar->setPercent(percent);
}

void CityGUITopLeft::updateUserInfo() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return;
    // This is the profile of the city on screen, whereas updateData reads the player's own one.
    const UserInfoStruct& shown = data->shownInfo;
    shownName = shown.name;
    layout_widgets::setLabel(root, "label_Name", shown.name);
    layout_widgets::setLabel(root, "label_Level", Utility::standardNumber(shown.level));
    layout_widgets::setLabel(root, "label_Trophy", Utility::standardNumber(shown.trophies));
    layout_widgets::setLabel(root, "label_Exp", Utility::standardNumber(shown.exp));
    // The bar measures experience against what the next level needs, in whole percent: 150 of 400
    // gives 15000 / 400 = 37. When the table has no positive figure for the next level, the bar is
    // drawn full.
    const int next = JsonMgr::getInstance()->getExpOfLevel(shown.level + 1);
    setExpBar(next > 0 ? shown.exp * 100 / next : 100);
}

void CityGUITopLeft::updateData() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return;
    const UserInfoStruct& me = data->myInfo;
    // The caches start at -1, so the first call writes every figure that is zero or more; later
    // calls touch a label only when its value has changed.
    if (me.trophies != trophyCache) {
        layout_widgets::setLabel(root, "label_Trophy", Utility::standardNumber(me.trophies));
        trophyCache = me.trophies;
    }
    if (me.level != levelCache) {
        layout_widgets::setLabel(root, "label_Level", Utility::standardNumber(me.level));
        levelCache = me.level;
    }
    if (me.exp != expCache) {
        layout_widgets::setLabel(root, "label_Exp", Utility::standardNumber(me.exp));
        // levelCache was brought up to date just above, so a level and experience that change
        // together are measured against the new level. Moving this block before the level check
        // would use the old requirement.
        const int next = JsonMgr::getInstance()->getExpOfLevel(levelCache + 1);
        // Multiplying by 100.0 works in double, so large experience cannot overflow int on the
        // way; the cast drops the fraction, and 199 of 300 shows as 66.
        setExpBar(next > 0 ? static_cast<int>(me.exp * 100.0 / next) : 100);
        expCache = me.exp;
    }
}

void CityGUITopLeft::showEffectLevelUp(int level) {
    levelUpShown = level;
    // Ends a banner that is still running before its pointer is overwritten; otherwise the old one
    // would stay on the screen and its retained reference would be lost.
    endLevelUpEffect();
    engine::Node* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!screen) return;
    // The picture is looked for first among the loaded sprite frames, then as a file. An empty
    // sprite is the last resort, so that the two text lines still have a node to hang on.
    engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName(kLevelUpPicture);
    if (!banner) banner = engine::Sprite::create(kLevelUpPicture);
    if (!banner) banner = engine::Sprite::create();
    if (!banner) return;
    banner->setName("level_up");
    const engine::Size size = banner->getContentSize();
    const float scale = static_cast<float>(MapMgr::scale);
    // Each line is paired with its height on the banner, which is multiplied by the map scale
    // below: at scale 0.5 the heading sits at 70 and the level number at 47.
    const std::pair<std::string, float> lines[] = {{localizedText("LEVEL_UP"), 140.f}, {std::to_string(level), 94.f}};
    for (const auto& line : lines) {
        LabelBM* label = LabelBM::create(line.first, FONT_TYPE_4, -1.f, engine::TextHAlignment::CENTER);
        if (!label) continue;
        label->setPosition(engine::Vec2(size.width / 2, line.second * scale));
        banner->addChild(label);
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Places the banner a little above the middle, at 55 percent of the visible height: on a
    // height of 640 that is 352.
    banner->setPosition(engine::Vec2(visible.width / 2, 1.1f * visible.height / 2));
    screen->addChild(banner, kBannerZOrder);
    // This reference keeps levelUpEffect valid even if the screen drops its children first. Either
    // endLevelUpEffect or the destructor gives it back.
    banner->retain();
    levelUpEffect = banner;
    // Grows and shrinks for 0.1 seconds each, rests for one second, then calls endLevelUpEffect,
    // so the banner lasts about 1.2 seconds.
    banner->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(1.f),
         engine::CallFunc::create(this, callfunc_selector(CityGUITopLeft::endLevelUpEffect))}));
}

void CityGUITopLeft::endLevelUpEffect() {
    if (!levelUpEffect) return;
    engine::Node* banner = levelUpEffect;
    // The member is cleared before the teardown, so a second call finds null and returns instead
    // of releasing twice. The local pointer stays valid until the release at the end, even though
    // this can run from the banner's own action.
    levelUpEffect = nullptr;
    banner->stopAllActions();
    banner->removeAllChildren();
    banner->removeFromParent();
    banner->release();
}

// ---- the buttons ------------------------------------------------------------------------------

bool CityGUITopLeft::isMonthGift() {
    const long now = Utility::getCurTime();
    return now >= EventConfig::monthyGiftStart && now <= EventConfig::monthyGiftEnd;
}

// Several conditions in this table appear again in checkEvent, which can run without this method.
// A change to one of them has to be made in both places, or a button's visibility will depend on
// which ran last.
void CityGUITopLeft::showButton(bool withEvents) {
    CityGuiButtonPart::showButton(withEvents);
    GameDataMgr* data = GameDataMgr::getCurInstance();
    // Including data here lets the table below use data-> behind "own &&": without a GameDataMgr
    // the right-hand side is not evaluated.
    const bool own = ownCity() && data;
    const int hall = townHallLevel();
    struct Rule {
        const char* name;
        bool visible;
    };
    const Rule rules[] = {
        {"month_gift", own && isMonthGift()},
        {"GiftForUseG", own && hall > 2 && Utility::isOpenFeature("treasureHunt")},
        {"daily_quest", own},
        {kInboxButtonName, own},
        {"buttonRanking", own},
        {"event", own},
        {"buttonClanTournament", own && data->isShowClanTournamentEvent()},
        {"btn_lv_investment", own && hall == LevelInvestmentData::getInstance()->townHallLevel &&
                                  GameDataMgr::paymentOn && Utility::isOpenFeature("levelInvestment")},
        {"btn_bomber", own && data->isBomberEvent() && hall >= EventConfig::bomberTHLevelRequire},
    };
    for (const Rule& rule : rules) layout_widgets::setShown(root, rule.name, rule.visible);
    // Runs after the table on purpose: checkEvent hides the daily quest again while an event is
    // on, and the table would otherwise undo that.
    if (withEvents)
        checkEvent();
    else if (slider)
        slider->setVisible(own && TokenMgr::buildLocalize != 1);
}

void CityGUITopLeft::checkEvent() {
    ++eventChecks;
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return;
    const bool own = ownCity();
    // The six flags are read once, so the choice between quest and slider and the entries switched
    // on in the slider below rest on the same answers.
    const bool goat = data->isGoatEvent(), rose = data->isRoseEvent(), vicStar = data->isVicStarEvent(),
               rockMaze = data->isRockMazeEvent(), olympus = data->isOlympusEvent(), island = data->isResIslandEvent();
    const bool eventOn = goat || rose || vicStar || rockMaze || olympus || island;
    // The slider takes the daily quest's place while an event runs.
    layout_widgets::setShown(root, "daily_quest", own && !eventOn);
    // The regional build shows no strip at all.
    if (slider) slider->setVisible(own && eventOn && TokenMgr::buildLocalize != 1);
    const int hall = townHallLevel();
    const bool tournament = own && data->isShowClanTournamentEvent();
    layout_widgets::setShown(root, "buttonClanTournament", tournament);
    layout_widgets::setShown(root, "month_gift", own && isMonthGift());
    layout_widgets::setShown(root, "GiftForUseG", own && hall > 2 && Utility::isOpenFeature("treasureHunt"));
    layout_widgets::setShown(root, "btn_lv_investment",
                             own && hall == LevelInvestmentData::getInstance()->townHallLevel &&
                                 GameDataMgr::paymentOn && Utility::isOpenFeature("levelInvestment"));
    layout_widgets::setShown(root, "btn_bomber",
                             own && data->isBomberEvent() && hall >= EventConfig::bomberTHLevelRequire);
    // Only the day of the month is shown, without a leading zero, for example "7". The label keeps
    // its text when the time cannot be converted.
    if (const std::tm* day = Utility::longToTM(Utility::getCurTime()))
        layout_widgets::setLabel(root, "lb_date", std::to_string(day->tm_mday));
    if (slider) {
        // Every entry is set with true or false after the reset, and reorder comes last because it
        // has to see the final selection.
        slider->reset();
        slider->showGoat(goat);
        slider->showEventRose(rose);
        slider->showEventVicStar(vicStar);
        slider->showEventRockMaze(rockMaze);
        slider->showEventOlympus(olympus);
        slider->showEventResIsland(island);
        slider->reorder();
    }
    CustomExt::UIWidget* quest = getWidget("daily_quest");
    CustomExt::UIWidget* cup = getWidget("buttonClanTournament");
    if (!quest || !cup || !cup->getParent()) return;
    // The two buttons may have different parents, so the quest's centre goes through world space
    // into the space of the tournament button's parent. The quest itself is not moved here, so
    // repeated calls do not drift.
    engine::Vec2 place = cup->getParent()->convertToNodeSpace(worldCentre(quest));
    const float width = cup->getContentSize().width;
    // With an event and a tournament together, the tournament button takes the hidden quest's
    // place and the slider starts one button width further right. Otherwise the button stands one
    // width beside the quest and the slider returns to its origin. With the quest at x 50 and a
    // width of 80, that is button 50 and slider 80, or button 130 and slider 0.
    if (eventOn && tournament) {
        cup->setPosition(place);
        if (slider) slider->setPosition(engine::Vec2(width, 0));
    } else {
        place.x += width;
        cup->setPosition(place);
        if (slider) slider->setPosition(engine::Vec2(0, 0));
    }
}

// ---- badges -----------------------------------------------------------------------------------

void CityGUITopLeft::showNotify(const std::string& key) {
    // The key is remembered even when no such button exists, and isNotifyShown answers from this
    // set, not from the icons. Raising the same key twice leaves a single entry.
    notices.insert(key);
    // The slider stands in for the daily quest during events, so it has to carry this badge as
    // well.
    if (key == "daily_quest" && slider) slider->showDailyQuestNotify();
    fr::Button* button = layout_widgets::hostedButton(root, key);
    if (!button) return;
    // Both coordinates are taken from the height: a button 80 high gets its badge at (75, 75),
    // whatever its width.
    const float h = button->getContentSize().height;
    addNotifyIcon(button, engine::Vec2(h - 5, h - 5));
}

void CityGUITopLeft::hideNotify(const std::string& key) {
    notices.erase(key);
    if (key == "daily_quest" && slider) slider->hideDailyQuestNotify();
    removeNotifyIcon(layout_widgets::hostedButton(root, key));
}

void CityGUITopLeft::showInboxNotice(int count) {
    // A negative count is treated like zero, which leaves the text empty and so hides the badge.
    inboxNotice = count > 0 ? count : 0;
    inboxText = inboxNotice > 0 ? Utility::standardNumber(inboxNotice) : std::string();
    drawInboxBadge();
}

void CityGUITopLeft::showInboxNotice(const std::string& text) {
    // A text notice has no number, so getInboxNotice reports 0 although the badge may be visible.
    inboxNotice = 0;
    inboxText = text;
    drawInboxBadge();
}

void CityGUITopLeft::hideInboxNotice() {
    inboxNotice = 0;
    inboxText.clear();
    drawInboxBadge();
}

void CityGUITopLeft::drawInboxBadge() {
    if (!inboxButton) return;
    // The badge is created at the first draw that finds the button and is reused afterwards.
    // Before that the method returns early, and the notice lives only in inboxNotice and
    // inboxText.
    if (!inboxBadge) {
        inboxBadge = NotifyIcon::create();
        if (!inboxBadge) return;
        const engine::Size size = inboxButton->getContentSize();
        inboxBadge->setScale(kNotifyScale);
        inboxBadge->setPosition(engine::Vec2(size.width - 3, size.height - 3));
        inboxButton->addChild(inboxBadge, 1);
    }
    inboxBadge->setText(inboxText);
    inboxBadge->setVisible(!inboxText.empty());
}

// ---- the handlers -----------------------------------------------------------------------------

void CityGUITopLeft::onInbox(engine::Ref*, unsigned) {
    hideInboxNotice();
    BattleReportGUI::startDialog();
}

void CityGUITopLeft::onButtonClick(engine::Ref* sender, unsigned event) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    GameDataMgr* data = GameDataMgr::getInstance();
    // A sender that is not a node counts as tag 0, which matches no case, so nothing happens.
    switch (node ? node->getTag() : 0) {
    case kInboxTag: onInbox(sender, event); break;
    case kTournamentTag:
        if (data->isClanTournamentEvent() || data->isEndClanTournamentOneWeek())
            TopClanMgr::getInstance()->showTopClanGUI();
        else
            TopClanMgr::getInstance()->showTopClanTutorial();
        break;
    case kLevelInvestmentTag:
        if (LevelInvestmentGUI* offer = LevelInvestmentGUI::getInstance()) offer->startDialog();
        break;
    case kBomberTag: BomberMgr::getInstance()->showBomberGui(); break;
    default: break;
    }
}

void CityGUITopLeft::openDailyQuest(engine::Ref* sender, unsigned) {
    if (tutorialRuns()) return;
    // The badge is taken from the pressed button and the key from the set, so that isNotifyShown
    // agrees with what the button shows.
    removeNotifyIcon(dynamic_cast<engine::Node*>(sender));
    notices.erase("daily_quest");
    if (DailyQuestGUI* track = DailyQuestGUI::getInstance()) track->startDialog();
}

void CityGUITopLeft::openMonthGift(engine::Ref*, unsigned) {
    if (tutorialRuns()) return;
    if (MonthGift* window = MonthGift::getInstance()) window->startDialog();
}

// The button's version adds the tutorial check and hands over to the overload without arguments; a
// direct call of that one opens the board without the check.
void CityGUITopLeft::openGiftForUseG(engine::Ref*, unsigned) {
    if (tutorialRuns()) return;
    openGiftForUseG();
}

void CityGUITopLeft::openGiftForUseG() {
    ++giftOffersOpened;
    if (GitfForUseGGUI* board = GitfForUseGGUI::getInstance()) board->startDialog();
}

void CityGUITopLeft::openRanking(engine::Ref*, unsigned) {
    if (tutorialRuns()) return;
    showRankGUI();
}

void CityGUITopLeft::openEventInfo(engine::Ref*, unsigned) { NewEventGUI::getInstance()->startDialog(); }

void CityGUITopLeft::showRankGUI() {
    CityScreens* screens = CityScreens::getCurInstance();
    CityGuiLeft* left = screens ? screens->getCityGuiLeft() : nullptr;
    ClanGUI* window = ClanGUI::getInstance();
    // The tab callbacks run on the left panel, so it has to exist. Checking before resetGui leaves
    // the window's present content alone when the ranking cannot be shown.
    if (!left || !window) {
        engine::log("CityGUITopLeft: no ranking window without the left panel");
        return;
    }
    // The window is emptied for reuse before the tabs are built afresh, so the "topClan" switch is
    // read at each opening.
    window->resetGui();
    struct Tab {
        const char* key;
        engine::SEL_CallFunc action;
    };
    std::vector<Tab> tabs = {{"TOP_FARM_GOLD", callfunc_selector(CityGuiLeft::showFarmGoldTab)},
                             {"RANK", callfunc_selector(CityGuiLeft::showRankTab)}};
    if (Utility::isOpenFeature("topClan"))
        tabs.push_back({"L_TOP_WORLD_CLAN_RANK", callfunc_selector(CityGuiLeft::showClanRankTab)});
    for (const Tab& t : tabs) {
        TabButton* tab = TabButton::create();
        if (!tab) continue;
        tab->setText(localizedText(t.key));
        tab->setName(std::string("tab_") + t.key);
        tab->setCallBack(engine::CallFunc::create(left, t.action));
        window->addTab(tab);
    }
    window->showTutorialButton(false);
    window->mode = kRankingMode;
    window->startDialog();
}

std::string CityGUITopLeft::newsPageLink() { return SettingGUI::websiteLink(); }

void CityGUITopLeft::openEventNotify(engine::Ref*, unsigned) { PlatformUtil::openWebview(newsPageLink()); }

// ---- the event pictures and the daily popup ---------------------------------------------------

void CityGUITopLeft::getImage(const DataMessage& notice, int index) {
    // The window's own opening is once a day, on the device's calendar.
    if (engine::UserDefault::getInstance()->getStringForKey(kPopupDateKey, "") == today()) return;
    const std::string url = EventTutorial::updateImgUrlByLanguage(notice.msg) + ".jpg";
    if (!webAddress(url)) {
        engine::log("event picture %d: not a web address", index);
        return;
    }
    // The index travels as the request's tag, the only link between the answer in onGetImg and the
    // notice it belongs to.
    engine::HttpRequest* request = HttpRequest::createRequest(
        url.c_str(), this, httpresponse_selector(CityGUITopLeft::onGetImg), engine::HttpRequest::Type::GET);
    HttpRequest::sendRequest(request, std::to_string(index).c_str(), kPictureConnectSeconds, kPictureReadSeconds);
}

void CityGUITopLeft::onGetImg(engine::Ref*, engine::Ref* answer) {
    auto* response = dynamic_cast<engine::HttpResponse*>(answer);
    if (!response) return;
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    engine::log("HTTP Status Code: %d, tag = %s", response->getResponseCode(), tag.c_str());
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    // Only a tag of exactly one digit is accepted: "7" gives 7, while "12" or an empty tag leaves
    // -1 and the data is not used. Tab indexes above 9 would need this parsing changed.
    int index = -1;
    if (tag.size() == 1 && tag[0] >= '0' && tag[0] <= '9') index = tag[0] - '0';
    const std::vector<char>* bytes = response->getResponseData();
    auto* image = new engine::Image();
    auto* texture = new engine::Texture2D();
    // The order of the tests matters: an unusable index or an empty body ends the chain before
    // decoding, and the texture is built only from an image that did decode.
    const bool picture = index >= 0 && !bytes->empty() &&
                         image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                  bytes->size()) &&
                         texture->initWithImage(image);
    if (picture) {
        engine::log("EVENT IMG NUM: %s", tag.c_str());
        NewEventGUI::getInstance()->setTab(texture, index);
    } else {
        engine::log("event picture %s: not a picture", tag.c_str());
    }
    // Both objects came from new, so this method owns one reference to each and gives it up on
    // success and on failure alike. setTab needs its own reference if the texture is to outlive
    // this call.
    texture->release();
    image->release();
    if (!picture || index != 0) return;
    // Once a day, and never to a player still in the tutorial.
    GameDataMgr* data = GameDataMgr::getCurInstance();
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // The date is tested again because several requests can already be under way when the window
    // opens. Step 69 still counts as tutorial; the window can open from step 70 on.
    if (!data || defaults->getStringForKey(kPopupDateKey, "") == today() ||
        data->shownInfo.tutorialStep <= kLastTutorialStep)
        return;
    NewEventGUI::getInstance()->startDialog();
    // Storing the date stops the window from opening by itself again today and makes getImage skip
    // further downloads.
    defaults->setStringForKey(kPopupDateKey, today());
}
