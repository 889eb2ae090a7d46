/*
 * Fills the result panel of a replay from the battle and replay managers: stars, percentage, both
 * players with their clans, the loot and a grid of the troops used. initGUI reads the layout once
 * into root and then calls loadResultInfo, which refills the panel and has placeTroops rebuild the
 * slots. Where a manager is absent, zeros and empty names stand in for its data. The slots in
 * items carry a reference of their own besides their parent's, so removeAllItem runs before each
 * rebuild and in the destructor.
 */
#include "Game/GUIs/Replay/GuiReplayEnd.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Replay/ReplayPanelParts.h"
#include "Game/Replay/ReplayMgr.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

using namespace replay_panels;

namespace {
// The loot labels in the order of the bonus percentages.
constexpr const char* kLootLabels[3] = {"label_Gold", "label_Elixir", "label_DarkElixir"};
} // namespace

bool GuiReplayEnd::init() { return engine::Layer::init(); }

GuiReplayEnd::~GuiReplayEnd() { removeAllItem(); }

void GuiReplayEnd::initGUI() {
    // A failed read leaves root null, so the next call tries again; after a success, later calls
    // only refill.
    if (!root) {
        root = loadLayout(this, kLayoutFile, "GuiReplayEnd");
        if (root) {
            root->setSize(engine::Director::getInstance()->getVisibleSize());
            if (CustomExt::UIWidget* panel = find(root, "panel")) {
                const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
                const engine::Size reference = layout_common::referenceSize();
                // Each axis is stretched by its own factor, so proportions may change: a visible
                // area of 1600 x 900 against a reference of 800 x 600 would give 2 and 1.5.
                panel->setScaleX(visible.width / reference.width);
                panel->setScaleY(visible.height / reference.height);
            }
        }
    }
    loadResultInfo();
}

void GuiReplayEnd::loadResultInfo() {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const ReplayMgr* replays = ReplayMgr::getCurInstance();
    const int stars = battle ? battle->stars : 0;
    CustomExt::UIWidget* result = find(root, "panel_result");
    // With 2 stars, images 1 and 2 are shown and 3 is hidden; setting all of them each time clears
    // what an earlier fill left.
    for (int i = 1; i <= kStars; ++i) setShown(result, "imageStar" + std::to_string(i), stars > i - 1);
    setLabel(result, "labelPercent", std::to_string(battle ? battle->percentage : 0) + "%");

    CustomExt::UIWidget* defense = find(root, "panel_defense");
    showName(defense, replays ? replays->getDefenderName() : std::string());
    showClan(defense, battle ? battle->defenderClanIcon : 0, battle ? battle->defenderClanName : std::string());

    CustomExt::UIWidget* attack = find(root, "panel_attack");
    showName(attack, replays ? replays->getAttackerName() : std::string());
    showClan(attack, battle ? battle->attackerClanIcon : 0, battle ? battle->attackerClanName : std::string());
    setShown(attack, "dElixir_panel", battle && battle->hasDarkStorage);
    showLoot(attack);

    placeTroops();
    setShown(root, "panel_loot", GameDataMgr::gameState == GameState::kReplay);
}

void GuiReplayEnd::showLoot(CustomExt::UIWidget* attack) {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // One index picks the amount, the label and the bonus percentage, so this order has to match
    // kLootLabels and resultBonus.
    const int taken[3] = {battle ? battle->gold : 0, battle ? battle->elixir : 0, battle ? battle->darkElixir : 0};
    for (int i = 0; i < 3; ++i) {
        std::string text = Utility::standardNumber(taken[i]);
        const double percent = battle ? battle->resultBonus[i] : 0;
        // Only shown: the bonus was paid when the battle was fought.
        if (percent > 0) text += " + " + Utility::standardNumber(BattleScreenParts::lootBonus(taken[i], percent));
        setLabel(attack, kLootLabels[i], text);
    }
}

engine::Vec2 GuiReplayEnd::slotPlace(int i, int n, const engine::Size& panel, float w, float h) {
    // Every row is centred for at most 11 slots, the twelfth of a full row stands past it.
    const float m = static_cast<float>(std::min(n, kCentredSlots));
    const float column = static_cast<float>(i % kSlotsPerRow);
    const float row = static_cast<float>(i / kSlotsPerRow);
    // The count is that of all slots, not of this row, so a short second row starts at the same x
    // as the first. For a panel 1000 wide, w = 80 and n = 3, the step is 83 and the first x is 500
    // - 124.5 + 40 = 415.5, then 498.5 and 581.5.
    const float x = panel.width / 2 - (w + kSlotGap) * m / 2 + w / 2 + (w + kSlotGap) * column;
    // Row 0 lies at half the panel's height and later rows go down from there, by 83 each for h =
    // 80.
    const float y = panel.height / 2 - (h + kSlotGap) * row;
    return engine::Vec2(x, y);
}

void GuiReplayEnd::placeTroops() {
    // Clearing comes before the early return, so old slots also vanish when there is no battle,
    // and a second call does not double them.
    removeAllItem();
    const BattleMgr* battle = BattleMgr::getCurInstance();
    CustomExt::UIWidget* panel = find(root, "panel_troop");
    if (!battle || !panel) return;
    for (const TroopStruct& used : battle->getUsedTroops()) {
        BattleTroopItem* slot = BattleTroopItem::create();
        if (!slot) continue;
        slot->setDropTroopEndGame(used);
        slot->setScale(kSlotScale);
        // The vector holds a bare pointer and the slot has no parent yet; this reference keeps it
        // alive until removeAllItem gives it back.
        slot->retain();
        items.push_back(slot);
    }
    if (items.empty()) return;
    // The first slot's size stands for all of them. It does not include the scale, hence the
    // products below.
    const engine::Size tile = items.front()->getContentSize();
    const float w = tile.width * kSlotScale;
    const float h = tile.height * kSlotScale;
    const engine::Size size = panel->getContentSize();
    // Counts the slots actually made, so one that could not be created leaves no hole in the grid.
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        items[static_cast<size_t>(i)]->setPosition(slotPlace(i, n, size, w, h));
        panel->addChild(items[static_cast<size_t>(i)]);
    }
}

void GuiReplayEnd::removeAllItem() {
    for (BattleTroopItem* slot : items) {
        // Detach first, release second: the release may drop the last reference, after which the
        // pointer must not be used.
        slot->removeFromParentAndCleanup(true);
        slot->release();
    }
    items.clear();
}

void GuiReplayEnd::replay() { ReplayMgr::getInstance()->replay(); }

CustomExt::UIWidget* GuiReplayEnd::getWidget(const std::string& part, const std::string& name) const {
    CustomExt::UIWidget* scope = part.empty() ? root : find(root, part);
    return find(scope, name);
}

std::string GuiReplayEnd::getLabelText(const std::string& part, const std::string& name) const {
    return labelText(part.empty() ? root : find(root, part), name);
}

bool GuiReplayEnd::isWidgetShown(const std::string& part, const std::string& name) const {
    return isShown(part.empty() ? root : find(root, part), name, this);
}

engine::Node* GuiReplayEnd::getClanBadge(const std::string& part) const { return clanBadge(find(root, part)); }
