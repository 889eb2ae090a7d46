// The inbox page's cells: the button and its label by message type, one delete for every mail
// of a kind, the daily-G card's row while the card runs (its button off once collected today),
// a used gift code's received mark, and read marks keyed safely whatever the list's ids hold.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Mail/MessageBoxGUI.h"
#include "Game/GUIs/Mail/MessageItem.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/Mail/Inbox.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;

// Noon in UTC, so the date is also 20 November in zones from twelve hours behind to just under
// twelve ahead. The card test compares this day with whole dates.
constexpr long kNow = 1700481600; // 2023-11-20

// Puts an inbox page on the stage without opening the dialog around it. page() takes a message
// list, cell() fetches one row's cell, and a test then reads the row's widgets or calls
// onButtonClick() with the row's index.
class InboxCells : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        data = GameDataMgr::getInstance();
        data->myInfo.userId = 11;
        data->myInfo.coin = 100;
        CityMgr::getInstance();
        Utility::setCurTime(kNow);
        // A static flag outlives a test, so it is set here whatever an earlier one left in it.
        GameDataMgr::newUpdate = false;
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // The list shown can be longer than the one given, because the page adds the card's row
    // itself; read getListMessage() for the real rows.
    MessageBoxGUI* page(const std::vector<DataMessage>& list) {
        MessageBoxGUI* box = MessageBoxGUI::create();
        box->setListMessage(list);
        screen->addChild(box);
        step(1.f / 60);
        return box;
    }
    // Asks the page to provide the cell for row i, so the result reflects the data at the time of
    // the call. Fetch it again after a click instead of keeping an old pointer.
    MessageItem* cell(MessageBoxGUI* box, int i) {
        return dynamic_cast<MessageItem*>(box->tableCellAtIndex(box->getTable(), i));
    }
    static DataMessage message(int type, const std::string& id, const std::string& msg = "") {
        DataMessage m;
        m.type = type;
        m.id = id;
        m.msg = msg;
        return m;
    }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

// The caption is a child label of the button, found by tag. An empty string means that the button
// or its label is missing.
std::string buttonText(MessageItem* c) {
    fr::Button* b = hostedButton(c->getSlot(), "button");
    auto* l = b ? dynamic_cast<LabelBM*>(b->getChildByTag(MessageItem::kLabelTag)) : nullptr;
    return l ? l->getString() : "";
}

TEST_F(InboxCells, EachTypeHasItsButton) {
    const struct {
        int type;
        const char* label;
    } cases[] = {{1, "L_BUY_G_NOW"}, {3, "SHARE"},     {5, "JOIN_EVENT"},     {9, "DETAIL_POPUP"},
                 {13, "L_VIEW_GOD"}, {14, "VIEW_NOW"}, {16, "L_RECEIVE_NOW"}, {18, "LABEL_UPDATE"}};
    std::vector<DataMessage> list;
    for (const auto& c : cases) list.push_back(message(c.type, std::to_string(c.type)));
    // Type 0 goes in last and lands in row 8, after the eight types with a button; its row must
    // hide the button.
    list.push_back(message(0, "0"));
    MessageBoxGUI* box = page(list);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(buttonText(cell(box, static_cast<int>(i))), localizedText(cases[i].label)) << cases[i].type;
    EXPECT_FALSE(isShown(cell(box, static_cast<int>(std::size(cases)))->getSlot(), "button"));
}

// Mails 31 and 32 share type 14 and 33 has type 13. Clicking one type-14 row removes both from
// CityMgr with a single DELETE_MAIL, without waiting for a reply, and leaves 33 alone.
TEST_F(InboxCells, EitherOfTwoTournamentMailsDeletesBothWithOneRequest) {
    DataNewMail a;
    a.id = 31;
    a.type = 14;
    DataNewMail b = a;
    b.id = 32;
    DataNewMail other = a;
    other.id = 33;
    other.type = 13;
    CityMgr::getInstance()->getMails() = {a, b, other};
    MessageBoxGUI* box = page(BattleReportGUI::buildMessageList({}, CityMgr::getInstance()->getMails()));
    ASSERT_EQ(box->getListMessage().size(), 3u);
    box->onButtonClick(1);
    ASSERT_EQ(testing_support::countOf(sent, mail_cmd::DELETE_MAIL), 1);
    std::vector<int> left;
    for (const DataNewMail& m : CityMgr::getInstance()->getMails()) left.push_back(m.id);
    EXPECT_EQ(left, std::vector<int>{33});
}

TEST_F(InboxCells, TheCardsRowWhileTheCardRunsAndOncePerDay) {
    EventConfig::eventCardDailyGift = 7;
    data->setDataGiftCard(1, 20231101, 20231125, 0);
    MessageBoxGUI* box = page({message(1, "a")});
    // One message went in and two rows come out: the running card's row follows the messages.
    ASSERT_EQ(box->getListMessage().size(), 2u);
    EXPECT_EQ(box->getListMessage()[1].type, MessageBoxGUI::kCardType);
    EXPECT_TRUE(hostedButton(cell(box, 1)->getSlot(), "button")->isEnabled());
    box->onButtonClick(1);
    // The second click on the same day must neither pay nor send: 100 + 7 = 107 and a single
    // packet.
    box->onButtonClick(1);
    EXPECT_EQ(data->myInfo.coin, 107);
    EXPECT_EQ(testing_support::countOf(sent, 7024), 1);
    EXPECT_FALSE(hostedButton(cell(box, 1)->getSlot(), "button")->isEnabled());
    // A card that has ended lists no row.
    data->setDataGiftCard(1, 20231101, 20231119, 0);
    EXPECT_EQ(page({message(1, "a")})->getListMessage().size(), 1u);
}

TEST_F(InboxCells, AUsedGiftCodeShowsTheReceivedMark) {
    // The received mark lives in UserDefault under a key made from the code itself, which a type-7
    // message carries in msg. It is stored before the page is built, and the second code, without
    // a mark, keeps its button.
    engine::UserDefault::getInstance()->setIntegerForKey(data->getGiftCodeKey("SPRING24").c_str(), 1);
    MessageBoxGUI* box = page({message(7, "g1", "SPRING24"), message(7, "g2", "AUTUMN24")});
    EXPECT_TRUE(isShown(cell(box, 0)->getSlot(), "received_img"));
    EXPECT_FALSE(isShown(cell(box, 0)->getSlot(), "button"));
    EXPECT_FALSE(isShown(cell(box, 1)->getSlot(), "received_img"));
    EXPECT_TRUE(isShown(cell(box, 1)->getSlot(), "button"));
}

TEST_F(InboxCells, ReadMarksAreKeyedSafely) {
    // An id of plain characters goes into the key unchanged.
    EXPECT_EQ(Inbox::readMarkKey(7, "public", "12"), "7_public12");
    for (const char* id : {"<a>", "x&y", "../../z", "a b"}) {
        // These ids hold brackets, an ampersand, slashes and a space. The key may contain just
        // letters, digits, underscore, dot and hyphen, and must still tell the public list from
        // the private one.
        const std::string key = Inbox::readMarkKey(7, "public", id);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_.-"),
                  std::string::npos)
            << id;
        EXPECT_NE(key, Inbox::readMarkKey(7, "private", id));
    }
    // Replacing each unusable id with one fixed text would pass the character check, yet reading
    // one mail would mark another as read.
    EXPECT_NE(Inbox::readMarkKey(7, "public", "<a>"), Inbox::readMarkKey(7, "public", "<b>"));
}

// A person taps the gift mail's button where it is drawn: the row must lie inside its cell, where
// the table passes touches on, and the tap collects the gift (4013).
TEST_F(InboxCells, TheGiftMailsButtonTakesATapWhereItIsDrawn) {
    DataNewMail gift;
    gift.id = 502;
    gift.type = Inbox::kResIslandGiftMail;
    CityMgr::getInstance()->getMails() = {gift};
    MessageBoxGUI* box = page(BattleReportGUI::buildMessageList({}, CityMgr::getInstance()->getMails()));
    ASSERT_EQ(box->getListMessage().size(), 1u);
    // Takes the cell that the table is already showing, not one from tableCellAtIndex() as cell()
    // does, since a tap can hit just what is on the screen.
    auto* shown = dynamic_cast<MessageItem*>(box->getTable()->cellAtIndex(0));
    ASSERT_TRUE(shown);
    fr::Button* button = hostedButton(shown->getSlot(), "button");
    ASSERT_TRUE(button);
    tapNode(button);
    EXPECT_EQ(testing_support::countOf(sent, mail_cmd::RECEIVE_GIFT_IN_MAIL), 1);
    // The mail leaves CityMgr on the tap, with no reply delivered.
    EXPECT_TRUE(CityMgr::getInstance()->getMails().empty());
}

} // namespace
