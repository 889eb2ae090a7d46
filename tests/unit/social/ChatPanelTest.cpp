// The chat panel: the merge of history and requests in either order, the world send limit, the
// system lines, the bounded world list, the rows' edge cases and the emoticon codes and picker.
#include "Engine/GUI/framework/control/Emoticon.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ChatSystemLines.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ChatItem.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/EmoticonGUI.h"
#include "Game/Network/Chat/ChatCommands.h"
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/base/Director.h"
#include "engine/nodes/EditBox.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "support/ClanChatBytes.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/CityChatPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Sets up a player, id 11 in clan 31, with a clock standing at 1000, and records what goes to the
// two servers in two separate lists. The tests use the panel by typing, sending or delivering
// replies, and then compare its lines, its rows and the recorded commands.
class ChatPanel : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordCommands(gameSent);
        // The world chat has its own connection and so its own observer. The observer is static
        // and writes into this fixture's list, which is why TearDown must remove it before the
        // fixture is gone.
        ServerChatCommunication::sendObserver = [this](const CPacket& p) { worldSent.push_back(p.getCommandId()); };
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        data->myInfo.clan.id = 31;
        // The clock is a plain value that the tests move by hand, so waits are tested without
        // waiting. The message times used below, such as 900 and 990, lie shortly before it.
        Utility::curTime = 1000;
        chat = testing_support::cityChatPanel();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        ServerChatCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    bool deliver(int command, const Body& body) { return reply_fixtures::deliver(wire_bytes::reply(command, 0, body)); }
    // Fills the clan from pairs of id and title. The names are made from the ids, and the level is
    // 7 for everyone.
    void members(const std::vector<std::pair<int, int>>& idAndTitle) {
        std::vector<UserInfoStruct> list;
        for (auto [id, title] : idAndTitle) {
            UserInfoStruct u;
            u.userId = id;
            u.clanTitle = title;
            u.name = "m" + std::to_string(id);
            u.level = 7;
            list.push_back(u);
        }
        data->setClanMemBer(list, {}, {});
        // Setting the member list may itself send a request, which must not be counted among the
        // commands a test expects.
        gameSent.clear();
    }
    // Builds the message from an empty reply and then writes its fields directly, so the tests
    // that use it depend on how the panel stores a line and not on the layout of the packet.
    void worldLine(int id, const std::string& text) {
        const std::vector<char> bytes = wire_bytes::reply(chat_cmd::GLOBAL_CHAT, 0, Body());
        CndReceiveGlobalChat line(bytes.data(), static_cast<int>(bytes.size()));
        line.senderId = id;
        line.senderName = "w" + std::to_string(id);
        line.message = text;
        line.time = 900;
        chat->addGlobalMessage(line);
    }
    // Reduces lines to their times, which is enough to check the order and to find duplicates, as
    // the sample lines all have different times.
    std::vector<long long> timesOf(const std::vector<DataChat>& lines) {
        std::vector<long long> out;
        for (const DataChat& l : lines) out.push_back(l.time);
        return out;
    }

    // Both lists hold the command ids in the order of sending.
    std::vector<int> gameSent;
    std::vector<int> worldSent;
    GameDataMgr* data = nullptr;
    ChatGui* chat = nullptr;
};

TEST_F(ChatPanel, HistoryAndRequestsMergeInTimeOrderWhicheverComesFirst) {
    members({{11, 3}, {12, 3}});
    // 4003 then 3013.
    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, clan_chat_bytes::history()));
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, clan_chat_bytes::requestList()));
    // The requests carry the times 150 and 250 and the history 100, 200 and 300. A request
    // therefore has to be placed between two messages and cannot just be added at the end.
    const std::vector<long long> inOrder = {100, 150, 200, 250, 300};
    EXPECT_EQ(timesOf(chat->getClanLines()), inOrder);

    // 3013 first (the requests alone), then 4003 asks for them again: each request once.
    chat->removeAllDataChat();
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, clan_chat_bytes::requestList()));
    EXPECT_EQ(timesOf(chat->getClanLines()), (std::vector<long long>{150, 250}));
    ASSERT_TRUE(deliver(mail_cmd::GET_CLAN_CHAT, clan_chat_bytes::history()));
    // This is the second delivery of the same requests since the list was emptied. Appending them
    // without a check would show 150 and 250 twice.
    ASSERT_TRUE(deliver(clan_cmd::GET_REQUEST_TROOP, clan_chat_bytes::requestList()));
    EXPECT_EQ(timesOf(chat->getClanLines()), inOrder);
}

TEST_F(ChatPanel, WorldSendsWaitFiveSecondsAndAnEmptySendSpendsNothing) {
    chat->setMode(ChatGui::kWorldMode);
    struct Case {
        long at;
        const char* text;
        bool sent;
    };
    // The wait must be longer than five seconds: after the send at 1000, 1005 is refused and 1006
    // goes out. The new wait counts from 1006, so 1011 is refused. The empty send at 1012 does not
    // start a wait, which is why "y" still goes out within the same second.
    const std::vector<Case> cases = {
        {1000, "hi", true}, {1003, "", false}, {1005, "again", false}, {1006, "again", true},
        {1011, "x", false}, {1012, "", false}, {1012, "y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + " \"" + c.text + "\"");
        Utility::curTime = c.at;
        worldSent.clear();
        chat->getInputBox()->setText(c.text);
        chat->onReturnKey();
        EXPECT_EQ(worldSent.size(), c.sent ? 1u : 0u);
        // The box is emptied after a refused send too, so the text typed too early is not kept.
        EXPECT_TRUE(chat->getInputBox()->getText().empty());
    }
    // The send button takes the same way.
    Utility::curTime = 1020;
    worldSent.clear();
    chat->getInputBox()->setText("");
    chat->sendInput();
    EXPECT_TRUE(worldSent.empty());
    // Still the time of "y" at 1012. An empty send at 1020 must not move it, or the next real
    // message would have to wait.
    EXPECT_EQ(chat->getLastWorldSend(), 1012);
}

TEST_F(ChatPanel, ClanSendsGoToTheGameServerOnlyWithAClan) {
    // The box takes 50 characters at most.
    chat->getInputBox()->setText(std::string(60, 'a'));
    // Longer text is cut to the limit, not refused as a whole.
    EXPECT_EQ(chat->getInputBox()->getText().size(), static_cast<size_t>(ChatGui::kMaxInputLength));
    chat->getInputBox()->setText("hello clan");
    chat->sendInput();
    // No tab was chosen, so this also relies on the panel starting on the clan tab. Comparing the
    // whole list shows that the text was sent once.
    EXPECT_EQ(gameSent, (std::vector<int>{mail_cmd::SEND_CLAN_CHAT}));
    gameSent.clear();
    // Clan id 0 means no clan. The text must then reach neither server, so it may not fall through
    // to the world chat either.
    data->myInfo.clan.id = 0;
    chat->getInputBox()->setText("hello clan");
    chat->sendInput();
    EXPECT_TRUE(gameSent.empty());
    EXPECT_TRUE(worldSent.empty());
}

TEST_F(ChatPanel, SystemLinesTakeTheirKindsTextAndNamesInOnePass) {
    // A small set of texts stands in for the language files, so the expected lines do not change
    // when a translation does.
    const std::map<std::string, std::string> texts = {
        {"ClanMsg4", "@Name joined"},
        {"ClanMsg7", "@Name1 made @Name2 @type"},
        {"ClanMsg9", "@Name is now @type"},
        {"ClanMsg10", "@Name1 and @Name2"},
        {"OTHER_NOTIFY_HELP", "@Name asks for help"},
        {"HELP_OCCUPY_RESULT", "@Name1 took @Name2 from @Name3"},
        {"UNLOCK_HOLY_TEXT", "@Name is open"},
        {"CLAN_TITLE_2", "elder"},
        {"ARM_22", "the healer"},
    };
    // A key without a text comes back as it is. The function holds the map by reference, so the
    // map has to outlive it.
    const chat_lines::TextLookUp lookUp = [&texts](const std::string& key) {
        auto it = texts.find(key);
        return it == texts.end() ? key : it->second;
    };
    struct Case {
        const char* payload;
        const char* shown;
    };
    // The payload is a kind number followed by its parts, split at the @ signs. In "3@Bob@Ann@2"
    // the second part fills @Name1, the first fills @Name2, and the 2 is looked up as
    // CLAN_TITLE_2, which gives "Ann made Bob elder". A part that is missing is replaced by
    // nothing, so the spaces around it stay.
    const std::vector<Case> cases = {
        {"1@Ann", "Ann joined"},
        {"3@Bob@Ann@2", "Ann made Bob elder"},
        {"4@Bob@2", "Bob is now elder"},
        {"9@Ann", "Ann asks for help"},
        {"10@Ann@Bob@Cy", "Ann took Bob from Cy"},
        {"11@ARM_22", "the healer is open"},
        // Short payloads leave the places empty.
        {"10@Ann", "Ann took  from "},
        {"3@Bob", " made Bob "},
        {"1", " joined"},
        // A ready text is shown as it is.
        {"Bea sent you holy water!", "Bea sent you holy water!"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(chat_lines::systemMessage(c.payload, lookUp), c.shown);
    }
    // A name holding a placeholder is put in as it stands, never rewritten.
    EXPECT_EQ(chat_lines::fillPlaceholders("@Name2 made @Name1 @type",
                                           {{"@Name2", "Bob@Name1"}, {"@type", "elder"}, {"@Name1", "Ann@type"}}),
              "Bob@Name1 made Ann@type elder");
    // @Name is also the beginning of @Name1. The longer name has to win although it is listed
    // second, or the result would be "a1/a".
    EXPECT_EQ(chat_lines::fillPlaceholders("@Name1/@Name", {{"@Name", "a"}, {"@Name1", "b"}}), "b/a");
    // Colours by kind.
    const std::vector<std::pair<const char*, int>> colours = {{"2@a", 2}, {"5@a@b", 2}, {"1@a", 5},  {"6@a", 5},
                                                              {"7@a", 6}, {"9@a", 8},   {"ready", 8}};
    // A ready text has no kind number and takes colour 8, the same as kind 9.
    for (auto [payload, colour] : colours) EXPECT_EQ(getColorIndexMessage(payload), colour) << payload;
}

TEST_F(ChatPanel, ADiceGiftIsASystemLineOfTheClanChatAndAShortOneNothing) {
    ASSERT_TRUE(deliver(mail_cmd::DICE_FROM_DONATE, Body().intv(12).str("Bea")));
    ASSERT_EQ(chat->getClanLines().size(), 1u);
    // Sender id 0 marks a system line, which belongs to no member.
    EXPECT_EQ(chat->getClanLines()[0].userId, 0);
    EXPECT_FALSE(chat->getClanLines()[0].text.empty());
    // The name is missing from this body. The reply is still taken as handled, but no half-filled
    // line may be added.
    ASSERT_TRUE(deliver(mail_cmd::DICE_FROM_DONATE, Body().intv(12)));
    EXPECT_EQ(chat->getClanLines().size(), 1u);
}

TEST_F(ChatPanel, TheWorldListKeepsTheNewestLines) {
    // Three lines more than the list can hold, with sender ids counted from 1. The senders 1, 2
    // and 3 are pushed out, so the oldest line left is that of 4.
    for (size_t i = 0; i < ChatGui::kMaxWorldLines + 3; ++i) worldLine(static_cast<int>(i) + 1, "w");
    // An ASSERT, because front() and back() of an empty list would be undefined.
    ASSERT_EQ(chat->getWorldLines().size(), ChatGui::kMaxWorldLines);
    EXPECT_EQ(chat->getWorldLines().front().userId, 4);
    EXPECT_EQ(chat->getWorldLines().back().userName, "w" + std::to_string(ChatGui::kMaxWorldLines + 3));
}

TEST_F(ChatPanel, TheSameTabAgainDoesNotReloadAndRemovalsReloadOnlyTheClanTab) {
    members({{11, 3}, {12, 3}});
    // Counted after the members are set, so that any reload they cause belongs to the baseline.
    const int reloads = chat->getReloadCount();
    chat->setMode(ChatGui::kClanMode);
    EXPECT_EQ(chat->getReloadCount(), reloads);
    chat->setMode(ChatGui::kWorldMode);
    EXPECT_EQ(chat->getReloadCount(), reloads + 1);
    chat->addMessage(12, "bye");
    chat->removeMemberChat(12);
    // The line of member 12 is removed while the world tab is shown. The data changes, but the
    // table on the screen does not show it and needs no reload.
    EXPECT_EQ(chat->getReloadCount(), reloads + 1);
    EXPECT_TRUE(chat->getClanLines().empty());
    // Lines of the shown tab come in; of the other they do not touch the table.
    worldLine(5, "hi");
    // The table counts the lines of the shown tab, so the one world line gives one cell.
    EXPECT_EQ(chat->numberOfCellsInTableView(chat->getChatTable()), 1);
}

TEST_F(ChatPanel, AWorldRowOpensTheMenuOfItsSenderAndAClanRowNothing) {
    worldLine(77, "hi");
    engine::TableViewCell* cell = engine::TableViewCell::create();
    // Row 0 exists in both lists by the time it is touched, so the same cell can be tried on
    // either tab and only the tab differs.
    cell->setIdx(0);
    chat->addMessage(12, "clan line");
    chat->tableCellTouched(chat->getChatTable(), cell); // the clan tab
    ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance();
    // The menu is shared and may be left over from earlier, so its mere existence proves nothing.
    // What counts is that it was not attached to this panel.
    EXPECT_TRUE(!menu || menu->getParent() != chat);
    chat->setMode(ChatGui::kWorldMode);
    chat->tableCellTouched(chat->getChatTable(), cell);
    menu = ClanMemberActionDialog::getCurInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), chat);
    // The menu gets its player from the world line itself, id and name, as no member with id 77
    // was set up.
    EXPECT_EQ(menu->getPlayer().userId, 77);
    EXPECT_EQ(menu->getPlayer().name, "w77");
    EXPECT_EQ(menu->getViewerRole(), 4);
    // A row past the list opens nothing new.
    menu->removeFromParentAndCleanup(false);
    // The world list has one line, so index 5 has none behind it. The menu was detached just
    // before, and a parent that is still null shows that it was not opened again.
    cell->setIdx(5);
    chat->tableCellTouched(chat->getChatTable(), cell);
    EXPECT_EQ(menu->getParent(), nullptr);
}

TEST_F(ChatPanel, UpdateTouchPutsThePanelsControlsBackOnTheDispatcher) {
    screen->addChild(chat);
    step(1.f / 60);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // The button may be a child of the panel or sit in the loaded layout, so both places are
    // tried. The cast gives null when a node of that name is of another type.
    fr::Button* show = dynamic_cast<fr::Button*>(chat->getChildByName("button_show"));
    if (!show) show = layout_widgets::hostedButton(chat->getRoot(), "button_show");
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->isTouchEnabled());
    touches->removeDelegate(show); // as when another screen took the touches over
    // Confirms that the removal worked; without it the last check could pass even if updateTouch
    // did nothing.
    ASSERT_FALSE(touches->isRegistered(show));
    chat->updateTouch();
    EXPECT_TRUE(touches->isRegistered(show));
    chat->removeFromParentAndCleanup(false);
}

TEST_F(ChatPanel, RowsShowTheLeaderInYellowAndNoLevelOnSystemLines) {
    members({{11, 3}, {12, 1}});
    // A colour unlike yellow in all three parts, so it is clear whether the row kept what it was
    // given or replaced it.
    const engine::Color3B grey(10, 20, 30);
    struct Case {
        const char* name;
        int userId;
        bool badge;
        bool yellow;
    };
    // Member 12 has title 1 and is the leader. Id 0 is nobody in the list and stands for the
    // system.
    for (const Case& c :
         std::vector<Case>{{"leader", 12, true, true}, {"member", 11, true, false}, {"system", 0, false, false}}) {
        SCOPED_TRACE(c.name);
        ChatItem* row = ChatItem::create();
        // The call passes the sender's id but no title, so the row has to look the sender up in
        // the member list to know that he is the leader. The list must be set before.
        row->setMessage(7, "n", "text", grey, 990, c.userId);
        EXPECT_EQ(row->hasLevelBadge(), c.badge);
        ASSERT_NE(row->getMessageLabel(), nullptr);
        EXPECT_EQ(row->getMessageLabel()->getColor(), c.yellow ? engine::Color3B(255, 255, 0) : grey);
        EXPECT_GT(row->getRowHeight(), 0.f);
    }
}

TEST_F(ChatPanel, RequestRowsHideTheDonateButtonWhenFullMineOrGivenFive) {
    members({{11, 3}, {12, 3}});
    struct Case {
        const char* name;
        int userId;
        int donated;
        int ownGifts;
        bool button;
        bool notice;
    };
    // The capacity is 20, so 20 donated units are full. The player is 11, so a request by 11 is
    // his own. At four gifts he may still give; at five the button goes and a notice takes its
    // place, while the full and own requests lose the button without any notice.
    const std::vector<Case> cases = {
        {"open", 12, 5, 0, true, false},       {"full", 12, 20, 0, false, false},
        {"my own", 11, 0, 0, false, false},    {"four given", 12, 5, 4, true, false},
        {"five given", 12, 5, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataChat line;
        line.kind = DataChat::kTroopRequest;
        line.userId = c.userId;
        line.donated = c.donated;
        line.capacity = 20;
        line.time = 990;
        // His gifts are listed by troop kind with an amount. With none given the list stays empty,
        // without an entry of 0.
        if (c.ownGifts) line.donatedByMe = {{"ARM_1", c.ownGifts, 1}};
        ChatItem* row = ChatItem::create();
        row->setRequest(line, 0);
        // For a member's request the button exists even when it is hidden, so visibility is what
        // is compared.
        ASSERT_NE(row->getDonateButton(), nullptr);
        EXPECT_EQ(row->getDonateButton()->isVisible(), c.button);
        EXPECT_EQ(row->getDonatedNotice() != nullptr, c.notice);
        EXPECT_TRUE(row->isRequest());
    }
    // A former member's request: an empty row of the fixed height.
    DataChat gone;
    gone.kind = DataChat::kTroopRequest;
    // 99 is not among the members set above, which is how the row recognises someone who has left.
    gone.userId = 99;
    gone.capacity = 20;
    ChatItem* row = ChatItem::create();
    row->setRequest(gone, 0);
    // Here the parts are missing altogether and not just hidden, so code that uses them has to
    // check for null.
    EXPECT_EQ(row->getDonateButton(), nullptr);
    EXPECT_EQ(row->getNameLabel(), nullptr);
    EXPECT_FLOAT_EQ(row->getContentSize().height, ChatItem::kRequestHeight);
}

TEST_F(ChatPanel, MemberNamesAreCutAfterElevenCharacters) {
    // Eleven characters stay whole and the twelfth causes the cut. The last name is twelve letters
    // of two bytes each, and keeping eleven of them, 22 bytes, shows that letters are counted and
    // that none is split.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Abcdefghijk", "Abcdefghijk"},
        {"Abcdefghijkl", "Abcdefghijk..."},
        {"", ""},
        {"\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91",
         "\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91..."}};
    for (const auto& [name, shown] : cases) EXPECT_EQ(MemberItem::shownName(name), shown) << name;
    MemberItem* row = MemberItem::create();
    ASSERT_NE(row, nullptr);
    row->setUserData("Abcdefghijkl", true, false);
    EXPECT_EQ(row->getNameLabel()->getString(), "Abcdefghijk...");
    EXPECT_FALSE(row->getBackgroundSprite()->isVisible());
}

TEST_F(ChatPanel, EmoticonCodesMatchInAnyLetterCase) {
    Emoticon e;
    // The spellings of one code lead to the same picture folder: ":d" and ":D" to 15, and the
    // three forms of "o.o" to 19.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {":d", "15/idle/image0000.png"},  {":D", "15/idle/image0000.png"},  {"o.O", "19/idle/image0000.png"},
        {"O.O", "19/idle/image0000.png"}, {"o.o", "19/idle/image0000.png"}, {":x", "0/idle/image0000.png"}};
    for (auto [code, frame] : cases) EXPECT_EQ(e.getFrame(code), frame) << code;
    // The number in the file name goes from 0000 to 0001. The folder follows the code passed in,
    // although the last picture asked for belonged to another code.
    EXPECT_EQ(e.getNextFrame(":D"), "15/idle/image0001.png");
}

TEST_F(ChatPanel, ThePickerHoldsTwentyOneInRowsOfSixAndSendsUnderTheWorldLimit) {
    // 21 emoticons in rows of six need 3.5 rows, rounded up to 4.
    EXPECT_EQ(EmoticonGUI::rowCount(), 4);
    engine::Node* grid = engine::Node::create();
    EmoticonGUI::getInstance()->addEmoticon(grid);
    // Counts the children by height. This works because the items of one row are given exactly the
    // same y.
    std::map<float, int> perRow;
    for (engine::Node* child : grid->getChildren()) ++perRow[child->getPositionY()];
    std::vector<int> counts;
    // The map is sorted by rising y, so it is read backwards to go from the top row down. The
    // incomplete row of three has to be the last.
    for (auto it = perRow.rbegin(); it != perRow.rend(); ++it) counts.push_back(it->second);
    EXPECT_EQ(counts, (std::vector<int>{6, 6, 6, 3}));

    chat->setMode(ChatGui::kWorldMode);
    chat->getInputBox()->setText("typed");
    chat->sendInput();
    // This typed message went out at 1000 and started the wait that the emoticons below have to
    // respect.
    ASSERT_EQ(worldSent.size(), 1u);
    Utility::curTime = 1004;
    EmoticonItem* item = EmoticonItem::createEmoticonItem(14, 1.f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getCode(), ":d");
    // Four seconds after the message the emoticon is refused. At 1006, past the five seconds, the
    // same click sends it, so typing and the picker share one limit.
    item->onButtonClick(nullptr, 0);
    EXPECT_EQ(worldSent.size(), 1u);
    Utility::curTime = 1006;
    item->onButtonClick(nullptr, 0);
    EXPECT_EQ(worldSent.size(), 2u);
    // Drops the shared picker, so that a later user starts with a new one.
    EmoticonGUI::destroyInstance();
}

} // namespace
