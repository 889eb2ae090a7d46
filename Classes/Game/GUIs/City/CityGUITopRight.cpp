/*
 * Shows gold, elixir, dark elixir and G as rows that count step by step towards the own profile's
 * amounts, and opens the shop, the G window and the deal from its buttons. A row index ties
 * together the kRows table, the counting state in rows and the icon effects. initGUI has to come
 * first: it loads the layout, creates the effects and remembers where G stands. After that each
 * updateData refreshes the capacities, moves every unsettled row by one step and rechecks the deal
 * when its end time changes.
 */
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/CrazyDeal.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UILoadingBar.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kGameScreen = 2;

struct RowWidgets {
    const char* group;
    const char* image;
    const char* icon;
    const char* amount;
    const char* capacity; // null for G
    const char* bar;      // null for G
    const char* resourceKey;
};
// The entries must stay in the order of RowIndex, because the index is used directly on this
// table. G has to remain last: updateData loops over the rows below kG and reads a capacity for
// each, which G does not have.
const RowWidgets kRows[CityGUITopRight::kRowCount] = {
    {"group_Gold", "image_Gold", "gold_icon.png", "label_Gold", "label_MaxGold", "progressBar_Gold", "gold"},
    {"group_Elixir", "image_Elixir", "elixir_icon.png", "label_Elixir", "label_MaxElixir", "progressBar_Elixir",
     "elixir"},
    {"group_DarkElixir", "image_DarkElixir", "darkElixir_icon.png", "label_DarkElixir", "label_MaxDarkElixir",
     "progressBar_DarkElixir", "darkElixir"},
    {"group_G", "image_G", "g_icon.png", "label_G", nullptr, nullptr, "coin"},
};
constexpr int kGoldIconZOrder = 10;

int amountOf(const UserInfoStruct& p, CityGUITopRight::RowIndex i) {
    switch (i) {
    case CityGUITopRight::kGold: return p.gold;
    case CityGUITopRight::kElixir: return p.elixir;
    case CityGUITopRight::kDarkElixir: return p.darkElixir;
    // G is held in a wider type than the rows count in, so it is clamped: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping round.
    default: return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, p.coin)));
    }
}

// A percent of the bar; nothing to fill without a capacity.
int percentOf(int value, int capacity) {
    if (capacity <= 0) return 0;
    // Widened before multiplying, since 50,000,000 * 100 does not fit in an int. With a capacity
    // of 80,000,000 the result is 62, the fraction being dropped.
    return static_cast<int>(static_cast<long long>(value) * 100 / capacity);
}

engine::Node* gameScreen() { return fr::GuiMgr::shared()->getScreen(kGameScreen); }

// The node's centre, seen from `into`.
engine::Vec2 centreIn(engine::Node* node, engine::Node* into) {
    const engine::Size size = node->getContentSize();
    engine::Vec2 p = node->getPosition();
    if (engine::Node* parent = node->getParent()) p = parent->convertToWorldSpace(p);
    // The position is the anchor's: the centre is half the size away from the corner.
    const engine::Vec2 anchor = node->getAnchorPoint();
    p = p + engine::Vec2(size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y));
    return into ? into->convertToNodeSpace(p) : p;
}

// Fades of zero length switch at once, so the node is on for kBlinkSeconds and off for the same
// time. Each call returns a new action, because one action object cannot drive two nodes.
engine::RepeatForever* blinking() {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(0.f), engine::DelayTime::create(CityGUITopRight::kBlinkSeconds),
         engine::FadeOut::create(0.f), engine::DelayTime::create(CityGUITopRight::kBlinkSeconds)}));
}
} // namespace

bool CityGUITopRight::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUITopRight::~CityGUITopRight() {
    GameDataMgr::removeListener(this);
    // The effects were created with new in initGUI and belong to this panel. Rows whose widgets
    // were missing have a null entry, which is skipped.
    for (SeedResourcesEffect*& effect : effects) {
        if (effect) effect->release();
        effect = nullptr;
    }
}

void CityGUITopRight::initGUI() {
    if (!dealBadge) {
        dealBadge = engine::Node::create();
        addChild(dealBadge);
    }
    // The rest runs once after a successful read; with root still null after a failure, another
    // call tries again.
    if (root) return;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("CityGUITopRight: %s cannot be read", kLayoutFile);
        return;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    setContentSize(root->getSize());
    if (ScreenUtils* screen = ScreenUtils::share()) setScale(screen->getMinScale());

    for (int i = 0; i < kRowCount; ++i) {
        const RowWidgets& w = kRows[i];
        CustomExt::UIWidget* group = getWidget(w.group);
        CustomExt::UIWidget* place = getWidget(w.image);
        // A row without these widgets gets no effect, and the runEffect methods check for that
        // null entry.
        if (!group || !place) continue;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(w.icon);
        // An empty sprite stands in for a missing picture, so the effect still has a node to work
        // on.
        if (!icon) icon = engine::Sprite::create();
        icon->setPosition(place->getPosition());
        // As a child of the group's renderer, the icon moves and hides together with its row.
        group->getRenderer()->addChild(icon, i == kGold ? kGoldIconZOrder : 0);
        effects[i] = new SeedResourcesEffect();
        effects[i]->create(icon);
        if (i == kG) place->setVisible(false);
    }
    // Remembers the layout's own place before checkToShowDarkElixir, called at the end, can move
    // G. Read any later, it might already be the dark-elixir row's place.
    if (CustomExt::UIWidget* g = getWidget("group_G")) gPlace = g->getPosition();

    struct Bound {
        const char* name;
        engine::SEL_ControlHandler handler;
    };
    const Bound bound[] = {{"buttonAddGold", control_selector(CityGUITopRight::showBuyGold)},
                           {"buttonAddElixir", control_selector(CityGUITopRight::showBuyElixir)},
                           {"buttonAddDarkElixir", control_selector(CityGUITopRight::showBuyDElixir)},
                           {"buttonBuyG", control_selector(CityGUITopRight::onButtonClick)},
                           {"buttonCrazyDeal", control_selector(CityGUITopRight::onButtonClick)}};
    for (const Bound& b : bound) {
        CustomExt::UIWidget* widget = getWidget(b.name);
        fr::Button* button = layout_widgets::buttonOrPlainBox(root, b.name, "CityGUITopRight");
        if (!button) continue;
        // onButtonClick tells the G button from the deal button by this tag, so it has to be taken
        // over from the layout widget.
        button->setTag(widget->getTag());
        button->addTargetWithActionForControlEvents(this, b.handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    layout_widgets::setShown(root, "buttonBuyG", GameDataMgr::paymentOn);
    checkToShowDarkElixir();
    checkCrazyDeal();
}

CustomExt::UIWidget* CityGUITopRight::getWidget(const std::string& name) const {
    return layout_widgets::find(root, name);
}

std::string CityGUITopRight::getLabelText(const std::string& name) const {
    return layout_widgets::labelText(root, name);
}

bool CityGUITopRight::isWidgetShown(const std::string& name) const { return layout_widgets::isShown(root, name, this); }

// The keys are those in the resourceKey column of kRows, "coin" standing for G; a key outside that
// column does nothing.
void CityGUITopRight::onMoneyEffect(const std::string& resourceKey) {
    if (resourceKey == "gold")
        runEffectGold();
    else if (resourceKey == "elixir")
        runEffectElixir();
    else if (resourceKey == "darkElixir")
        runEffectDarkElixir();
    else if (resourceKey == "coin")
        runEffectG();
}

void CityGUITopRight::showAddG() {
    hideNotify("buttonBuyG");
    if (AddGGUI* shop = AddGGUI::getInstance()) shop->showDialog(false);
}

void CityGUITopRight::runEffectGold() {
    // The counter records every request, even when the row has no effect to run.
    ++goldEffects;
    if (effects[kGold]) effects[kGold]->runEffect();
}

void CityGUITopRight::runEffectElixir() {
    ++elixirEffects;
    if (effects[kElixir]) effects[kElixir]->runEffect();
}

void CityGUITopRight::runEffectDarkElixir() {
    ++darkElixirEffects;
    if (effects[kDarkElixir]) effects[kDarkElixir]->runEffect();
}

void CityGUITopRight::runEffectG() {
    ++gEffects;
    if (effects[kG]) effects[kG]->runEffect();
}

void CityGUITopRight::checkToShowDarkElixir() {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    darkElixirShown = data && data->hasDarkElixirStorage();
    CustomExt::UIWidget* dark = getWidget("group_DarkElixir");
    CustomExt::UIWidget* g = getWidget("group_G");
    if (!dark || !g) return;
    dark->setVisible(darkElixirShown);
    // Without the storage G closes up into the dark-elixir row.
    g->setPosition(darkElixirShown ? gPlace : engine::Vec2(gPlace.x, dark->getPosition().y));
}

void CityGUITopRight::updateData() {
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) {
        profile = data->myInfo;
        for (int i = 0; i < kG; ++i) {
            const auto row = static_cast<RowIndex>(i);
            const int capacity = data->getMaxCapacity(kRows[i].resourceKey);
            // No storage of dark elixir, no row to count.
            if (row == kDarkElixir && capacity == 0) continue;
            // The capacity is written before the amount is counted, because writeAmount fills the
            // bar from rows[i].capacity. refreshCapacity forces the label to be written even when
            // the number is the same.
            if (capacity != rows[i].capacity || refreshCapacity) writeCapacity(row, capacity);
            countRow(row, amountOf(profile, row));
        }
        countRow(kG, amountOf(profile, kG));
        // checkCrazyDeal restarts the blinking, so it is called only when the end time differs
        // from the last one seen; calling it on every update would keep resetting the notice.
        if (profile.timeI != dealEndSeen) {
            dealEndSeen = profile.timeI;
            checkCrazyDeal();
        }
    }
    refreshCapacity = false;
    refreshMoney = false;
}

void CityGUITopRight::writeCapacity(RowIndex i, int capacity) {
    rows[i].capacity = capacity;
    layout_widgets::setLabel(root, kRows[i].capacity,
                             localizedText("MAX_CAPACITY") + Utility::standardNumber(capacity));
    // For a row at rest this is the final fill. While a row is counting, settled is -1, and the
    // countRow call that follows in updateData redraws the bar from the shown amount.
    if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(getWidget(kRows[i].bar)))
        bar->setPercent(percentOf(rows[i].settled, capacity));
}

void CityGUITopRight::countRow(RowIndex i, int target) {
    Row& row = rows[i];
    // settled holds the target once it has been reached and -1 while counting, so a row at rest
    // costs one comparison. With a divisor of 2, going from 0 to 10 shows 5, 8, 9 and 10; the next
    // call finds shown equal to the target and marks the row as settled.
    if (target == row.settled) return;
    row.settled = -1;
    if (row.shown == target) {
        row.settled = target;
    } else {
        // Half the distance left each tick, rounded up, so the last step lands on the target.
        const float step =
            std::ceil(std::fabs(static_cast<float>(target) - static_cast<float>(row.shown)) / countDivisor);
        const float next = target > row.shown ? static_cast<float>(row.shown) + step
                                              : static_cast<float>(row.shown) - step;
        row.shown = static_cast<int>(next);
    }
    writeAmount(i);
}

void CityGUITopRight::writeAmount(RowIndex i) {
    layout_widgets::setLabel(root, kRows[i].amount, Utility::standardNumber(rows[i].shown));
    // G has no capacity and so no bar; its null name must not reach getWidget, which builds a
    // string from it.
    if (!kRows[i].bar) return;
    if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(getWidget(kRows[i].bar)))
        bar->setPercent(percentOf(rows[i].shown, rows[i].capacity));
}

void CityGUITopRight::showButton(bool show) {
    CityGuiButtonPart::showButton(show);
    for (const char* name : {"buttonAddGold", "buttonAddElixir", "buttonAddDarkElixir", "buttonBuyG", "notice"})
        layout_widgets::setShown(root, name, show);
    GameDataMgr* data = GameDataMgr::getCurInstance();
    const long long end = data ? data->myInfo.timeI : 0;
    // Showing the buttons does not bring back an expired deal: its button also needs an end time
    // that is set and still ahead. Without a GameDataMgr the end is 0 and it stays hidden.
    layout_widgets::setShown(root, "buttonCrazyDeal", show && end > 0 && Utility::getCurTime() < end);
}

bool CityGUITopRight::isCrazyDealOn() const {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    const long long end = data ? data->myInfo.timeI : 0;
    // The end itself is excluded: with an end of 1000 the deal is on at 999 and off at 1000. An
    // end of 0 means there is no deal.
    return end >= 1 && Utility::getCurTime() < end;
}

void CityGUITopRight::checkCrazyDeal() {
    // With payment off, neither the deal button nor the notice is touched here.
    if (!GameDataMgr::paymentOn) return;
    const bool on = isCrazyDealOn();
    layout_widgets::setShown(root, "buttonCrazyDeal", on);
    CustomExt::UIWidget* notice = getWidget("notice");
    if (!notice) return;
    notice->setVisible(on);
    if (!on) return;
    GameDataMgr* data = GameDataMgr::getCurInstance();
    engine::log("Crazy Deal: curtime = %ld , crazyTime = %ld", Utility::getCurTime(),
                static_cast<long>(data ? data->myInfo.timeI : 0));
    // Stops the earlier blink before a new one starts. Two toggles running together would flip the
    // notice twice and cancel each other out.
    notice->stopAllActions();
    notice->setVisible(true);
    notice->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::DelayTime::create(kBlinkSeconds), engine::ToggleVisibility::create()})));
}

void CityGUITopRight::openShopAt(int entry) {
    // The shop is opened first, and only then is it asked to go to the entry.
    CityMgr::getInstance()->showShop(true);
    CityScreens::getInstance()->showShopBuyRes(entry);
}

void CityGUITopRight::showBuyGold(engine::Ref*, unsigned) { openShopAt(kGoldPackEntry); }

void CityGUITopRight::showBuyElixir(engine::Ref*, unsigned) { openShopAt(kElixirPackEntry); }

void CityGUITopRight::showBuyDElixir(engine::Ref*, unsigned) { openShopAt(kDarkElixirPackEntry); }

void CityGUITopRight::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // These tags come from the layout through initGUI; a sender that is not a node counts as 0 and
    // is ignored.
    switch (node ? node->getTag() : 0) {
    case 4: showAddG(); break;
    case 5:
        if (CrazyDeal* deal = CrazyDeal::getInstance()) deal->startDialog();
        break;
    default: break;
    }
}

void CityGUITopRight::getItemEffect(DataInventoryItem* item, const engine::Vec2& start) {
    engine::Node* screen = gameScreen();
    if (!item || !screen) return;
    engine::Sprite* picture = makeItemPicture(*item);
    if (!picture) return;
    CustomExt::UIWidget* g = getWidget("image_G");
    // The picture becomes a child of the game screen, so the target is expressed in that screen's
    // space. Without the G widget the target is the start, and the picture stays where it
    // appeared.
    const engine::Vec2 target = g ? centreIn(g, screen) : start;
    picture->setPosition(start);
    screen->addChild(picture, kFlyDepth);
    // Swells and settles for 0.2 seconds each, then flies for 0.6, so the G effect starts about
    // one second after the call.
    picture->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f), engine::MoveTo::create(0.6f, target),
         engine::CallFuncN::create([](engine::Node* flown) {
             flown->removeFromParent();
             // The panel is looked up again after the flight instead of being captured, because it
             // may have been destroyed in the meantime while the picture went on living on the
             // game screen.
             CityScreens* screens = CityScreens::getCurInstance();
             CityGUITopRight* panel = screens ? screens->getCityGUITopRight() : nullptr;
             if (SeedResourcesEffect* effect = panel ? panel->getEffect(kG) : nullptr) effect->runEffect();
         })}));
}

void CityGUITopRight::showNotify(const std::string& key) {
    notices.insert(key);
    fr::Button* button = layout_widgets::hostedButton(root, key);
    // Raising a badge that is already there ends here, so no second icon and no second blink are
    // added; the key is in the set either way.
    if (!button || getNotifyIcon(button)) return;
    // Puts the badge near the top left corner: on a button 80 high that is (5, 75).
    NotifyIcon* badge = addNotifyIcon(button, engine::Vec2(5, button->getContentSize().height - 5));
    if (!badge) return;
    badge->runAction(blinking());
    if (LabelBM* label = badge->getLabel()) label->runAction(blinking());
}

void CityGUITopRight::hideNotify(const std::string& key) {
    // The key is forgotten even when the layout has no such button, matching showNotify, which
    // records it in that case too.
    notices.erase(key);
    removeNotifyIcon(layout_widgets::hostedButton(root, key));
}
