/*
 * Drives one chest from first draw to finish, with the draw object holding the state and the
 * window following it. accept holds the G, sends the request and starts a timer; each tick of
 * selectNext moves the highlight, while setEndGift passes the server's position to the draw. A run
 * ends in setReceivedItem on a win, or in endRunWithoutGift on a refusal, a time-out or a bad
 * position. The cells are tagged with their gift index, so the server's position, the draw and
 * getCell all use the same number. openNewChest then ends the chest and hands over to the next
 * window.
 */
#include "Game/GUIs/Event/OpenChestGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <rapidjson/document.h>

#include <string>

using namespace layout_widgets;

namespace {

constexpr int kOpenTag = 1;
constexpr int kFinishTag = 2;
constexpr int kCloseTag = 3;
constexpr int kBorderZ = 5;
constexpr int kMarkZ = 6;
constexpr float kSmallScreenScale = 0.6f;
constexpr float kCellScale = 0.63f;
constexpr const char* kBorderPicture = "rose_event/select_border.png";
constexpr const char* kWonPicture = "rose_event/select.png";

// Falls back to an empty sprite when the frame is missing, so callers can use the result
// unchecked. The name is set either way and still tells which picture was asked for.
engine::Sprite* pictureOrBox(const std::string& frame) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    if (!s) s = engine::Sprite::create();
    s->setName(frame);
    return s;
}

void setEnabled(CustomExt::UIWidget* root, const char* name, bool enabled) {
    if (fr::Button* b = hostedButton(root, name)) b->setEnabled(enabled);
}

} // namespace

// The border is null when init failed before creating it, hence the check.
OpenChestGUI::~OpenChestGUI() {
    if (border) border->release();
}

bool OpenChestGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "open", kOpenTag, control_selector(OpenChestGUI::accept));
    wireButton(root, "finish", kFinishTag, control_selector(OpenChestGUI::finish));
    wireButton(root, "close", kCloseTag, control_selector(OpenChestGUI::close));
    setLabel(root, "L_OPEN_CHEST", localizedText("L_OPEN_CHEST"));
    setLabel(root, "L_OPEN_CHEST_AGAIN", localizedText("L_OPEN_CHEST_AGAIN"));
    grid = engine::Node::create();
    // The cells are placed by fractions of the grid's size, so the grid takes over the panel's.
    // Without the panel it hangs on the root with the size it was created with.
    if (CustomExt::UIWidget* panel = find(root, "panel_gift")) {
        grid->setContentSize(panel->getContentSize());
        panel->addChild(grid);
    } else {
        root->addChild(grid);
    }
    border = pictureOrBox(kBorderPicture);
    // The border moves from cell to cell and is often without a parent; this reference keeps it
    // alive in between.
    border->retain();
    return true;
}

void OpenChestGUI::onExit() {
    // A draw cut short by the window leaving keeps nothing of its G.
    stopRun();
    unscheduleAllSelectors();
    BasePopupDialog::onExit();
    dropInstance(this);
}

// The configuration is keyed by the type written as text, so type 12 looks up "12". A missing key
// and a chest without entries end alike: a log line, and the dialog is not started.
void OpenChestGUI::startWithChest(int type) {
    const std::string key = std::to_string(type);
    const rapidjson::Value* chest = jsonMember(EventConfig::roseEventGifts(), key.c_str());
    const std::vector<DataInventoryItem> list = chest ? gift_lists::entriesOf(*chest, "id")
                                                      : std::vector<DataInventoryItem>();
    if (list.empty()) {
        engine::log("OpenChestGUI: no gifts for chest %d", type);
        return;
    }
    startWithItem(list);
}

void OpenChestGUI::startWithItem(const std::vector<DataInventoryItem>& list) {
    // A chest shown again ends the draw under way first.
    stopRun();
    gifts = list;
    // The list is cut before the cells and the draw are set up, so both count the same gifts.
    if (gifts.size() > static_cast<size_t>(rose_chest::kMostGifts)) {
        engine::log("OpenChestGUI: a chest of %d gifts shows its first %d", static_cast<int>(gifts.size()),
                    rose_chest::kMostGifts);
        gifts.resize(static_cast<size_t>(rose_chest::kMostGifts));
    }
    // Detached first, so that the cleanup of the old cells does not reach the border, which is
    // used again.
    border->removeFromParentAndCleanup(false);
    grid->removeAllChildrenWithCleanup(true);
    const engine::Size size = grid->getContentSize();
    for (size_t i = 0; i < gifts.size(); ++i) {
        ItemButton* cell = ItemButton::createButtonItem();
        // A cell that can't be created leaves a gap; the other gifts keep their index, and getCell
        // returns null for this one.
        if (!cell) continue;
        cell->usable = false;
        cell->setZoomOnTouchDown(false);
        cell->setButtonWith(gifts[i], true, kCellScale);
        cell->setTag(static_cast<int>(i));
        if (MapMgr::scale <= kSmallScreenScale) cell->setScale(kSmallScreenScale);
        // Three to a row, from the top left. Columns sit at 0.2, 0.5 and 0.8 of the width, rows at
        // 0.8, 0.5 and 0.2 of the height: gift 5 has column 2 and row 1, so it lands at 0.8 and
        // 0.5.
        const int column = static_cast<int>(i % 3);
        const int row = static_cast<int>(i / 3);
        cell->setPosition(engine::Vec2(size.width * static_cast<float>(3 * column + 2) / 10.f,
                                       size.height * static_cast<float>(8 - 3 * row) / 10.f));
        grid->addChild(cell);
    }
    draw.reset(static_cast<int>(gifts.size()));
    enableButtons(true, false);
    setShown(root, "open", true);
    setShown(root, "finish", false);
    setShown(root, "L_OPEN_CHEST", true);
    setShown(root, "L_OPEN_CHEST_AGAIN", false);
    setShown(root, "cost_label", false);
    startDialog();
}

// Null for a position without a cell, and before init has made the grid; callers have to check.
ItemButton* OpenChestGUI::getCell(int position) const {
    return grid ? dynamic_cast<ItemButton*>(grid->getChildByTag(position)) : nullptr;
}

void OpenChestGUI::enableButtons(bool open, bool finishToo) {
    setEnabled(root, "open", open);
    setEnabled(root, "finish", finishToo);
}

void OpenChestGUI::accept(engine::Ref*, unsigned) { accept(); }

// Starts a draw if the draw object allows one. The G is held before the chest is looked up, so the
// exit without a chest has to give it back. Nothing is sent unless both are there.
void OpenChestGUI::accept() {
    if (!draw.canDraw()) return;
    const int price = draw.price();
    CityMgr* city = CityMgr::getInstance();
    // A free draw skips the hold; when the hold fails, nothing has changed yet and the window
    // stays as it was.
    if (price > 0 && !city->holdG(price)) return;
    const DataInventoryItem* chest = nullptr;
    for (const DataInventoryItem& item : GameDataMgr::getInstance()->itemList)
        if (item.type == DataInventoryItem::kRoseChest && item.count > 0) {
            chest = &item;
            break;
        }
    if (!chest) {
        engine::log("OpenChestGUI: no chest held to draw from");
        if (price > 0) city->settleHeldG(price, false);
        return;
    }
    // The request names the first held stack of rose chests by its id; the flag is true as long as
    // this chest has given no gift.
    ServerCommunication::getInstance()->sendOpenChest(chest->id, draw.won() == 0);
    enableButtons(false, false);
    // The draw is told the held price, because the G is settled later from what it reports: paid()
    // on a win, abort() on a stop.
    draw.begin(price);
    schedule(schedule_selector(OpenChestGUI::selectNext), draw.interval());
}

// An answer that comes when no draw runs, for instance after a time-out, is ignored. A valid one
// only informs the draw; the highlight goes on until selectNext sees the step that wins.
void OpenChestGUI::setEndGift(int position) {
    if (!draw.isRunning()) return;
    if (!draw.answer(position)) {
        engine::log("OpenChestGUI: the server's gift %d is not one to win", position);
        endRunWithoutGift();
    }
}

void OpenChestGUI::drawRefused() {
    if (draw.isRunning()) endRunWithoutGift();
}

// Can be called with no draw under way: G is settled only when abort() reports an amount to
// return.
void OpenChestGUI::stopRun() {
    unschedule(schedule_selector(OpenChestGUI::selectNext));
    if (const int back = draw.abort(); back > 0) CityMgr::getInstance()->settleHeldG(back, false);
}

void OpenChestGUI::endRunWithoutGift() {
    stopRun();
    border->removeFromParentAndCleanup(false);
    // "open" comes back while gifts are left, and "finish" only if an earlier draw of this chest
    // won something.
    enableButtons(draw.left() > 0, draw.won() > 0);
}

// One tick of the highlight. The interval is read before and after next(), because the timer is
// set again only when the draw has changed its pace.
void OpenChestGUI::selectNext(float) {
    const float before = draw.interval();
    const rose_chest::Step step = draw.next();
    if (step == rose_chest::Step::TimedOut) {
        engine::log("OpenChestGUI: no answer to the draw");
        endRunWithoutGift();
        return;
    }
    // Done for the winning step too, so the border comes to rest on the gift won.
    setSelectItem(draw.selected());
    if (step == rose_chest::Step::Won) {
        unschedule(schedule_selector(OpenChestGUI::selectNext));
        // The held G is spent for good here. paid() is read before end() closes the run, and end()
        // gives the position to mark.
        if (draw.paid() > 0) CityMgr::getInstance()->settleHeldG(draw.paid(), true);
        setReceivedItem(draw.end());
        return;
    }
    if (draw.interval() != before) schedule(schedule_selector(OpenChestGUI::selectNext), draw.interval());
}

void OpenChestGUI::setSelectItem(int position) {
    ItemButton* cell = getCell(position);
    if (!cell) return;
    // Taken off the old cell without cleanup, then centred on the new one. A position without a
    // cell returns earlier and leaves the border where it was.
    border->removeFromParentAndCleanup(false);
    const engine::Size size = cell->getContentSize();
    border->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    cell->addChild(border, kBorderZ);
}

void OpenChestGUI::setReceivedItem(int position) {
    if (ItemButton* cell = getCell(position)) {
        engine::Sprite* mark = pictureOrBox(kWonPicture);
        const engine::Size size = cell->getContentSize();
        mark->setPosition(engine::Vec2(size.width * 0.25f, size.height * 0.5f));
        // The mark lies above the border, 6 against 5, since both can be on the same cell.
        cell->addChild(mark, kMarkZ, kWonMarkTag);
    }
    setShown(root, "L_OPEN_CHEST_AGAIN", true);
    setShown(root, "cost_label", true);
    // The run has already ended here, so this is the price of the next draw, not of the one just
    // won.
    setLabel(root, "cost_label", Utility::standardNumber(draw.price()));
    setShown(root, "L_OPEN_CHEST", false);
    setShown(root, "finish", true);
    enableButtons(draw.left() > 0, true);
}

void OpenChestGUI::finish(engine::Ref*, unsigned) { finish(); }

// Does nothing during a draw or before the first gift. With every gift won the chest ends at once;
// otherwise the player first confirms giving up the ones left.
void OpenChestGUI::finish() {
    if (draw.isRunning() || draw.won() == 0) return;
    if (draw.left() == 0) {
        openNewChest();
        return;
    }
    std::string text = localizedText("NOTIFY_FINISH_OPEN_CHEST");
    CStringUtils::replace(text, "%d", draw.left());
    // The callback looks the window up again instead of capturing this, as the window may be gone
    // by the time the player confirms.
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([] {
                                  if (OpenChestGUI* window = getCurInstance()) window->openNewChest();
                              }),
                              "NOTIFY_TITLE", text, true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("CONFIRM"));
}

void OpenChestGUI::close(engine::Ref*, unsigned) { close(); }

void OpenChestGUI::close() {
    // A draw under way ends by itself (answer, refusal or time-out) before the window goes.
    if (draw.isRunning()) return;
    // With gifts won, closing means finishing the chest. With none won, the window just closes and
    // the chest stays unused.
    if (draw.won() > 0) {
        finish();
        return;
    }
    closeDialog();
}

// The conditions of finish are checked again, because the confirmation arrives later and the state
// may have changed.
void OpenChestGUI::openNewChest() {
    if (draw.isRunning() || draw.won() == 0) return;
    ServerCommunication* server = ServerCommunication::getInstance();
    server->sendFinishOpenChest();
    server->sendGetItemInfo();
    GameDataMgr* data = GameDataMgr::getInstance();
    // The local count goes down without waiting for the server's item list; the check for a next
    // chest below relies on it.
    data->addNumOfItem(DataInventoryItem::kRoseChest, -1);
    // Must come before remove(), as the cells belong to this window.
    for (int i = 0; i < draw.gifts(); ++i)
        if (draw.isWon(i))
            if (ItemButton* cell = getCell(i)) cell->flyToInventory();
    draw.reset(0);
    // This window goes with the chest; the next one, when held, opens in a new window.
    engine::RefPtr<OpenChestGUI> keep(this);
    remove();
    if (getCurInstance() == this) destroyInstance();
    if (data->getNumOfItem(DataInventoryItem::kRoseChest) > 0)
        if (OpenChestGUI* next = getInstance()) next->startWithChest(DataInventoryItem::kRoseChest);
}
