/*
 * Draws one inbox row and decides what its button says and whether it can be pressed. create
 * adopts the layout row and wires the button once; setSlotWithData then fills the row for a
 * message and may run many times on the same cell as the table reuses it. For that reason it hides
 * the optional parts and removes old content by tag before the message type switches on what it
 * needs. The button carries the row index as its tag, which the handler given to create can read
 * back.
 */
#include "Game/GUIs/Mail/MessageItem.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Map/MapMgr.h"
#include "Engine/Utility/ScreenUtils.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr float kSmallScreenScale = 0.6f;
constexpr float kSmallRowScale = 0.7f;

struct Label {
    int type;
    const char* key;
};
// The button's label by message type.
constexpr Label kLabels[] = {
    {1, "L_BUY_G_NOW"},    {2, "NHAN_NGAY"},  {3, "SHARE"},         {4, "NHAN_NGAY"},    {5, "JOIN_EVENT"},
    {6, "DETAIL_POPUP"},   {7, "NHAN_NGAY"},  {8, "JOIN_EVENT"},    {9, "DETAIL_POPUP"}, {10, "NHAN_NGAY"},
    {11, "NHAN_NGAY"},     {12, "NHAN_NGAY"}, {13, "L_VIEW_GOD"},   {14, "VIEW_NOW"},    {15, "L_RECEIVE_NOW"},
    {16, "L_RECEIVE_NOW"}, {17, "REGISTER"},  {18, "LABEL_UPDATE"},
};

long todayDate() { return Utility::timeToTime(Utility::getCurTime()); }

// The row of gifts in `panel`, replacing the one before.
void addPanelGift2(CustomExt::UIWidget* panel, const std::vector<DataInventoryItem>& items) {
    if (!panel) return;
    engine::Node* holder = panel->getRenderer();
    holder->removeChildByTag(MessageItem::kContentTag, true);
    engine::Node* row = ItemButton::createRewardRow(items, false);
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setScale(MapMgr::scale > kSmallScreenScale ? 1.f : kSmallRowScale);
    holder->addChild(row, 1, MessageItem::kContentTag);
}

} // namespace

// Returns a localisation key, not the text to show. A type missing from the table gives an empty
// key.
std::string MessageItem::buttonLabel(int type) {
    for (const Label& l : kLabels)
        if (l.type == type) return l.key;
    return "";
}

// Compares day values and includes the last day: an end day equal to today still counts as
// running.
bool MessageItem::cardRuns() { return GameDataMgr::getInstance()->getGiftCardEndDay() >= todayDate(); }

// Allows one gift per day. With today as day 20 and the last gift on day 19 the card can be
// collected; once 20 is stored, 20 < 20 fails until the day changes.
bool MessageItem::cardCollectable() {
    return cardRuns() && GameDataMgr::getInstance()->dailyGCardCollectedDay < todayDate();
}

// A cell is returned even when its layout row could not be adopted; slot is then null and
// setSlotWithData leaves the cell blank.
MessageItem* MessageItem::create(engine::Ref* target, engine::SEL_ControlHandler handler) {
    MessageItem* cell = engine::create<MessageItem>();
    if (cell) cell->createSlot(target, handler);
    return cell;
}

void MessageItem::createSlot(engine::Ref* target, engine::SEL_ControlHandler handler) {
    // The row starts at the cell's corner: moved up and right by half its size, its button lay
    // outside the table, where no tap reaches it.
    slot = table_rows::adoptRow(this, kLayoutFile, false, "MessageItem");
    if (!slot) return;
    if (CustomExt::UIWidget* card = find(slot, "gift_card_panel")) card->setTag(kContentTag);
    if (CustomExt::UIWidget* g = find(slot, "icon_g")) g->setTag(kContentTag);
    fr::Button* button = clan_page::wire(slot, "button", target, handler);
    if (!button) return;
    button->setDefaultTouchPriority(-1);
    // The text here is only a first value; setSlotWithData finds the label by kLabelTag and
    // replaces it with the one for the message type.
    if (LabelBM* label = LabelBM::create(localizedText("GET_NOW"), FONT_TYPE_2)) {
        const engine::Size size = button->getContentSize();
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->addChild(label, 1, kLabelTag);
    }
}

void MessageItem::setSlotWithData(const DataMessage& m, int index) {
    if (!slot) return;
    setLabel(slot, "title", m.subject);
    std::string text = m.msg;
    // For a gift code the message holds just the code, which is put into the localised sentence in
    // place of "@code".
    if (m.type == 7) {
        text = localizedText("MESSAGE_BOX_GIFT_CODE");
        CStringUtils::replace(text, "@code", m.msg);
    }
    if (CustomExt::UIWidget* panel = find(slot, "panelMessage")) {
        engine::Node* holder = panel->getRenderer();
        holder->removeChildByTag(kContentTag, true);
        if (LabelBM* label = LabelBM::create(text, FONT_TYPE_9, panel->getSize().width)) {
            // Anchored at its top left corner and placed at the panel's full height, so longer
            // texts grow downwards from the top edge.
            label->setAnchorPoint(engine::Vec2(0, 1));
            label->setPosition(engine::Vec2(0, panel->getSize().height));
            holder->addChild(label, 1, kContentTag);
        }
    }
    // Clears what an earlier message may have left on this cell; without it a reused row could
    // still show the card panel, the time limit or another message's gifts.
    setShown(slot, "panel_limit_time", false);
    setShown(slot, "gift_card_panel", false);
    setShown(slot, "received_img", false);
    if (CustomExt::UIWidget* gifts = find(slot, "panel_gift"))
        gifts->getRenderer()->removeChildByTag(kContentTag, true);
    fr::Button* button = hostedButton(slot, "button");
    // Type 0 has no action, so its button is hidden.
    setShown(slot, "button", m.type != 0);
    std::string label = buttonLabel(m.type);
    bool enabled = true;
    switch (m.type) {
    case 7: {
        const std::string key = GameDataMgr::getInstance()->getGiftCodeKey(m.msg);
        // A stored value other than 0 under the code's key marks the gift as taken: the button
        // gives way to the received picture. An empty key skips the lookup and leaves the button
        // shown.
        if (!key.empty() && engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0) != 0) {
            setShown(slot, "button", false);
            setShown(slot, "received_img", true);
        }
        break;
    }
    case 11: {
        enabled = cardCollectable();
        setShown(slot, "gift_card_panel", true);
        setLabel(slot, "num_reward", std::to_string(EventConfig::eventCardDailyGift));
        const long end = GameDataMgr::getInstance()->getGiftCardEndDay();
        // The day caption appears only when at least one whole unit is left by getTimeRemain; the
        // remaining time itself is written in either case.
        const bool days = Utility::getTimeRemain(end, todayDate()) >= 1;
        setLabel(slot, "num_day_remain", Utility::getTimeRemainString(end, todayDate()));
        setShown(slot, "L_DAY", days);
        break;
    }
    case 16: addPanelGift2(find(slot, "panel_gift"), m.items); break;
    case 17:
        // Once registered, the button stays visible but disabled with its own label, and the time
        // limit stays hidden. Otherwise the row shows the time from now to value2, formatted when
        // the cell is filled.
        if (TopClanMgr::getInstance()->hasRegisterReceiveGift()) {
            label = "L_REGISTERED";
            enabled = false;
        } else {
            setShown(slot, "panel_limit_time", true);
            setLabel(slot, "lb_limit_time", Utility::timeToShortString(m.value2 - Utility::getCurTime()));
        }
        break;
    default: break;
    }
    if (!button) return;
    // Renewed on each fill, because a reused cell would otherwise report the index of the row it
    // showed before.
    button->setTag(index);
    // Every cell's button is "button" in the layout; the row's own name tells them apart.
    button->setName("message_button_" + std::to_string(index));
    button->setEnabled(enabled);
    // The key is translated only here, after the switch, so a case such as 17 can still exchange
    // it.
    if (auto* l = dynamic_cast<LabelBM*>(button->getChildByTag(kLabelTag))) l->setText(localizedText(label));
}
