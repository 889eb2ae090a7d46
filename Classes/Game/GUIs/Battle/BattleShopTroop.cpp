/*
 * Runs a timed offer of troop packages in a panel read from a layout file. showShop starts the
 * tick count and draws the packages, loop counts down and closes the panel, and startBattle closes
 * it early. The index drawn for a slot is kept in offered and in the button's tag, which is how a
 * tap, the purchase request and the later confirmation name the same package. A tap counts only
 * while the offer is open.
 */
#include "Game/GUIs/Battle/BattleShopTroop.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Events/RockMazeMgr.h"
#include "Game/Events/RockMazePath.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/RockMaze/RockMazeDialogs.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {
// Slots count from 0 in code and from 1 in the layout: slot 0 is TROOP_1.
std::string slotName(int k) { return "TROOP_" + std::to_string(k + 1); }
} // namespace

BattleShopTroop::BattleShopTroop() = default;

BattleShopTroop::~BattleShopTroop() {
    // Another shop may have taken the pointer since, so it is cleared only when it still names
    // this one.
    if (current == this) current = nullptr;
}

bool BattleShopTroop::init() {
    if (!engine::Layer::init()) return false;
    initGui();
    // Reached without a layout too: init still succeeds, and the shop then runs with a null root.
    current = this;
    return true;
}

void BattleShopTroop::initGui() {
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    shownAt = 0;
    if (!root) {
        engine::log("BattleShopTroop: layout %s cannot be read", kLayoutFile);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float design = root->getSize().width;
    // Only the width is stretched to the screen. The test avoids dividing by a zero design width.
    if (design > 0) root->setScaleX(visible.width / design);
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    if (fr::Button* start = hostedButton(root, "buttonStart"))
        start->addTargetWithActionForControlEvents(this, control_selector(BattleShopTroop::startBattle),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    // The slots share one handler, which tells them apart by the tag set in getListOfTroopToSale.
    for (int k = 0; k < kSlots; ++k)
        if (fr::Button* b = hostedButton(find(root, slotName(k)), "button"))
            b->addTargetWithActionForControlEvents(this, control_selector(BattleShopTroop::onClickBuyTroop),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

void BattleShopTroop::showShop() {
    open = true;
    // 10 seconds at 30 ticks make 300 calls of loop.
    ticksLeft = kOfferSeconds * kTicksPerSecond;
    shownAt = Utility::getCurTime();
    setVisible(true);
    setShown(root, "buttonStart", true);
    setShown(root, "panel_shop", true);
    getListOfTroopToSale();
    setLabel(root, "countdown", Utility::timeToShortString(kOfferSeconds));
}

void BattleShopTroop::getListOfTroopToSale() {
    RockMazeMgr* maze = RockMazeMgr::getInstance();
    // Slots that get no draw stay at -1, so an earlier offer's index cannot linger in them.
    offered = {{-1, -1, -1}};
    const std::vector<int> drawn = rock_maze::drawThree(maze->troopOfferCount(true), &Utility::randomBetween);
    for (size_t k = 0; k < drawn.size() && k < offered.size(); ++k) {
        offered[k] = drawn[k];
        CustomExt::UIWidget* panel = find(root, slotName(static_cast<int>(k)));
        RockMazeMgr::TroopOffer offer;
        // The index is already recorded here; a slot without a panel or an offer only skips the
        // drawing and the tag.
        if (!panel || !maze->troopOffer(true, drawn[k], offer)) continue;
        rock_maze_dialogs::fillTroopPanel(panel, offer.troop, offer.cost);
        if (fr::Button* b = hostedButton(panel, "button")) b->setTag(drawn[k]);
    }
}

void BattleShopTroop::hideShop() {
    open = false;
    shownAt = 0;
    setShown(root, "panel_shop", false);
}

int BattleShopTroop::secondsShown() const {
    // Passes the ticks gone by, not those left: with 210 of 300 left, 90 have passed.
    return rock_maze::secondsLeft(kOfferSeconds, 0, kOfferSeconds * kTicksPerSecond - ticksLeft);
}

void BattleShopTroop::loop() {
    if (!open) return;
    if (ticksLeft > 0) --ticksLeft;
    // Read before ticksLeft is zeroed and the panel hidden, so the label below shows the value
    // that belongs to this tick.
    const int remaining = secondsShown();
    if (ticksLeft <= 0 || remaining <= 0) {
        ticksLeft = 0;
        hideShop();
    }
    setLabel(root, "countdown", Utility::timeToShortString(remaining));
}

void BattleShopTroop::onClickBuyTroop(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    RockMazeMgr* maze = RockMazeMgr::getInstance();
    RockMazeMgr::TroopOffer offer;
    // The offer is looked up again from the tag, so the cost comes from the configuration and a
    // tag without an offer ends here.
    if (!button || !open || !maze->troopOffer(true, button->getTag(), offer)) return;
    // The request goes out only when pay returns true. The button stays enabled until
    // alreadyBuyPackTroop is called.
    if (maze->pay(event_cmd::BUY_PACK_TROOP_ROCK_MAZE, offer.cost))
        ServerCommunication::getInstance()->sendBuyPackageTroopRockMaze(button->getTag());
}

// The index is a package's, not a slot's: with 4, 0, 2 offered, index 2 disables TROOP_3.
void BattleShopTroop::alreadyBuyPackTroop(int index) {
    for (int k = 0; k < kSlots; ++k)
        if (offered[static_cast<size_t>(k)] == index)
            if (fr::Button* b = hostedButton(find(root, slotName(k)), "button")) b->setEnabled(false);
}

void BattleShopTroop::startBattle(engine::Ref*, unsigned) {
    // The fight starts locally first; the server is told afterwards, without waiting for a reply.
    BattleMgr::getInstance()->startBattleEvent();
    setShown(root, "buttonStart", false);
    hideShop();
    auto* packet = new CmdSendCustomMessage(static_cast<short>(battle_cmd::ROCK_MAZE_ATTACK));
    packet->putInt(ServerCommunication::scaleFlag());
    // Packed after its last field is put in, then handed over for sending.
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}
