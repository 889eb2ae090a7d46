/*
 * Lays out the quest buttons with their star panels and the arrow, and redraws them from the
 * Olympus state in updateStatus. A tap passes through a chain of checks to one of several dialogs.
 * Scrolling is kept as a single offset, 0 at the foot of the mountain and negative further up. A
 * win runs on a timer: effectWin picks the first quest, winStep fills one panel a tick, and
 * finishWin updates the state and the manager. Buttons, panels and arrow may be null when the
 * layout lacks them, so users check first.
 */
#include "Game/GUIs/Olympus/OlympusMap.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Olympus/OlympusDialogs.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIImageView.h"
#include "widgets/UILayer.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <string>

using namespace layout_widgets;

namespace {

constexpr const char* kArrowFrame = "ic_down_arrow.png";
constexpr int kArrowZ = 1000;
constexpr float kOrdinaryButtonScale = 0.5f;
constexpr float kOrdinaryPanelScale = 2.f;
constexpr int kTallBattleId = 8;
constexpr float kTopMargin = 100.f;

Olympus* state() { return OlympusMgr::getInstance()->getOlympusObject(); }
// The index counts from 0, so 2, 5 and 8 are the gods' quests, every third one.
bool isGodQuest(int index) { return (index + 1) % 3 == 0; }
float mapScale() { return static_cast<float>(MapMgr::scale); }

} // namespace

// ---- the stars of one quest ---------------------------------------------------------------------

StarPanel* StarPanel::create() { return engine::create<StarPanel>(); }

bool StarPanel::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "StarPanel");
    // A missing layout does not fail the init: the panel then has no size of its own, and
    // updateStar changes just the count and the visibility.
    if (root) setContentSize(root->getSize());
    return true;
}

void StarPanel::updateStar(int n) {
    // A count of 5 is kept as 3 and lights all stars; 2 lights star_0 and star_1 and turns star_2
    // off; 0 or less hides the panel and leaves the textures as they were.
    lit = std::clamp(n, 0, Olympus::kStarsPerQuest);
    setVisible(n > 0);
    if (n <= 0 || !root) return;
    for (int i = 0; i < Olympus::kStarsPerQuest; ++i)
        if (auto* star = dynamic_cast<CustomExt::UIImageView*>(find(root, "star_" + std::to_string(i))))
            star->loadTexture(i < lit ? kStarOn : kStarOff, CustomExt::UI_TEX_TYPE_PLIST);
}

// ---- the mountain -------------------------------------------------------------------------------

OlympusMap* OlympusMap::create() { return engine::create<OlympusMap>(); }

bool OlympusMap::init() {
    if (!engine::Layer::init()) return false;
    initGUI();
    return true;
}

void OlympusMap::initGUI() {
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    root = clan_page::load(this, kLayoutFile, "OlympusMap");
    // Without the layout the map stays empty but init still succeeds. The arrow, buttons and
    // panels remain null, which the other methods allow for.
    if (!root) return;
    scrollView = find(root, "scroll_view");
    const Olympus* o = state();
    // The member arrays hold 9 entries and are indexed up to kQuests here, so raising that
    // constant means enlarging them too.
    for (int i = 0; i < Olympus::kQuests; ++i) {
        const std::string name = "quest_" + std::to_string(i + 1);
        // The last argument becomes the button's tag, which onQuestClick reads back as the quest
        // index.
        fr::Button* button = clan_page::wire(root, name, this, control_selector(OlympusMap::onQuestClick), i);
        buttons[static_cast<size_t>(i)] = button;
        if (!button) continue;
        const int battleId = o->quests[static_cast<size_t>(i)].battleId;
        StarPanel* panel = StarPanel::create();
        const engine::Size size = button->getContentSize();
        // The panel is a child of the button and inherits its scale: 0.5 times 2 gives 1, so stars
        // over a shrunken button look as large as those over a gods' quest.
        if (!isGodQuest(i)) {
            button->setScale(kOrdinaryButtonScale);
            panel->setScale(kOrdinaryPanelScale);
            panel->setPosition(
                engine::Vec2(size.width / 2 - 10, size.height * (battleId < kTallBattleId ? 90 : 80) / 100));
        } else {
            panel->setPosition(engine::Vec2(size.width / 2, size.height));
        }
        panel->setVisible(false);
        button->addChild(panel, 1);
        panels[static_cast<size_t>(i)] = panel;
    }
    // Taps count from the build, as long as the clock does not go back.
    tapStamp = static_cast<double>(Utility::getCurTime()) - 5;
    arrow = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
    // An empty sprite stands in when the frame is missing, since the code below adds the arrow and
    // runs an action on it without a check.
    if (!arrow) arrow = engine::Sprite::create();
    if (scrollView)
        scrollView->getRenderer()->addChild(arrow, kArrowZ);
    else
        addChild(arrow, kArrowZ);
    // One round takes 0.8 seconds. The moves down and up cancel out and the scale returns to 1, so
    // the arrow does not drift from where updateStatus puts it.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.2f, engine::Vec2(0, -10)), engine::ScaleTo::create(0.2f, 1.f, 0.8f),
         engine::ScaleTo::create(0.2f, 1.f, 1.f), engine::MoveBy::create(0.2f, engine::Vec2(0, 10))})));
    scroll2CurrentQuest();
    updateStatus();
}

fr::Button* OlympusMap::questButton(int index) const {
    // An index out of range gives null, so scroll2CurrentQuest may pass currentQuest - 1 even when
    // currentQuest is 0.
    return index >= 0 && index < Olympus::kQuests ? buttons[static_cast<size_t>(index)] : nullptr;
}

StarPanel* OlympusMap::starPanel(int index) const {
    return index >= 0 && index < Olympus::kQuests ? panels[static_cast<size_t>(index)] : nullptr;
}

bool OlympusMap::isArrowShown() const { return arrow && arrow->isVisible(); }

void OlympusMap::updateStatus() {
    const Olympus* o = state();
    // currentQuest counts from 1. At 4, indexes 0 to 3 are enabled and the rest are disabled with
    // their stars hidden; 0 is treated as 1.
    const int n = std::clamp(o->currentQuest, 1, Olympus::kQuests);
    for (int i = 0; i < Olympus::kQuests; ++i) {
        fr::Button* button = buttons[static_cast<size_t>(i)];
        StarPanel* panel = panels[static_cast<size_t>(i)];
        if (!button || !panel) continue;
        const OlympusQuest& q = o->quests[static_cast<size_t>(i)];
        const bool reached = i < n;
        button->setEnabled(reached);
        if (!reached || q.state == Olympus::kLocked) {
            panel->setVisible(false);
            continue;
        }
        panel->updateStar(q.stars);
        // Past this point the quest is open and gets the arrow. Should several be open, the last
        // in order keeps it.
        if (q.state != Olympus::kOpen || !arrow) continue;
        const engine::Vec2 at = button->getPosition();
        const engine::Size size(button->getContentSize().width * button->getScale(),
                                button->getContentSize().height * button->getScale());
        const engine::Size arrowSize = arrow->getContentSize();
        // Centred on the button less 5 points, except at indexes 2 and 8, where the added 10 puts
        // it 5 to the right.
        const float x = at.x - arrowSize.width / 2 - 5 + (i == 2 || i == 8 ? 10 : 0);
        // For a button at y 200, 100 high after scaling, and an arrow 40 high: a gods' quest gives
        // 250, and an ordinary one with a battle id below 8 gives 200 + 45 - 40 = 205.
        const float y = isGodQuest(i)
                            ? at.y + size.height / 2
                            : at.y + size.height * (q.battleId < kTallBattleId ? 0.9f : 0.8f) / 2 - arrowSize.height;
        arrow->setPosition(engine::Vec2(x, y));
        arrow->setVisible(true);
    }
    if (o->isClimbDone() && arrow) arrow->setVisible(false);
    athena = n > 2;
    hera = n > 5;
}

void OlympusMap::onQuestClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onQuestClick(node->getTag());
}

void OlympusMap::onQuestClick(int index) {
    Olympus* o = state();
    // Must precede any use of the index, which addresses the quest list below. The selection is
    // then stored even if the tap guard drops the tap.
    if (!o->isQuest(index)) return;
    o->selectedQuest = index;
    // The stamp lies 5 seconds before the build, so a tap right after it measures 5, above the
    // limit of 4, and passes. If the clock has gone back by a second or more, that tap measures 4
    // or less and is dropped.
    if (static_cast<double>(Utility::getCurTime()) - tapStamp <= kTapGuardSeconds) return;
    const OlympusQuest& q = o->quests[static_cast<size_t>(index)];
    // Comes before the army check, so a quest with all its stars shows its dialog even when the
    // player cannot attack.
    if (q.state == Olympus::kDone && q.stars >= Olympus::kStarsPerQuest) {
        if (QuestCompleteDialog* d = QuestCompleteDialog::getInstance()) d->startDialog();
        return;
    }
    if (!GameDataMgr::getInstance()->canAttack()) {
        CustomDialog::startDialog(this, "thongbao", "NeedArmyToAttack", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("TrainTroop"));
        return;
    }
    if (q.attacks <= 0) {
        if (AttackDialog* d = AttackDialog::getInstance()) d->startDialog();
    } else if (AttackAgainDialog* d = AttackAgainDialog::getInstance()) {
        // The dialog needs its quest before it starts; the first-attack dialog above is given
        // none.
        d->setQuest(q);
        d->startDialog();
    }
}

void OlympusMap::acceptCallBack() {
    // The congratulation box of finishWin is also started with this map as its callback. With all
    // stars won, accepting it must not close the screen and open troop training.
    if (state()->totalStars >= Olympus::kMostStars) return;
    // Looked up before the screen is hidden, because hiding may release this map; afterwards only
    // the local pointer is used.
    MapObject* barracks = GameDataMgr::getInstance()->getBuilding("BAR_1");
    OlympusMgr::getInstance()->hideOlympusGUI();
    if (barracks) barracks->trainTroop(nullptr, 0);
}

float OlympusMap::viewHeight() const { return scrollView ? scrollView->getSize().height : getContentSize().height; }

float OlympusMap::contentHeight() const {
    auto* view = dynamic_cast<CustomExt::UIScrollView*>(scrollView);
    // Without a scroll view the content counts as tall as the view, which leaves no scroll range
    // and pins the offset to 0.
    return view ? view->getInnerContainerSize().height : viewHeight();
}

void OlympusMap::scroll2CurrentQuest() {
    const fr::Button* button = questButton(state()->currentQuest - 1);
    const float centre = button ? button->getPosition().y : 0;
    // With a view of 600 and content of 2000 the offset lies between -1400 and 0. A button at y
    // 1000 gives 600 - 1000 - 100 = -500; one at 300 gives 200, cut to 0; one at 1900 is held at
    // -1400.
    offset = std::min(0.f, std::max(viewHeight() - contentHeight(), viewHeight() - centre - kTopMargin));
}

float OlympusMap::getTimeScroll2TopTime() const {
    // From -500 to the top at -1400 is 900 points: 1.875 seconds at map scale 1. The floor of 0.1
    // keeps a tiny or zero scale from blowing up the division.
    return (offset - (viewHeight() - contentHeight())) / kScrollSpeed / std::max(0.1f, mapScale());
}

void OlympusMap::scroll2Top() { offset = viewHeight() - contentHeight(); }

void OlympusMap::scrollBackStart() { offset = 0; }

void OlympusMap::effectWin() {
    lucky = false;
    for (fr::Button* b : buttons)
        if (b) b->setEnabled(true);
    if (arrow) arrow->setVisible(false);
    athena = hera = true;
    // Filling starts at the current quest and leaves earlier panels alone. With currentQuest 4,
    // indexes 3 to 8 take six ticks and a seventh ends the win, 1.75 seconds in all.
    winNext = std::clamp(state()->currentQuest - 1, 0, Olympus::kQuests - 1);
    schedule(schedule_selector(OlympusMap::winStep), kWinStepSeconds);
}

void OlympusMap::effectLuckyWin() {
    effectWin();
    // Set after the call, because effectWin clears the flag.
    lucky = true;
}

void OlympusMap::winStep(float) {
    if (winNext < 0) return;
    if (winNext < Olympus::kQuests) {
        if (StarPanel* p = panels[static_cast<size_t>(winNext)]) p->updateStar(Olympus::kStarsPerQuest);
        ++winNext;
        return;
    }
    // The timer repeats until it is removed, so it goes before finishWin, which must run once per
    // win.
    unschedule(schedule_selector(OlympusMap::winStep));
    scroll2Top();
    finishWin();
}

void OlympusMap::finishWin() {
    // Ends the winning state first, so isWinning() is already false while the state and the
    // manager are updated.
    winNext = -1;
    state()->luckyWin();
    OlympusMgr::getInstance()->updateStatus();
    if (state()->totalStars >= Olympus::kMostStars) {
        CustomDialog::startDialog(this, "L_WIN", "L_OLYMPUS_CONGRATULATION", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) {
            box->showOnlyAcceptButton();
            box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        }
    }
}
