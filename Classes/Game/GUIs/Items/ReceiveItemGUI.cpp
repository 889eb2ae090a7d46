/*
 * Shows received items in a pop-up and sends them flying to their targets when it is accepted; a
 * second class, GiftInfo, shows a list of items as a tooltip beside a node. For the pop-up the
 * order is getinstance, show, then setTarget or setTargets and setCallBack, because show clears
 * both the targets and the completion. close starts the flights, runs the completion and destroys
 * the instance, while the flights go on with references of their own. GiftInfo is kept and
 * refilled instead: each start rebuilds its cells, then places it. Both classes hold one instance
 * and register its destruction with InstanceRegistry.
 */
#include "Game/GUIs/Items/ReceiveItemGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Items/ItemFlight.h"
#include "Game/Items/ItemCounters.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {

constexpr int kGameScreen = 2;
constexpr float kItemScale = 0.63f;
constexpr float kLabelScale = 0.6f;
constexpr float kSmallScreenScale = 0.6f;
constexpr int kManyItems = 6;
constexpr float kFlightSeconds = 0.6f;

fr::Screen* gameScreen() { return fr::GuiMgr::shared()->getScreen(kGameScreen); }

bool smallScreen() { return MapMgr::scale <= kSmallScreenScale; }

// The pop of a shown reward: to 1.2 and back, then a second's rest.
engine::Action* popAction() {
    return engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.f), engine::DelayTime::create(1.f)});
}

// A target's bounce when an item lands on it.
engine::Action* bounceAction() {
    return engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.25f), engine::ScaleTo::create(0.1f, 1.1f),
                                     engine::ScaleTo::create(0.17f, 1.2f), engine::ScaleTo::create(0.1f, 1.f),
                                     engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.1f, 1.f)});
}

// Falls back to the root's renderer when the layout lacks the named widget, so the items still
// have something to stand on.
engine::Node* holderOf(CustomExt::UIWidget* root, const char* name) {
    CustomExt::UIWidget* w = layout_widgets::find(root, name);
    return w ? w->getRenderer() : (root ? root->getRenderer() : nullptr);
}

} // namespace

// ---- the reward pop-up ----------------------------------------------------------------------

ReceiveItemGUI* ReceiveItemGUI::getinstance() {
    if (!instance) {
        auto* gui = new ReceiveItemGUI();
        // instance is set only after init succeeds, so a failed load leaves it null and the next
        // call tries again.
        if (!gui->init()) {
            delete gui;
            return nullptr;
        }
        instance = gui; // the one reference, dropped by destroyInstance
        engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<ReceiveItemGUI>(),
                                      &ReceiveItemGUI::destroyInstance);
    }
    return instance;
}

void ReceiveItemGUI::destroyInstance() {
    if (!instance) return;
    ReceiveItemGUI* gui = instance;
    // Cleared before the node is taken down, so code run by the removal or the destructor no
    // longer finds this pop-up as the current one.
    instance = nullptr;
    gui->removeFromParentAndCleanup(true);
    gui->release();
}

ReceiveItemGUI::~ReceiveItemGUI() {
    if (arrival) arrival->release();
    // Covers a deletion that did not come through destroyInstance, and leaves instance alone when
    // it points to another pop-up or to none.
    if (instance == this) instance = nullptr;
}

bool ReceiveItemGUI::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("ReceiveItemGUI: %s cannot be read", kLayoutFile);
        return false;
    }
    root->setSize(engine::Director::getInstance()->getVisibleSize());
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    // The button's priority is one below the layer's, so it gets a touch first; the layer then
    // claims every touch that reaches it, as ccTouchBegan always returns true.
    if (fr::Button* accept = layout_widgets::hostedButton(root, "accept")) {
        accept->addTargetWithActionForControlEvents(this, control_selector(ReceiveItemGUI::close),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        accept->setTouchPriority(kButtonPriority);
    }
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    // Holds the reference from new, which the destructor releases. Flights still in the air retain
    // it for themselves.
    arrival = new SeedResourcesEffect();
    return true;
}

void ReceiveItemGUI::present() {
    if (CustomExt::UIWidget* glow = layout_widgets::find(root, "glow")) {
        engine::Node* node = glow->getRenderer();
        // The old spin is stopped first, or a repeated call would stack a second endless rotation
        // on the glow.
        node->stopAllActions();
        node->setScale(0.5f);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.f, -180.f)));
    }
    // A node can have only one parent, so it is detached before being added. Passing false keeps
    // its running actions, and the reference held by instance keeps it alive in between.
    removeFromParentAndCleanup(false);
    if (fr::Screen* screen = gameScreen()) screen->addChild(this, kScreenZ);
}

void ReceiveItemGUI::show(const std::vector<DataInventoryItem>& list) {
    // A dropped call returns before anything is changed, so the list on show stays and the second
    // list is not credited.
    if (shown) return;
    shown = true;
    single = false;
    completion = nullptr;
    targets.clear();
    items = list;
    layout_widgets::setLabel(root, "title", localizedText("L_TITLE_RECEIVE_ITEM"));
    engine::Node* bg = holderOf(root, "bg_item");
    // The old container goes by its tag, so the holder never carries two sets of items.
    if (bg) bg->removeChildByTag(kContainerTag, true);
    container = engine::Node::create();
    float width = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* cell = ItemButton::createButtonItem();
        if (!cell) continue;
        cell->setButtonWith(items[i], true, kItemScale);
        cell->usable = false;
        if (cell->getLabel()) cell->getLabel()->setScale(kLabelScale);
        if (cell->getButton()) cell->getButton()->setTouchPriority(kButtonPriority);
        const engine::Size size = cell->getContentSize();
        const int column = static_cast<int>(i) % kColumns;
        const int line = static_cast<int>(i) / kColumns;
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cell->setPosition(engine::Vec2((BORDER_SIZE + size.width) * column + (BORDER_SIZE + size.width) / 2,
                                       -line * (BORDER_SIZE + size.height)));
        // The tag is the item's index, by which close matches cells to items again.
        container->addChild(cell, 0, static_cast<int>(i));
        if (i < static_cast<size_t>(kColumns)) width += size.width + BORDER_SIZE;
    }
    // The width covers the first row only and the height is zero. With the anchor in the middle,
    // the first row is centred on the holder and further rows hang below it.
    container->setContentSize(engine::Size(width, 0));
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The credit is given here and not in close, whose flights are only for show.
    item_counters::creditReward(items);
    // Six or more items on a small screen shrink to 0.6 and stay there so that they fit; otherwise
    // the pop ends at full size.
    if (items.size() < static_cast<size_t>(kManyItems) || !smallScreen()) {
        container->runAction(popAction());
    } else {
        container->runAction(engine::ScaleTo::create(0.1f, 0.6f));
    }
    if (bg) {
        const engine::Size size = bg->getContentSize();
        container->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        bg->addChild(container, 1, kContainerTag);
    }
    present();
}

void ReceiveItemGUI::show(const DataInventoryItem& item) {
    if (shown) return;
    shown = true;
    single = true;
    completion = nullptr;
    targets.clear();
    items = {item};
    layout_widgets::setLabel(root, "title", localizedText("L_TITLE_RECEIVE_ITEM") + item.getName());
    engine::Node* bg = holderOf(root, "bg_item");
    if (bg) bg->removeChildByTag(kContainerTag, true);
    container = item_flight::picture(item);
    // item_flight::picture may give nothing; the pop-up then opens with its title alone, and close
    // has no flight to start.
    if (container && bg) {
        const engine::Size size = bg->getContentSize();
        container->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        container->runAction(popAction());
        bg->addChild(container, 1, kContainerTag);
    }
    present();
}

void ReceiveItemGUI::setTarget(engine::Node* node) {
    targets.clear();
    if (node) targets.emplace_back(node);
}

void ReceiveItemGUI::setTargets(const std::vector<engine::Node*>& nodes) {
    // Null nodes are left out, so the landing code can use every target without a test. An empty
    // result sends the items to the head-up display.
    targets.clear();
    for (engine::Node* node : nodes)
        if (node) targets.emplace_back(node);
}

void ReceiveItemGUI::close(engine::Ref*, unsigned) {
    if (!shown) return;
    // Cleared first, so a second tap on accept, or a close called from the completion, does
    // nothing.
    shown = false;
    // Holds the pop-up until the method ends, as the completion or destroyInstance may drop the
    // last other reference.
    engine::RefPtr<ReceiveItemGUI> keep(this);
    // Start points are taken as world positions while the container is still in place, because the
    // pop-up is gone before the flights land. A single item starts from the picture's centre, a
    // list from the centre of each cell.
    if (container) {
        if (single) {
            const engine::Size size = container->getContentSize();
            getItemEffect(items.front(), container->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        } else {
            for (size_t i = 0; i < items.size(); ++i)
                if (engine::Node* cell = container->getChildByTag(static_cast<int>(i))) {
                    const engine::Size size = cell->getContentSize();
                    getItemEffect(items[i], cell->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
                }
        }
    }
    // The action is moved to a local and the member emptied before the call, so it runs once and
    // stays valid even if it replaces or clears the completion.
    if (std::function<void()> action = std::move(completion)) {
        completion = nullptr;
        action();
    }
    // The completion may already have destroyed this pop-up, and a newer one may be current; that
    // one must be left standing.
    if (instance == this) destroyInstance();
}

void ReceiveItemGUI::getItemEffect(const DataInventoryItem& item, const engine::Vec2& point) {
    DataInventoryItem flying = item;
    // Premium goes to the head-up display even when targets are set; other types do so only
    // without targets.
    if (item.type == DataInventoryItem::kPremium || targets.empty()) {
        // G to the G counter, the rest to the inventory button, by the head-up display.
        CityHudView::get().flyItemToRightPanel(&flying, point);
        return;
    }
    // The flight outlasts the pop-up, so the callback captures counted references to the targets
    // by value, and the effect is retained once per flight and released on landing. Capturing this
    // would leave a dangling pointer after close.
    std::vector<engine::RefPtr<engine::Node>> landing = targets;
    SeedResourcesEffect* effect = arrival;
    if (effect) effect->retain();
    const bool many = landing.size() > 1;
    // The item flies to the first target only. On landing, several targets all bounce, while a
    // single one gets the arrival effect instead.
    item_flight::flyTo(flying, point, landing.front().get(), kFlightSeconds, [landing, effect, many] {
        if (many) {
            for (const engine::RefPtr<engine::Node>& node : landing) node->runAction(bounceAction());
        } else if (effect) {
            effect->create(landing.front().get());
            effect->runEffect();
        }
        if (effect) effect->release();
    });
}

// ---- the reward-list tooltip ------------------------------------------------------------------

GiftInfo* GiftInfo::getInstance() {
    if (!instance) {
        auto* info = new GiftInfo();
        if (!info->initWithColor(engine::Color4B(0, 0, 0, 150))) {
            delete info;
            return nullptr;
        }
        // With the anchor at the lower left corner, the point set in setPos is that corner, which
        // its edge checks rely on.
        info->ignoreAnchorPointForPosition(false);
        info->setAnchorPoint(engine::Vec2(0, 0));
        instance = info;
        engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<GiftInfo>(), &GiftInfo::destroyInstance);
    }
    return instance;
}

void GiftInfo::destroyInstance() {
    if (!instance) return;
    GiftInfo* info = instance;
    instance = nullptr;
    info->removeFromParentAndCleanup(true);
    info->release();
}

void GiftInfo::startDialogWithItem(engine::Node* sender, const std::vector<DataInventoryItem>& list,
                                   const std::string& title) {
    // The cells come first, because setPos needs the content size that initGUI works out.
    initGUI(list, title);
    setPos(sender);
    // setPos detaches without cleanup, so a pop from the last showing may still be running; it is
    // stopped and the scale reset before a new one starts.
    stopAllActions();
    setScale(1.f);
    runAction(popAction());
}

void GiftInfo::initGUI(const std::vector<DataInventoryItem>& list, const std::string& title) {
    removeAllChildren();
    items = list;
    const int n = static_cast<int>(items.size());
    // Rounds up to whole rows: 5 items take 1 row, 6 take 2, and an empty list still counts as 1
    // so that the panel keeps a height.
    const int lines = n > 0 ? (n - 1) / kColumns + 1 : 1;
    const float border = static_cast<float>(BORDER_SIZE);
    float width = 3 * border;
    float cellHeight = 0;
    std::vector<ItemButton*> cells;
    // The first pass only makes the cells and finds the tallest; they are placed in a second pass,
    // since every row uses that common height.
    for (int i = 0; i < n; ++i) {
        ItemButton* cell = ItemButton::createButtonItem();
        if (!cell) continue;
        cell->setButtonWith(items[i], true, kItemScale);
        cell->usable = false;
        if (cell->getLabel()) {
            if (!smallScreen()) cell->getLabel()->setScale(kLabelScale);
            // For this type the tooltip shows the item but blanks its label.
            if (items[i].type == DataInventoryItem::kHiddenCount) cell->getLabel()->setText("");
        }
        if (cell->getButton()) cell->getButton()->setTouchPriority(ReceiveItemGUI::kButtonPriority);
        cellHeight = std::max(cellHeight, cell->getContentSize().height);
        cells.push_back(cell);
        addChild(cell, 0, i);
    }
    // One row more than the items need, which leaves room for the title above them.
    float height = (2 * border + cellHeight) * (lines + 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Size size = cells[i]->getContentSize();
        const int c = static_cast<int>(i) % kColumns;
        const int r = static_cast<int>(i) / kColumns;
        cells[i]->ignoreAnchorPointForPosition(false);
        cells[i]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Row 0 is the top one. With a border of 5, cells 50 high and 2 rows, the panel is 180
        // high and the row centres stand at 100 and 40. The index counts cells made, so unlike in
        // the pop-up a missing cell leaves no gap.
        cells[i]->setPosition(engine::Vec2(3 * border + (border + size.width) * (c + 0.5f),
                                           2 * border + (2 * border + cellHeight) * (lines - r - 0.5f)));
        width = std::max(width, 3 * border + (border + size.width) * (c + 1));
    }
    width += 3 * border;
    if (LabelBM* label = LabelBM::create(title, FONT_TYPE_3, -1.f, engine::TextHAlignment::CENTER)) {
        // A long title widens the panel, and the height is at least four title lines, with the
        // title's position one line below the top edge. The size is therefore set only after this
        // step.
        width = std::max(width, label->getWidth());
        height = std::max(height, 4 * label->getHeight());
        label->setPosition(engine::Vec2(width / 2, height - label->getHeight()));
        addChild(label, 1);
    }
    setContentSize(engine::Size(width, height));
}

void GiftInfo::setPos(engine::Node* sender) {
    fr::Screen* screen = gameScreen();
    // The default centres the tooltip on the point (160, 120); it is used on small screens and
    // when there is no sender.
    engine::Vec2 point(160 - getContentSize().width / 2, 120 - getContentSize().height / 2);
    if (sender && !smallScreen()) {
        const engine::Size size = sender->getContentSize();
        point = sender->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // From here on the point is in the coordinates of the screen node that becomes the parent.
    if (screen) point = screen->convertToNodeSpace(point);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Flips the tooltip to the other side of the point when it would run over the right or top
    // edge. On a view 480 wide, a tooltip 200 wide at x 400 would end at 600, so it moves to x
    // 200.
    if (point.x + getContentSize().width > visible.width) point.x -= getContentSize().width;
    if (point.y + getContentSize().height > visible.height) point.y -= getContentSize().height;
    setPosition(point);
    // Detached without cleanup, as the same node is used for every showing; the reference held by
    // instance keeps it alive until it is added again.
    removeFromParentAndCleanup(false);
    if (screen) screen->addChild(this, ReceiveItemGUI::kScreenZ);
}
