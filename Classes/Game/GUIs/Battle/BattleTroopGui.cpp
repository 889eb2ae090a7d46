/*
 * Builds the army bar and keeps track of the chosen slot. initGui finds or makes the scroll view;
 * setInfoTroop then throws the slots away and makes new ones from the army list, sending super
 * spells to the Olympus panel. A slot tap arrives in onItemClick, which moves the one shared frame
 * and writes the slot's code to BattleMgr::selectedCode. Slots are addressed by their position in
 * items, and filledCount marks the first free one, where the clan slot and then the Olympus slot
 * go. The frame is retained, so it survives the slots it is attached to.
 */
#include "Game/GUIs/Battle/BattleTroopGui.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/Event/OlympusBattleGui.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"

#include <algorithm>
#include <climits>

namespace {
constexpr const char* kScrollName = "scrollview";
constexpr const char* kSelectionPicture = "select_troop.png";
constexpr int kSelectionZ = 20;
// Slot buttons come after the scroll view, which hands them the taps that did not scroll.
constexpr int kSlotButtonPriority = 1;

// Has to be repeated after setClan and setOlympus, because both replace the button and the
// priority goes with it.
void behindTheScroll(BattleTroopItem* item) {
    if (fr::Button* button = item->getButton()) button->setTouchPriority(kSlotButtonPriority);
}
const engine::Size kSelectionBox(100, 100);
} // namespace

bool BattleTroopGui::init() { return engine::Layer::init(); }

BattleTroopGui::~BattleTroopGui() {
    removeAllItem();
    if (selection) {
        selection->removeFromParentAndCleanup(false);
        selection->release();
        selection = nullptr;
    }
}

bool BattleTroopGui::isSuperSpell(const std::string& code) { return BattleMgr::isSuperSpell(code); }

void BattleTroopGui::initGui() {
    // scrollView doubles as the mark that the bar is built. If no scroll view could be made, the
    // next call tries again.
    if (scrollView) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (root) {
        auto* layer = CustomExt::UILayer::create();
        layer->addWidget(root);
        addChild(layer);
        root->setScaleX(visible.width / layout_common::referenceSize().width);
        // The named child is a host object and the scroll view is its hostedNode. Either cast
        // gives null on another type, which leads to the fallback strip below.
        if (auto* host = dynamic_cast<ORVOGUIObject*>(root->getChildByName(kScrollName)))
            scrollView = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
    }
    if (!scrollView) {
        // The bar still works without its layout: a plain strip along the bottom.
        engine::log("BattleTroopGui: %s has no \"%s\"", kLayoutFile, kScrollName);
        scrollView = ORVOGUIScollView::create();
        if (scrollView) {
            scrollView->setSize(engine::Size(visible.width, kFallbackHeight));
            scrollView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
            addChild(scrollView);
        }
    }
    if (scrollView) {
        scrollView->setTouchEnabled(true);
        barSize = scrollView->getSize();
    }
    // The bar is its strip along the bottom: the display puts its buttons above this height.
    setContentSize(engine::Size(visible.width, barSize.height * (root ? root->getScaleY() : 1.f)));
    if (!selection) {
        selection = engine::Sprite::create(kSelectionPicture);
        if (!selection) {
            selection = engine::Sprite::create();
            if (selection) selection->setContentSize(kSelectionBox);
        }
        if (selection) {
            // The frame has no parent while it moves between slots, so it needs a reference of its
            // own; without it, detaching could free the sprite.
            selection->retain();
            selection->setVisible(false);
        }
    }
}

void BattleTroopGui::setInfoTroop(const std::vector<TroopStruct>* list) {
    if (!scrollView) initGui();
    // 1.
    if (scrollView) {
        scrollView->setTouchEnabled(true);
        scrollView->setBounceEnabled(true);
        scrollView->setContentOffset(engine::Vec2(0, 0));
    }
    removeAllItem();
    if (!list) return;
    // 2. The battle manager put its event spells last and capped them (BattleMgr::arrangeArmy).
    // 3.
    filledCount = 0;
    // Capped at INT_MAX - 1 so that entries + 1 cannot overflow.
    const int entries = static_cast<int>(std::min<size_t>(list->size(), static_cast<size_t>(INT_MAX - 1)));
    // One slot more than the army has entries: 20 entries give 21 slots, while 3 entries are
    // raised to 15.
    const int n = std::max(entries + 1, kLeastSlots);
    BattleMgr* battle = BattleMgr::getCurInstance();
    BattleGui* gui = BattleHud::gui();
    OlympusBattleGui* olympus = gui ? gui->getOlympusPanel() : nullptr;
    // 4.
    int k = 0;
    float slotWidth = 0;
    for (int i = 0; i < n; ++i) {
        // k counts the skipped super spells and i - k closes the gap. With 3 troops and then 2
        // super spells, n is 15, the troops take slots 0 to 2, i = 5 becomes slot 3, and 13 slots
        // are made.
        if (i < entries && isSuperSpell((*list)[static_cast<size_t>(i)].type)) {
            const TroopStruct& spell = (*list)[static_cast<size_t>(i)];
            if (olympus) olympus->updateSpell(spell.type, spell.count);
            ++k;
            continue;
        }
        BattleTroopItem* item = BattleTroopItem::create();
        if (!item) continue;
        const int at = i - k;
        item->setName("troop_slot_" + std::to_string(at));
        if (i < entries) {
            item->setDeployTroop((*list)[static_cast<size_t>(i)], at);
            ++filledCount;
        } else {
            item->setDeployTroop(TroopStruct(), at);
        }
        item->retain();
        items.push_back(item);
        if (scrollView) scrollView->addChildORVO(item);
        behindTheScroll(item);
        const float w = item->getContentSize().width;
        slotWidth = w;
        // Neighbours overlap by 2 units: with w = 96 the first centre is at 58 and the second at
        // 152.
        item->setPosition(engine::Vec2(10 + w / 2 + (w - 2) * at, barSize.height / 2 - 3));
    }
    // 5.
    if (scrollView) scrollView->setInnerContainerSize(engine::Size(slotWidth * n, kInnerHeight));
    // 6.
    if (battle && battle->hasClanTroops && filledCount < static_cast<int>(items.size())) {
        // The first empty slot is rebuilt as the clan slot. filledCount then moves on, so the
        // Olympus pack lands in the slot after it.
        items[static_cast<size_t>(filledCount)]->setClan(TroopStruct("Clan", 1, 1));
        behindTheScroll(items[static_cast<size_t>(filledCount)]);
        ++filledCount;
    }
    // A rebuild mid-battle keeps the Olympus pack's slot.
    if (battle && battle->hasOlympusTroops) setOlympusPackTroop();
    // 7.
    if (!items.empty()) onItemClick(0);
}

void BattleTroopGui::onItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    BattleTroopItem* item = items[static_cast<size_t>(index)];
    if (selection) {
        // A node can have one parent, so the frame leaves its slot before addChild puts it on the
        // new one.
        selection->removeFromParentAndCleanup(false);
        selection->setVisible(true);
        const engine::Size s = item->getContentSize();
        selection->setPosition(engine::Vec2(s.width / 2, s.height / 2));
        item->addChild(selection, kSelectionZ);
    }
    selectedIndex = index;
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->selectedCode = item->getCode();
}

void BattleTroopGui::subTroop(const std::string& code, int n) {
    for (BattleTroopItem* item : items)
        if (item->getCode() == code) item->subTroop(n);
}

void BattleTroopGui::setOlympusPackTroop() {
    // filledCount is not advanced here, so a repeated call rebuilds the same slot. With no free
    // slot left, nothing happens.
    if (filledCount < 0 || filledCount >= static_cast<int>(items.size())) return;
    items[static_cast<size_t>(filledCount)]->setOlympus(TroopStruct("Olympus", 1, 1));
    behindTheScroll(items[static_cast<size_t>(filledCount)]);
    // The rebuilt slot lost the frame (and its old code) when it was the chosen one.
    if (selectedIndex == filledCount) onItemClick(selectedIndex);
}

void BattleTroopGui::removeAllItem() {
    // The frame outlives the slots.
    if (selection) {
        // Detached before the slots are released and hidden until onItemClick attaches it again.
        selection->removeFromParentAndCleanup(false);
        selection->setVisible(false);
    }
    for (BattleTroopItem* item : items) {
        item->removeFromParent();
        // Gives back the reference taken by retain in setInfoTroop, after the parent has dropped
        // its own.
        item->release();
    }
    items.clear();
    selectedIndex = -1;
}

void BattleTroopGui::setScrollTouchEnabled(bool enabled) {
    if (scrollView) scrollView->setTouchEnabled(enabled);
}
