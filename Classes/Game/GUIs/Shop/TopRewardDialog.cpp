/*
 * Shows the reward for a ranking place and credits its premium currency on accept. init loads the
 * layout once and finds or makes the two container nodes; startWithTop then refills them for a
 * given list and place and opens the dialog. accept works on the copy of the list kept by
 * startWithTop, so that call has to come first, and a flag limits it to one run per opening.
 */
#include "Game/GUIs/Shop/TopRewardDialog.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Shop/RankingRows.h"
#include "Game/Shop/RankingRules.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr float kRowScale = 0.7f;

} // namespace

bool TopRewardDialog::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    setShown(root, "button", true);
    if (fr::Button* ok = wireButton(root, "button", 0, control_selector(TopRewardDialog::accept))) {
        ok->setVisible(true);
        ok->setEnabled(true);
    }
    setLabel(root, "title", localizedText("CHUC_MUNG"));
    setLabel(root, "accept_label", localizedText("CONFIRM"));
    giftRow = ranking_rows::centredIn(root, "panel_gift");
    if (!giftRow) {
        giftRow = engine::Node::create();
        root->getRenderer()->addChild(giftRow);
    }
    giftRow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    giftRow->setScale(kRowScale);
    cupRow = ranking_rows::centredIn(root, "panel_image_cup");
    return true;
}

void TopRewardDialog::startWithTop(const std::vector<DataInventoryItem>& list, int place) {
    std::string text = localizedText("REWARD_TOP_CHINH_PHAT");
    CStringUtils::replace(text, "%d", place);
    setLabel(root, "recieve_gift", text);
    // The list is copied because accept reads it later, and the flag is cleared so that a dialog
    // opened again can be accepted again.
    items = list;
    accepted = false;
    giftRow->removeAllChildren();
    engine::Node* row = ItemButton::createRewardRow(items, false);
    giftRow->addChild(row, 0, kRowTag);
    // The container takes the row's size so that its middle anchor falls on the middle of the row,
    // whatever the number of items.
    giftRow->setContentSize(row->getContentSize());
    if (cupRow) {
        cupRow->removeAllChildren();
        const std::string cup = "cup" + std::to_string(ranking_rules::cupNumber(place)) + ".png";
        engine::Sprite* picture = chat_rows::picture(cup);
        // The file name doubles as the node's name, which is what getCupPicture reads back.
        picture->setName(cup);
        cupRow->addChild(picture, 0, kCupTag);
    }
    startDialog();
}

std::string TopRewardDialog::getCupPicture() const {
    engine::Node* cup = cupRow ? cupRow->getChildByTag(kCupTag) : nullptr;
    return cup ? cup->getName() : "";
}

void TopRewardDialog::accept(engine::Ref*, unsigned) {
    if (items.empty() || accepted) return;
    accepted = true;
    if (engine::Node* row = giftRow->getChildByTag(kRowTag))
        for (engine::Node* child : row->getChildren())
            if (auto* tile = dynamic_cast<ItemButton*>(child)) tile->flyToInventory();
    closeDialog();
    // Only the list's first G is credited here; the server's next state holds the rest.
    for (const DataInventoryItem& item : items)
        if (item.type == DataInventoryItem::kPremium) {
            GameDataMgr::getInstance()->addMoney("coin", item.count);
            break;
        }
}
