/*
 * Runs the dialogs around a maze battle and the end of a run: the challenge, the finish and the
 * offer of another run. The paid offers take their price from RockMazeMgr before they open, and
 * their request goes to the server only once the manager's pay has accepted that stored price. The
 * challenge leaves the board for the battle state and registers beforehand how to come back if no
 * battle arrives. The finish closes the run in the manager, refreshes the board and then opens the
 * retry offer. The run itself lives in the manager, so the dialogs hold little beyond prices and
 * what they show.
 */
#include "Game/GUIs/RockMaze/RockMazeEnd.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/RockMaze/RockMazeGUI.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

RockMazeMgr* maze() { return RockMazeMgr::getInstance(); }

// Switches both the layout widget and the button hosted in it, since each has its own visibility.
// A name with no hosted button changes just the widget.
void setButtonShown(CustomExt::UIWidget* root, const char* name, bool shown) {
    setShown(root, name, shown);
    if (fr::Button* b = hostedButton(root, name)) b->setVisible(shown);
}

} // namespace

// ---- the challenge -----------------------------------------------------------------------------

bool BatteChallengeGUI::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "buttonAttack", 0, control_selector(BatteChallengeGUI::attack));
    wireButton(root, "buttonAttackAgain", 0, control_selector(BatteChallengeGUI::attack));
    wireButton(root, "buttonQuit", 0, control_selector(BatteChallengeGUI::quit));
    wireButton(root, "buttonBuyTroop", 0, control_selector(BatteChallengeGUI::buyTroop));
    return true;
}

void BatteChallengeGUI::onExit() {
    // Clears the pointer only while it still names this dialog, so a challenge shown later is not
    // forgotten when an older one leaves the stage.
    if (current == this) current = nullptr;
    RockMazeDialog::onExit();
}

void BatteChallengeGUI::showChallenge(int opponent, int attempts) {
    // The price starts at zero and stays there for a first try, so a value from an earlier showing
    // is never charged. With attempts = 0 only buttonAttack appears; with attempts = 2 the cost,
    // buttonAttackAgain and buttonQuit appear instead.
    price = 0;
    opponentId = opponent;
    const bool first = attempts <= 0;
    setButtonShown(root, "buttonAttack", first);
    setButtonShown(root, "buttonAttackAgain", !first);
    setButtonShown(root, "buttonQuit", !first);
    if (!first) {
        price = maze()->challengePrice(attempts);
        setLabel(root, "cost", Utility::standardNumber(std::max(price, 0)));
    }
    current = this;
    startDialog();
}

void BatteChallengeGUI::attack(engine::Ref*, unsigned) {
    // Payment comes first: when it is refused, neither the state nor the dialog changes.
    if (!maze()->pay(battle_cmd::ROCK_MAZE_BATTLE, price)) return;
    // Kept before sendAttack switches to kRockMaze, because this is the state to return to if the
    // battle fails to come.
    stateBefore = GameDataMgr::gameState;
    CityScreens* city = CityScreens::getCurInstance();
    LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
    if (!clouds) {
        sendAttack();
        return;
    }
    // The cloud callback calls back into this dialog later, so the extra reference keeps it alive
    // even if it is closed in between.
    retain(); // until the clouds have closed
    heldForClouds = true;
    clouds->closeCloudWithCallBack(callfunc_selector(BatteChallengeGUI::sendAttack), this);
}

void BatteChallengeGUI::sendAttack() {
    // The run stays as it is until the battle comes; a refusal or no battle goes back to the board.
    const int before = stateBefore;
    // Both values are copied for the callback, which can run after this dialog has been closed and
    // released; it therefore captures no this.
    const int paid = price;
    MatchSearch::getInstance()->awaitBattle(battle_cmd::ROCK_MAZE_BATTLE, [before, paid] {
        // The payment is settled as failed before the state goes back and the board is shown, so
        // the board's refresh reads the manager and the balance after the settlement.
        maze()->settle(battle_cmd::ROCK_MAZE_BATTLE, false);
        CityMgr::getInstance()->setState(before);
        // The battle state took the board down: it opens again on the same run.
        RockMazeGUI* board = RockMazeGUI::getInstance();
        if (board && !board->isRunning())
            board->startDialog();
        else if (board)
            board->updateGUI();
        engine::log("rock maze: the battle did not come, %d G back", paid);
    });
    // The callback is registered before the state changes and the packet goes out, so an early
    // refusal already finds it.
    CityMgr::getInstance()->setState(GameState::kRockMaze);
    auto* packet = new CmdSendCustomMessage(static_cast<short>(battle_cmd::ROCK_MAZE_BATTLE));
    packet->putInt(ServerCommunication::scaleFlag());
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
    closeDialog();
    // Only the path through the clouds took a reference; the direct call from attack did not. The
    // flag is cleared before release because release may destroy this object, and no member may be
    // touched after it.
    if (heldForClouds) {
        heldForClouds = false;
        release();
    }
}

void BatteChallengeGUI::quit(engine::Ref*, unsigned) {
    // Quitting needs a confirmation; acceptQuit runs only if the player accepts. The box exists
    // once startDialog returns, which is why its labels are replaced afterwards.
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { acceptQuit(); }), "NOTIFY_TITLE_EXIT",
                              "ROCK_MAZE_QUIT_BATTLE", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) {
        box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        box->setCloseLabel(localizedText("BACK"));
    }
}

void BatteChallengeGUI::acceptQuit() {
    ServerCommunication::getInstance()->sendGetRandomInRockMaze();
    closeDialog();
}

void BatteChallengeGUI::buyTroop(engine::Ref*, unsigned) {
    if (TroopPackageShop* shop = TroopPackageShop::getInstance()) shop->startDialog();
}

// ---- the finish --------------------------------------------------------------------------------

bool RockMazeFinishGui::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "buttonCancel", 0, control_selector(RockMazeFinishGui::close));
    wireButton(root, "buttonOk", 0, control_selector(RockMazeFinishGui::onClickOk));
    wireButton(root, "buttonQuickFinish", 0, control_selector(RockMazeFinishGui::quickFinish));
    return true;
}

// Lays the items out in panel_gift from left to right, in one or two rows. The item at index
// breakAt starts the second row at half the panel's height; -1 keeps them all in one row.
void RockMazeFinishGui::placeRewards(const std::vector<DataInventoryItem>& items, int breakAt) {
    constexpr float kScale = 0.6f;
    // Buttons from an earlier showing are removed first, so opening the dialog again does not
    // stack a second set. This happens even when the panel is not found, leaving the list empty.
    for (ItemButton* b : rewards) b->removeFromParent();
    rewards.clear();
    CustomExt::UIWidget* panelWidget = find(root, "panel_gift");
    engine::Node* panel = panelWidget ? panelWidget->getRenderer() : nullptr;
    if (!panel) return;
    const float h = panel->getContentSize().height;
    float x = 0, y = h;
    for (size_t i = 0; i < items.size(); ++i) {
        ItemButton* b = ItemButton::createButtonItemStored();
        if (!b) continue;
        b->setButtonWith(items[i], true, 0.63f);
        b->setScale(kScale);
        const float w = kScale * b->getContentSize().width;
        if (static_cast<int>(i) == breakAt) {
            x = 0;
            y = h / 2;
        }
        // x advances before the button is placed: with scaled widths of 50, the first three sit at
        // 50, 100 and 150. After a row break the count starts again from 50.
        x += w;
        b->setPosition(engine::Vec2(x, y - b->getContentSize().height * kScale / 2));
        panel->addChild(b);
        rewards.push_back(b);
    }
}

void RockMazeFinishGui::startDialog() {
    constexpr int kRowBreak = 4;
    placeRewards(maze()->getQuickFinishGift(), kRowBreak);
    price = maze()->quickFinishPrice();
    setLabel(root, "cost_0", Utility::standardNumber(std::max(price, 0)));
    // One layout serves both uses; the two panels are switched against each other here and in
    // showFinishMaze.
    setShown(root, "panelFinish", false);
    setShown(root, "panelQuickFinish", true);
    BasePopupDialog::startDialog();
}

void RockMazeFinishGui::showFinishMaze() {
    constexpr int kRowBreak = 4;
    setLabel(root, "L_ROCK_MAZE_QUICK_FINISH_MSG", localizedText("TEXT_FINISH_ROCK_MAZE"));
    std::vector<DataInventoryItem> shown;
    int breakAt = -1;
    for (size_t i = 0; i < maze()->rewards.size(); ++i) {
        const DataInventoryItem& item = maze()->rewards[i];
        // The break is counted over the rewards with the key included, then translated to an index
        // in the filtered list. With the key at index 2, three items are in shown when i reaches
        // 4, so breakAt is 3 and the second row starts with the fourth visible item. Four rewards
        // or fewer leave it at -1.
        if (static_cast<int>(i) == kRowBreak) breakAt = static_cast<int>(shown.size());
        if (item.type != rock_maze::kKeyType) shown.push_back(item);
    }
    placeRewards(shown, breakAt);
    setShown(root, "panelFinish", true);
    setShown(root, "panelQuickFinish", false);
    // Calls the base version on purpose: this class's own startDialog would replace the rewards
    // with the quick-finish offer.
    BasePopupDialog::startDialog();
}

void RockMazeFinishGui::quickFinish(engine::Ref*, unsigned) {
    CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { accept(); }), "NOTIFY_TITLE_EXIT",
                              "ROCK_MAZE_FINISH_CONFIRM", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) {
        box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        box->setCloseLabel(localizedText("CANCEL"));
    }
}

void RockMazeFinishGui::accept() {
    // The dialog stays open after sending; onGetQuickFinishRockMaze is what closes it.
    if (maze()->pay(event_cmd::QUICK_FINISH_ROCK_MAZE, price))
        ServerCommunication::getInstance()->sendQuickFinishRockMaze();
}

// At the exit there is nothing more to pay, so OK goes straight to the common ending.
void RockMazeFinishGui::onClickOk(engine::Ref*, unsigned) { onGetQuickFinishRockMaze(); }

void RockMazeFinishGui::onGetQuickFinishRockMaze() {
    for (ItemButton* b : rewards) b->flyToInventory();
    // The list is emptied once the buttons fly off, so a later placeRewards does not remove them
    // in mid-flight.
    rewards.clear();
    closeDialog();
    // The run is closed in the manager before the board refreshes and the retry offer opens, since
    // both read their figures from it.
    maze()->runFinished();
    if (RockMazeGUI* board = RockMazeGUI::getCurrentInstance()) board->updateGUI();
    // The old instance is dropped so that the offer starts from a new dialog.
    RockMazeRetry::destroyInstance();
    if (RockMazeRetry* retry = RockMazeRetry::getInstance()) retry->startDialog();
}

// ---- another run -------------------------------------------------------------------------------

bool RockMazeRetry::init() {
    if (!initWith(kLayoutFile)) return false;
    wireButton(root, "buttonClose", 0, control_selector(RockMazeRetry::close));
    wireButton(root, "buttonRetry", 0, control_selector(RockMazeRetry::retryMaze));
    return true;
}

void RockMazeRetry::startDialog() {
    RockMazeMgr* m = maze();
    price = m->retryPrice();
    setLabel(root, "cost_0", Utility::standardNumber(std::max(price, 0)));
    // The 3 shown here is plain text; the button below and retryMaze go by rock_maze::kRunsPerDay.
    setLabel(root, "labelNum", localizedText("ROCL_MAZE_NUMBER_RETRY") + std::to_string(m->playsToday) + "/3");
    if (fr::Button* b = hostedButton(root, "buttonRetry")) b->setEnabled(m->playsToday < rock_maze::kRunsPerDay);
    BasePopupDialog::startDialog();
}

void RockMazeRetry::retryMaze(engine::Ref*, unsigned) {
    // The daily limit is tested before pay, so a run over the limit costs nothing. The dialog
    // closes whether or not the request was sent.
    if (maze()->playsToday < rock_maze::kRunsPerDay && maze()->pay(event_cmd::ROCK_MAZE_RETRY, price))
        ServerCommunication::getInstance()->sendCustomMessage(event_cmd::ROCK_MAZE_RETRY);
    closeDialog();
}

void RockMazeRetry::close(engine::Ref*, unsigned) {
    if (RockMazeGUI* board = RockMazeGUI::getCurrentInstance()) board->closeDialog();
    closeDialog();
}
