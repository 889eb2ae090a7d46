/*
 * Shows the store products in a grid that is rebuilt at every opening, while the layout around it
 * is built once. `startDialog` takes the promotion percentage from the shop, makes one item per
 * product, fits the grid to the allowed width and puts it in place of the previous one.
 */
#include "Game/GUIs/Payment/OnlyIapGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/BuyCoinByUSD.h"
#include "Game/GUIs/Payment/PaymentGrid.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

bool OnlyIapGUI::init() { return BasePopupDialog::init(); }

void OnlyIapGUI::startDialog() {
    if (!root) {
        root = loadLayout(kLayoutFile);
        if (root) {
            setLabel(root, "lb_title", localizedText("LABEL_BUY_G"));
            if (fr::Button* b = buttonOrPlainBox(root, "btn_exit", "OnlyIapGUI")) {
                b->setName("btn_exit");
                b->addTargetWithActionForControlEvents(this, control_selector(OnlyIapGUI::close),
                                                       engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            }
        }
    }
    AddGGUI* shop = AddGGUI::getInstance();
    int percent = 0;
    if (shop) {
        // Called before the percentage is read, so that the promotion is asked for first. Without
        // a shop it stays 0.
        shop->getEventCard();
        percent = shop->getConfig().promotion.percent;
    }
    // These pointers belong to the previous grid, which `replaceContent` replaces below.
    items.clear();
    engine::Node* content = engine::Node::create();
    const float border = static_cast<float>(BORDER_SIZE);
    const std::vector<BuyCoinByUSDObject> products = storeProducts(percent);
    // Rounds up, so a part-filled last row counts: with 3 columns, 7 products give (7 + 2) / 3 = 3
    // rows.
    const int rows = (static_cast<int>(products.size()) + payment_grid::kColumns - 1) / payment_grid::kColumns;
    float width = 0;
    for (size_t i = 0; i < products.size(); ++i) {
        BuyCoinByUSDItem* item = BuyCoinByUSDItem::create();
        item->setData(products[i]);
        const engine::Size size = item->getContentSize();
        const int column = static_cast<int>(i) % payment_grid::kColumns;
        const int row = static_cast<int>(i) / payment_grid::kColumns;
        // The y axis points up, so the first row gets the highest place: of 3 rows, row 0 sits two
        // row heights up and row 2 at 0.
        item->setPosition(
            engine::Vec2(column * (size.width + 5 * border), (rows - row - 1) * (size.height + 2 * border)));
        width = std::max(width, item->getPositionX() + size.width);
        content->setContentSize(engine::Size(width, rows * (size.height + 2 * border)));
        content->addChild(item);
        items.push_back(item);
    }
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float most = payment_grid::maxGridWidth(kMaxWidth, kMaxWidthSmall);
    // Only shrinks: a grid 900 wide with 600 allowed is scaled to 2/3, and a narrower one keeps
    // its size.
    if (width > most) content->setScale(most / width);
    payment_grid::replaceContent(find(root, "panel_item_list"), content);
    BasePopupDialog::startDialog();
}

void OnlyIapGUI::close(engine::Ref*, unsigned) { closeDialog(); }
