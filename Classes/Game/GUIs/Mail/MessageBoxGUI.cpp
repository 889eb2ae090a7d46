/*
 * Lists inbox messages in a table and runs the action of the tapped one. setListMessage builds the
 * list, putting locally made rows around the messages passed in, and reloads the table, which asks
 * tableCellAtIndex to fill reusable cells. The position in the messages vector ties it together:
 * the cell stores it as the button's tag, and onButtonClick uses that tag to find the message
 * again. A change to the vector therefore needs a reload, or tags would point at other messages.
 */
#include "Game/GUIs/Mail/MessageBoxGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/Login7dayGUI.h"
#include "Game/GUIs/Event/UpgradeTHGUI.h"
#include "Game/GUIs/Mail/MessageItem.h"
#include "Game/Mail/Inbox.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

#include <algorithm>

namespace {

const engine::Size kCellFallback(640, 130);
constexpr int kGodMail = 13;
constexpr int kTournamentMail = 14;

// Makes a row for something the client knows by itself. The id is the negated type, so type 18
// gets "-18", which atoi later reads as -18.
DataMessage localMessage(int type, const std::string& subject, const std::string& text) {
    DataMessage m;
    m.type = type;
    m.id = "-" + std::to_string(type);
    m.subject = subject;
    m.msg = text;
    m.scope = "private";
    return m;
}

} // namespace

// The table calls back into this page as its data source and delegate, so both links are cut
// before the page is gone.
MessageBoxGUI::~MessageBoxGUI() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

bool MessageBoxGUI::init() {
    if (!engine::Layer::init()) return false;
    // Set before any table is made, since this page is the data source the table turns to.
    cellSize = table_rows::cellSize("login7day/bar.png", MessageItem::kLayoutFile, kCellFallback);
    CustomExt::UIWidget* root = clan_page::load(this, kLayoutFile, "MessageBoxGUI");
    table = root ? clan_page::tableAt(root, this, this, this, kCellFallback, "scrollview") : nullptr;
    // Without a usable layout a plain table three fallback rows high, 640 by 390, takes its place,
    // so the inbox still works.
    if (!table) {
        table = engine::TableView::create(this, engine::Size(kCellFallback.width, kCellFallback.height * 3));
        if (!table) return false;
        table->setDelegate(this);
        addChild(table);
    }
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    return true;
}

// Checks again on each entry, because the card may have started to run after the list was set.
void MessageBoxGUI::onEnter() {
    engine::Layer::onEnter();
    checkGiftCardReward();
}

// Order matters for the indexes: with an update waiting, no uranium gift and three messages passed
// in, the update is row 0, the messages are rows 1 to 3 and a running card is row 4.
void MessageBoxGUI::setListMessage(const std::vector<DataMessage>& list) {
    messages.clear();
    if (GameDataMgr::newUpdate)
        messages.push_back(localMessage(18, localizedText("NOTIFY_TITLE"), localizedText("L_New_Update_Message")));
    if (GameDataMgr::getInstance()->isReceiveTopUraniumDevote())
        messages.push_back(localMessage(12, localizedText("TopDevoteMessage"), ""));
    messages.insert(messages.end(), list.begin(), list.end());
    checkGiftCardReward();
    // checkGiftCardReward reloads only when it adds a row, so this call covers the case where it
    // adds none.
    reloadData();
}

// Safe to repeat: a card row already in the list, whether added here or passed in, stops a second
// one.
void MessageBoxGUI::checkGiftCardReward() {
    const bool listed = std::any_of(messages.begin(), messages.end(),
                                    [](const DataMessage& m) { return m.type == kCardType; });
    if (listed || !MessageItem::cardRuns()) return;
    DataMessage card = localMessage(kCardType, "", "");
    messages.push_back(card);
    reloadData();
}

void MessageBoxGUI::reloadData() {
    if (table) table->reloadData();
}

engine::TableViewCell* MessageBoxGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // A cell that scrolled out of view is reused when there is one; setSlotWithData then
    // overwrites what it showed before.
    auto* cell = dynamic_cast<MessageItem*>(t->dequeueCell());
    if (!cell) cell = MessageItem::create(this, control_selector(MessageBoxGUI::onButtonClick));
    if (!cell) return nullptr;
    if (idx >= 0 && idx < static_cast<int>(messages.size()))
        cell->setSlotWithData(messages[static_cast<size_t>(idx)], idx);
    return cell;
}

void MessageBoxGUI::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onButtonClick(node->getTag());
}

void MessageBoxGUI::onButtonClick(int index) {
    if (index < 0 || index >= static_cast<int>(messages.size())) return;
    // Copied rather than referenced, so the message stays valid even if an action replaces the
    // list.
    const DataMessage m = messages[static_cast<size_t>(index)];
    CityMgr* city = CityMgr::getInstance();
    GameDataMgr* data = GameDataMgr::getInstance();
    const int mailId = std::atoi(m.id.c_str());
    switch (m.type) {
    case 1: CityHudView::get().showAddG(); break;
    case 2:
        if (Login7dayGUI* window = Login7dayGUI::getInstance()) window->startDialog();
        break;
    case 4:
        if (UpgradeTHGUI* overview = UpgradeTHGUI::getInstance()) overview->startDialog();
        break;
    case 5:
    case 6: CityMgr::openMessageLink(m.link); break;
    case 7: ServerCommunication::getInstance()->sendGetGiftCode(m.msg); break;
    case kCardType: {
        // Returns without closing the window when the card has ended or today's gift is already
        // taken.
        if (!MessageItem::cardCollectable()) return;
        // Marking the day first makes cardCollectable false at once, so a second tap on the same
        // day adds no more coins. The reload then shows the button disabled.
        data->dailyGCardCollectedDay = Utility::timeToTime(Utility::getCurTime());
        data->addMoney("coin", EventConfig::eventCardDailyGift);
        ServerCommunication::getInstance()->sendReceiveGiftCardDaily();
        reloadData();
        break;
    }
    case kGodMail:
        city->showMyClanGui();
        city->delAllMailWithType(mailId);
        return; // the inbox stays open
    case kTournamentMail:
        TopClanMgr::getInstance()->showTopClanGUI();
        city->delAllMailWithType(mailId);
        break;
    case 12:
        ServerCommunication::getInstance()->sendReceiveUraniumDevoteGift(data->getRankDevoteUraniumLastWeek());
        break;
    case 15:
    case 16: city->receiveGiftInMail(mailId); break;
    case 17:
        // value2 is the deadline on the same clock as getCurTime. A passed deadline is reported
        // first, even to a player who has registered; before it, only an unregistered player gets
        // the registration dialog.
        if (m.value2 < Utility::getCurTime())
            CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "L_Register_Time_Limit_Message", true);
        else if (!TopClanMgr::getInstance()->hasRegisterReceiveGift())
            TopClanMgr::getInstance()->showRegisterReceiveGiftDialog();
        else
            CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "L_Registered_Message", true);
        break;
    case 18: Inbox::openMessageLink(GameDataMgr::updateUrl); break;
    default: engine::log("inbox: message type %d has no action here", m.type); break;
    }
    // Reached by each action that ends in break, including an unknown type, which is only logged.
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->closeDialog();
}
