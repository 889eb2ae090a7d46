/*
 * Runs the maze board: it builds the cells, throws the dice, marks the cells in reach and walks
 * the king to the chosen one. Opening the dialog copies the manager's map into board and rebuilds
 * a button for each cell. A throw then goes from rollDice through onRollDice and onRollFinish to
 * updateMoveAble; a tap on a marked cell sends the path, moveKingMini walks it, and the king's
 * arrival calls updateCurPoint, which plays out the cell. RockMazeMgr holds the run (position,
 * dice, key, pending answers), while board holds cell kinds and reach marks, so refusals are
 * undone by drawing again from the manager.
 */
#include "Game/GUIs/RockMaze/RockMazeGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/RockMaze/KingMini.h"
#include "Game/GUIs/RockMaze/RockMazeDialogs.h"
#include "Game/GUIs/RockMaze/RockMazeEnd.h"
#include "Game/Events/VictoryStars.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Network/Event/EventCommands.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;
using rock_maze::Cell;

namespace {

RockMazeMgr* maze() { return RockMazeMgr::getInstance(); }
long long now() { return Utility::getCurTime(); }

constexpr const char* kMarker = "rock_maze/map/select_bg.png";
constexpr const char* kDot = "rock_maze/map/point.png";
constexpr const char* kStartSlot = "rock_maze/map/slot_3.png";
constexpr const char* kExitSlot = "rock_maze/map/slot_4.png";
constexpr const char* kKeySlot = "rock_maze/map/slot_5.png";
constexpr const char* kDicePicture = "rock_maze/dice/%d.png";
constexpr int kTintAction = 7;

// The start cell, at the left of the bottom row, is chosen by position and wins over its kind.
// Other cells but the exit alternate between two pictures by the map's parity. The extra +2 and %
// 2 keep a negative index valid: -3 % 2 is -1, which becomes 1.
std::string slotPicture(int mapIndex, Cell c, int kind) {
    if (c.column == 0 && c.row == rock_maze::kBoardRows - 1) return kStartSlot;
    if (kind == rock_maze::kExit) return kExitSlot;
    return "rock_maze/map/slot_" + std::to_string(((mapIndex % 2) + 2) % 2) + ".png";
}

void setPicture(fr::Button* button, const std::string& name) {
    if (!button) return;
    engine::Sprite* bg = chat_rows::picture(name);
    const engine::Size size = button->getContentSize();
    // A picture without a size of its own takes the button's, so the background still covers it.
    if (bg->getContentSize().width <= 0) bg->setContentSize(size);
    button->setBackgroundSpriteForState(bg, engine::CONTROL_STATE_NORMAL);
}

} // namespace

RockMazeGUI::~RockMazeGUI() {
    // Both were retained in init, because they move between parents and must outlive each of them.
    // Either may be null if init stopped early.
    if (marker) marker->release();
    if (king) king->release();
}

bool RockMazeGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "home", 0, control_selector(RockMazeGUI::close));
    wireButton(root, "buy_troop", 0, control_selector(RockMazeGUI::showTroopShop));
    wireButton(root, "add_dice", 0, control_selector(RockMazeGUI::showDiceShop));
    diceButton = wireButton(root, "dice", 0, control_selector(RockMazeGUI::rollDice));
    wireButton(root, "chest", 0, control_selector(RockMazeGUI::showCurrentChest));
    wireButton(root, "quick_finish", 0, control_selector(RockMazeGUI::quickFinish));
    wireButton(root, "add_g", 0, control_selector(RockMazeGUI::showAddG));
    wireButton(root, "help", 0, control_selector(RockMazeGUI::showHelp));
    marker = chat_rows::picture(kMarker);
    marker->retain();
    CustomExt::UIWidget* panel = find(root, "panel_map");
    if (!panel) {
        engine::log("rock maze: the board's layout has no panel_map");
        return false;
    }
    // Measured once here; initMap derives the cell size from it.
    mapSize = panel->getSize();
    mapNode = engine::Node::create();
    panel->getRenderer()->addChild(mapNode);
    king = KingMini::create([this](Cell c, double& x, double& y) { getCenterAt(c, x, y); });
    if (!king) return false;
    king->retain();
    // Every finished walk ends in updateCurPoint, which is how a cell's event starts.
    king->arrived = [this] { updateCurPoint(); };
    return true;
}

void RockMazeGUI::onEnter() {
    BasePopupDialog::onEnter();
    // Taken from the manager before the first checkDay, which compares against it; an old value
    // would look like a day that has ended and would reset the run. The direct call fills in the
    // countdown without waiting a second for the schedule.
    dayEnd = maze()->dayEnd;
    // The day's countdown and the answers' time-outs count in seconds.
    checkDay(0);
    schedule(schedule_selector(RockMazeGUI::checkDay), 1.f);
}

void RockMazeGUI::onExit() {
    unschedule(schedule_selector(RockMazeGUI::checkDay));
    BasePopupDialog::onExit();
}

void RockMazeGUI::startDialog() {
    BasePopupDialog::startDialog();
    loadEventInfo();
}

void RockMazeGUI::loadMap() {
    RockMazeMgr* m = maze();
    mapIndex = m->mapIndex;
    // The list is indexed by the same tag the cell buttons carry, row * kBoardColumns + column,
    // which selectSlot takes apart again.
    std::vector<int> kinds(rock_maze::kCells);
    for (int r = 0; r < rock_maze::kBoardRows; ++r)
        for (int c = 0; c < rock_maze::kBoardColumns; ++c)
            kinds[static_cast<size_t>(getTagSlot(c, r))] = m->boardKind(c, r);
    board.load(kinds);
}

// Rebuilds the whole board from the manager, so it serves a first opening as well as a return in
// the middle of a run. Cells already used are converted before initMap draws them, which gives
// them the right icon and keeps updateCurPoint from opening a spent chest or camp again.
void RockMazeGUI::loadEventInfo() {
    RockMazeMgr* m = maze();
    loadMap();
    for (const RockMazeNode& n : m->nodes) {
        if (n.used != 1) continue;
        const Cell c{n.col, n.row};
        const int kind = board.kindAt(c);
        if (kind == rock_maze::kChest) board.setKind(c, rock_maze::kChestOpened);
        if (kind == rock_maze::kCamp) board.setKind(c, rock_maze::kCampVisited);
        if (kind == rock_maze::kBattle) board.setKind(c, rock_maze::kBattleWon);
    }
    initMap();
    updateGUI();
    // A finished run shows its cells and the retry offer but no king, marks or free dice.
    if (m->isFinished) {
        if (RockMazeRetry* retry = RockMazeRetry::getInstance()) retry->startDialog();
        return;
    }
    updateCurPoint();
    // The figure is added once per rebuild, with an order high enough to stand above the cells.
    if (!king->getFigure()->getParent()) mapNode->addChild(king->getFigure(), 100000);
    // A throw that was answered but not yet walked is still pending, so its reachable cells are
    // marked again instead of inviting a new throw.
    if (m->pendingDice < 1)
        createArrowOnDice();
    else
        updateMoveAble(m->pendingDice);
    if (!m->freeDiceShown)
        if (FreeDiceGui* gift = FreeDiceGui::getInstance()) gift->startGetDiceFree();
}

void RockMazeGUI::initMap() {
    // The king and the marker are kept across rebuilds, so they are detached before the cells go.
    // The button list is emptied with the cells, since its pointers are not owned.
    if (king && king->getFigure()->getParent()) king->getFigure()->removeFromParent();
    if (marker->getParent()) marker->removeFromParent();
    mapNode->removeAllChildren();
    cellButtons.clear();
    board.select({0, rock_maze::kBoardRows - 1});
    // Cell sizes are cut to whole units: a quotient of 70.6 becomes 70.
    const float w = static_cast<float>(static_cast<int>(mapSize.width / rock_maze::kBoardColumns));
    const float h = static_cast<float>(static_cast<int>(mapSize.height / rock_maze::kBoardRows));
    for (int r = 0; r < rock_maze::kBoardRows; ++r)
        for (int c = 0; c < rock_maze::kBoardColumns; ++c) {
            const int kind = board.kindAt({c, r});
            // Squares without a cell get no button, so cellButton returns null for them and
            // callers have to allow for that.
            if (kind == rock_maze::kNoCell) continue;
            engine::Sprite* bg = chat_rows::picture(slotPicture(mapIndex, {c, r}, kind));
            if (bg->getContentSize().width <= 0) bg->setContentSize(engine::Size(w, h));
            fr::Button* button = fr::Button::create(bg);
            if (!button) continue;
            // Row 0 is the top row while y grows upwards, so rows are counted from the bottom.
            // With h = 70 the last row is centred at 35, and column 0 lies half a cell from the
            // left edge.
            button->setPosition(engine::Vec2((c + 0.5f) * w, (rock_maze::kBoardRows - r - 0.5f) * h));
            button->setTag(getTagSlot(c, r));
            // The name a script taps it by.
            button->setName("slot_" + std::to_string(c) + "_" + std::to_string(r));
            button->setZoomOnTouchDown(false);
            button->addTargetWithActionForControlEvents(this, control_selector(RockMazeGUI::selectSlot),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            mapNode->addChild(button);
            cellButtons.push_back(button);
            updateSlot(button, c, r);
        }
    board.clearMarks();
}

fr::Button* RockMazeGUI::cellButton(int col, int row) const {
    // The range check matters because tags run on from row to row: a column one past the right
    // edge would carry the tag of the next row's first cell.
    if (!board.onBoard({col, row})) return nullptr;
    for (fr::Button* b : cellButtons)
        if (b->getTag() == getTagSlot(col, row)) return b;
    return nullptr;
}

void RockMazeGUI::updateSlot(fr::Button* button, int col, int row) {
    if (!button) return;
    // The old icon goes first, so this can be called again whenever a cell's kind changes. Path
    // and exit cells stay bare; the others take the icon numbered after their kind.
    button->removeChildByTag(kIconTag, true);
    const int kind = board.kindAt({col, row});
    if (kind == rock_maze::kPath || kind == rock_maze::kExit) return;
    engine::Sprite* icon = chat_rows::picture("rock_maze/map/icon_" + std::to_string(kind) + ".png");
    const engine::Size size = button->getContentSize();
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(icon, 1, kIconTag);
}

void RockMazeGUI::updateGUI() {
    setLabel(root, "num_dice", "x" + Utility::standardNumber(maze()->numDice));
    setLabel(root, "lb_g", Utility::standardNumber(GameDataMgr::getInstance()->getMoney("coin")));
}

// Leaves x and y untouched when the cell has no button.
void RockMazeGUI::getCenterAt(Cell cell, double& x, double& y) const {
    if (fr::Button* b = cellButton(cell.column, cell.row)) {
        x = b->getPositionX();
        y = b->getPositionY();
    }
}

// Puts the marker and king on the manager's position and plays out that cell. It runs on arrival,
// but also after loading and after a refused move, so an event must bear being repeated: chests
// and camps are marked used and open once, while a battle or the exit asks again.
void RockMazeGUI::updateCurPoint() {
    RockMazeMgr* m = maze();
    const Cell at{m->curCol, m->curRow};
    board.select(at);
    fr::Button* button = cellButton(at.column, at.row);
    if (button) {
        if (marker->getParent()) marker->removeFromParent();
        const engine::Size size = button->getContentSize();
        marker->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        // The marker lies at order 0, below the cell's icon at 1 and the reach dot at 2.
        button->addChild(marker, 0);
    }
    king->setPos(at);
    const int kind = board.kindAt(at);
    switch (kind) {
    case rock_maze::kPath:
        if (m->pendingDice == 0) createArrowOnDice();
        break;
    case rock_maze::kChest:
        openChest(m->lastChestGift);
        // Changes the kind on the board only; the switch works on the copy read before it, and
        // updateSlot after the switch draws the opened chest.
        markUsed(at.column, at.row, rock_maze::kChestOpened);
        break;
    case rock_maze::kCamp: {
        const std::vector<TroopStruct> troops = m->getTroop(at.column, at.row);
        if (FreeMazeTroopGUI* dialog = FreeMazeTroopGUI::getInstance()) dialog->startDialogWithTroop(troops);
        markUsed(at.column, at.row, rock_maze::kCampVisited);
        break;
    }
    case rock_maze::kBattle:
        showArrowOnDice(false);
        showBattleGui();
        break;
    case rock_maze::kExit:
        // The exit has three outcomes: without the key only a notice, with the key but chests left
        // a question first, and otherwise the request to finish at once.
        if (!m->hasKey) {
            CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "DONT_HAVE_MAZE_KEY", false);
        } else if (m->chestLeft()) {
            CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { finishMaze(); }), "NOTIFY_TITLE",
                                      "KEEP_FIND_MAZE_CHEST", true);
            if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("L_ACCEPT"));
        } else {
            finishMaze();
        }
        break;
    default: break;
    }
    updateSlot(button, at.column, at.row);
    // With the key in hand, the top right cell changes its background to show it.
    if (m->hasKey) setPicture(cellButton(rock_maze::kBoardColumns - 1, 0), kKeySlot);
}

void RockMazeGUI::markUsed(int col, int row, int usedKind) {
    // Both copies are updated: the board for what is drawn now, and the manager's node so that the
    // next loadEventInfo restores the same state.
    board.setKind({col, row}, usedKind);
    if (RockMazeNode* n = maze()->nodeAt(col, row)) n->used = 1;
}

void RockMazeGUI::showBattleGui() {
    RockMazeMgr* m = maze();
    // The free troops come before any battle; until they are taken, a battle point leads to them
    // and no challenge opens.
    if (!m->freeTroopTaken) {
        m->showReceiveTroopFree();
        return;
    }
    const RockMazeNode* n = m->nodeAt(m->curCol, m->curRow);
    if (!n) {
        engine::log("rock maze: no battle point at (%d, %d)", m->curCol, m->curRow);
        return;
    }
    engine::log("UID ATTACK: %d", n->opponentId);
    if (BatteChallengeGUI* challenge = BatteChallengeGUI::create())
        challenge->showChallenge(n->opponentId, n->attempts);
}

void RockMazeGUI::openChest(const std::vector<DataInventoryItem>& items) {
    RockMazeMgr* m = maze();
    // The rewards are recorded before the pop-up is fetched, so they count even when it can't be
    // shown.
    for (const DataInventoryItem& item : items) m->addReward(item);
    ReceiveItemGUI* popup = ReceiveItemGUI::getinstance();
    if (!popup) return;
    // The pop-up may outlive the board: it keeps the board until it closes.
    popup->setCallBack([self = engine::RefPtr<RockMazeGUI>(this)] { self->createArrowOnDice(); });
    popup->show(items);
    if (CustomExt::UIWidget* chest = find(root, "chest")) popup->setTarget(chest->getRenderer());
}

void RockMazeGUI::showCurrentChest(engine::Ref*, unsigned) {
    // The run's rewards in the contents pop-up, with nothing more that may come.
    if (MazeSlotInfo* info = MazeSlotInfo::create())
        info->startDialogWithItem(maze()->rewards, {}, localizedText("MAZE_REWARD_TEXT"));
}

// Only sends the request; the board stays as it is here.
void RockMazeGUI::finishMaze() { ServerCommunication::getInstance()->sendCustomMessage(event_cmd::ROCK_MAZE_OUT); }

// ---- the throw ---------------------------------------------------------------------------------

void RockMazeGUI::rollDice(engine::Ref*, unsigned) {
    RockMazeMgr* m = maze();
    if (m->dayOver(now())) return;
    if (m->numDice <= 0) {
        if (RockMazeGetDice* how = RockMazeGetDice::getInstance()) how->startDialog();
        return;
    }
    // One throw at a time: none while the king walks, while an earlier result is unused, or while
    // an answer to a roll or move is outstanding.
    if ((king && king->isMoving()) || m->pendingDice != 0 || m->isRollPending() || m->isMovePending()) return;
    showArrowOnDice(false);
    if (diceButton) diceButton->setVisible(false);
    // Two events now have to meet, the server's answer and the end of the roll time; rolling and
    // rollFinished record how far that has got.
    rolling = true;
    rollFinished = false;
    scheduleOnce(schedule_selector(RockMazeGUI::onRollFinish), kRollSeconds);
    // The die is taken off at once, ahead of the answer, so the count on screen drops with the
    // throw.
    m->numDice -= 1;
    updateGUI();
    m->rollSent(now());
    ServerCommunication::getInstance()->sendRollDice();
}

// The answer to a throw, which may come before or after the roll time ends. If a 4 comes early,
// only the picture of the still hidden button is set, and onRollFinish reveals it later. If it
// comes late, rollFinished is already true and the result appears here.
void RockMazeGUI::onRollDice(int value) {
    char name[48];
    std::snprintf(name, sizeof name, kDicePicture, value);
    setPicture(diceButton, name);
    if (rollFinished) {
        showResultDice();
        updateMoveAble(value);
    }
}

void RockMazeGUI::onRollFinish(float) {
    rollFinished = true;
    // Without an answer yet, pendingDice is 0 and onRollDice does the rest. rolling is cleared
    // once a result has been shown, so it isn't shown twice.
    if (maze()->pendingDice > 0 && rolling) {
        showResultDice();
        updateMoveAble(maze()->pendingDice);
    }
}

void RockMazeGUI::onRollRefused() {
    // The timer is stopped first so that it can't end a throw that no longer exists. Then the dice
    // button returns and the count is drawn again from the manager.
    unschedule(schedule_selector(RockMazeGUI::onRollFinish));
    showResultDice();
    updateGUI();
    createArrowOnDice();
}

void RockMazeGUI::showResultDice() {
    rolling = false;
    if (diceButton) diceButton->setVisible(true);
}

void RockMazeGUI::showArrowOnDice(bool shown) { arrowOnDice = shown; }

void RockMazeGUI::createArrowOnDice() { showArrowOnDice(true); }

// ---- reach and path ----------------------------------------------------------------------------

void RockMazeGUI::updateMoveAble(int steps) {
    // Marks each cell the throw can reach with a dot and a pulsing tint. The tint takes 70 off
    // each colour and adds it back, so 255 falls to 185 and returns in just over a second.
    for (const Cell& c : board.markReach(steps)) {
        fr::Button* b = cellButton(c.column, c.row);
        if (!b) continue;
        auto* tint = engine::RepeatForever::create(engine::Sequence::create(
            {engine::TintBy::create(0.525f, -70, -70, -70), engine::TintBy::create(0.525f, 70, 70, 70)}));
        tint->setTag(kTintAction);
        b->runAction(tint);
        engine::Sprite* dot = chat_rows::picture(kDot);
        const engine::Size size = b->getContentSize();
        dot->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        b->addChild(dot, 2, kDotTag);
    }
}

void RockMazeGUI::clearMarks() {
    board.clearMarks();
    for (fr::Button* b : cellButtons) {
        // Stopping the tint can leave a cell at any shade between, so its colour is set back to
        // white afterwards.
        b->stopAllActions();
        b->setColor(engine::Color3B(255, 255, 255));
        b->setScale(1);
        b->removeChildByTag(kDotTag, true);
    }
}

void RockMazeGUI::selectSlot(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<fr::Button*>(sender);
    RockMazeMgr* m = maze();
    if (!button || m->dayOver(now())) return;
    // Takes the tag apart again: 2 * kBoardColumns + 3 gives column 3, row 2.
    const Cell c{button->getTag() % rock_maze::kBoardColumns, button->getTag() / rock_maze::kBoardColumns};
    // A mark of 0 means the cell is out of reach, so the tap only shows what an unopened chest or
    // unvisited camp holds and sends nothing.
    if (board.markAt(c) == 0) {
        const int kind = board.kindAt(c);
        if (kind == rock_maze::kChest) {
            if (MazeSlotInfo* info = MazeSlotInfo::create())
                info->startDialogWithItem(m->getGift(c.column, c.row), m->getRandomGift(), "");
        } else if (kind == rock_maze::kCamp) {
            if (MazeSlotInfo* info = MazeSlotInfo::create())
                info->startDialogWithTroop(m->getTroop(c.column, c.row), "");
        }
        return;
    }
    // The path is worked out from the reach marks, so this has to come before clearMarks. It fills
    // walkPath, which moveKingMini uses later.
    if (!rock_maze::sendPath(board.marks(), c, walkPath)) return;
    m->moveSent(now());
    clearMarks();
    // The marker moves ahead of the king, before the answer; onMoveRefused brings it back through
    // updateCurPoint.
    if (marker->getParent()) marker->removeFromParent();
    const engine::Size size = button->getContentSize();
    marker->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    button->addChild(marker, 0);
    board.select(c);
    updateSlot(button, c.column, c.row);
}

void RockMazeGUI::moveKingMini(int kind) {
    king->moveKind = kind;
    engine::log("path length = %d", static_cast<int>(walkPath.size()));
    // The king gets the address of the member, not of a local copy, so the path still exists after
    // this call returns.
    king->moveToPath(&walkPath);
}

void RockMazeGUI::onMoveRefused() {
    RockMazeMgr* m = maze();
    // Drops the path and returns to the manager's position. The old marks are cleared before the
    // unused throw is marked again, so dots and tints do not pile up on a cell.
    walkPath.clear();
    updateCurPoint();
    clearMarks();
    if (m->pendingDice > 0) updateMoveAble(m->pendingDice);
}

void RockMazeGUI::loop() {
    if (king) king->loop();
}

void RockMazeGUI::checkDay(float) {
    RockMazeMgr* m = maze();
    const long long t = now();
    m->checkAnswers(t);
    long long remaining = dayEnd - t;
    // A new day starts only once the end has passed: with dayEnd = 1000, t = 1000 still shows zero
    // and t = 1001 resets. dayEnd moves on first, so the next tick doesn't reset again. Pop-ups
    // are hidden before the notice opens, or it would be hidden with them.
    if (remaining < 0) {
        dayEnd = victory_stars::endOfDay(t);
        CityMgr::getInstance()->hideAllPopup(this);
        m->clearData();
        ServerCommunication::getInstance()->sendGetRockMazeEventInfo();
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "L_RESET_MAZE", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("L_CONFIRM"));
        remaining = dayEnd - t;
    }
    setLabel(root, "lb_time", Utility::timeToStringCap(static_cast<long>(std::max(0LL, remaining))));
}

// ---- buttons -----------------------------------------------------------------------------------

void RockMazeGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void RockMazeGUI::showTroopShop(engine::Ref*, unsigned) {
    if (TroopPackageShop* shop = TroopPackageShop::getInstance()) shop->startDialog();
}

void RockMazeGUI::showDiceShop(engine::Ref*, unsigned) {
    if (DiceShop* shop = DiceShop::getInstance()) shop->startDialog();
}

void RockMazeGUI::quickFinish(engine::Ref*, unsigned) {
    if (RockMazeFinishGui* finish = RockMazeFinishGui::getInstance()) finish->startDialog();
}

void RockMazeGUI::showAddG(engine::Ref*, unsigned) {
    if (!CityHudView::get().showAddG()) engine::log("no city panel to open the G shop from");
}

void RockMazeGUI::showHelp(engine::Ref*, unsigned) { PlatformUtil::openWebview(kHelpUrl); }

void RockMazeGUI::runFlyEffect(const engine::Vec2&) {
    if (!diceButton) return;
    // A short bounce of the dice button, up to 1.1 and back in 0.4 seconds; the position passed in
    // is not used.
    diceButton->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f)}));
}
