/*
 * Builds the army page from its layout and keeps four rows, their counters and the clan troop
 * request in step with the game data. Outside edit mode the periodic updateState rebuilds the rows
 * from that data. In edit mode the items hold the removal marks, so they are kept and only their
 * counts are raised. Confirming reads the marks from the items, lowers the local counts, tells the
 * server and then rebuilds the changed rows; cancelling or closing the window rebuilds them
 * without sending anything.
 */
#include "Game/GUIs/Train/ArmyManagerGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleScreenParts.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>

using layout_widgets::find;

namespace {
constexpr const char* kCompleteMark = "accept.png";
constexpr float kCompleteScale = 0.28f;
constexpr const char* kIncompleteMark = "tarn_gui/NewProject/notify_icon.png";
constexpr const char* kEmptySlot = "slot_empty.png";
// Tag of the mark picture, by which showRow finds the previous one to replace it.
constexpr int kMarkTag = 77;
// Indexed by Row, so the order must follow that enum. The names also form the first part of the
// minus buttons' names.
constexpr const char* kScrollNames[ArmyManagerGUI::kRows] = {"scroll_user_army", "scroll_guild_army", "scroll_magic",
                                                             "scroll_hero"};
// The order here is the order of the heroes in their row. The god's altar counts only once the
// clan has chosen a god.
constexpr const char* kAltars[ArmyManagerGUI::kHeroes] = {"KQB_1", "KQB_2", "KQB_3"};
constexpr const char* kGodAltar = "KQB_3";

GameDataMgr* data() { return GameDataMgr::getInstance(); }
float border() { return static_cast<float>(BORDER_SIZE); }
bool inClan() { return data()->myInfo.clan.id != 0; }
bool godChosen() { return !data()->myInfo.clan.godName.empty(); }
// The key is both the text key and, in showRow, the name of the label widget. A count of 35 with a
// capacity of 50 ends the text in "35/50".
std::string counter(const char* key, int count, int capacity) {
    return localizedText(key) + " " + std::to_string(count) + "/" + std::to_string(capacity);
}
} // namespace

ArmyManagerGUI::ArmyManagerGUI() { init(); }

ArmyManagerGUI::~ArmyManagerGUI() = default;

ArmyManagerGUI* ArmyManagerGUI::getInstane() { return getInstance(); }

// Looked up anew at each call, so no pointer to the building is kept. The result is null when
// there is no such building or it is of another class; callers must test it.
ClanCastleObject* ArmyManagerGUI::castle() { return dynamic_cast<ClanCastleObject*>(data()->getBuilding("CLC_1")); }

// Without a layout this returns early: root, the buttons and the strips stay null, which is why
// the other methods test them before use.
void ArmyManagerGUI::instanceMade() {
    editMode = false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("ArmyManagerGUI: layout %s cannot be read", kLayoutFile);
        return;
    }
    // The training window centres the page: the layout stands at the page's centre.
    const engine::Size size = root->getSize();
    setContentSize(size);
    // Places the layout so that its lower left corner falls on the page's origin whatever its
    // anchor is: with a width of 400 and an anchor of 0.5, x becomes 200.
    root->setPosition(engine::Vec2(size.width * root->getAnchorPoint().x, size.height * root->getAnchorPoint().y));
    addChild(root);
    // The last column points at the member to fill, so one loop can look up, store and wire the
    // three buttons.
    const struct {
        const char* name;
        int tag;
        fr::Button** into;
    } buttons[] = {{"btn_ask_troop", kAskTag, &askButton},
                   {"btn_confirm", kConfirmTag, &confirmButton},
                   {"btn_edit", kEditTag, &editButton}};
    for (const auto& b : buttons) {
        *b.into = layout_widgets::buttonOrPlainBox(root, b.name, "ArmyManagerGUI");
        if (!*b.into) continue;
        (*b.into)->setTag(b.tag);
        (*b.into)->addTargetWithActionForControlEvents(this, control_selector(ArmyManagerGUI::onButtonClick),
                                                       engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    if (askButton) askButton->setEnabled(inClan());
    layout_widgets::setShown(root, "lb_time_remain_asktroop", false);
    layout_widgets::setShown(root, "btn_confirm", false);
    layout_widgets::setLabel(root, "L_EDIT_ARMY_MANAGER", localizedText("L_EDIT_ARMY_MANAGER"));
    layout_widgets::setLabel(root, "L_ASK_TROOP", localizedText("L_ASK_TROOP"));
    // A strip that is absent or hosts another kind of node stays null in scrolls; placeItem,
    // addEmptySlots and the row builders then take their path without a strip.
    for (int r = 0; r < kRows; ++r)
        if (auto* host = dynamic_cast<ORVOGUIObject*>(find(root, kScrollNames[r]))) {
            scrolls[r] = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
            if (scrolls[r]) scrolls[r]->setBounceable(true);
        }
    // The rows are filled last because they go into the strips found just above.
    setLabel();
    setUserArmyScrollView();
    setGuildArmyScrollView();
    setMagicScrollView();
    setHeroScrollView();
}

// ---- counters and marks ----

void ArmyManagerGUI::showRow(Row row, const char* key, const char* mark, const char* stateLabel,
                             const RowState& state) {
    // Stored before the test of root, so rowState gives the figures even when there is no layout
    // to draw them on.
    rows[row] = state;
    if (!root) return;
    layout_widgets::setShown(root, key, state.shown);
    layout_widgets::setShown(root, mark, state.shown);
    if (state.shown) layout_widgets::setLabel(root, key, counter(key, state.count, state.capacity));
    layout_widgets::setShown(root, stateLabel, state.shown && !state.complete);
    CustomExt::UIWidget* holder = find(root, mark);
    // A hidden row keeps its old picture inside the hidden holder; it is replaced the next time
    // the row shows.
    if (!holder || !state.shown) return;
    engine::Node* at = holder->getRenderer();
    // setLabel runs again at each periodic update, so the previous picture must go first or the
    // marks would pile up.
    at->removeChildByTag(kMarkTag);
    engine::Sprite* picture = state.complete ? engine::Sprite::createWithSpriteFrameName(kCompleteMark)
                                             : engine::Sprite::create(kIncompleteMark);
    if (!picture) picture = BattleScreenParts::spriteOrEmpty(state.complete ? kCompleteMark : kIncompleteMark);
    // The scale is meant for the complete mark only; the other picture is drawn at its own size.
    picture->setScale(state.complete ? kCompleteScale : 1.0f);
    picture->setTag(kMarkTag);
    at->addChild(picture);
}

// Recounts the four rows and hands them to showRow. A row is complete from count >= capacity on,
// so an overfilled row, say 52/50, is complete too.
void ArmyManagerGUI::setLabel() {
    GameDataMgr* d = data();
    RowState army;
    army.shown = true;
    army.count = d->getCurrentHousingSpace();
    army.capacity = d->getTotalTroopCapacity();
    army.complete = army.count >= army.capacity;
    showRow(kArmyRow, "L_USER_ARMY", "img_user_army_state", "lb_user_army_state", army);

    // Without a castle (or before it is rebuilt, capacity 0) the row shows nothing.
    RowState guild;
    if (ClanCastleObject* c = castle()) {
        guild.count = c->getTotalTroopClan();
        guild.capacity = c->getCapacity();
        guild.shown = guild.capacity != 0;
        guild.complete = guild.count >= guild.capacity;
    }
    showRow(kCastleRow, "L_GUILD_ARMY", "img_guild_army_state", "lb_guild_army_state", guild);
    // The strip depends on the castle's existence alone: a castle with capacity 0 hides the
    // counter and the mark but keeps the strip.
    if (root) layout_widgets::setShown(root, kScrollNames[kCastleRow], castle() != nullptr);

    RowState magic;
    if (auto* factory = dynamic_cast<SpellFactoryObject*>(d->getBuilding("SPF_1"))) {
        magic.shown = true;
        magic.count = factory->getNumOfSpell();
        magic.capacity = factory->factory.capacity;
        magic.complete = magic.count >= magic.capacity;
    }
    showRow(kSpellRow, "L_MAGIC", "img_magic_state", "lb_magic_state", magic);

    // A hero counts here as soon as its altar stands, whatever its hit points. With three altars
    // and no god chosen the row reads 2/3 and is not complete.
    RowState heroes;
    heroes.shown = true;
    heroes.capacity = kHeroes;
    for (const char* altar : kAltars)
        if (d->getBuilding(altar) && (altar != std::string(kGodAltar) || godChosen())) ++heroes.count;
    heroes.complete = heroes.count >= kHeroes;
    showRow(kHeroRow, "L_HERO", "img_hero_state", "lb_hero_state", heroes);
}

// ---- rows ----

void ArmyManagerGUI::placeItem(Row row, BattleTroopItem* item, int position) {
    const engine::Size size = item->getContentSize();
    item->setPosition(
        engine::Vec2(size.width * 0.5f + (size.width + border()) * static_cast<float>(position), size.height * 0.5f));
    item->setTouchEnabled(false);
    ORVOGUIScollView* view = scrolls[row];
    if (!view) {
        // Without its strip the item still belongs to the page (and is counted).
        addChild(item);
        return;
    }
    view->addChildORVO(item);
    const float right = item->getPositionX() + size.width * 0.5f;
    const engine::Size inner = view->getInnerContainerSize();
    // The scroll area only grows here. If it is 250 wide and the item ends at 260, it becomes 260;
    // an item that fits leaves it alone.
    if (right > inner.width) view->setInnerContainerSize(engine::Size(right, inner.height));
}

// Fills the places from `from` to `slotsUpTo`, both included: three items and a limit of 9 give
// seven empty slots, at 3 to 9. When the items already reach past the limit, none is added. The
// slots do not widen the scroll area.
void ArmyManagerGUI::addEmptySlots(Row row, int from, int slotsUpTo) {
    ORVOGUIScollView* view = scrolls[row];
    if (!view) return;
    for (int i = from; i <= slotsUpTo; ++i) {
        engine::Sprite* slot = BattleScreenParts::spriteOrEmpty(kEmptySlot);
        // Anchored at the lower left corner, so x is the slot's left edge and needs no half width
        // as in placeItem.
        slot->setAnchorPoint(engine::Vec2(0, 0));
        slot->setPosition(engine::Vec2((slot->getContentSize().width + border()) * static_cast<float>(i), 0));
        view->addChildORVO(slot);
    }
}

// Rebuilds a row from scratch, so pointers to its earlier items must not be used after this call.
// Marks set on those items are lost with them.
void ArmyManagerGUI::fillRow(Row row, std::vector<BattleTroopItem*>& items, const std::vector<TroopStruct>& troops,
                             int slotsUpTo) {
    // Without a strip the items are children of the page itself and must be taken off one by one;
    // with a strip, removeAllChildren below takes them together with the empty slots.
    for (BattleTroopItem* item : items)
        if (!scrolls[row]) item->removeFromParentAndCleanup(true);
    items.clear();
    if (scrolls[row]) scrolls[row]->removeAllChildren();
    for (const TroopStruct& troop : troops) {
        // Skipped entries take no place, because the position is the number of items made so far:
        // counts of 5, 0 and 3 give items at 0 and 1.
        if (troop.count <= 0) continue;
        BattleTroopItem* item = BattleTroopItem::create();
        if (!item) continue;
        item->setTroopInArmyManager(troop, static_cast<int>(items.size()));
        // Named by row and type, so a person (or the host's script) can find each one.
        if (fr::Button* minus = item->getMinusButton())
            minus->setName(std::string(kScrollNames[row]) + "_minus_" + troop.type);
        placeItem(row, item, static_cast<int>(items.size()));
        items.push_back(item);
    }
    addEmptySlots(row, static_cast<int>(items.size()), slotsUpTo);
}

void ArmyManagerGUI::setUserArmyScrollView() { fillRow(kArmyRow, armyItems, data()->troopList, kArmySlotsUpTo); }

// Without a castle the row is built from an empty list, which leaves only empty slots.
void ArmyManagerGUI::setGuildArmyScrollView() {
    ClanCastleObject* c = castle();
    fillRow(kCastleRow, castleItems, c ? c->troops : std::vector<TroopStruct>(), kCastleSlotsUpTo);
}

// Turns the spells into the troop form that fillRow takes. They stay in the order of spellList,
// which onConfirm needs to match items with entries.
void ArmyManagerGUI::setMagicScrollView() {
    std::vector<TroopStruct> spells;
    for (const DataSpell& s : data()->spellList) spells.emplace_back(s.type, s.count, s.level);
    fillRow(kSpellRow, spellItems, spells, kSpellSlotsUpTo);
}

// Does the work of fillRow for the heroes, whose items come from altars instead of a troop list
// and are set up by setDeployTroop with a count of 1.
void ArmyManagerGUI::setHeroScrollView() {
    for (BattleTroopItem* item : heroItems)
        if (!scrolls[kHeroRow]) item->removeFromParentAndCleanup(true);
    heroItems.clear();
    if (scrolls[kHeroRow]) scrolls[kHeroRow]->removeAllChildren();
    for (const char* code : kAltars) {
        if (code == std::string(kGodAltar) && !godChosen()) continue;
        KQBarrack* altar = data()->getKingOject(code);
        // A hero still healing is not ready to fight.
        if (!altar || altar->getCurHitPoition() < static_cast<float>(altar->maxHitPoints)) continue;
        BattleTroopItem* item = BattleTroopItem::create();
        if (!item) continue;
        const int position = static_cast<int>(heroItems.size());
        item->setDeployTroop(TroopStruct(altar->heroCode(), 1, altar->heroLevel()), position);
        placeItem(kHeroRow, item, position);
        heroItems.push_back(item);
    }
    addEmptySlots(kHeroRow, static_cast<int>(heroItems.size()), kHeroSlotsUpTo);
}

// ---- edit mode ----

void ArmyManagerGUI::setVisibleMinusButton(bool visible) {
    for (BattleTroopItem* item : armyItems) item->setVisibleMinusButton(visible);
    for (BattleTroopItem* item : spellItems) item->setVisibleMinusButton(visible);
}

// Changes only the mode, the texts and the buttons. The items and their marks stay, so the caller
// decides whether to read them or to drop them by a rebuild.
void ArmyManagerGUI::leaveEditMode() {
    editMode = false;
    if (!root) return;
    layout_widgets::setLabel(root, "L_EDIT_ARMY_MANAGER", localizedText("L_EDIT_ARMY_MANAGER"));
    layout_widgets::setShown(root, "btn_confirm", false);
    setVisibleMinusButton(false);
}

void ArmyManagerGUI::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kEditTag:
        // One button with two roles: the first press enters edit mode and turns the label into the
        // cancel text, the next one cancels.
        if (!editMode) {
            editMode = true;
            setVisibleMinusButton(true);
            if (root) {
                layout_widgets::setShown(root, "btn_confirm", true);
                layout_widgets::setLabel(root, "L_EDIT_ARMY_MANAGER", localizedText("L_CANCEL"));
            }
            return;
        }
        // Cancel: every mark goes with the rebuilt rows.
        leaveEditMode();
        setLabel();
        setUserArmyScrollView();
        setMagicScrollView();
        return;
    case kConfirmTag:
        // Leaving first is possible because the marks outlive it; onConfirm still finds them on
        // the items.
        leaveEditMode();
        onConfirm();
        return;
    case kAskTag:
        // The castle asks, or tells that it is full.
        if (ClanCastleObject* c = castle()) c->requestTroop(nullptr, 0);
        return;
    default: return;
    }
}

// Applies the marks of both rows to the local data and sends one message per kind, and none for a
// kind without marks.
void ArmyManagerGUI::onConfirm() {
    GameDataMgr* d = data();
    std::vector<TroopStruct> troops;
    for (BattleTroopItem* item : armyItems) {
        const int marked = item->getRemoved();
        if (marked <= 0) continue;
        // Only the type and the number to remove are filled in; the level is passed as 0.
        troops.emplace_back(item->getCode(), marked, 0);
        // Troops finished since the item was drawn stay.
        d->updateTroopNumber(item->getCode(), std::max(item->getCount(), d->getTroopNumber(item->getCode())) - marked);
        if (CityMgr* city = CityMgr::getCurInstance()) city->removeTroop(item->getCode(), marked);
    }
    // Rebuilding discards the items, so it has to wait until the loop has read them.
    if (!troops.empty()) {
        ServerCommunication::getInstance()->sendRemoveTroop(0, static_cast<int>(troops.size()), &troops);
        setUserArmyScrollView();
    }

    std::vector<TroopStruct> spells;
    // Walks the spell list beside the items. fillRow made items only for counts above 0, so
    // entries without a count are passed over: with counts 0, 2 and 1 the first item belongs to
    // entry 1 and the second to entry 2.
    size_t at = 0;
    for (BattleTroopItem* item : spellItems) {
        while (at < d->spellList.size() && d->spellList[at].count <= 0) ++at;
        if (at >= d->spellList.size()) break;
        // A reference, so the subtraction below changes the stored list. The index moves on before
        // the mark is tested, because an unmarked item uses up its entry too.
        DataSpell& spell = d->spellList[at++];
        const int marked = item->getRemoved();
        if (marked <= 0) continue;
        spells.emplace_back(spell.type, marked, 0);
        spell.count -= marked;
    }
    // Runs even when no spell was marked, and before setMagicScrollView reads the list again.
    d->updateSpellList();
    if (!spells.empty()) {
        ServerCommunication::getInstance()->sendRemoveSpell(&spells);
        setMagicScrollView();
    }
    setLabel();
}

// ---- the periodic update ----

std::string ArmyManagerGUI::waitText(long long seconds) {
    const long long s = std::max(0LL, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%s%lld", s / 60, s % 60 <= 9 ? "0" : "", s % 60);
    return text;
}

void ArmyManagerGUI::updateTimeAskTroop() {
    ClanCastleObject* c = castle();
    if (!root || !c) return;
    // The wait ends at the last request plus kRequestWait; waitText turns a moment already past
    // into 0:00.
    layout_widgets::setLabel(root, "lb_time_remain_asktroop",
                             waitText(c->lastRequestTime + ClanCastleObject::kRequestWait - Utility::getCurTime()));
}

// The request needs a castle, a clan and no request still waiting. While one waits, the countdown
// takes the place of the button's text; without a castle the text stays and the button is
// disabled.
void ArmyManagerGUI::updateAskButton() {
    ClanCastleObject* c = castle();
    const bool waiting = c && c->isRequesting();
    if (askButton) askButton->setEnabled(c && inClan() && !waiting);
    if (!root) return;
    const bool showWait = inClan() && waiting;
    layout_widgets::setShown(root, "L_ASK_TROOP", !showWait);
    layout_widgets::setShown(root, "lb_time_remain_asktroop", showWait);
    if (showWait) updateTimeAskTroop();
}

// The counters follow the data in both modes. The rows are rebuilt only outside edit mode, as a
// rebuild would wipe the marks being set.
void ArmyManagerGUI::updateState(float) {
    setLabel();
    if (editMode) {
        // Troops and spells finished meanwhile join the items; the marks stay.
        GameDataMgr* d = data();
        for (BattleTroopItem* item : armyItems) {
            const int now = d->getTroopNumber(item->getCode());
            // Only a higher count is taken over. A troop type that has no item yet appears at the
            // next rebuild.
            if (item->getCount() < now) item->updateTroopNumber(now);
        }
        for (BattleTroopItem* item : spellItems)
            for (const DataSpell& s : d->spellList)
                if (s.type == item->getCode()) {
                    if (item->getCount() < s.count) item->updateTroopNumber(s.count);
                    break;
                }
    } else {
        setUserArmyScrollView();
        setGuildArmyScrollView();
        setMagicScrollView();
        setHeroScrollView();
    }
    updateAskButton();
}

// Marks that were not confirmed vanish with the rebuilt rows, and nothing is sent to the server.
void ArmyManagerGUI::onExitDialog() {
    leaveEditMode();
    setUserArmyScrollView();
    setGuildArmyScrollView();
    setMagicScrollView();
    setHeroScrollView();
}
