/*
 * Runs the city's sliding chat panel, whose world, clan and challenge tabs share one table. The
 * mode chooses the list that the table's callbacks read, so a change of mode or of the shown list
 * has to be followed by a reload. A new line is measured once, stored with its height, and shown
 * at once only if its tab is open. The clan's history waits until the troop requests arrive, and
 * both are then merged into the clan lines. initGUI comes first, as it makes the tables and the
 * input box and registers the panel as a listener.
 */
#include "Game/GUIs/Clan/ChatGui.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ChatSystemLines.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChallengeItem.h"
#include "Game/GUIs/Clan/ChatItem.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Clan/EmoticonGUI.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Mail/ClanChatReaders.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

constexpr const char* kLayoutFile = "tarn_gui/NewProject/ChatGui.json";
// Row sizes of the kinds with fixed rows and of the challenge rows.
constexpr float kRowWidth = 342.f;
// The table gives each challenge row this height, whatever height the item measured for itself.
constexpr float kChallengeRowHeight = 170.f;
// The row of a cell is its child under this tag.
constexpr int kRowTag = 200;
constexpr float kSlideTime = 0.15f;
const engine::Color3B kWhite(255, 255, 255);

enum ButtonTag {
    kShow = 100,
    kHide = 101,
    kSend = 102,
    kInfo = 103,
    kWorldTab = 104,
    kClanTab = 105,
    kJoin = 106,
    kEmoticon = 107,
    kChallengeTab = 108,
    kSuggest = 109,
};

GameDataMgr* data() { return GameDataMgr::getInstance(); }
// Ids start at 1, so a clan id of 0 means that the player is in no clan.
bool hasClan() { return data()->myInfo.clan.id > 0; }

// A widget the layout lacks counts as 0 wide, so hiddenX can simply add the columns up.
float widthOf(CustomExt::UIWidget* root, const char* name) {
    CustomExt::UIWidget* w = find(root, name);
    return w ? w->getSize().width : 0.f;
}

} // namespace

// The panel has to leave the list before it is gone, or the manager would call a deleted object.
// With no current manager there is no list to leave.
ChatGui::~ChatGui() {
    if (ClanOnlineMgr* online = ClanOnlineMgr::getCurInstance()) online->listeners().remove(this);
}

// ---- building ----------------------------------------------------------------------------------

void ChatGui::initGUI() {
    // The background node doubles as the mark that the panel is built: a second call returns here
    // and does not make a second table, box and listener entry.
    if (background) return;
    background = engine::Node::create();
    addChild(background);
    root = clan_page::load(background, kLayoutFile, "ChatGui");
    struct Wired {
        const char* widget;
        int tag;
    };
    // All of these share onButtonClick and are told apart by tag alone, so a new button needs a
    // tag, an entry here and a case in the switch.
    static const Wired kButtons[] = {
        {"button_show", kShow},       {"button_hide", kHide},
        {"button_message", kSend},    {"button_emoticon", kEmoticon},
        {"button_info", kInfo},       {"button_clan", kClanTab},
        {"button_global", kWorldTab}, {"button_challenge", kChallengeTab},
        {"buttonJoin", kJoin},        {"btn_suggest", kSuggest},
    };
    if (root) {
        for (const Wired& b : kButtons)
            if (fr::Button* button = clan_page::wire(root, b.widget, this, control_selector(ChatGui::onButtonClick),
                                                     b.tag))
                button->setTouchPriority(-1);
        setShown(root, "button_hide", false);
        setShown(root, "button_message", false);
        // The challenge tab is offered only while challenges may be registered.
        setShown(root, "button_challenge", ClanWarMgr::getInstance()->isChallengeRegisterTime());
        setLabel(root, "lblTextGlobal", localizedText("WORLD"));
        setLabel(root, "lblTextClan", localizedText("CLAN"));
        setLabel(root, "button_title_join", localizedText("JOIN"));
        setLabel(root, "labelJoinClan", localizedText("NEED_JOIN_CLAN"));
        setLabel(root, "lb_suggest", localizedText("L_SUGGEST"));
    }
    {
        // Without its place in the layout the box still takes the keyboard.
        CustomExt::UIWidget* input = root ? find(root, "input_text") : nullptr;
        const engine::Size size = input ? input->getSize() : engine::Size(200, 30);
        {
            inputBox = engine::EditBox::create(size);
            inputBox->setReturnType(engine::EditBox::ReturnType::Send);
            inputBox->setFont("Arial", 14);
            inputBox->setFontColor(engine::Color3B(0, 0, 0));
            inputBox->setMaxLength(kMaxInputLength);
            inputBox->setTouchPriority(-10000);
            inputBox->setName("chat_input");
            inputBox->setReturnCallback([this] { onReturnKey(); });
            inputBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // With the anchor in the middle, half the size puts the box's lower left corner on the
            // parent's origin: a box of 200 by 30 goes to (100, 15).
            inputBox->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            if (input)
                input->getRenderer()->addChild(inputBox);
            else
                background->addChild(inputBox);
        }
    }
    chatTable = clan_page::tableAt(root, background, this, this, engine::Size(kRowWidth, 300), "Panel_Join");
    if (chatTable) {
        chatTable->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BOTTOM_UP);
        chatTable->setName("chat_table");
        // The join panel stays: the table only took its size.
        setShown(root, "Panel_Join", true);
    }
    // The member table is given no delegate, so taps on its rows do not reach this class.
    memberTable = clan_page::tableAt(root, background, this, nullptr, engine::Size(150, 300), "list_mem");
    if (memberTable) memberTable->setName("chat_members");
    if (engine::Scale9Sprite* tab = engine::Scale9Sprite::create(engine::Rect(5, 5, 5, 5), "Chat/tab2.png")) {
        if (CustomExt::UIWidget* clanTab = root ? find(root, "button_clan") : nullptr)
            tab->setContentSize(clanTab->getSize());
        highlight = tab;
        // The panel holds the highlight until moveHighlight hangs it under a tab, which setMode
        // does below.
        addChild(highlight);
    }
    ClanOnlineMgr::getInstance()->listeners().add(this);
    // World lines reach the one panel of the city.
    ServerChatCommunication::globalMessageReceiver = [](const CndReceiveGlobalChat& line) {
        // The panel is looked up for each line and not captured, so the receiver does not hold on
        // to a deleted one; a line that finds no panel is dropped.
        if (CityScreens* screens = CityScreens::getCurInstance())
            if (ChatGui* chat = screens->getChatGui()) chat->addGlobalMessage(line);
    };
    setMode(kClanMode);
    showJoinClan();
    // The tables start hidden, like "button_hide"; callBackShow turns them on once the panel has
    // slid in.
    if (chatTable) chatTable->setVisible(false);
    if (memberTable) memberTable->setVisible(false);
}

void ChatGui::showPanelWidget(const std::string& name, bool shown) {
    if (root) setShown(root, name, shown);
}

void ChatGui::moveHighlight(const std::string& button) {
    CustomExt::UIWidget* tab = root ? find(root, button) : nullptr;
    if (!highlight || !tab) return;
    // The highlight has no parent for a moment. Without this extra reference, leaving the old tab
    // could delete it before the new one holds it; the release below gives the reference back.
    highlight->retain();
    highlight->removeFromParentAndCleanup(false);
    tab->getRenderer()->addChild(highlight, -1);
    highlight->release();
    highlight->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    highlight->setPosition(engine::Vec2(0, 0));
}

void ChatGui::callBackShow() {
    if (chatTable) chatTable->setVisible(true);
    if (memberTable) memberTable->setVisible(true);
}

void ChatGui::callBackHide() {
    if (chatTable) chatTable->setVisible(false);
    if (memberTable) memberTable->setVisible(false);
}

void ChatGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kShow:
        // The tables come on as the last step of the sequence, after the move. Hiding works the
        // same way: they stay on until the panel is out.
        runAction(engine::Sequence::create({engine::MoveTo::create(kSlideTime, engine::Vec2(0, getPositionY())),
                                            engine::CallFunc::create(this, callfunc_selector(ChatGui::callBackShow))}));
        showPanelWidget("button_show", false);
        showPanelWidget("button_hide", true);
        break;
    // Opening the clan window also folds the panel away, hence the fall into kHide.
    case kInfo: CityMgr::getInstance()->showMyClanGui(); [[fallthrough]];
    case kHide: {
        runAction(engine::Sequence::create({engine::MoveTo::create(kSlideTime, engine::Vec2(hiddenX(), getPositionY())),
                                            engine::CallFunc::create(this, callfunc_selector(ChatGui::callBackHide))}));
        showPanelWidget("button_show", true);
        showPanelWidget("button_hide", false);
        newMessageMark = false;
        break;
    }
    case kSend: sendInput(); break;
    case kWorldTab: setMode(kWorldMode); break;
    case kClanTab: setMode(kClanMode); break;
    case kChallengeTab: setMode(kChallengeMode); break;
    case kEmoticon: EmoticonGUI::getInstance()->show(node); break;
    case kJoin:
        // Without a castle building under "CLC_1" the cast gives null and the button does nothing.
        if (auto* castle = dynamic_cast<ClanCastleObject*>(data()->getBuilding("CLC_1"))) {
            // A ruined castle is rebuilt first; a standing one opens the clan window.
            if (GameDataMgr::gameState == GameState::kOwnCity && castle->state == MapObject::kStateRuined)
                castle->upgrade();
            else
                castle->showClan(nullptr, 0);
        }
        break;
    default: break;
    }
}

// Registers every touch-enabled layer of the panel again, the panel first and then its tree in
// child order. A stack takes the place of recursion: for children A and B, B is pushed first, so A
// and all below it are handled before B. Each layer is removed before it is added, so none is
// registered twice.
void ChatGui::updateTouch() {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<engine::Node*> todo = {this};
    while (!todo.empty()) {
        engine::Node* node = todo.back();
        todo.pop_back();
        if (auto* layer = dynamic_cast<engine::Layer*>(node); layer && layer->isTouchEnabled()) {
            touches->removeDelegate(layer);
            touches->addTargetedDelegate(layer, layer->getTouchPriority(), true);
        }
        // Children in order: pushed last first.
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) todo.push_back(*it);
    }
}

float ChatGui::hiddenX() const {
    // The columns' width ("nen" and "nen_2"), which the layout gives the panel's picture.
    const float columns = widthOf(root, "nen") + widthOf(root, "nen_2");
    // The open panel stands at x = 0, so minus its width puts it just outside the left edge: 400
    // wide gives -400. The columns are used only while the background has no width of its own.
    return -(background && background->getContentSize().width > 0 ? background->getContentSize().width : columns);
}

void ChatGui::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (visible || !background) return;
    // A slide still running would go on to move the panel after it was placed, so it is stopped
    // first. Hiding thus always leaves the panel folded, ready for "button_show".
    stopAllActions();
    setPosition(engine::Vec2(hiddenX(), getPositionY()));
    showPanelWidget("button_show", true);
    showPanelWidget("button_hide", false);
    newMessageMark = false;
}

// ---- tabs and header ---------------------------------------------------------------------------

void ChatGui::setMode(int chatMode) {
    // A tap on the open tab changes nothing, so the table is not reloaded and the reader keeps his
    // place.
    if (chatMode == mode) return;
    // Set before the rest, because the reload at the end counts and builds its rows by the new
    // mode.
    mode = chatMode;
    switch (mode) {
    case kClanMode:
        moveHighlight("button_clan");
        if (hasClan())
            showClanName();
        else
            showJoinClan();
        showPanelWidget("panel_chat", true);
        showPanelWidget("panel_challenge", false);
        showPanelWidget("input_text", true);
        break;
    case kChallengeMode:
        // The tab can also be opened through ChallengeScreens while initGUI has left its button
        // hidden, and the highlight needs a visible button to sit under.
        showPanelWidget("button_challenge", true);
        showPanelWidget("panel_chat", false);
        showPanelWidget("panel_challenge", true);
        showPanelWidget("input_text", false);
        moveHighlight("button_challenge");
        hideJoinClan();
        break;
    case kWorldMode:
        moveHighlight("button_global");
        hideJoinClan();
        hideClanName();
        showPanelWidget("panel_chat", true);
        showPanelWidget("panel_challenge", false);
        showPanelWidget("input_text", true);
        break;
    default: break;
    }
    reloadTable();
}

// The emblem is a child of the input box and sits just above it, so it moves and hides with the
// box. Each call replaces it whole. Avatar 7 loads "7.png"; if that cannot be loaded, an empty
// sprite still carries the name.
void ChatGui::setClan(const std::string& name, int avatar) {
    clanName = name;
    clanAvatar = avatar;
    if (emblem) emblem->removeFromParentAndCleanup(true);
    emblem = nullptr;
    // Without a box the name and the avatar are stored, but there is nothing to hang the emblem
    // on.
    if (!inputBox) return;
    char file[96];
    std::snprintf(file, sizeof file, "tarn_gui/NewProject/clan/small_avatar/%d.png", avatar);
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) picture = engine::Sprite::create();
    const engine::Size box = inputBox->getContentSize();
    const engine::Size size = picture->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, box.height + size.height / 2));
    if (LabelBM* label = LabelBM::create(name, FONT_TYPE_0, 200, engine::TextHAlignment::LEFT)) {
        label->setPosition(engine::Vec2(5 + label->getWidth() / 2 + size.width, size.height / 2));
        picture->addChild(label);
    }
    inputBox->addChild(picture);
    emblem = picture;
    // A new emblem is visible, so in the world tab it has to be hidden again.
    if (mode == kWorldMode) hideClanName();
}

void ChatGui::showClanName() {
    if (emblem) emblem->setVisible(data()->myInfo.clan.id != 0);
}

void ChatGui::hideClanName() {
    if (emblem) emblem->setVisible(false);
}

void ChatGui::showJoinClan() {
    joinClanShown = true;
    hideClanName();
    showPanelWidget("Panel_Join", true);
    updateOnlineNum();
}

// Also brings the clan's name back, which is why setMode calls hideClanName after it for the world
// tab and not before.
void ChatGui::hideJoinClan() {
    joinClanShown = false;
    showClanName();
    showPanelWidget("Panel_Join", false);
    updateOnlineNum();
}

// Those online out of all: 3 online and 9 offline read "3/12".
std::string ChatGui::getOnlineText() const {
    const ClanOnlineMgr* online = ClanOnlineMgr::getInstance();
    const size_t all = online->getOnline().size() + online->getOffline().size();
    return std::to_string(online->getOnline().size()) + "/" + std::to_string(all);
}

bool ChatGui::isOnlineCountShown() const { return hasClan(); }

void ChatGui::updateOnlineNum() {
    if (!root) return;
    setShown(root, "lbOnlineSTT", hasClan());
    setShown(root, "L_MEMBER", hasClan());
    setLabel(root, "lbOnlineSTT", getOnlineText());
    // Reloaded together with the label, so that the count and the member rows come from the same
    // state.
    if (memberTable) memberTable->reloadData();
}

// ---- lines -------------------------------------------------------------------------------------

void ChatGui::removeMemberChat(int userId) {
    removedMembers.push_back(userId);
    // Last to first, so that the indices of the lines still to look at stay.
    for (size_t i = clanLines.size(); i-- > 0;)
        if (clanLines[i].userId == userId) clanLines.erase(clanLines.begin() + static_cast<long>(i));
    // The lines leave the list in any tab, but the table has to be rebuilt only while it shows
    // them; the clan tab reloads when it is opened.
    if (mode == kClanMode) doRemoveChat();
}

// Requests and replays have fixed heights. A message is measured by making its labels: the height
// of a sample name, cut to a whole number, plus the text and a margin of 20, cut again. A name of
// 18.6 and a text of 40.5 give 18 + 40.5 + 20 = 78.5, so 78.
float ChatGui::getSizeOfMessage(const DataChat& line) const {
    if (line.kind == DataChat::kTroopRequest) return ChatItem::kRequestHeight;
    if (line.kind == DataChat::kSharedReplay) return ChatItem::kShareHeight;
    const std::string text = line.userId == 0 ? getClanSystemMessage(line.text) : line.text;
    constexpr float kTextWidth = 295.f;
    float nameHeight = 0.f;
    if (LabelBM* name = LabelBM::create("HE THONG", FONT_TYPE_9, kTextWidth, engine::TextHAlignment::LEFT))
        nameHeight = static_cast<float>(static_cast<int>(name->getHeight()));
    float textHeight = 0.f;
    if (LabelBM* message = LabelBM::create(text, FONT_TYPE_5, kTextWidth, engine::TextHAlignment::LEFT)) {
        // The emoticons are put in before the height is read, since they can change it.
        message->changeTextByEmoticon();
        textHeight = message->getHeight();
    }
    return static_cast<float>(static_cast<int>(nameHeight + textHeight + 20));
}

// The height is stored with the line, so the table can ask for row sizes again and again without
// making labels each time.
void ChatGui::addClanLine(DataChat line) {
    line.height = getSizeOfMessage(line);
    clanLines.push_back(std::move(line));
}

// Holds the history back for onGetRequestTroop, which merges it with the requests. A second
// history that comes before them replaces the first.
void ChatGui::keepClanHistory(std::vector<DataChat> lines) {
    history = std::move(lines);
    historyKept = true;
}

int ChatGui::clanLevelOf(int userId) {
    const UserInfoStruct* member = data()->getClanMember(userId);
    return member ? member->level : 0;
}

// Expects keepClanHistory to have been called before; otherwise only the requests are merged. An
// open request is looked up again after each removal, because erasing a line makes the old pointer
// invalid. The history is cleared at the end, so that a later reply does not add the same lines
// again.
void ChatGui::onGetRequestTroop(const std::vector<DataChat>& requests) {
    // A member has one open request: the list's requests take the place of those shown.
    for (const DataChat& r : requests)
        while (const DataChat* open = findRequest(r.userId)) eraseClanLine(open);
    const std::vector<DataChat> merged = mergeClanChat(history, requests);
    for (const DataChat& line : merged) addClanLine(line);
    updateLevel();
    reloadTable();
    // The last merged line decides: if the player was last online at 1000, a line from 1200 sets
    // the mark and one from 900 clears it. With nothing merged the mark stays as it was.
    if (!merged.empty()) newMessageMark = GameDataMgr::getInstance()->myInfo.lastOnlineTime < merged.back().time;
    // Comes after the merge, since the history may hold lines of members who have left.
    removeUnmemberChat();
    history.clear();
    historyKept = false;
}

// The time and the level are not taken from the reply: the line gets the time of its arrival and
// the level from the member list, or 0 for a sender who is not in it.
void ChatGui::onGetNewChat(const CmdReceivedClanChatMsg& reply) {
    DataChat line = reply.line;
    line.kind = DataChat::kMessage;
    line.time = Utility::getCurTime();
    line.level = clanLevelOf(line.userId);
    addClanLine(std::move(line));
    if (mode == kClanMode) doUpdateChat();
}

void ChatGui::onGetNewShare(const CmdReceivedClanChatMsg& reply) {
    DataChat line = reply.line;
    line.kind = DataChat::kSharedReplay;
    line.time = Utility::getCurTime();
    line.level = clanLevelOf(line.userId);
    addClanLine(std::move(line));
    if (mode == kClanMode) doUpdateChat();
}

// For lines made on this side. A userId of 0 makes a system line, whose text is put through
// getClanSystemMessage when it is measured and drawn.
void ChatGui::addMessage(int userId, const std::string& text) {
    DataChat line;
    line.userId = userId;
    line.text = text;
    line.time = Utility::getCurTime();
    addClanLine(std::move(line));
    if (mode == kClanMode) doUpdateChat();
}

void ChatGui::addGlobalMessage(const CndReceiveGlobalChat& packet) {
    DataChat line;
    line.userId = packet.senderId;
    line.userName = packet.senderName;
    line.text = packet.message;
    line.time = packet.time;
    // The packet's extra field serves as the sender's clan id; tableCellTouched hands it on to the
    // player menu.
    line.clanId = packet.extra;
    line.level = packet.senderLevel;
    line.height = getSizeOfMessage(line);
    worldLines.push_back(std::move(line));
    // The oldest go once the list is full.
    while (worldLines.size() > kMaxWorldLines) worldLines.pop_front();
    if (mode == kWorldMode) doUpdateChat();
}

// Lines of players who are not in the member list keep the level they have.
void ChatGui::updateLevel() {
    for (DataChat& line : clanLines)
        if (const UserInfoStruct* member = data()->getClanMember(line.userId)) line.level = member->level;
}

// Empties the clan's side only: the world lines stay.
void ChatGui::removeAllDataChat() {
    clanLines.clear();
    history.clear();
    historyKept = false;
    if (mode == kClanMode) reloadTable();
    showJoinClan();
}

void ChatGui::removeUnmemberChat() {
    const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers();
    // Before the member list is known nobody is taken for gone.
    if (!members) return;
    // Lines with userId 0 come from the system and have no member, so they are kept. The table is
    // rebuilt only if a line really went and the clan tab is open.
    const size_t before = clanLines.size();
    for (size_t i = clanLines.size(); i-- > 0;)
        if (clanLines[i].userId > 0 && !GameDataMgr::getClanMember(clanLines[i].userId, members))
            clanLines.erase(clanLines.begin() + static_cast<long>(i));
    if (clanLines.size() != before && mode == kClanMode) doRemoveChat();
}

// ---- sending -----------------------------------------------------------------------------------

bool ChatGui::sendText(const std::string& text) {
    // An empty text goes nowhere and spends no time of the world limit.
    if (text.empty()) return false;
    switch (mode) {
    case kWorldMode: {
        const long now = Utility::getCurTime();
        // A wait of exactly kWorldSendInterval is still too short. lastWorldSend changes only when
        // a text goes out, so refused tries do not lengthen the wait.
        if (now - lastWorldSend <= kWorldSendInterval) {
            DialogsView::get().popUpNotify(localizedText("GLOBAL_CHAT_TIME_LIMIT"), kWhite);
            return false;
        }
        lastWorldSend = now;
        // Line breaks are taken out of a world text; a clan text below is sent as it was typed.
        ServerChatCommunication::getInstance()->sendChat(Utility::removeEOLString(text).c_str());
        return true;
    }
    case kClanMode:
        if (!hasClan()) {
            DialogsView::get().popUpNotify(localizedText("NO_CLAN"), kWhite);
            return false;
        }
        ServerCommunication::getInstance()->sendClanChat(text);
        return true;
    default: return false;
    }
}

void ChatGui::sendInput() {
    if (!inputBox) return;
    const std::string text = inputBox->getText();
    // The box is emptied before sending, whatever the result, so a text refused by the time limit
    // has to be typed again.
    inputBox->setText("");
    sendText(text);
}

// ---- the table ---------------------------------------------------------------------------------

void ChatGui::reloadTable() {
    ++reloads;
    if (chatTable) chatTable->reloadData();
}

void ChatGui::reloadKeepingOffset() {
    if (!chatTable) {
        ++reloads;
        return;
    }
    // The offset is read before the reload and put back after it, so the lines the player is
    // reading stay in view.
    const engine::Vec2 offset = chatTable->getContentOffset();
    reloadTable();
    chatTable->setContentOffset(offset);
}

void ChatGui::doUpdateChat() {
    // The new line is already counted: with n = 10 it is row 9, and n - 2 = 8 was the newest row
    // before it. A single line has no row before it to ask for, so the table simply reloads.
    const int n = shownLineCount();
    // At the bottom (the newest row before this one built) the table follows the new line;
    // scrolled up it stays where the player reads.
    if (n <= 1 || !chatTable || chatTable->cellAtIndex(n - 2))
        reloadTable();
    else
        reloadKeepingOffset();
}

void ChatGui::doRemoveChat() { reloadTable(); }

int ChatGui::shownLineCount() const {
    if (mode == kClanMode) return static_cast<int>(clanLines.size());
    if (mode == kWorldMode) return static_cast<int>(worldLines.size());
    // The challenge tab has a list of its own and counts 0 here, which makes shownLine give null
    // for it.
    return 0;
}

const DataChat* ChatGui::shownLine(int index) const {
    if (index < 0 || index >= shownLineCount()) return nullptr;
    // Only the clan and world modes get this far. The pointer is good only until its list changes,
    // so it must not be kept.
    return mode == kClanMode ? &clanLines[static_cast<size_t>(index)] : &worldLines[static_cast<size_t>(index)];
}

int ChatGui::numberOfCellsInTableView(engine::TableView* table) {
    // The member table has a fixed number of rows; those not shown are given a height of 0 in
    // tableCellSizeForIndex.
    if (table == memberTable) return ClanOnlineMgr::kRows;
    if (mode == kChallengeMode) return static_cast<int>(challengeRows.size());
    return shownLineCount();
}

// Only a tap on a world line opens the player menu. The player is put together from the line
// alone, as he need not be in the member list.
void ChatGui::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (table != chatTable || mode != kWorldMode || !cell) return;
    const DataChat* line = shownLine(cell->getIdx());
    ClanMemberActionDialog* menu = line ? ClanMemberActionDialog::getInstance() : nullptr;
    if (!menu) return;
    UserInfoStruct user;
    user.userId = line->userId;
    user.name = line->userName;
    user.clan.id = line->clanId;
    // The menu is a shared dialog and may still hang where it was last opened; a node has to leave
    // its old parent before it is added to a new one.
    menu->removeFromParentAndCleanup(false);
    // A point beside the text at half the row's height, turned from the cell's space into the
    // world's and then into the panel's, because the menu becomes a child of the panel and not of
    // the cell.
    const engine::Vec2 world = cell->convertToWorldSpace(engine::Vec2(ChatItem::getWidthChat(), line->height / 2));
    menu->setPosition(convertToNodeSpace(world));
    // Title 4: a player seen outside any clan page.
    menu->startDialog(4, user);
    addChild(menu, 100);
}

engine::Size ChatGui::tableCellSizeForIndex(engine::TableView* table, int idx) {
    if (table == memberTable) {
        const bool shown = ClanOnlineMgr::getInstance()->isRowShown(idx);
        return engine::Size(table->getViewSize().width, shown ? 40.f : 0.f);
    }
    if (mode == kChallengeMode) return engine::Size(kRowWidth, kChallengeRowHeight);
    const DataChat* line = shownLine(idx);
    if (!line) return engine::Size(kRowWidth, 0);
    if (line->kind == DataChat::kTroopRequest) return engine::Size(kRowWidth, ChatItem::kRequestHeight);
    if (line->kind == DataChat::kSharedReplay) return engine::Size(kRowWidth, ChatItem::kShareHeight);
    return engine::Size(kRowWidth, line->height);
}

// Serves both tables. The old row is taken out of a reused cell first, then one new row is made
// for the table and the mode; an index without data gives back the empty cell.
engine::TableViewCell* ChatGui::tableCellAtIndex(engine::TableView* table, int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    cell->removeChildByTag(kRowTag, true);
    if (table == memberTable) {
        const ClanOnlineMgr::Row row = ClanOnlineMgr::getInstance()->rowAt(idx);
        if (row.userId == 0) return cell;
        if (MemberItem* item = MemberItem::create()) {
            const UserInfoStruct* member = data()->getClanMember(row.userId);
            item->setUserData(member ? member->name : std::string(), row.online, idx % 2 == 0);
            cell->addChild(item, 0, kRowTag);
        }
        return cell;
    }
    if (mode == kChallengeMode) {
        if (idx < 0 || static_cast<size_t>(idx) >= challengeRows.size()) return cell;
        if (ChallengeItem* row = ChallengeItem::create()) {
            row->setBattleChallenge(challengeRows[static_cast<size_t>(idx)], idx);
            // The item builds downwards from its own y = 0, so it hangs from the top edge of the
            // cell.
            row->setPosition(engine::Vec2(0, kChallengeRowHeight));
            cell->addChild(row, 0, kRowTag);
        }
        return cell;
    }
    const DataChat* line = shownLine(idx);
    ChatItem* item = line ? ChatItem::create() : nullptr;
    if (!item) return cell;
    if (line->kind == DataChat::kTroopRequest) {
        item->setRequest(*line, idx);
    } else if (line->kind == DataChat::kSharedReplay) {
        item->setSharedReplay(*line, idx);
    } else if (line->userId == 0) {
        // A system line keeps its raw text in the list; the readable text and the colour are both
        // worked out from it here.
        item->setMessage(line->level, localizedText("SYSTEM"), getClanSystemMessage(line->text),
                         getColorMessage(line->text), line->time, 0);
    } else {
        // The name in the member list goes before the one stored in the line; a sender who is not
        // in the clan is shown under the line's own name.
        const UserInfoStruct* member = data()->getClanMember(line->userId);
        item->setMessage(line->level, member ? member->name : line->userName, line->text, Utility::getColor(8),
                         line->time, line->userId);
    }
    item->setPosition(engine::Vec2(0, item->getContentSize().height));
    cell->addChild(item, 0, kRowTag);
    return cell;
}

// ---- the challenge tab -------------------------------------------------------------------------

void ChatGui::setChallengeRows(const std::vector<DataChallenge>& rows, bool onlyInTab) {
    // The rows are stored in any case, so they are there when the tab is opened. The reload is
    // left out while the panel is not running, or when onlyInTab is set and another tab is open.
    challengeRows = rows;
    if (!isRunning() || (onlyInTab && mode != kChallengeMode)) return;
    reloadTable();
}
