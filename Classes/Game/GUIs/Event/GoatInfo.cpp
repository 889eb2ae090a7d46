/*
 * Shows one goat, found by its id in GoatEventMgr, with its picture, giver and gifts.
 * startDialog() keeps the id and lets refresh() look the goat up and copy its level and giver into
 * members. showGifts() then rebuilds the gift rows, and the giver menu works from the copied
 * giverId and giverName without looking the goat up again.
 */
#include "Game/GUIs/Event/GoatInfo.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GoatScreens.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/GoatCity.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

enum Tag { kClose = 1, kFriend = 2 };
enum GiverIndex { kSendBack = 1, kVisit = 2 };
constexpr int kMenuZOrder = 100;
constexpr float kSmallScreen = 0.6f;
constexpr float kItemScale = 0.63f;
constexpr float kCountScale = 0.6f;
constexpr float kSmallUpperCount = 2.0f;
constexpr float kSmallLowerCount = 1.7f;
constexpr float kSmallRowScale = 0.7f;

} // namespace

bool GoatInfo::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(GoatInfo::close));
    wireButton(root, "friend_btn", kFriend, control_selector(GoatInfo::openGiverMenu));
    // The picture stands on its bottom centre, so frames of different heights share one foot line.
    if (CustomExt::UIWidget* avatar = find(root, "avatar")) avatar->setAnchorPoint(engine::Vec2(0.5f, 0));
    return true;
}

void GoatInfo::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

void GoatInfo::startDialog(const GoatCity& goat) {
    goatId = goat.id;
    refresh();
    BasePopupDialog::startDialog();
}

void GoatInfo::refresh() {
    const GoatCity* goat = GoatEventMgr::getInstance()->getGoat(goatId);
    // A goat that the manager no longer finds closes an open window; the isShowing() check leaves
    // one that is not open alone.
    if (!goat) {
        if (isShowing()) closeDialog();
        return;
    }
    shownLevel = goat->level;
    giverId = goat->giverId;
    giverName = goat->giverName;
    setLabel(root, "title", goat_screens::levelText(goat->level));
    // Frame numbers run one below the level: level 4 shows event_tet/de_3.png.
    goat_screens::showFrame(root, "avatar", "event_tet/de_" + std::to_string(goat->level - 1) + ".png");
    setLabel(root, "friend_name", goat->giverName);
    const int own = GameDataMgr::getInstance()->myInfo.userId;
    // The menu's actions are aimed at another player, so the button is off for the player's own id
    // and for giver id 0.
    goat_screens::enableButton(root, "friend_btn", giverId != own && giverId != 0);
    showGifts(*goat);
}

void GoatInfo::showGifts(const GoatCity& goat) {
    CustomExt::UIWidget* panel = find(root, "info_bar_panel");
    if (!panel) return;
    if (giftRows) giftRows->removeFromParentAndCleanup(true);
    giftRows = engine::Node::create();
    giftRows->setName("goat_gifts");
    panel->getRenderer()->addChild(giftRows);
    const bool small = MapMgr::scale <= kSmallScreen;
    engine::Node* rows[2] = {engine::Node::create(), engine::Node::create()};
    float widths[2] = {0, 0};
    float upperHeight = 0;
    const std::vector<DataInventoryItem> gifts = goat.getListGift();
    for (size_t i = 0; i < gifts.size(); ++i) {
        ItemButton* button = ItemButton::createButtonItem();
        if (!button) continue;
        button->usable = false;
        button->setButtonWith(gifts[i], true, kItemScale);
        button->setTag(static_cast<int>(i));
        const int r = i < static_cast<size_t>(kUpperRow) ? 0 : 1;
        const engine::Size size = button->getContentSize();
        // Half a border stands on either side of each button: with BORDER_SIZE 10 and a width of
        // 50, two centres are 30 and 90 and the row is 120 wide.
        const float x = widths[r] + (BORDER_SIZE + size.width) / 2;
        widths[r] += size.width + BORDER_SIZE;
        const float y = r == 0 ? 3 * BORDER_SIZE + 0.6f * size.height : 0;
        if (r == 0) upperHeight = 0.6f * size.height;
        button->setPosition(engine::Vec2(x, y));
        if (LabelBM* count = button->getLabel())
            count->setScale(small ? (r == 0 ? kSmallUpperCount : kSmallLowerCount) : kCountScale);
        rows[r]->addChild(button);
    }
    const engine::Size area = panel->getSize();
    const float rowScale = small ? kSmallRowScale : 1.f;
    for (int r = 0; r < 2; ++r) {
        rows[r]->setScale(rowScale);
        // The centre anchor works from the content size, so the row gets its summed width here;
        // without it the row would start at the panel's middle and run right.
        rows[r]->setContentSize(engine::Size(widths[r], upperHeight));
        rows[r]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // upperHeight is final only after the loop above. With an area 200 high, buttons 100 high
        // and a rowScale of 0.7, the upper row stands at 100 and the lower one at 58.
        rows[r]->setPosition(engine::Vec2(area.width / 2, area.height / 2 - (r == 0 ? 0 : upperHeight * rowScale)));
        giftRows->addChild(rows[r]);
    }
}

void GoatInfo::openGiverMenu(engine::Ref* sender, unsigned) {
    ActionMenu* menu = ActionMenu::getInstance();
    if (!menu) return;
    // The menu may still hang on an earlier parent, and a node must have none when it is added to
    // another. There is no cleanup because the menu is used again at once.
    menu->removeFromParentAndCleanup(false);
    menu->initWithSize(2);
    if (LabelBM* title = menu->getTitle()) title->setString(giverName);
    const struct {
        const char* key;
        int index;
        engine::SEL_ControlHandler handler;
    } buttons[] = {{"CLAN_ACTION_VISIT", kVisit, control_selector(GoatInfo::visitGiver)},
                   {"SEND_GOAT", kSendBack, control_selector(GoatInfo::sendToGiver)}};
    for (const auto& b : buttons) goat_screens::addMenuButton(menu, b.key, b.index, this, b.handler);
    engine::Vec2 at;
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        const engine::Size size = node->getContentSize();
        at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    menu->startDialog(at);
    addChild(menu, kMenuZOrder);
}

void GoatInfo::visitGiver(engine::Ref*, unsigned) {
    if (ActionMenu* menu = ActionMenu::getCurInstance()) menu->removeFromParentAndCleanup(true);
    goat_screens::visitPlayer(giverId);
    // Visiting takes this window away as well; sendToGiver() removes just the menu and leaves the
    // window as it is.
    remove();
}

void GoatInfo::sendToGiver(engine::Ref*, unsigned) {
    if (ActionMenu* menu = ActionMenu::getCurInstance()) menu->removeFromParentAndCleanup(true);
    GoatEventMgr::getInstance()->sendDropGoat(giverId);
}

void GoatInfo::close(engine::Ref*, unsigned) { closeDialog(); }
