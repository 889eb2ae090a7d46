/*
 * Fills a sideways strip with one item per clan level and turns it three items at a time. Opening
 * the dialog rebuilds the strip, measures an item and jumps to the page holding the player's own
 * clan level; after that the arrow buttons work out the next page from the strip's current offset
 * and slide to it. The item width measured while filling is the unit of the jump and of the
 * slides, so the strip must be filled before an arrow is handled.
 */
#include "Game/GUIs/Clan/ClanLevelGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanLevels.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/nodes/ScrollView.h"
#include "widgets/UIImageView.h"
#include "widgets/UIWidget.h"

namespace {

using namespace layout_widgets;

// Only the direct children of the widget's renderer get the shader, not the renderer itself or
// deeper nodes. A name the layout lacks is skipped.
void setPictureShader(CustomExt::UIWidget* root, const char* name, const char* key) {
    if (CustomExt::UIWidget* w = find(root, name))
        for (engine::Node* child : w->getRenderer()->getChildren()) child->setShaderProgramKey(key);
}

} // namespace

// The item comes back autoreleased, so the caller has to add it to a parent or retain it. Null
// when init() fails.
ClanLevelItem* ClanLevelItem::create() {
    auto* item = new ClanLevelItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Has to run before setLevel(), which does nothing without a root. A second call keeps the layout
// already loaded.
void ClanLevelItem::initGUI() {
    if (!root) root = clan_page::load(this, kLayoutFile, "ClanLevelItem");
}

void ClanLevelItem::setLevel(int level) {
    if (!root) return;
    setLabel(root, "L_CLAN_LEVEL", localizedText("L_CLAN_TITLE") + std::to_string(level));
    // The last level, 9, is shown as coming soon: price, time and island number are hidden and the
    // pictures use the grey shader. The early return also keeps it from asking ClanLevels for a
    // row.
    if (level == ClanLevelGUI::kLevels) {
        for (const char* name :
             {"lb_island_number", "img_uranium", "img_time_upgrade", "lb_upgrade_time", "lb_upgrade_cost"})
            setShown(root, name, false);
        setLabel(root, "lb_clan_benefit", localizedText("NOTIFY_COMING_SOON"));
        setPictureShader(root, "bgImage", fr::Button::kShaderGrayKey);
        setPictureShader(root, "img_benefit", fr::Button::kShaderGrayKey);
        return;
    }
    setLabel(root, "lb_clan_benefit", localizedText("CLAN_BENEFIT_" + std::to_string(level)));
    // These five levels get the god picture and background and lose the island number; 1, 3 and 7
    // keep the other pair.
    const bool god = level == 2 || level == 4 || level == 5 || level == 6 || level == 8;
    if (auto* benefit = dynamic_cast<CustomExt::UIImageView*>(find(root, "img_benefit")))
        benefit->loadTexture(god ? "ic_clan_level_god.png" : "god_clan/1_0005_Group-10.png",
                             CustomExt::UI_TEX_TYPE_PLIST);
    if (auto* back = dynamic_cast<CustomExt::UIImageView*>(find(root, "bgImage")))
        back->loadTexture(god ? "bg_clan_level_item.png" : "bg_clan_level_item 2.png", CustomExt::UI_TEX_TYPE_PLIST);
    if (god) setShown(root, "lb_island_number", false);
    // Level 1 shows the "no requirement" label in place of price and time. Its cost labels are
    // still filled below but stay hidden.
    const bool free = level == 1;
    for (const char* name : {"img_uranium", "img_time_upgrade", "lb_upgrade_time", "lb_upgrade_cost"})
        setShown(root, name, !free);
    setShown(root, "L_NO_REQUIRE", free);
    const ClanLevelRow& row = ClanLevels::getInstance()->ofLevel(level);
    setLabel(root, "lb_upgrade_cost", Utility::standardNumber(row.requireUranium));
    setLabel(root, "lb_upgrade_time", Utility::timeToString(row.upgradeTime));
}

bool ClanLevelGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_exit", kExitTag, control_selector(ClanLevelGUI::onButtonClick));
    wireButton(root, "btn_next", kNextTag, control_selector(ClanLevelGUI::onButtonClick));
    wireButton(root, "btn_previous", kPreviousTag, control_selector(ClanLevelGUI::onButtonClick));
    // The layout's widget only marks the place: the scroll view takes its size, position and
    // parent, and the widget itself is hidden. Without it the view is 600 by 300 on the root.
    CustomExt::UIWidget* slot = find(root, "scr_clan_level");
    const engine::Size size = slot ? slot->getSize() : engine::Size(600, 300);
    scroll = engine::ScrollView::create(size);
    if (!scroll) return false;
    scroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    scroll->setBounceable(true);
    if (slot) {
        scroll->setPosition(slot->getPosition());
        slot->setVisible(false);
        engine::Node* parent = slot->getWidgetParent() ? slot->getWidgetParent()->getRenderer() : root->getRenderer();
        parent->addChild(scroll, 3);
    } else {
        root->getRenderer()->addChild(scroll, 3);
    }
    return true;
}

void ClanLevelGUI::startDialog() {
    initData();
    BasePopupDialog::startDialog();
}

void ClanLevelGUI::initData() {
    if (!scroll) return;
    engine::Node* container = scroll->getContainer();
    container->removeAllChildrenWithCleanup(true);
    float width = 0;
    float height = scroll->getViewSize().height;
    itemWidth = 0;
    for (int level = 1; level <= kLevels; ++level) {
        ClanLevelItem* item = ClanLevelItem::create();
        if (!item) continue;
        item->initGUI();
        item->setLevel(level);
        item->setPosition(engine::Vec2(width, 0));
        container->addChild(item);
        // Paging uses the first item's width while the strip's length adds up the real widths, so
        // pages land on item edges only while the items are equally wide.
        if (itemWidth <= 0) itemWidth = item->getContentSize().width;
        width += item->getContentSize().width;
    }
    scroll->setContainerSize(engine::Size(width, height));
    // With no item built the width would stay 0, and onButtonClick() divides by it.
    if (itemWidth <= 0) itemWidth = 1;
    // Level 5 gives (5 - 1) / 3 + 1 = page 2. A level of 0 counts as 1, and one above 9 stays on
    // page 3.
    const int level = std::max(1, GameDataMgr::getInstance()->myInfo.clan.level);
    scroll2Page(std::min(kPages, (level - 1) / kPerPage + 1));
}

// Jumps without a slide. Pages count from 1 and the container moves left, so page 2 means an
// offset of -3 item widths.
void ClanLevelGUI::scroll2Page(int p) {
    page = p;
    fr::Button* next = hostedButton(root, "btn_next");
    fr::Button* previous = hostedButton(root, "btn_previous");
    if (next) next->setEnabled(page != kPages);
    if (previous) previous->setEnabled(page != 1);
    if (scroll) scroll->setContentOffset(engine::Vec2(-itemWidth * (kPerPage * page - kPerPage), 0), false);
}

void ClanLevelGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    // A sender that is not a fr::Button counts as the exit. The exit is handled before the sliding
    // test, so the window can be closed in mid-slide.
    const int tag = button ? button->getTag() : kExitTag;
    if (tag == kExitTag) {
        closeDialog();
        return;
    }
    // Taps during the slide are not counted.
    if (sliding || !scroll) return;
    fr::Button* next = hostedButton(root, "btn_next");
    fr::Button* previous = hostedButton(root, "btn_previous");
    const float offset = -scroll->getContentOffset().x;
    int k = 0;
    if (tag == kNextTag) {
        // k is the zero-based page at the left edge, so the target is page k + 2. On page 2 the
        // offset is 3 widths and k = 1: page becomes 3 and the arrow is disabled. On page 3, k = 2
        // would ask for page 4 and returns.
        k = static_cast<int>(offset / itemWidth) / kPerPage;
        if (k + 2 > kPages) return;
        page = k + 2;
        if (next) next->setEnabled(k != 1);
        if (previous) previous->setEnabled(true);
        scroll->setContentOffsetInDuration(engine::Vec2(-itemWidth * (kPerPage * k + kPerPage), 0), kSlideSeconds);
    } else if (tag == kPreviousTag) {
        // One unit is taken off so that a strip resting on a page edge counts as the page before.
        // With items 200 wide, page 3 rests at 1200: 1199 / 200 = 5, 5 / 3 = 1, and page becomes
        // 2. At offset 0 the division truncates to 0 rather than going negative, hence the extra
        // test for page 1.
        k = static_cast<int>((offset - 1) / itemWidth) / kPerPage;
        if (k < 0 || page == 1) return;
        page = k + 1;
        if (previous) previous->setEnabled(k != 0);
        if (next) next->setEnabled(true);
        scroll->setContentOffsetInDuration(engine::Vec2(-itemWidth * (kPerPage * k), 0), kSlideSeconds);
    } else {
        return;
    }
    // The timer runs as long as the slide, so arrow taps count again once the strip has come to
    // rest and its offset gives a whole page.
    sliding = true;
    scheduleOnce(schedule_selector(ClanLevelGUI::enableTouch), kSlideSeconds);
}

void ClanLevelGUI::enableTouch(float) { sliding = false; }
