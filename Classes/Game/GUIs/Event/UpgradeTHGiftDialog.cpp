/*
 * Shows a list of received items and hands them out once the player accepts. Town-hall gifts enter
 * through startWithLevel, which finds the list and passes it to startWithItem; other lists go to
 * startWithItem directly. There the fields of the opening are set, updateDialog rebuilds the row
 * of items from them, and the window starts. accept credits by the same fields, so level, items
 * and townHallGift must stay unchanged from opening to accepting.
 */
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/UpgradeTHGUI.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr float kRowScale = 0.7f;
constexpr float kItemScale = 0.63f;
constexpr int kButtonPriority = -300;

// The town hall's share offer, while a tutorial runs (and, when asked, only before the first share).
void offerShare(bool onlyBeforeSharing) {
    TutorialMgr* tutorial = TutorialMgr::getCurInstance();
    GameDataMgr* data = GameDataMgr::getCurInstance();
    // Without a running tutorial or game data there is simply no offer; callers need no check of
    // their own.
    if (!tutorial || !tutorial->isDoing() || !data) return;
    if (onlyBeforeSharing && data->sharedOnFacebook) return;
    if (TownHallObject* hall = data->getTownHall()) hall->shareFB();
}

} // namespace

UpgradeTHGiftDialog* UpgradeTHGiftDialog::freeWindow() {
    UpgradeTHGiftDialog* held = getInstance();
    // A missing instance is returned as null, so callers have to test the result.
    if (!held || !held->isShowing()) return held;
    return create();
}

bool UpgradeTHGiftDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    setShown(root, "button", true);
    if (fr::Button* ok = wireButton(root, "button", 0, control_selector(UpgradeTHGiftDialog::accept))) {
        ok->setVisible(true);
        ok->setEnabled(true);
        ok->setDefaultTouchPriority(kButtonPriority);
        buttonPosition = ok->getPosition();
    }
    setLabel(root, "title", localizedText(kTitle));
    setLabel(root, "recieve_gift", localizedText("RECEIVE_GIFT"));
    setLabel(root, "accept_label", localizedText("CONFIRM"));
    giftRow = engine::Node::create();
    if (CustomExt::UIWidget* panel = find(root, "panel_gift")) {
        const engine::Size size = panel->getSize();
        // Anchored at its middle, the row stays centred in the panel for any number of items,
        // because updateDialog sets its content size to the width it used.
        giftRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        giftRow->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        giftRow->setScale(kRowScale);
        panel->getRenderer()->addChild(giftRow);
    } else {
        root->getRenderer()->addChild(giftRow);
    }
    return true;
}

void UpgradeTHGiftDialog::startWithLevel(int townHallLevel) {
    // Stored before startWithItem runs, which takes no level itself and reads this field to ask
    // whether the gift may be offered.
    level = townHallLevel;
    const gift_lists::List* list = TownHallGiftMgr::getInstance()->listOfLevel(townHallLevel);
    if (!list) return;
    // The same level's gift already up needs no second window.
    const UpgradeTHGiftDialog* held = getCurInstance();
    // The held popup may be this very window, which is allowed to start again; only another one
    // showing the same town-hall gift stops the opening.
    if (held && held != this && held->isShowing() && held->townHallGift && held->level == townHallLevel) return;
    startWithItem(*list, true);
}

void UpgradeTHGiftDialog::startWithItem(std::vector<DataInventoryItem> list, bool townHall) {
    townHallGift = townHall;
    // Lists from elsewhere belong to no level, so one left from an earlier town-hall gift is
    // cleared.
    if (!townHallGift) level = 0;
    // A refused gift opens no window and leaves the previous items in place; the player may get
    // the share offer instead.
    if (townHallGift && !TownHallGiftMgr::getInstance()->canOffer(level)) {
        offerShare(true);
        return;
    }
    opened = true;
    // The window can be used again, so the mark of the last accept is cleared; otherwise accept
    // would ignore the button.
    accepted = false;
    items = std::move(list);
    updateDialog();
    startDialog();
    UpgradeTHGUI::startTHLevel = level;
    engine::log("gift dialog with %zu items%s", items.size(), townHallGift ? " (town hall)" : "");
}

void UpgradeTHGiftDialog::receiveGratefulGift(std::vector<DataInventoryItem> list) {
    // updateDialog reads the key during the call below, so it is set just before and put back
    // right after. The label keeps the thank-you title, while the next opening gets the usual one.
    titleKey = "GRATEFULL_GIFT";
    startWithItem(std::move(list), false);
    titleKey = kTitle;
}

void UpgradeTHGiftDialog::shareSuccess() { TownHallGiftMgr::getInstance()->shareSuccess(); }

bool UpgradeTHGiftDialog::isShared() const {
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    return data && data->sharedOnFacebook;
}

void UpgradeTHGiftDialog::updateDialog() {
    setLabel(root, "title", localizedText(titleKey));
    setShown(root, "label_upgrade_TH", townHallGift);
    if (townHallGift) {
        std::string text = localizedText("UPGRADE_TH");
        // The number put in is the player's current town-hall level, not the gift's level field.
        CStringUtils::replace(text, "%d", GameDataMgr::getInstance()->myInfo.townHallLevel);
        setLabel(root, "label_upgrade_TH", text);
    }
    // The row is rebuilt from nothing on each refresh, so tiles of an earlier list can neither
    // stay visible nor fly off on accept.
    giftRow->removeAllChildren();
    float width = 0;
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* button = ItemButton::createButtonItem();
        if (!button) continue;
        button->setButtonWith(items[i], true, kItemScale);
        button->usable = false;
        const float w = button->getContentSize().width * button->getScale();
        height = std::max(height, button->getContentSize().height * button->getScale());
        // Each tile sits in the middle of a slot as wide as itself plus one border. If the border
        // were 10 and the scaled tiles 63 wide, two tiles would stand at 36.5 and 109.5 and the
        // row would measure 146.
        button->setPosition(engine::Vec2(width + (BORDER_SIZE + w) / 2, 0));
        giftRow->addChild(button, 0, kFirstItemTag + static_cast<int>(i));
        width += w + BORDER_SIZE;
    }
    giftRow->setContentSize(engine::Size(width, height));
}

void UpgradeTHGiftDialog::accept(engine::Ref*, unsigned) {
    if (!isShowing() || accepted) return;
    accepted = true;
    // The tiles start flying while they still hang in the row, before the window closes. Type and
    // tag together pick out only the nodes updateDialog added.
    if (giftRow)
        for (engine::Node* child : giftRow->getChildren())
            if (auto* tile = dynamic_cast<ItemButton*>(child); tile && tile->getTag() >= kFirstItemTag)
                tile->flyToInventory();
    closeDialog();
    // Town-hall gifts go through receive with their level; other lists are credited directly. Both
    // read items after closeDialog, so closing must not clear the list.
    if (townHallGift)
        TownHallGiftMgr::getInstance()->receive(level, items);
    else
        TownHallGiftMgr::creditPremium(items);
}

void UpgradeTHGiftDialog::onExit() {
    BasePopupDialog::onExit();
    // Leaving the screen makes the offer even if the player has shared before, unlike the refused
    // opening in startWithItem.
    offerShare(false);
}

void UpgradeTHGiftDialog::callBack() {
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance()) tutorial->run();
}
