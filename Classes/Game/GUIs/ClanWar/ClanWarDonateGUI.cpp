/*
 * Shows one member's war castle from its own copy of him. startWithMember and updateGui with a
 * member replace that copy first and then redraw: updateRec rebuilds the castle strip, updateGui
 * without arguments the army grid. Items are made anew each time, and their tags carry the list
 * index that donateTroop and cancelTrop read back. A donation sets waitingDonation, which holds
 * back further ones until stopWait clears it. The tap handlers only send requests and leave the
 * troops as they are; the panel shows a change once it is given a fresh copy.
 */
#include "Game/GUIs/ClanWar/ClanWarDonateGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/ClanWar/ClanMapGUI.h"
#include "Game/GUIs/ClanWar/ClanRequestName.h"
#include "Game/GUIs/ClanWar/ClanWarScreens.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ClanWarView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

using namespace layout_widgets;

namespace {

enum Tag { kDonate = 1, kVisit = 2, kClose = 3, kPrevious = 4, kNext = 5 };
// The war army shows neither heroes nor gods nor spells.
constexpr const char* kNotDonated[] = {"ARM_11", "ARM_12", "ARM_13", "ARM_14", "ARM_15"};

// updateGui calls this once to count the items and again to place them, so the grid's height and
// its contents agree. "SPE" anywhere in the type name keeps a troop out.
bool shownInGrid(const TroopStruct& t) {
    if (t.count <= 0 || t.type.find("SPE") != std::string::npos) return false;
    return std::none_of(std::begin(kNotDonated), std::end(kNotDonated), [&](const char* c) { return t.type == c; });
}

bool isMe(const DataWarClansTownhall& m) { return m.userId == GameDataMgr::getInstance()->myInfo.userId; }

float border() { return static_cast<float>(BORDER_SIZE); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

engine::Node* holderOf(CustomExt::UIWidget* w) { return w ? w->getRenderer() : nullptr; }

// The size of a troop's slot picture (a war castle's or the army's).
engine::Size slotSize() {
    // 100 by 100 stands in when the picture is missing or has no height, which also keeps
    // updateRec from dividing by zero.
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrameName("slot_troop_battle.png");
    return probe && probe->getContentSize().height > 0 ? probe->getContentSize() : engine::Size(100, 100);
}

} // namespace

bool ClanWarDonateGUI::init() {
    if (!CustomExt::UILayer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addWidget(root);
    wireWarPanelButtons(root, this,
                        {
                            {"donate_btn", kDonate, control_selector(ClanWarDonateGUI::showDonateGUI)},
                            {"visit_btn", kVisit, control_selector(ClanWarDonateGUI::visit)},
                            {"button_close", kClose, control_selector(ClanWarDonateGUI::closeDonateGUI)},
                            {"previous", kPrevious, control_selector(ClanWarDonateGUI::previous)},
                            {"next", kNext, control_selector(ClanWarDonateGUI::next)},
                        });
    return true;
}

int ClanWarDonateGUI::getTotalTroop(const DataWarClansTownhall& m) {
    return JsonMgr::getInstance()->getHousingSpace(m.troops);
}

void ClanWarDonateGUI::stopWait() {
    // Static, because the answer may come when the panel is already gone or off the screen; then
    // there is nothing to release.
    if (ClanWarDonateGUI* panel = getCurInstance(); panel && panel->isOnScreen()) panel->waitingDonation = false;
}

void ClanWarDonateGUI::startWithMember(const DataWarClansTownhall& m) {
    // Copied before anything is drawn, as updateRec and the button handlers read the copy and not
    // the argument.
    member = m;
    setLabel(root, "L_DONATE_TROOP", localizedText(isMe(m) ? "L_REQUEST" : "L_DONATE_TROOP"));
    setLabel(root, "player_name", ClanWarMgr::getInstance()->getSortedName(m.userId, m.name));
    // A panel already on screen changes only its contents; the slide and the hiding of the army
    // grid belong to a fresh opening.
    if (!isOnScreen()) {
        removeFromParentAndCleanup(false);
        setShown(root, "bgImage", false);
        // Outside edit mode the panel starts 10 borders below its origin, rises 12.5 and settles
        // back by 3 times the map scale. At scale 1 it rests at -10 + 12.5 - 3 = -0.5 borders; in
        // edit mode, which starts at 8.5, it rests at 18.
        setPosition(engine::Vec2(0, (GameDataMgr::isEditMode ? 8.5f : -10.f) * border()));
        if (fr::Screen* screen = fr::GuiMgr::shared()->getScreen(ClanWarScreens::kGameScreen))
            screen->addChild(this, 2);
        runAction(
            engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(0, 12.5f * border())),
                                      engine::MoveBy::create(0.1f, engine::Vec2(0, -3 * border() * mapScale()))}));
    }
    updateRec();
}

void ClanWarDonateGUI::closeDialog() {
    // Ends an opening slide that may still run, so that its moves don't add to these. The panel
    // lifts 3 borders, drops 22, and is destroyed only as the last step, once the slide is over.
    stopAllActions();
    runAction(engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(0, 3 * border())),
                                        engine::MoveBy::create(0.1f, engine::Vec2(0, -22 * border())),
                                        engine::CallFunc::create([] { ClanWarDonateGUI::destroy(); })}));
}

void ClanWarDonateGUI::updateGui(const DataWarClansTownhall& m) {
    member = m;
    // The grid is rebuilt only while it is open; the castle strip is redrawn either way.
    if (isShown(root, "bgImage")) {
        removeAllItem();
        updateGui();
    }
    updateRec();
}

void ClanWarDonateGUI::updateRec() {
    CustomExt::UIWidget* strip = find(root, "scrollview");
    engine::Node* holder = holderOf(strip);
    // castleItems holds plain pointers to children of the holder, so it is emptied before those
    // children are removed.
    castleItems.clear();
    emptySlots = 0;
    if (holder) {
        holder->removeAllChildrenWithCleanup(true);
        const engine::Size size = strip->getSize();
        const engine::Size slot = slotSize();
        const float toStrip = size.height / slot.height;
        // Empty slots lie under the troops: 3 troops still give 5 slots, 7 troops give 7.
        emptySlots = std::max(kMinCastleSlots, static_cast<int>(member.troops.size()));
        for (int i = 0; i < emptySlots; ++i) {
            engine::Sprite* empty = engine::Sprite::createWithSpriteFrameName("slot_empty.png");
            if (!empty) empty = engine::Sprite::create();
            empty->setScale(toStrip);
            // Half a slot is added because positions are centres: with a slot 100 wide and a scale
            // of 0.5, the first two lie at 25 and 75.
            empty->setPosition(engine::Vec2(slot.width * (i + 0.5f) * toStrip, size.height * 0.5f));
            holder->addChild(empty);
        }
        // Starts at the strip's own width, so the content is never narrower than the view, and
        // grows to the right edge of the last troop. Seven items 100 wide at scale 0.5 need 350.
        float contentWidth = size.width;
        for (size_t i = 0; i < member.troops.size(); ++i) {
            const TroopStruct& troop = member.troops[i];
            BattleTroopItem* item = BattleTroopItem::create();
            if (!item) continue;
            item->setDonateWarClan(troop);
            item->setTouchEnabled(false);
            item->setTag(static_cast<int>(i));
            const engine::Size itemSize = slotSize();
            // Only the player's own castle gets take-back buttons. Each button's tag is the
            // troop's index in member.troops, which cancelTrop looks up.
            if (isMe(member)) {
                fr::Button* cancel = fr::Button::create(engine::Sprite::create("train_troop_gui/cancel.png"));
                if (cancel) {
                    cancel->setTag(static_cast<int>(i));
                    cancel->setName("war_take_back_" + std::to_string(i));
                    cancel->setPosition(engine::Vec2(itemSize.width - 3 * border(), itemSize.height - 3 * border()));
                    cancel->addTargetWithActionForControlEvents(this, control_selector(ClanWarDonateGUI::cancelTrop),
                                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
                    item->addChild(cancel, 5);
                }
            }
            const float scale = itemSize.height > 0 ? size.height / itemSize.height : 1.f;
            item->setScale(scale);
            item->setPosition(engine::Vec2(itemSize.width * (i + 0.5f) * scale, size.height * 0.5f));
            holder->addChild(item, 1);
            castleItems.push_back(item);
            contentWidth = std::max(contentWidth, (i + 1) * itemSize.width * scale);
        }
        if (auto* view = dynamic_cast<CustomExt::UIScrollView*>(strip))
            view->setInnerContainerSize(engine::Size(contentWidth, size.height));
    }
    setLabel(root, "req_msg_lb",
             member.requestText.empty() ? localizedText("L_DEFAULT_REQUEST_TROOP") : member.requestText);
    setLabel(root, "donate_stt_lb", std::to_string(getTotalTroop()) + "/" + std::to_string(member.castleCapacity));
}

// Clears the army grid only; the castle strip is emptied by updateRec. Items leave their parent
// before their pointers are dropped.
void ClanWarDonateGUI::removeAllItem() {
    for (BattleTroopItem* item : armyItems) item->removeFromParentAndCleanup(true);
    armyItems.clear();
}

void ClanWarDonateGUI::updateGui() {
    CustomExt::UIWidget* grid = find(root, "scr_troop_list");
    engine::Node* holder = holderOf(grid);
    // Done before the check below, so the grid ends up empty rather than outdated when there is no
    // war army.
    removeAllItem();
    const std::vector<TroopStruct>* army = ClanWarMgr::getInstance()->warArmy.get();
    if (!holder || !army) return;
    auto* view = dynamic_cast<CustomExt::UIScrollView*>(grid);
    if (view) view->setBounceEnabled(true);
    const engine::Size size = grid->getSize();
    const float margin = 65 * mapScale();
    int shown = 0;
    for (const TroopStruct& t : *army) shown += shownInGrid(t);
    const engine::Size itemSize(slotSize().width * mapScale(), slotSize().height * mapScale());
    const float itemHeight = itemSize.height;
    // Rounds up to full rows: 8 items give 1 row and 9 give 2. Zero needs its own case, since (0 -
    // 1) / 8 is 0 in integer division and would make one row.
    const int rows = shown > 0 ? (shown - 1) / kGridColumns + 1 : 0;
    // At least the view's height, because rows are placed downwards from gridHeight and a short
    // grid must still begin at the top.
    gridHeight = std::max(size.height, rows * (itemHeight + 4 * border()));
    if (view) view->setInnerContainerSize(engine::Size(size.width, gridHeight));
    // j counts the items placed and i the army's entries. Places follow j, so skipped entries
    // leave no gaps: j = 9 lands in column 1 of row 1.
    int j = 0;
    for (size_t i = 0; i < army->size(); ++i) {
        const TroopStruct& troop = (*army)[i];
        if (!shownInGrid(troop)) continue;
        BattleTroopItem* item = BattleTroopItem::create();
        if (!item) continue;
        item->setDonateWarClan(troop);
        char count[16];
        std::snprintf(count, sizeof count, "%d", troop.count);
        if (LabelBM* caption = LabelBM::create(count, FONT_TYPE_6)) {
            caption->setPosition(engine::Vec2(itemSize.width / 2, -border()));
            item->addChild(caption, 2, kCountTag);
        }
        // The tag must follow i, because donateTroop uses it to index the whole army: entry 3 gets
        // 483.
        const int tag = kArmyTagBase + static_cast<int>(i);
        item->setTag(tag);
        if (fr::Button* b = item->getButton()) {
            b->setTag(tag);
            b->setName("war_army_" + std::to_string(j));
            b->addTargetWithActionForControlEvents(this, control_selector(ClanWarDonateGUI::donateTroop),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
        item->setPosition(
            engine::Vec2(margin + (itemSize.width + border() * mapScale()) * (j % kGridColumns),
                         gridHeight - (itemHeight + 4 * border()) * (j / kGridColumns) - itemHeight * 0.5f));
        const int space = JsonMgr::getInstance()->getHousingSpace(troop.type);
        // Disabled when one more of this troop would not fit. With 18 of 20 places taken, a troop
        // of 2 can still be given and one of 5 cannot.
        item->setEnabled(member.castleCapacity >= getTotalTroop() + space);
        holder->addChild(item);
        armyItems.push_back(item);
        ++j;
    }
    setLabel(root, "lblNumber", std::to_string(getTotalTroop()) + "/" + std::to_string(member.castleCapacity));
}

void ClanWarDonateGUI::showDonateGUI(engine::Ref*, unsigned) {
    // On the player's own castle this button opens the request dialog instead of the army grid.
    if (isMe(member)) {
        if (ClanRequestName* dialog = ClanRequestName::getInstance()) {
            // Replaces the player's name, which the dialog's init puts in as its first text.
            dialog->setText(member.requestText.empty() ? localizedText("L_DEFAULT_REQUEST_TROOP") : member.requestText);
            dialog->startDialog();
        }
        ClanWarView::get().showWarPanels(true);
        // The return must follow at once, as this panel may no longer exist after destroy.
        destroy();
        return;
    }
    setShown(root, "bgImage", true);
    removeAllItem();
    updateGui();
}

void ClanWarDonateGUI::donateTroop(engine::Ref* sender, unsigned) {
    // Quick repeated taps send one donation, not several.
    if (waitingDonation) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::vector<TroopStruct>* army = ClanWarMgr::getInstance()->warArmy.get();
    if (!node || !army) return;
    const int index = node->getTag() - kArmyTagBase;
    if (index < 0 || static_cast<size_t>(index) >= army->size()) return;
    const TroopStruct& entry = (*army)[static_cast<size_t>(index)];
    // Set only after all checks have passed, so that a tap that sends nothing does not block the
    // next one. The request asks for a single unit at the entry's level.
    waitingDonation = true;
    ServerCommunication::getInstance()->sendDonateTroopClanWar(GameDataMgr::getInstance()->myInfo.userId, member.userId,
                                                               {entry.type, 1, entry.level});
}

void ClanWarDonateGUI::cancelTrop(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int index = node->getTag();
    if (index < 0 || static_cast<size_t>(index) >= member.troops.size()) return;
    // A copy with a count of 1, so each tap asks for one unit back and the shown member stays
    // unchanged.
    TroopStruct one = member.troops[static_cast<size_t>(index)];
    one.count = 1;
    ServerCommunication::getInstance()->sendClanWarRemoveTroop(one);
}

// Hides the army grid alone; the panel and its castle strip stay on screen.
void ClanWarDonateGUI::closeDonateGUI(engine::Ref*, unsigned) { setShown(root, "bgImage", false); }

void ClanWarDonateGUI::visit(engine::Ref*, unsigned) {
    // doVisitPlayer is handed over as the curtain's callback, and is called directly when
    // closeCurtain returns false.
    if (!CityHudView::get().closeCurtain(callfunc_selector(ClanWarDonateGUI::doVisitPlayer), this)) doVisitPlayer();
}

void ClanWarDonateGUI::doVisitPlayer() {
    CityMgr::getInstance()->sendScoutPlayer(member.userId);
    closeDialog();
}

void ClanWarDonateGUI::next(engine::Ref*, unsigned) {
    // The map picks the neighbouring member; without a current map the button does nothing.
    if (ClanMapGUI* map = ClanWarScreens::currentMap()) map->nextMem();
}

void ClanWarDonateGUI::previous(engine::Ref*, unsigned) {
    if (ClanMapGUI* map = ClanWarScreens::currentMap()) map->preMem();
}
