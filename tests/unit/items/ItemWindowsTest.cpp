// The item windows on stage: the inventory's paged grid (a stack without its icon is hidden but
// kept), the cell's tooltip and its quick tap on the monotonic clock, the gift list's accept, and
// the reward pop-up's credits and flights.
#include "support/CityData.h"
#include "ItemStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Items/ItemInfoDialog.h"
#include "Game/GUIs/Items/MyStore.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/GUIs/Items/UseItemGUI.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/ItemsView.h"
#include "engine/base/Director.h"
#include "engine/base/SystemClock.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using item_testing::stack;

class ItemWindows : public item_testing::ItemStage {
protected:
    void SetUp() override {
        ItemStage::SetUp();
        // Icons for gold packs (levels 1 to 40) and G; every other item has none.
        engine::Texture2D* sheet = engine::Texture2D::create("items-test.png", 64, 64);
        for (int level = 1; level <= 40; ++level) addIcon(sheet, stack(0, 1, level, 1));
        addIcon(sheet, stack(0, 0, 1, 1));
    }
    void TearDown() override {
        for (const std::string& name : icons) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        MapMgr::scale = 1;
        ItemStage::TearDown();
    }
    void addIcon(engine::Texture2D* sheet, const DataInventoryItem& item) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 64, 64)), item.iconFrame());
        icons.push_back(item.iconFrame());
    }
    // A press on the cell's button, held for `seconds` on the monotonic clock, then released.
    void press(ItemButton* cell, double seconds) {
        fr::Button* button = cell->getButton();
        const engine::Size size = button->getContentSize();
        const engine::Vec2 p = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        auto* t = new engine::Touch(static_cast<int>(touches.size()));
        touches.push_back(t);
        t->setTouchInfo(p, p);
        auto* d = engine::Director::getInstance()->getTouchDispatcher();
        d->touchesBegan({t});
        engine::SystemClock::advance(seconds);
        d->touchesEnded({t});
    }
    static bool tooltipUp() {
        const ItemInfoDialog* tip = ItemInfoDialog::getCurInstance();
        return tip && tip->getParent() != nullptr;
    }

    std::vector<std::string> icons;
};

// 31 stacks are all shown, the 31st on a further page; a stack without an icon or without items
// is hidden and stays in the player's list.
TEST_F(ItemWindows, TheInventoryPagesItsStacksAndKeepsTheHiddenOnes) {
    for (int i = 1; i <= 31; ++i) data()->itemList.push_back(stack(i, 1, i, 2));
    data()->itemList.push_back(stack(40, 12, 1, 3)); // no icon
    data()->itemList.push_back(stack(41, 1, 35, 0)); // none left
    MyStore* store = MyStore::getInstance();
    ASSERT_NE(store, nullptr);
    store->startDialog();
    EXPECT_EQ(testing_support::countOf(sent, player_cmd::GET_ITEM_INFO), 1) << "the opening asks for the list";
    store->updateData();
    const std::vector<ItemButton*> shown = store->shownCells();
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(data()->itemList.size(), 33u) << "no stack leaves the player's list";
    const int perPage = store->getColumns() * store->getRows();
    ASSERT_GT(perPage, 0);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getItem().id, static_cast<int>(i) + 1);
        EXPECT_EQ(shown[i]->getTag(), static_cast<int>(i)) << "tagged by its place in the list";
        // No cell covers another.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(shown[i]->getPosition(), shown[j]->getPosition()) << j;
    }
    EXPECT_EQ(store->getPageCount(), (31 + perPage - 1) / perPage);
    if (perPage <= 30) EXPECT_GE(shown[30]->getPosition().x, store->getPageSize().width);
}

// A touch down shows the tooltip (none for G); a quick release on a stored cell uses the item, a
// long one was only a look, and a reward cell is never used.
TEST_F(ItemWindows, AQuickTapOnAStoredCellUsesTheItem) {
    testing_support::giveCapacities(100000, 1000, 0);
    data()->itemList = {stack(5, 1, 1, 4, 10)};
    const struct {
        const char* name;
        bool storedCell;
        double held;
        bool opens;
    } cases[] = {
        {"quick tap on a stored cell", true, 0.1, true},
        {"held across a second's boundary but short", true, 0.25, true},
        {"held to look", true, 0.6, false},
        {"reward cell", false, 0.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseItemGUI::destroyInstance();
        ItemButton* cell = c.storedCell ? ItemButton::createButtonItemStored() : ItemButton::createButtonItem();
        ASSERT_NE(cell, nullptr);
        cell->setButtonWith(&data()->itemList[0], false, 1.f);
        cell->setPosition(engine::Vec2(400, 300));
        screen->addChild(cell, 10);
        // Half a second into a second, so that a short press may still cross into the next one.
        engine::SystemClock::advance(0.9);
        fr::Button* button = cell->getButton();
        button->setTouchPriority(-20000);
        press(cell, c.held);
        EXPECT_FALSE(tooltipUp()) << "the release takes the tooltip away";
        const UseItemGUI* window = UseItemGUI::getCurInstance();
        EXPECT_EQ(window != nullptr && window->isRunning(), c.opens);
        cell->removeFromParent();
    }
}

TEST_F(ItemWindows, TheTooltipStandsInsideTheScreenAndNotForG) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const struct {
        const char* name;
        int type;
        engine::Vec2 at;
        bool shown;
    } cases[] = {
        {"left edge", 1, engine::Vec2(5, 300), true},
        {"top edge", 1, engine::Vec2(600, visible.height - 5), true},
        {"G", 0, engine::Vec2(600, 300), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemButton* cell = ItemButton::createButtonItem();
        cell->setButtonWith(stack(0, c.type, 1, 1, 50), false, 1.f);
        cell->setPosition(c.at);
        screen->addChild(cell, 10);
        cell->showInfo(nullptr, 0);
        ItemInfoDialog* tip = ItemInfoDialog::getCurInstance();
        EXPECT_EQ(tooltipUp(), c.shown);
        if (c.shown) {
            const engine::Vec2 corner = tip->getPosition(); // its lower-right corner
            EXPECT_GE(corner.x - tip->getContentSize().width, 0.f);
            EXPECT_LE(corner.y + tip->getContentSize().height, visible.height);
            EXPECT_EQ(tip->getTitle(), stack(0, c.type, 1, 1).getName());
        }
        cell->hideInfo(nullptr, 0);
        cell->removeFromParent();
    }
}

TEST_F(ItemWindows, ALargeCountIsScaledToTheCell) {
    ItemButton* cell = ItemButton::createButtonItem();
    cell->setButtonWith(stack(0, 1, 1, 1234567890), false, 1.f);
    ASSERT_NE(cell->getLabel(), nullptr);
    EXPECT_LE(cell->getLabel()->getWidth(), cell->getCellSize().width + 0.5f);
}

// The gift list's accept runs its action once, on the accept, for G alone too; a second tap does
// nothing. Mode 2 says the items were taken and cannot take them again.
TEST_F(ItemWindows, TheGiftListsAcceptRunsOnce) {
    const struct {
        const char* name;
        std::vector<DataInventoryItem> items;
        int mode;
        int runs;
    } cases[] = {
        {"G alone", {stack(0, 0, 1, 500)}, ItemsView::kGiftListReceive, 1},
        {"G and two others",
         {stack(0, 0, 1, 50), stack(0, 1, 1, 2), stack(0, 1, 2, 1)},
         ItemsView::kGiftListReceive,
         1},
        {"empty", {}, ItemsView::kGiftListReceive, 1},
        {"close only", {stack(0, 1, 1, 2)}, ItemsView::kGiftListClose, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FriendInviteGiftDialog* dialog = FriendInviteGiftDialog::getInstance();
        ASSERT_NE(dialog, nullptr);
        int runs = 0;
        dialog->startDialog(
            "TITLE", "", c.items, [&runs] { ++runs; }, nullptr, c.mode);
        settle();
        dialog->onButtonClick(nullptr, 0);
        dialog->onButtonClick(nullptr, 0);
        settle(2);
        EXPECT_EQ(runs, c.runs);
    }
    FriendInviteGiftDialog* dialog = FriendInviteGiftDialog::getInstance();
    int closes = 0;
    dialog->startDialog(
        "TITLE", "", {stack(0, 1, 1, 2)}, nullptr, [&closes] { ++closes; }, ItemsView::kGiftListReceived);
    EXPECT_EQ(layout_widgets::labelText(dialog->getRoot(), "lb_accept"), localizedText("L_HAS_RECEIVED"));
    fr::Button* accept = layout_widgets::hostedButton(dialog->getRoot(), "btn_accept");
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->isEnabled());
    dialog->close(nullptr, 0);
    dialog->close(nullptr, 0);
    EXPECT_EQ(closes, 1);
}

// Six items on a small screen: the row is scaled down to 180 wide (360 on a large one).
TEST_F(ItemWindows, TheGiftRowFitsItsWidth) {
    for (double scale : {0.5, 1.0}) {
        SCOPED_TRACE(scale);
        MapMgr::scale = scale;
        FriendInviteGiftDialog::destroyInstance();
        FriendInviteGiftDialog* dialog = FriendInviteGiftDialog::getInstance();
        dialog->startDialog("TITLE", "text", std::vector<DataInventoryItem>(6, stack(0, 1, 1, 1)), nullptr, nullptr,
                            ItemsView::kGiftListReceive);
        settle(2);
        engine::Node* row = dialog->getRow();
        ASSERT_NE(row, nullptr);
        const float most = scale <= 0.6 ? FriendInviteGiftDialog::kSmallMaxRowWidth
                                        : FriendInviteGiftDialog::kMaxRowWidth;
        EXPECT_LE(row->getContentSize().width * row->getScale(), most + 0.5f);
        EXPECT_EQ(row->getChildrenCount(), 6u);
    }
}

// The reward pop-up credits G, the granted resources under their caps (dark elixir into its free
// room), and shop coins to a held stack or by a reload of the list.
TEST_F(ItemWindows, TheRewardPopUpCreditsUnderTheCaps) {
    testing_support::giveCapacities(5000, 5000, 1000);
    const struct {
        const char* name;
        bool coinsHeld;
        long long goldHeld;
        long long goldAfter;
        int reloads;
        int coinsAfter;
    } cases[] = {
        {"room for the gold, coins held", true, 1000, 2000, 0, 17},
        {"gold capped, no coins yet", false, 4500, 5000, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setMoney({{"gold", c.goldHeld}, {"darkElixir", 700}, {"coin", 10}});
        data()->itemList.clear();
        if (c.coinsHeld) data()->itemList.push_back(stack(9, 14, 1, 10));
        sent.clear();
        ReceiveItemGUI* popup = ReceiveItemGUI::getinstance();
        ASSERT_NE(popup, nullptr);
        popup->show({stack(0, 0, 1, 500), stack(0, 16, 1, 1000), stack(0, 18, 1, 800), stack(0, 14, 1, 7)});
        EXPECT_EQ(data()->getMoney("coin"), 510);
        EXPECT_EQ(data()->getMoney("gold"), c.goldAfter);
        EXPECT_EQ(data()->getMoney("darkElixir"), 1000) << "exactly the 300 free";
        EXPECT_EQ(testing_support::countOf(sent, player_cmd::GET_ITEM_INFO), c.reloads);
        EXPECT_EQ(data()->getNumOfItem(14), c.coinsAfter);
        // A second show while it is up is dropped and credits nothing.
        popup->show({stack(0, 0, 1, 500)});
        EXPECT_EQ(data()->getMoney("coin"), 510);
        popup->close(nullptr, 0);
        EXPECT_EQ(ReceiveItemGUI::getCurInstance(), nullptr) << "each reward gets a fresh pop-up";
    }
}

// Seven items pop to 1.2 and settle at 1 on a large screen, and stay at 0.6 on a small one.
TEST_F(ItemWindows, ManyRewardsOnASmallScreenStaySmall) {
    for (double scale : {0.5, 1.0}) {
        SCOPED_TRACE(scale);
        MapMgr::scale = scale;
        ReceiveItemGUI* popup = ReceiveItemGUI::getinstance();
        popup->show(std::vector<DataInventoryItem>(7, stack(0, 1, 1, 1)));
        settle(2);
        ASSERT_NE(popup->getContainer(), nullptr);
        EXPECT_FLOAT_EQ(popup->getContainer()->getScale(), scale <= 0.6 ? 0.6f : 1.f);
        popup->close(nullptr, 0);
    }
}

// With targets set, the items land on the first and every target bounces; the completion runs once.
TEST_F(ItemWindows, RewardsFlyToTheTargetsAndEveryTargetBounces) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    a->setContentSize(engine::Size(40, 40));
    b->setContentSize(engine::Size(40, 40));
    screen->addChild(a);
    screen->addChild(b);
    ReceiveItemGUI* popup = ReceiveItemGUI::getinstance();
    popup->show({stack(0, 1, 1, 1)});
    popup->setTargets({a, b});
    int done = 0;
    popup->setCallBack([&done] { ++done; });
    popup->close(nullptr, 0);
    EXPECT_EQ(done, 1);
    bool grew = false;
    for (int i = 0; i < 70; ++i) {
        step(1.f / 60);
        grew = grew || (a->getScale() > 1.01f && b->getScale() > 1.01f);
    }
    EXPECT_TRUE(grew) << "both targets bounce when the item lands";
}

// The reward-list tooltip: rows of five, no count on an item whose count is never shown, and kept
// inside the screen near its edges.
TEST_F(ItemWindows, TheGiftTooltipListsInRowsOfFiveInsideTheScreen) {
    engine::Node* sender = engine::Node::create();
    sender->setContentSize(engine::Size(40, 40));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    sender->setPosition(engine::Vec2(visible.width - 30, visible.height - 30));
    screen->addChild(sender);
    std::vector<DataInventoryItem> items(6, stack(0, 1, 1, 3));
    items[5] = stack(0, DataInventoryItem::kHiddenCount, 1, 3);
    GiftInfo* info = GiftInfo::getInstance();
    ASSERT_NE(info, nullptr);
    info->startDialogWithItem(sender, items, "GIFT");
    settle(2);
    ASSERT_EQ(info->getItems().size(), 6u);
    auto* first = dynamic_cast<ItemButton*>(info->getChildByTag(0));
    auto* sixth = dynamic_cast<ItemButton*>(info->getChildByTag(5));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(sixth, nullptr);
    EXPECT_LT(sixth->getPositionY(), first->getPositionY()) << "the sixth starts the second row";
    EXPECT_FLOAT_EQ(sixth->getPositionX(), first->getPositionX());
    EXPECT_EQ(sixth->getLabel()->getString(), "");
    EXPECT_LE(info->getPositionX() + info->getContentSize().width, visible.width);
    EXPECT_LE(info->getPositionY() + info->getContentSize().height, visible.height);
    GiftInfo::destroyInstance();
}

} // namespace
