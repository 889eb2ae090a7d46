/*
 * Builds a folding strip of buttons from a layout and opens the matching window when one is
 * pressed. initGUI() loads the layout, measures it and hides the event buttons. The show calls
 * then collect the visible ones in items, and reorder() spaces them and trims the background.
 * showSlider() moves the strip out or in by turns, with direction holding the next move. Marks are
 * child nodes found by tag, so the buttons themselves are the record of what is still marked.
 */
#include "Game/GUIs/Event/EventSlider.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/BuySeedGui.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Event/ExchangeMedalGUI.h"
#include "Game/GUIs/Event/ListGoatGUI.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <cstdlib>

// This list decides which buttons start hidden, which ones reorder() measures and which marks keep
// the fold button marked. The daily quest is not in it and so takes no part in those steps.
const char* const EventSlider::kEventOrder[kEventButtons] = {kMedal,    kSeed,    kVicStar,  kGoat,
                                                             kRockMaze, kOlympus, kResIsland};

namespace {

constexpr float kOutSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kOvershoot = 10.f;
// Extra distance to the left when folding in, on top of the mirrored outward position.
constexpr float kInExtra = 20.f;

// The name finds the control in the layout, and the tag is what onButtonClick() switches on. A new
// button needs an entry in kControls and a case there.
struct Control {
    const char* name;
    int tag;
};
const Control kControls[] = {
    {EventSlider::kFold, EventSlider::kFoldTag},
    {EventSlider::kMedal, EventSlider::kMedalTag},
    {EventSlider::kSeed, EventSlider::kSeedTag},
    {EventSlider::kVicStar, EventSlider::kVicStarTag},
    {EventSlider::kGoat, EventSlider::kGoatTag},
    {EventSlider::kRockMaze, EventSlider::kRockMazeTag},
    {EventSlider::kOlympus, EventSlider::kOlympusTag},
    {EventSlider::kResIsland, EventSlider::kResIslandTag},
    {EventSlider::kDailyQuest, EventSlider::kDailyQuestTag},
};

void openNews() {
    CityScreens* screens = CityScreens::getCurInstance();
    if (CityGUITopLeft* panel = screens ? screens->getCityGUITopLeft() : nullptr) panel->openEventNotify(nullptr, 0);
}

} // namespace

EventSlider* EventSlider::create() { return engine::create<EventSlider>(); }

CustomExt::UIWidget* EventSlider::widget(const std::string& name) const { return layout_widgets::find(root, name); }

engine::Node* EventSlider::button(const std::string& name) const { return layout_widgets::hostedButton(root, name); }

void EventSlider::initGUI() {
    // A second call changes nothing, so handlers are not attached twice and the measured sizes
    // stay those of the untouched layout.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("EventSlider: %s cannot be read", kLayoutFile);
        return;
    }
    layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    for (const Control& c : kControls) {
        fr::Button* b = layout_widgets::buttonOrPlainBox(root, c.name, "EventSlider");
        // A control that gives no button is skipped, and the rest of the strip still works.
        if (!b) continue;
        b->setName(c.name);
        b->setTag(c.tag);
        b->addTargetWithActionForControlEvents(this, control_selector(EventSlider::onButtonClick),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    // A control the layout tags 1 opens the news page.
    if (CustomExt::UIWidget* news = layer->getWidgetByTag(kNewsTag))
        if (fr::Button* b = layout_widgets::hostedButton(news, news->getName())) {
            b->setTag(kNewsTag);
            b->addTargetWithActionForControlEvents(this, control_selector(EventSlider::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    scrollView = widget("scrollView");
    if (auto* scroll = dynamic_cast<CustomExt::UIScrollView*>(scrollView)) scroll->setBounceEnabled(true);
    if (scrollView) {
        scrollView->setTouchEnabled(false);
        // The full size is kept because reorder() shrinks the view. Each cut is taken from this
        // value, so cuts do not add up over repeated calls. The background's size below is kept
        // for the same reason.
        scrollSize = scrollView->getSize();
    }
    bgImage = widget("bgImage");
    if (bgImage) {
        backgroundWidth = bgImage->getSize().width;
        backgroundHeight = bgImage->getSize().height;
        bgImage->setVisible(false);
    }
    for (const char* name : kEventOrder) layout_widgets::setShown(root, name, false);
    // 1 means the next showSlider() moves the strip out, which matches the background hidden
    // above.
    direction = 1;
}

// Showing appends to items without looking for a repeat, and hiding leaves items untouched, so a
// new round of show calls starts with reset(). The order of the calls becomes the order on the
// strip.
void EventSlider::showButtons(bool show, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        CustomExt::UIWidget* w = widget(name);
        if (!w) continue;
        w->setVisible(show);
        if (show) items.push_back(w);
    }
}

// Spacing is derived from the layout itself: the distance from the daily quest to the farthest
// event button, split into seven equal steps. With the quest at 100 and the farthest button at
// 800, the step is 100, so three items land at 200, 300 and 400.
void EventSlider::reorder() {
    CustomExt::UIWidget* quest = widget(kDailyQuest);
    if (!quest) return;
    const int x0 = static_cast<int>(quest->getPosition().x);
    int xmax = x0;
    for (const char* name : kEventOrder)
        if (CustomExt::UIWidget* w = widget(name)) xmax = std::max(xmax, static_cast<int>(w->getPosition().x));
    // Integer division drops any remainder, so positions stay on whole units.
    const int step = std::abs(x0 - xmax) / kEventButtons;
    int k = 0;
    for (CustomExt::UIWidget* w : items) {
        ++k;
        w->setPosition(engine::Vec2(static_cast<float>(x0 + k * step), w->getPosition().y));
    }
    // One step is cut for each absent button: with a step of 100 and three items shown, 100 * (7 -
    // 3) = 400 comes off both widths.
    const float cut = static_cast<float>(step * (kEventButtons - static_cast<int>(items.size())));
    if (bgImage) bgImage->setSize(engine::Size(backgroundWidth - cut, backgroundHeight));
    if (scrollView) scrollView->setSize(engine::Size(scrollSize.width - cut, scrollSize.height));
}

void EventSlider::showSlider() {
    if (!bgImage || !scrollView) return;
    const float w = scrollView->getSize().width;
    const float s = static_cast<float>(MapMgr::scale);
    // The outward and inward targets mirror each other around zero. A view 400 wide at scale 1
    // gives 190 when moving out and -190 when moving in. The width is read after reorder() has cut
    // it, so fewer buttons mean a shorter travel.
    float targetX = (w * 0.5f - s * 10) * static_cast<float>(direction);
    const float y = bgImage->getPosition().y;
    engine::Node* fold = button(kFold);
    engine::Node* foldMark = CityGuiButtonPart::getNotifyIcon(fold, kEventMarkTag);
    // Stopping the running move also drops its pending finishHide(), which would otherwise hide a
    // strip that has just been folded out again.
    bgImage->stopAllActions();
    if (direction == 1) {
        bgImage->setVisible(true);
        // Runs 10 units past the target and then settles back: 200 first, then 190 in the example
        // above.
        bgImage->runAction(engine::Sequence::create({
            engine::MoveTo::create(kOutSeconds, engine::Vec2(targetX + kOvershoot, y)),
            engine::MoveTo::create(kSettleSeconds, engine::Vec2(targetX, y)),
        }));
        if (foldMark) foldMark->setVisible(false);
    } else {
        // Moves from -190 to -210 in the same example. The sequence first nudges the strip right
        // by 10, then slides it away, and hides it only once the slide has ended.
        targetX -= kInExtra;
        bgImage->runAction(engine::Sequence::create({
            engine::MoveBy::create(kSettleSeconds, engine::Vec2(kOvershoot, 0)),
            engine::MoveTo::create(kOutSeconds, engine::Vec2(targetX, y)),
            engine::CallFunc::create(this, callfunc_selector(EventSlider::finishHide)),
        }));
        if (foldMark) foldMark->setVisible(true);
    }
    // Flipped at once, not when the animation ends, so a press during the move reverses it.
    direction = -direction;
}

void EventSlider::finishHide() {
    if (bgImage) bgImage->setVisible(false);
}

void EventSlider::onButtonClick(engine::Ref* sender, unsigned) {
    auto* pressed = dynamic_cast<engine::Node*>(sender);
    if (!pressed) return;
    const int tag = pressed->getTag();
    switch (tag) {
    // Folding returns early because it opens no window and must leave the marks as they are.
    case kFoldTag: showSlider(); return;
    case kNewsTag: openNews(); break;
    case kMedalTag:
        if (ExchangeMedalGUI* exchange = ExchangeMedalGUI::getInstance()) exchange->startDialog();
        break;
    case kSeedTag:
        if (BuySeedGui* shop = BuySeedGui::getInstance()) shop->startDialog();
        break;
    case kVicStarTag:
        if (CollectStarGUI* window = CollectStarGUI::getInstance()) window->showDialog();
        break;
    case kGoatTag:
        if (ListGoatGUI* stable = ListGoatGUI::getInstance()) stable->startDialog();
        break;
    case kRockMazeTag:
        if (RockMazeGUI* board = RockMazeGUI::getInstance()) board->startDialog();
        break;
    case kOlympusTag: OlympusMgr::getInstance()->showOlympusGUI(); break;
    case kResIslandTag: ResIslandMgr::getInstance()->showSelectIslandGUI(); break;
    case kDailyQuestTag:
        if (DailyQuestGUI* quests = DailyQuestGUI::getInstance()) quests->startDialog();
        break;
    default: return;
    }
    // Opening a window counts as having seen its news, so the pressed button loses its mark. The
    // fold button keeps its own for as long as one of the event buttons is still marked.
    CityGuiButtonPart::removeNotifyIcon(pressed, kEventMarkTag);
    bool anyLeft = false;
    for (const char* name : kEventOrder) anyLeft = anyLeft || hasMark(name);
    if (!anyLeft) removeMark(kFold, kEventMarkTag);
}

bool EventSlider::hasMark(const std::string& name, int tag) const {
    return CityGuiButtonPart::getNotifyIcon(button(name), tag) != nullptr;
}

void EventSlider::addMark(const std::string& name, int tag) {
    engine::Node* b = button(name);
    // At most one mark per tag: a repeated call leaves the existing one in place.
    if (!b || CityGuiButtonPart::getNotifyIcon(b, tag)) return;
    // The height serves for both coordinates, so the mark sits on the button's diagonal whatever
    // its width.
    const float h = b->getContentSize().height - CityGuiButtonPart::kNotifyInset;
    engine::Node* mark = CityGuiButtonPart::addNotifyIcon(b, engine::Vec2(h, h), tag);
    // The fold button's mark waits while the strip is out.
    if (mark && name == kFold && direction == -1) mark->setVisible(false);
}

void EventSlider::removeMark(const std::string& name, int tag) {
    CityGuiButtonPart::removeNotifyIcon(button(name), tag);
}

void EventSlider::showNotify(const std::string& name) {
    addMark(name, kEventMarkTag);
    addMark(kFold, kEventMarkTag);
}

// Only this button's mark goes. The fold button's mark is settled in onButtonClick().
void EventSlider::hideNotify(const std::string& name) { removeMark(name, kEventMarkTag); }

void EventSlider::showDailyQuestNotify() {
    addMark(kDailyQuest, kQuestMarkTag);
    addMark(kFold, kEventMarkTag);
}

void EventSlider::hideDailyQuestNotify() {
    removeMark(kDailyQuest, kQuestMarkTag);
    removeMark(kFold, kEventMarkTag);
}

bool EventSlider::isDailyQuestNotifyShown() const { return hasMark(kDailyQuest, kQuestMarkTag); }

std::vector<std::string> EventSlider::shownEvents() const {
    std::vector<std::string> names;
    for (const CustomExt::UIWidget* w : items) names.push_back(w->getName());
    return names;
}
