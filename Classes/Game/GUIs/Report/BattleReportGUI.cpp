/*
 * Fills the shared ClanGUI window with three tabs and swaps the page in its content area when one
 * is picked. startDialog builds the tabs from kTabs; each tab's callback runs one of the static
 * show methods, which hands a kept panel to putPage. An instance of the class is one log panel: it
 * is data source and delegate of its own table and reads its rows from a vector it does not own.
 * The panels and the memory of the last tab are static, so they outlast a single opening of the
 * window.
 */
#include "Game/GUIs/Report/BattleReportGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Mail/MessageBoxGUI.h"
#include "Game/GUIs/Report/LogTableViewCell.h"
#include "Game/Replay/ReplayMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

bool BattleReportGUI::updateDEF = false;
bool BattleReportGUI::updateATK = false;
// The tab shown last, as a TAB_ value. It survives closing the window, so that showDEFHistory can
// lead back to it at the next opening.
int BattleReportGUI::lastTab = BattleReportGUI::kNoTab;
// Raised by startDialog and lowered by each show method, so the jump to the last tab happens at
// most once per opening.
bool BattleReportGUI::returnToLastTab = false;
BattleReportGUI* BattleReportGUI::defencePanel = nullptr;
BattleReportGUI* BattleReportGUI::attackPanel = nullptr;
MessageBoxGUI* BattleReportGUI::messagePanel = nullptr;

namespace {

// The reset step puts the static state back to its starting values. Releasing the panels also
// nulls their pointers, so the next show method builds new ones instead of using panels from
// before the reset.
const engine::ResetStep resetPanels("BattleReportGUI panels", [] {
    BattleReportGUI::releasePanels();
    BattleReportGUI::lastTab = BattleReportGUI::kNoTab;
    BattleReportGUI::returnToLastTab = false;
});

// The window's tabs, in the order of their tags (400, 401, 402).
struct TabRow {
    // A key for localizedText, not the caption itself; startDialog looks the text up each time the
    // window is opened.
    const char* textKey;
    const char* nodeName;
    void (*show)();
};
// The order of the rows is part of the contract: getTab is asked with TAB_DEFENCE (0), TAB_ATTACK
// (1) and TAB_MESSAGE (2), so a row that is moved here needs its constant changed too.
const TabRow kTabs[] = {
    {"DEF_REPORT", BattleReportGUI::kDefenceTabName, &BattleReportGUI::showDEFHistory},
    {"ATK_REPORT", BattleReportGUI::kAttackTabName, &BattleReportGUI::showATKHistory},
    {"MESSAGE_BOX", BattleReportGUI::kMessageTabName, &BattleReportGUI::showMessageBox},
};

// A table of rewards by rank group holds no more than this; larger powers of two overflow.
constexpr int kMaxRankGroup = 30;

// Each "%s" or "%d" of a localised text, in order, becomes the next value; the text is data,
// so it is never used as a format.
std::string fillPlaceholders(std::string text, std::initializer_list<std::string> values) {
    // The search goes on behind the inserted value, so a placeholder inside a value stays plain
    // text. With "%s got %d" and the values "A%d" and "5", the first step gives "A%d got %d" and
    // sets from to 3; the second finds the last "%d" and gives "A%d got 5".
    size_t from = 0;
    for (const std::string& value : values) {
        size_t s = text.find("%s", from), d = text.find("%d", from);
        // npos is the largest size_t, so the minimum is the earlier of the two placeholders and is
        // npos only when neither kind is left. Surplus values are then dropped; surplus
        // placeholders stay in the text.
        size_t at = std::min(s, d);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

// Splits at the first at sign: "a@b@c" gives "b@c". Without an at sign the result is empty, which
// rankGroupOf takes as the base reward.
std::string afterAt(const std::string& text) {
    size_t at = text.find('@');
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// The rank group after the at sign; anything that is not a small group reads as the base reward.
int rankGroupOf(const DataNewMail& mail) {
    const std::string value = afterAt(mail.secondText);
    // strtol sets errno on overflow but does not clear it on success, so it has to be zeroed
    // before the call for the check below to mean anything.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || end == value.c_str() || errno != 0 || n < 0 || n > kMaxRankGroup) {
        // An empty value or a plain "0" is an ordinary base reward and is not logged. "x@3"
        // returns 3, while "x@31" is above kMaxRankGroup, so it is logged and returns 0.
        if (!value.empty() && value != "0")
            engine::log("BattleReportGUI: mail %d has no usable rank group \"%s\", the base reward is shown", mail.id,
                        value.c_str());
        return 0;
    }
    return static_cast<int>(n);
}

// Turns one server mail into the form the message box lists. The types handled here must match the
// range in shownMailType: a type let through there without a case here would give a message with
// an id but no subject or text.
DataMessage messageOfMail(const DataNewMail& mail) {
    DataMessage m;
    m.type = mail.type;
    m.id = std::to_string(mail.id);
    switch (mail.type) {
    case 13:
        m.subject = localizedText("L_CHANGE_GOD");
        // The part behind the at sign is itself a text key, so it is localised before it is put
        // into the sentence.
        m.msg = fillPlaceholders(localizedText("CHANGE_HOLY_NOTIFY"), {localizedText(afterAt(mail.secondText))});
        break;
    case 14:
        m.subject = localizedText("NOTIFY_TITLE");
        m.msg = localizedText("L_INVITE_TOURNAMENT_MESSAGE");
        break;
    case 15: {
        m.subject = localizedText("NOTIFY_TITLE");
        TopClanMgr* top = TopClanMgr::getInstance();
        // The group is an exponent: group 3 gives 1 << 3, so the text speaks of the top 8. Group 0
        // uses a text without that number, which is why it gets two values instead of three.
        const int n = rankGroupOf(mail);
        const std::string own = std::to_string(top->getIndividualUraniumBonus(n));
        const std::string clan = Utility::standardNumber(top->getClanUraniumBonus(n));
        if (n != 0)
            m.msg = fillPlaceholders(localizedText("L_CLAN_TOURNAMENT_GIFT_MESSAGE_TOP"),
                                     {std::to_string(1LL << n), own, clan});
        else
            m.msg = fillPlaceholders(localizedText("L_CLAN_TOURNAMENT_GIFT_MESSAGE"), {own, clan});
        break;
    }
    case 16:
        m.subject = localizedText("L_RES_ISLAND_TOP_MESSAGE");
        m.items = mail.items;
        break;
    case 17:
        m.subject = localizedText("CHUC_MUNG");
        m.msg = localizedText("L_REGISTER_CLAN_CHAPION_MESSAGE");
        // This type replaces the mail's own id, set above, with the mail's second number.
        m.id = std::to_string(mail.secondNumber);
        m.value1 = mail.value1;
        m.value2 = mail.value2;
        break;
    default: break;
    }
    return m;
}

bool shownMailType(int type) { return type >= 13 && type <= 17; }

// The window's page: replaces what the content area holds.
void putPage(engine::Node* page) {
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!window || !page) return;
    // Emptying the content area also detaches a page shown earlier. The kept panels survive this
    // because they hold a reference of their own, taken when they were created.
    window->removeGUI();
    engine::Node* host = window->getPagePicture();
    if (!host) return;
    const engine::Size size = host->getContentSize();
    // Assumes that a page is placed by its centre within the host.
    page->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    host->addChild(page, 0, BattleReportGUI::kPageTag);
}

} // namespace

BattleReportGUI::BattleReportGUI() {
    updateDEF = true;
    updateATK = true;
}

BattleReportGUI::~BattleReportGUI() {
    // The table is still a child here, since the base class lets its children go only after this
    // body. Cutting both links first keeps the table from calling back into a panel that is half
    // destroyed; the release then matches the retain in init.
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->release();
    }
}

bool BattleReportGUI::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    engine::Vec2 place(0, 0);
    // Without a layout the table gets room for three fallback rows, 820 by 450, at the panel's
    // origin.
    engine::Size size(kFallbackCellWidth, kFallbackCellHeight * 3);
    engine::Node* parent = this;
    if (root) {
        CustomExt::UILayer* layer = CustomExt::UILayer::create();
        layer->addWidget(root);
        addChild(layer);
        setContentSize(root->getSize());
        if (CustomExt::UIWidget* slot = root->getChildByName("scrollview")) {
            place = slot->getPosition();
            size = slot->getSize();
            // The layout's scroll widget only marks a place: the table takes over its position and
            // size, and also its parent, so that the position is read in the same coordinates.
            slot->setVisible(false);
            if (slot->getWidgetParent()) parent = slot->getWidgetParent()->getRenderer();
        }
    } else {
        engine::log("BattleReportGUI: %s cannot be read, the table stands alone", kLayoutFile);
    }
    if (engine::Sprite* slot = engine::Sprite::create(kSlotPicture)) {
        cellSize = slot->getContentSize();
        // The gap between rows is part of the cell height: a picture 150 high gives cells of 155.
        // The size is settled before the table exists, because the table asks this object for it.
        cellSize.height += kBorderSize;
    } else {
        cellSize = engine::Size(kFallbackCellWidth, kFallbackCellHeight + kBorderSize);
    }
    table = engine::TableView::create(this, size);
    if (!table) return false;
    table->retain();
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setPosition(place);
    parent->addChild(table);
    // No list has been set yet, so this first load has zero rows; showLogPanel loads again once
    // the list is known.
    table->reloadData();
    return true;
}

// Keeps only the pointer, so the vector must outlive its use here, and the table must be reloaded
// after the call to show the new rows.
void BattleReportGUI::setLogList(const std::vector<LogBattleData>* list, bool defence) {
    shownList = list;
    defenceShown = defence;
}

int BattleReportGUI::numberOfCellsInTableView(engine::TableView*) {
    return shownList ? static_cast<int>(shownList->size()) : 0;
}

engine::TableViewCell* BattleReportGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    // A recycled cell already has its widgets, so createSlot runs only for new ones. The data is
    // set in both cases, because a recycled cell still shows its former row.
    auto* cell = dynamic_cast<LogTableViewCell*>(t->dequeueCell());
    if (!cell) {
        cell = LogTableViewCell::create();
        if (!cell) return nullptr;
        cell->createSlot(idx);
    }
    if (shownList && idx >= 0 && idx < static_cast<int>(shownList->size()))
        cell->setSlotData((*shownList)[static_cast<size_t>(idx)], defenceShown, idx);
    return cell;
}

void BattleReportGUI::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    engine::log("cell touched at index: %i", cell ? cell->getIdx() : -1);
}

// ---- the window's tabs ---------------------------------------------------------------------

void BattleReportGUI::startDialog() {
    ClanGUI* window = ClanGUI::getInstance();
    if (!window) return;
    window->resetGui();
    window->showTutorialButton(false);
    for (const TabRow& row : kTabs) {
        TabButton* tab = TabButton::create();
        if (!tab) continue;
        tab->setText(localizedText(row.textKey));
        tab->setName(row.nodeName);
        // The callback captures a plain function pointer, so it depends on neither the loop
        // variable nor a panel.
        void (*show)() = row.show;
        tab->setCallBack(engine::CallFunc::create([show] { show(); }));
        window->addTab(tab);
    }
    // Must be set before the window opens, so that showDEFHistory can see it if the defence tab is
    // the first one shown.
    returnToLastTab = true;
    CityMgr* city = CityMgr::getCurInstance();
    if (city && city->isNewMessage())
        if (TabButton* tab = window->getTab(TAB_MESSAGE)) tab->showNotify();
    window->startDialog();
}

// The panel is taken by reference to the static pointer, so a panel created here is stored for the
// next call. The list is set before the reload, and the reload runs on every call because the log
// may have changed while the panel was hidden.
void BattleReportGUI::showLogPanel(BattleReportGUI*& panel, const std::vector<LogBattleData>* list, bool defence) {
    if (!panel) {
        panel = BattleReportGUI::create();
        if (!panel) return;
        panel->retain();
    }
    panel->setLogList(list, defence);
    putPage(panel);
    if (panel->table) panel->table->reloadData();
}

void BattleReportGUI::showDEFHistory() {
    if (lastTab != kNoTab && lastTab != TAB_DEFENCE && returnToLastTab) {
        // Lowered before the other tab is triggered, so the redirect cannot repeat. If the window
        // or the tab is not there, the code falls through and shows the defence log.
        returnToLastTab = false;
        ClanGUI* window = ClanGUI::getCurInstance();
        if (TabButton* tab = window ? window->getTab(lastTab) : nullptr) {
            tab->tabCallBack(tab->getButton(), engine::CONTROL_EVENT_TOUCH_DOWN);
            return;
        }
    }
    returnToLastTab = false;
    lastTab = TAB_DEFENCE;
    // Tells the replay request which log the chosen entry belongs to: 0 for defence, 1 for attack.
    // LogTableViewCell::sendReplayBattle reads it later.
    GameDataMgr::getInstance()->attackLogShown = 0;
    showLogPanel(defencePanel, &ReplayMgr::getInstance()->defenceLogs, true);
}

void BattleReportGUI::showATKHistory() {
    returnToLastTab = false;
    lastTab = TAB_ATTACK;
    GameDataMgr::getInstance()->attackLogShown = 1;
    showLogPanel(attackPanel, &ReplayMgr::getInstance()->attackLogs, false);
}

std::vector<DataMessage> BattleReportGUI::buildMessageList(const std::vector<DataMessage>& inbox,
                                                           const std::vector<DataNewMail>& mails) {
    // Works on a copy, so the city's inbox is left alone. Inbox messages come first, and the mails
    // follow in their own order.
    std::vector<DataMessage> out = inbox;
    for (const DataNewMail& mail : mails)
        if (shownMailType(mail.type)) out.push_back(messageOfMail(mail));
    return out;
}

void BattleReportGUI::showMessageBox() {
    returnToLastTab = false;
    lastTab = TAB_MESSAGE;
    ClanGUI* window = ClanGUI::getCurInstance();
    if (window) {
        if (TabButton* tab = window->getTab(TAB_MESSAGE)) tab->hideNotify();
        window->removeGUI();
    }
    CityMgr* city = CityMgr::getCurInstance();
    if (city) city->setNewMessage(false);
    if (!messagePanel) {
        messagePanel = MessageBoxGUI::create();
        if (!messagePanel) return;
        messagePanel->retain();
        static const std::vector<DataMessage> kNone;
        static const std::vector<DataNewMail> kNoMail;
        messagePanel->setListMessage(
            buildMessageList(city ? city->getMessages() : kNone, city ? city->getMails() : kNoMail));
    }
    putPage(messagePanel);
    messagePanel->reloadData();
}

void BattleReportGUI::releasePanels() {
    for (engine::Node* panel : {static_cast<engine::Node*>(defencePanel), static_cast<engine::Node*>(attackPanel),
                                static_cast<engine::Node*>(messagePanel)}) {
        if (!panel) continue;
        // Detaching drops the parent's reference, and the release below drops the one taken at
        // creation. The pointers are nulled afterwards, so a second call does nothing.
        panel->removeFromParentAndCleanup(true);
        panel->release();
    }
    defencePanel = nullptr;
    attackPanel = nullptr;
    messagePanel = nullptr;
}
