/*
 * Lays out up to 31 gift buttons in a grid and lets the player take the next gift once per
 * calendar day. Progress lives in GameDataMgr: monthSecondValue is the index of the last gift
 * taken, -1 for none, and monthDayCount is the day of the month on which it was taken. init builds
 * the buttons hidden; updateUI then shows those that fit in the month and draws the marks from
 * that progress. getReward moves the progress on and calls updateUI again, so the two must keep
 * the same reading of both values.
 */
#include "Game/GUIs/Event/MonthGift.h"

#include "Game/Items/ItemCounters.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/SystemClock.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <ctime>

using namespace layout_widgets;

namespace {

constexpr int kCloseTag = 1000;
constexpr int kNoneTaken = -1;
constexpr int kSmallColumns = 4;
constexpr float kSmallScreenScale = 0.6f;
constexpr float kItemScale = 0.63f;
constexpr float kBorderScale = 0.95f;
constexpr long kEndShift = 86300;
constexpr const char* kBorderPicture = "rose_event/select_border.png";
constexpr const char* kFinishedPicture = "login7day/finish.png";

int today() { return Utility::longToTM(Utility::getCurTime())->tm_mday; }

// Any mark with the same tag is removed first, so repeated updates do not stack sprites. If the
// frame is not found, an empty sprite takes its place and still carries the tag and the frame's
// name.
void putMark(engine::Node* on, int tag, const char* frame, float scale) {
    on->removeChildByTag(tag, true);
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(frame);
    if (!mark) mark = engine::Sprite::create();
    mark->setName(frame);
    mark->setScale(scale);
    const engine::Size size = on->getContentSize();
    mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    on->addChild(mark, 3, tag);
}

// The first second of the month after the one of `t`, local time.
long nextMonthStart(long t) {
    std::tm local = engine::SystemClock::localTime(static_cast<double>(t));
    local.tm_mday = 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // tm_mon runs from 0 to 11, so December steps to 12 and wraps to January of the next year.
    if (++local.tm_mon > 11) {
        local.tm_mon = 0;
        ++local.tm_year;
    }
    // The broken-down local time back to seconds on the synchronised clock's zone.
    const long long days = Utility::daysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1LL, 1);
    // This counts the local date as if it were UTC; subtracting the zone's offset gives the real
    // moment. At two hours east of UTC, local midnight is 7200 seconds earlier than this figure.
    const long long localSeconds = days * 86400;
    return static_cast<long>(localSeconds - engine::SystemClock::utcOffsetSeconds(static_cast<double>(localSeconds)));
}

} // namespace

MonthGift* MonthGift::create() { return createDialog<MonthGift>(); }

// Stepping back 86300 seconds from the first second of the next month lands 100 seconds after
// midnight on the last day, since a day has 86400. In a 30-day month that gives 30.
int MonthGift::lastDayOfMonth(long t) {
    return engine::SystemClock::localTime(static_cast<double>(nextMonthStart(t) - kEndShift)).tm_mday;
}

bool MonthGift::init() {
    if (!BasePopupDialog::init()) return false;
    initGUI();
    return root != nullptr;
}

void MonthGift::initGUI() {
    root = loadLayout(kLayoutFile);
    if (!root) return;
    wireButton(root, "close", kCloseTag, control_selector(MonthGift::close));
    gifts = gift_lists::entriesOf(*JsonMgr::loadJsonFile(kGiftFile), "type");
    // Day of the month on which the gift period began; updateUI uses it to work out how many gifts
    // still fit.
    startDay = engine::SystemClock::localTime(static_cast<double>(GameDataMgr::getInstance()->monthStart)).tm_mday;
    columns = MapMgr::scale <= kSmallScreenScale ? kSmallColumns : 6;
    auto* view = dynamic_cast<CustomExt::UIScrollView*>(find(root, "scrollview"));
    engine::Node* holder = view ? view->getRenderer() : root->getRenderer();
    const engine::Size inner = view ? view->getInnerContainerSize() : engine::Size();
    for (int i = 0; i < kDays; ++i) {
        ItemButton* button = ItemButton::createButtonItem();
        if (!button) continue;
        button->usable = false;
        button->setTag(i);
        if (fr::Button* inside = button->getButton())
            inside->addTargetWithActionForControlEvents(this, control_selector(MonthGift::getReward),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        const float h = button->getContentSize().height * button->getScale();
        // Places the centre of cell i, with rows counted down from the top of the scroll area.
        // With 6 columns and a width of 600, button 7 is in column 1 of row 1, so x is 1.5 * 600 /
        // 6 = 150.
        button->setPosition(engine::Vec2(
            static_cast<float>(static_cast<int>((i % columns + 0.5f) * inner.width / static_cast<float>(columns))),
            static_cast<float>(
                static_cast<int>(inner.height - (static_cast<float>(i / columns) + 0.5f) * (2 * BORDER_SIZE + h)))));
        // Hidden until updateUI knows how many days the current month offers.
        button->setVisible(false);
        holder->addChild(button, 1, i);
        buttons.push_back(button);
    }
}

ItemButton* MonthGift::buttonAt(int i) const {
    return i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(i)] : nullptr;
}

// The buttons are filled before the window opens, so it does not appear with an empty grid.
void MonthGift::startDialog() {
    updateUI();
    BasePopupDialog::startDialog();
}

void MonthGift::updateUI() {
    GameDataMgr* data = GameDataMgr::getInstance();
    const int n = data->monthSecondValue;
    const long now = Utility::getCurTime();
    const int last = lastDayOfMonth(now);
    const long end = nextMonthStart(now) - kEndShift;
    setLabel(root, "time_info",
             localizedText("L_TIME") + Utility::timeToYearString(static_cast<long>(data->monthStart)) + " " +
                 localizedText("TO") + Utility::timeToYearString(end));
    for (ItemButton* b : buttons) b->setVisible(false);
    // One gift per day from the start day to the month's end: a start on day 5 of a 31-day month
    // shows indexes 0 to 26, which is 27 gifts. The rest stay hidden.
    for (int i = 0; i <= last - startDay && i < static_cast<int>(buttons.size()); ++i) {
        ItemButton* b = buttons[static_cast<size_t>(i)];
        b->setVisible(true);
        if (static_cast<size_t>(i) < gifts.size()) b->setButtonWith(gifts[static_cast<size_t>(i)], false, kItemScale);
        // The border moves on as gifts are taken, so the old one is cleared from the shown buttons
        // before the new one is placed.
        b->removeChildByTag(kSelectionTag, true);
        if (fr::Button* inside = b->getButton()) inside->setEnabled(i > n);
    }
    // With gift 4 taken on day 9, the border is on 5 when today is 10. Once 5 is taken on day 10
    // it stays on 5 until the day changes. With nothing taken yet it is on 0.
    const int selected = n == kNoneTaken ? 0 : (data->monthDayCount < today() ? n + 1 : n);
    if (ItemButton* b = buttonAt(selected)) putMark(b, kSelectionTag, kBorderPicture, kBorderScale);
    // Does nothing when no gift was taken, since n is then -1.
    for (int i = 0; i <= n; ++i)
        if (ItemButton* b = buttonAt(i)) {
            putMark(b, kFinishedTag, kFinishedPicture, MapMgr::scale);
            if (fr::Button* inside = b->getButton()) inside->setEnabled(false);
        }
}

void MonthGift::getReward(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) getReward(node->getTag());
}

// Both conditions must hold: the index directly follows the last one taken, and today is later in
// the month than the last taking. With gift 4 taken on day 9, only index 5 passes on day 10, and a
// second tap that day is refused.
void MonthGift::getReward(int i) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (i != data->monthSecondValue + 1 || today() <= data->monthDayCount) return;
    // Progress is stored before updateUI runs, because the marks and the enabled state are drawn
    // from these two values.
    data->monthDayCount = today();
    data->monthSecondValue = i;
    ServerCommunication::getInstance()->sendGetMonthGift(i);
    if (ItemButton* b = buttonAt(i)) b->flyToInventory();
    updateUI();
    // G and granted resources at once (dark elixir within the free room); every other item,
    // shop coins too, comes through the server.
    if (static_cast<size_t>(i) < gifts.size() && gifts[static_cast<size_t>(i)].type != DataInventoryItem::kShopCoin)
        item_counters::creditReward({gifts[static_cast<size_t>(i)]});
    // Reached only after a gift was accepted; a refused index has returned above.
    data->notifyBadgeCleared("month_gift");
}

void MonthGift::close(engine::Ref*, unsigned) { closeDialog(); }
