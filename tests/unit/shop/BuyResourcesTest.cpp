// Spending and buying resources: the city controller's useRes, buyRes and useG, the offer dialog
// with its removal paths, the purchase callbacks, and what becomes of the G of a purchase when the
// server confirms, refuses, says nothing or the connection goes.
#include "support/CityData.h"
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Payment/DataUseGMgr.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "support/AnalyticsRecorder.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"
#include "support/WireBytes.h"

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The player's four balances as one value, so a single comparison checks that nothing else moved.
// Brace lists fill it in the order gold, elixir, dark elixir, coin; coin is the G that purchases
// are paid with.
struct Money {
    long long gold = 0;
    long long elixir = 0;
    long long darkElixir = 0;
    long long coin = 0;
};
// googletest's EXPECT_EQ uses this. A balance added to Money has to be compared here too, or the
// tests would stop noticing changes to it.
bool operator==(const Money& a, const Money& b) {
    return a.gold == b.gold && a.elixir == b.elixir && a.darkElixir == b.darkElixir && a.coin == b.coin;
}
// googletest finds this by argument-dependent lookup and prints the balances in a failure message
// instead of raw bytes.
void PrintTo(const Money& m, std::ostream* out) {
    *out << "{gold " << m.gold << ", elixir " << m.elixir << ", dark " << m.darkElixir << ", coin " << m.coin << "}";
}

// Expected prices are asked from Utility rather than written down, so the tests keep holding when
// the price curve is tuned. The curve's own values are therefore not checked here.
int priceOf(const char* key, int amount) { return Utility::getCostToBuyResources(key, amount).amount; }

// Drives offers as a player would: a test sets the balances, starts an offer, taps a button, then
// delivers the server's answer by hand. Purchase requests are recorded on the way out, so a test
// can tell "refused before sending" from "sent and waiting".
class BuyResources : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The observer captures this fixture and keeps only purchase requests. It copies the body
        // bytes, so a test can compare them after the packet is gone.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            if (p.getCommandId() == player_cmd::BUY_RES)
                buyRequests.push_back(std::vector<char>(p.getData(), p.getData() + p.getSize()));
        };
        // Dark capacity 0 means no dark storage, so spending G brings no dark elixir and a
        // purchase changes only what it names. Tests that want the dark elixir bonus raise the
        // capacity themselves.
        testing_support::giveCapacities(100000, 100000, 0);
    }
    // The observer is a static that points into this fixture, so it is cleared before the stage is
    // taken down and the fixture destroyed.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static CityMgr* city() { return CityMgr::getInstance(); }
    static ServerCommunication* session() { return ServerCommunication::getInstance(); }
    static BuyResDialog* dialog() { return BuyResDialog::getCurInstance(); }

    // Sets all four balances, so nothing earned or spent in an earlier table row carries over.
    void hold(const Money& m) {
        data()->setMoney({{"gold", m.gold}, {"elixir", m.elixir}, {"darkElixir", m.darkElixir}, {"coin", m.coin}});
    }
    static Money held() {
        return {data()->getMoney("gold"), data()->getMoney("elixir"), data()->getMoney("darkElixir"),
                data()->getMoney("coin")};
    }
    // A call func that counts its runs.
    engine::CallFunc* counting(int& runs) {
        // The counter is captured by reference and must outlive every possible run of the call
        // func, which an open offer or a waiting purchase can still hold.
        return engine::CallFunc::create([&runs] { ++runs; });
    }
    // The instance alone proves nothing: a closed offer can still be reached through
    // getCurInstance, so being on the screen and visible are checked as well.
    bool offerUp() { return dialog() && dialog()->getParent() == screen && dialog()->isVisible(); }
    // The player's finger on the offer's buttons, then the closing animation to its end.
    void acceptOffer() {
        // The waits on both sides matter. The first gives the offer time to open before the tap;
        // the second lets the closing finish, and only then does the purchase start. A test that
        // stops in between sees no request sent.
        runFor(0.3);
        tapNode(dialog()->getAcceptButton());
        runFor(0.3);
    }
    void closeOffer() {
        runFor(0.3);
        tapNode(dialog()->getCloseButton());
        runFor(0.3);
    }
    // Code 0 confirms; the tests use 4 for a refusal. The body is empty, so the amounts credited
    // come from the purchase the session remembers. A failed assertion here ends only this helper,
    // not the calling test.
    void answerPurchase(int code) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_RES, code, Body())));
    }
    // Reads the labels that are direct children of each active notice. Without a TextNotify
    // instance the list is empty, which reads as "no notice shown".
    std::vector<std::string> notices() const {
        std::vector<std::string> texts;
        if (TextNotify* n = TextNotify::getCurInstance())
            for (engine::Node* notice : n->getActiveNotices())
                for (engine::Node* child : notice->getChildren())
                    if (auto* label = dynamic_cast<LabelBM*>(child)) texts.push_back(label->getString());
        return texts;
    }
    // The whole text has to match, so a notice with a similar wording does not count.
    bool noticeShown(const std::string& text) const {
        for (const std::string& t : notices())
            if (t == text) return true;
        return false;
    }
    // The texts of every label below `node`, depth first.
    static std::vector<std::string> labelsUnder(engine::Node* node) {
        std::vector<std::string> texts;
        // A missing node gives an empty list, so callers can pass the result of getChildByTag
        // directly: an offer without a price or without rows simply yields no texts.
        if (!node) return texts;
        if (auto* label = dynamic_cast<LabelBM*>(node)) texts.push_back(label->getString());
        for (engine::Node* child : node->getChildren())
            for (const std::string& t : labelsUnder(child)) texts.push_back(t);
        return texts;
    }
    // Needs an offer instance, since dialog() is used without a check.
    static std::vector<std::string> priceLabels() {
        return labelsUnder(dialog()->getAcceptButton()->getChildByTag(CustomDialog::kPriceTag));
    }
    static std::string priceLabel() {
        const std::vector<std::string> texts = priceLabels();
        // Anything other than exactly one label becomes a text such as "<0 labels>", which can
        // never equal a price and shows in the failure what was found.
        return texts.size() == 1 ? texts[0] : "<" + std::to_string(texts.size()) + " labels>";
    }
    static std::vector<std::string> listedAmounts() {
        return labelsUnder(dialog()->getChildByTag(CustomDialog::kExtraNodeTag));
    }

    // One entry per purchase request, in the order sent. Its size is how the tests tell whether
    // anything reached the wire.
    std::vector<std::vector<char>> buyRequests;
};

// ---- useRes -----------------------------------------------------------------------------------

TEST_F(BuyResources, UseResSpendsAtOnceOrOffersTheShortfallAtItsPrice) {
    // The short fields are cost minus stock for each kind, never below 0. With 10 elixir and 3
    // dark elixir, costs of 2010 and 53 leave 2000 and 50 to buy.
    struct Case {
        const char* name;
        Money stock;
        int gold, elixir, darkElixir;
        bool offered;
        int shortGold, shortElixir, shortDark;
        int price;
        Money after; // right after the call
    };
    // A single short kind holds back the whole cost, including kinds there is enough of. The last
    // row has no G at all and is still offered: whether the player can pay is settled on
    // accepting, not when the offer is made.
    const std::vector<Case> cases = {
        {"enough of all", {500, 400, 30, 9}, 500, 100, 30, false, 0, 0, 0, 0, {0, 300, 0, 9}},
        {"nothing to pay", {5, 5, 5, 5}, 0, 0, 0, false, 0, 0, 0, 0, {5, 5, 5, 5}},
        {"negative costs are no costs", {5, 5, 5, 5}, -50, -1, -7, false, 0, 0, 0, 0, {5, 5, 5, 5}},
        {"gold short", {300, 0, 0, 50}, 500, 0, 0, true, 200, 0, 0, priceOf("gold", 200), {300, 0, 0, 50}},
        {"elixir and dark short",
         {0, 10, 3, 50},
         0,
         2010,
         53,
         true,
         0,
         2000,
         50,
         priceOf("elixir", 2000) + priceOf("darkElixir", 50),
         {0, 10, 3, 50}},
        {"all three short",
         {1, 1, 1, 0},
         101,
         1001,
         11,
         true,
         100,
         1000,
         10,
         priceOf("gold", 100) + priceOf("elixir", 1000) + priceOf("darkElixir", 10),
         {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An offer left from the previous row would make offerUp() true for a row that should not
        // open one.
        if (BuyResDialog* d = dialog()) d->removeFromParentAndCleanup(true);
        hold(c.stock);
        int runs = 0;
        city()->useRes(c.gold, c.elixir, c.darkElixir, counting(runs));
        EXPECT_EQ(held(), c.after) << "nothing is spent before the player accepts";
        EXPECT_EQ(runs, c.offered ? 0 : 1);
        EXPECT_EQ(offerUp(), c.offered);
        // The remaining checks read the offer itself, and rows paid at once may have no dialog to
        // read.
        if (!c.offered) continue;
        EXPECT_EQ(dialog()->getShortGold(), c.shortGold);
        EXPECT_EQ(dialog()->getShortElixir(), c.shortElixir);
        EXPECT_EQ(dialog()->getShortDarkElixir(), c.shortDark);
        EXPECT_EQ(dialog()->getPrice(), c.price);
        EXPECT_EQ(priceLabel(), Utility::standardNumber(c.price));
        // No row accepts its offer, so opening one must never send a request by itself.
        EXPECT_TRUE(buyRequests.empty());
    }
}

// The body lists the positive counts only, bottom to top: gold, elixir, dark elixir, G.
TEST_F(BuyResources, TheOfferListsThePositiveAmounts) {
    struct Case {
        const char* name;
        int gold, elixir, darkElixir, g;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"all four", 1200, 30, 4, 7, {"1,200", "30", "4", "7"}},
        {"elixir and G", 0, 30, 0, 7, {"30", "7"}},
        {"dark only", 0, 0, 15, 0, {"15"}},
        {"nothing", 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts its offer over the one before, without closing it, so rows or a price
        // left behind by the earlier offer would show up as a mismatch.
        BuyResDialog::startBuyResDialog(nullptr, c.gold, c.elixir, c.darkElixir, c.g);
        EXPECT_EQ(listedAmounts(), c.rows);
        const int price = CityMgr::getPriceToBuyRes(c.gold, c.elixir, c.darkElixir);
        EXPECT_EQ(dialog()->getPrice(), price) << "G is not priced";
        // A price of 0 means no label at all, not a "0": the "nothing" row expects an empty list.
        const std::vector<std::string> shown = price > 0 ? std::vector<std::string>{Utility::standardNumber(price)}
                                                         : std::vector<std::string>{};
        EXPECT_EQ(priceLabels(), shown) << "no price on the button for nothing";
    }
    // The last row asked for nothing, so the price has to have gone back to 0 rather than kept the
    // value of the dark-only row before it.
    EXPECT_EQ(dialog()->getPrice(), 0);
}

// The dark-elixir curve is not the gold one: the same count has another price.
TEST_F(BuyResources, DarkElixirIsPricedOnItsOwnCurve) {
    // A guard for the checks below: if both curves gave the same price for 50, a mix-up of the two
    // could not be seen.
    ASSERT_NE(priceOf("darkElixir", 50), priceOf("gold", 50));
    EXPECT_EQ(CityMgr::getPriceToBuyRes(0, 0, 50), priceOf("darkElixir", 50));
    EXPECT_EQ(CityMgr::getPriceToBuyRes(50, 0, 0), priceOf("gold", 50));
    EXPECT_EQ(CityMgr::getPriceToBuyRes(0, 0, 0), 0);
    // Negative amounts count as 0 and earn no discount.
    EXPECT_EQ(CityMgr::getPriceToBuyRes(-10, -10, -10), 0);
}

// The whole chain without a server of its own: accepted, confirmed, then the full cost is taken
// and the action runs; the kinds that were short end at 0.
TEST_F(BuyResources, AcceptedShortfallIsBoughtThenTheFullCostTakenAndTheActionRun) {
    // Only gold is short: 500 needed, 300 held, 200 to buy. After confirmation gold goes 300 + 200
    // - 500 = 0 and elixir 700 - 200 = 500, while the G is already gone from the moment of
    // accepting.
    hold({300, 700, 0, 1000});
    int runs = 0;
    city()->useRes(500, 200, 0, counting(runs));
    const int price = priceOf("gold", 200);
    acceptOffer();
    ASSERT_EQ(buyRequests.size(), 1u);
    // The request carries just three counts, in the order gold, elixir, dark elixir. The price in
    // G is not part of it.
    EXPECT_EQ(buyRequests[0], Body().intv(200).intv(0).intv(0).bytes());
    EXPECT_EQ(held(), (Money{300, 700, 0, 1000 - price})) << "G held while the server decides";
    EXPECT_EQ(runs, 0);
    answerPurchase(0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(held(), (Money{0, 500, 0, 1000 - price}));
    EXPECT_FALSE(session()->isBuyResPending());
    EXPECT_EQ(session()->getBuyResCallBack(), nullptr);
}

// ---- useG -------------------------------------------------------------------------------------

TEST_F(BuyResources, UseGSpendsOrOffersMoreAndGrantsDarkElixirWithAStorage) {
    // Result 1 means spent and 0 refused. The two flags tell apart the ways a refusal is shown: a
    // message box that leads to getting G, or a passing notice.
    struct Case {
        const char* name;
        long long coin;
        int amount;
        bool paymentOn;
        int darkCapacity;
        int result;
        long long coinAfter, darkAfter;
        bool needGBox;
        bool notEnoughNotice;
    };
    // Each G spent brings 2 dark elixir, but only with a dark storage: 10 G give 20, or nothing at
    // capacity 0. Spending 0 succeeds without a grant. Too little G opens the box when payments
    // are on and shows the notice when they are off; a negative amount is refused with neither.
    const std::vector<Case> cases = {
        {"spent with a dark storage", 50, 10, true, 100, 1, 40, 20, false, false},
        {"spent without a dark storage", 50, 10, true, 0, 1, 40, 0, false, false},
        {"all of it", 10, 10, true, 100, 1, 0, 20, false, false},
        {"zero grants nothing", 50, 0, true, 100, 1, 50, 0, false, false},
        {"too little, payments on", 5, 10, true, 100, 0, 5, 0, true, false},
        {"too little, payments off", 5, 10, false, 100, 0, 5, 0, false, true},
        {"negative refused", 5, -10, true, 100, 0, 5, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both message channels are thrown away first, so a box or notice from the previous row is
        // not taken for this row's answer.
        CustomDialog::destroyInstance();
        TextNotify::destroyInstance();
        hold({0, 0, 0, c.coin});
        testing_support::giveCapacities(100, 100, c.darkCapacity);
        GameDataMgr::paymentOn = c.paymentOn;
        // The spent total keeps growing across rows, so only the difference made by this call is
        // compared.
        const long long spentBefore = DataUseGMgr::getInstance()->getSpentG();
        EXPECT_EQ(city()->useG(c.amount), c.result);
        EXPECT_EQ(data()->getMoney("coin"), c.coinAfter);
        EXPECT_EQ(data()->getMoney("darkElixir"), c.darkAfter);
        EXPECT_EQ(DataUseGMgr::getInstance()->getSpentG() - spentBefore, c.result ? c.amount : 0);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.needGBox);
        if (c.needGBox) {
            EXPECT_EQ(box.title, "Not enough G");
            EXPECT_EQ(box.acceptLabel, "Get G");
        }
        EXPECT_EQ(noticeShown("Not enough G."), c.notEnoughNotice);
    }
}

// ---- the offer's removal paths ----------------------------------------------------------------

TEST_F(BuyResources, ClosingRunsTheCloseCallFuncAndBuysNothing) {
    hold({0, 0, 0, 1000});
    int bought = 0, closed = 0;
    BuyResDialog::startBuyResDialog(counting(bought), 100, 0, 0, 0);
    dialog()->setCloseCallFunc(counting(closed));
    // An own reference keeps the purchase alive after the offer lets go. A retain count of 1 later
    // proves that this test is the last holder.
    engine::RefPtr<BuyResCallBack> purchase(dialog()->getPurchase());
    closeOffer();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(buyRequests.empty());
    EXPECT_EQ(held(), (Money{0, 0, 0, 1000}));
    EXPECT_EQ(dialog()->getPurchase(), nullptr);
    EXPECT_EQ(purchase->retainCount(), 1u) << "the closed offer let its purchase go";
    EXPECT_EQ(dialog()->getCloseCallFunc(), nullptr);
    EXPECT_FALSE(offerUp());
    // More time passes to show that the close call func ran once and is not triggered again by
    // anything still scheduled.
    runFor(1.0);
    EXPECT_EQ(closed, 1);
}

// The storage check happens on accepting, before any G is taken. To the caller a refusal looks
// like a close, so its close call func runs once.
TEST_F(BuyResources, AcceptedOfferTheStoragesCannotHoldShowsTheNoticeAndPaysNothing) {
    struct Case {
        const char* name;
        Money stock;
        int capGold, capElixir, capDark;
        int shortGold, shortElixir, shortDark;
        bool refused;
    };
    // Reaching the capacity exactly is allowed: 800 + 200 fits in 1000, 900 + 200 does not. Elixir
    // above its capacity refuses the offer even when none is bought (1200 of 1000). Dark elixir is
    // checked only when some is bought, so a player without a dark storage can still buy gold.
    const std::vector<Case> cases = {
        {"gold over", {900, 0, 0, 1000}, 1000, 1000, 1000, 200, 0, 0, true},
        {"gold exactly full", {800, 0, 0, 1000}, 1000, 1000, 1000, 200, 0, 0, false},
        {"elixir over", {0, 990, 0, 1000}, 1000, 1000, 1000, 0, 20, 0, true},
        {"elixir already over, none bought", {0, 1200, 0, 1000}, 1000, 1000, 1000, 10, 0, 0, true},
        {"dark over", {0, 0, 95, 1000}, 1000, 1000, 100, 0, 0, 10, true},
        {"dark over but none bought", {0, 0, 500, 1000}, 1000, 1000, 100, 10, 0, 0, false},
        {"no dark storage, none bought", {0, 0, 0, 1000}, 1000, 1000, 0, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomDialog::destroyInstance();
        // An accepted row leaves its purchase waiting, and a second one would be refused while it
        // does. Disconnecting ends it but gives its G back, so the balances have to be set after
        // this line.
        session()->doDisconnect();
        buyRequests.clear();
        hold(c.stock);
        testing_support::giveCapacities(c.capGold, c.capElixir, c.capDark);
        int bought = 0, closed = 0;
        BuyResDialog::startBuyResDialog(counting(bought), c.shortGold, c.shortElixir, c.shortDark, 0);
        dialog()->setCloseCallFunc(counting(closed));
        acceptOffer();
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.refused) {
            EXPECT_TRUE(buyRequests.empty());
            EXPECT_EQ(held(), c.stock);
            EXPECT_EQ(closed, 1) << "the caller hears a close";
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.title, "Not enough resources");
            EXPECT_EQ(box.text, "Your storages cannot hold that much. Upgrade your storages first.");
            EXPECT_FALSE(box.acceptShown);
            EXPECT_EQ(box.closeLabel, "Close");
        } else {
            EXPECT_EQ(buyRequests.size(), 1u);
            EXPECT_EQ(closed, 0);
            EXPECT_FALSE(box.showing);
        }
        EXPECT_EQ(bought, 0) << "nothing runs before the server confirms";
        EXPECT_EQ(dialog()->getPurchase(), nullptr);
    }
}

TEST_F(BuyResources, AcceptedOfferSendsTheRequestAndReportsWhatWasBought) {
    const std::vector<std::string>& events = testing_support::AnalyticsRecorder::install()->designEvents;
    hold({0, 0, 0, 5000});
    // A dark storage is needed for the G spent to bring dark elixir, which the last check of this
    // test relies on.
    testing_support::giveCapacities(1000, 1000, 100);
    int bought = 0, closed = 0;
    BuyResDialog::startBuyResDialog(counting(bought), 150, 0, 20, 0);
    dialog()->setCloseCallFunc(counting(closed));
    const int price = priceOf("gold", 150) + priceOf("darkElixir", 20);
    acceptOffer();
    ASSERT_EQ(buyRequests.size(), 1u);
    EXPECT_EQ(buyRequests[0], Body().intv(150).intv(0).intv(20).bytes());
    EXPECT_TRUE(session()->isBuyResPending());
    ASSERT_NE(session()->getBuyResCallBack(), nullptr);
    // The purchase remembers the G taken for it, which is the amount to return if it fails.
    EXPECT_EQ(session()->getBuyResCallBack()->reservedG, price);
    EXPECT_EQ(data()->getMoney("coin"), 5000 - price);
    EXPECT_EQ(closed, 0) << "an accepted offer does not run the close call func";
    // Reported on accepting, before the server answers: one event for each kind bought and one for
    // the G used. Elixir was not bought, so it has no event.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_GET|ACTION_BUY_RESOURCE|150|AREA_TH_LEVEL_",
                          "RESOURCE|RESOURCE_DELIXIR|EVENT_RESOURCE_GET|ACTION_BUY_RESOURCE|20|AREA_TH_LEVEL_",
                          "RESOURCE|RESOURCE_G|EVENT_RESOURCE_USE|ACTION_BUY_RESOURCE|" + std::to_string(price) +
                              "|AREA_TH_LEVEL_",
                      }));
    answerPurchase(0);
    EXPECT_EQ(bought, 1);
    // Dark elixir comes from two sources: the 20 bought and 2 for each G of the price.
    EXPECT_EQ(held(), (Money{150, 0, 20 + 2 * price, 5000 - price})) << "the G spent brings its dark elixir";
}

TEST_F(BuyResources, TooLittleGBuysNothingAndRunsNothing) {
    hold({0, 0, 0, 1});
    // With payments off a lack of G shows as a notice, which is what this test looks for, instead
    // of the box offering more.
    GameDataMgr::paymentOn = false;
    int bought = 0, closed = 0;
    BuyResDialog::startBuyResDialog(counting(bought), 5000, 0, 0, 0);
    dialog()->setCloseCallFunc(counting(closed));
    acceptOffer();
    EXPECT_TRUE(buyRequests.empty());
    EXPECT_EQ(held(), (Money{0, 0, 0, 1}));
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(noticeShown("Not enough G."));
    EXPECT_FALSE(session()->isBuyResPending());
}

TEST_F(BuyResources, ANewOfferDropsTheEarlierPurchaseUnrun) {
    hold({0, 0, 0, 1000});
    int first = 0, second = 0;
    BuyResDialog::startBuyResDialog(counting(first), 100, 0, 0, 0);
    // Held so the replaced purchase can still be inspected once the dialog has switched to the new
    // one.
    engine::RefPtr<BuyResCallBack> earlier(dialog()->getPurchase());
    BuyResDialog::startBuyResDialog(counting(second), 0, 100, 0, 0);
    EXPECT_NE(dialog()->getPurchase(), earlier.get());
    step(1.f / 60); // past the end-of-frame release
    EXPECT_EQ(earlier->retainCount(), 1u) << "only this test holds the replaced purchase";
    acceptOffer();
    ASSERT_EQ(buyRequests.size(), 1u);
    EXPECT_EQ(buyRequests[0], Body().intv(0).intv(100).intv(0).bytes());
    answerPurchase(0);
    // The single answer belongs to the second offer. The first call func must not run, even though
    // its purchase was never closed or refused.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A buy-time offer after a resource offer buys no resources left over from the earlier one.
TEST_F(BuyResources, BuyTimeOfferCarriesNoEarlierShortfall) {
    hold({0, 0, 0, 1000});
    BuyResDialog::startBuyResDialog(nullptr, 100, 100, 0, 0);
    int bought = 0;
    // The price of a buy-time offer is handed in as it is, not worked out from resources.
    // Accepting still sends a purchase request, with all three counts 0.
    BuyResDialog::startBuyTimeDialog(counting(bought), "Finish now?", "Skip the wait", 30);
    EXPECT_EQ(dialog()->getPrice(), 30);
    EXPECT_EQ(priceLabel(), "30");
    acceptOffer();
    ASSERT_EQ(buyRequests.size(), 1u);
    EXPECT_EQ(buyRequests[0], Body().intv(0).intv(0).intv(0).bytes());
}

// ---- acceptBuy and the tutorial ---------------------------------------------------------------

TEST_F(BuyResources, AcceptBuyAddsTheAmountsAndMovesTheTutorialOn) {
    // Calls acceptBuy directly, with no offer and no server, to check what a confirmed purchase
    // does by itself.
    struct Case {
        const char* name;
        bool tutorial;
        int step;
        int stepAfter;
        bool finishBox;
        long long coinAfter;
        int runsAfterAccept; // tutorial runs once the purchase is in (not counting the box's accept)
    };
    // Under the tutorial the step always moves on by one. Leaving step 38 also gives 100 G (10
    // becomes 110) and opens a box, and the tutorial runs only when that box is accepted. From any
    // other step, such as 12, it runs straight away.
    const std::vector<Case> cases = {
        {"no tutorial", false, 38, 38, false, 10, 0},
        {"tutorial at 38", true, 38, 39, true, 110, 0},
        {"tutorial elsewhere", true, 12, 13, false, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomDialog::destroyInstance();
        hold({1, 2, 3, 10});
        TutorialMgr::getInstance()->setDoing(c.tutorial);
        data()->myInfo.tutorialStep = c.step;
        int after = 0;
        engine::RefPtr<BuyResCallBack> purchase(BuyResCallBack::create(counting(after)));
        purchase->gold = 100;
        purchase->elixir = 200;
        purchase->darkElixir = 5;
        // Cleared so that only tutorial runs caused by this purchase are counted.
        log->clear();
        purchase->acceptBuy();
        // The amounts are added on top of the stock: 1 + 100, 2 + 200, 3 + 5. The dark elixir
        // arrives although the capacity is 0, so limits have to be enforced before this point.
        EXPECT_EQ(held(), (Money{101, 202, 8, c.coinAfter}));
        EXPECT_EQ(data()->myInfo.tutorialStep, c.stepAfter);
        EXPECT_EQ(after, 1);
        EXPECT_EQ(purchase->getAfterPurchase(), nullptr) << "run once, then dropped";
        EXPECT_EQ(log->count("tutorial step "), c.runsAfterAccept);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, c.finishBox);
        if (c.finishBox) {
            EXPECT_EQ(box.text, "Well done! Here are 100 G to go on building.");
            EXPECT_TRUE(box.onlyAccept);
            EXPECT_EQ(box.acceptLabel, "OK");
            // Its accept runs the tutorial's step.
            runFor(0.3);
            ASSERT_TRUE(testing_support::tapMessageBoxAccept());
            runFor(0.3);
            EXPECT_EQ(log->count("tutorial step 39 runs"), 1);
        }
        purchase->acceptBuy();
        EXPECT_EQ(after, 1) << "a second acceptBuy does not run the call func again";
        // The tutorial manager is shared by the whole process; left on, it would move its step
        // with purchases made elsewhere.
        TutorialMgr::getInstance()->setDoing(false);
    }
}

TEST_F(BuyResources, TheTutorialPointsAtTheOffersAcceptButtonWhileItIsUp) {
    TutorialMgr* tutorial = TutorialMgr::getInstance();
    BuyResDialog::startBuyResDialog(nullptr, 10, 0, 0, 0);
    tutorial->followBuyRes(1);
    EXPECT_EQ(tutorial->getFollowedNode(), dialog()->getAcceptButton());
    closeOffer();
    tutorial->run();
    // Asked again after the close, the tutorial must let go of the button, even though the closed
    // dialog's instance may still exist.
    tutorial->followBuyRes(1);
    EXPECT_EQ(tutorial->getFollowedNode(), nullptr) << "nothing to point at once it is gone";
}

// ---- the G of a purchase ----------------------------------------------------------------------

class PurchaseMoney : public BuyResources {
protected:
    // The offer for 200 gold accepted with 1000 G: its price is held.
    void acceptGoldOffer(int& bought, int& closed) {
        // Leaves the session with a purchase waiting and the G already taken. Both counters must
        // outlive that purchase.
        BuyResDialog::startBuyResDialog(counting(bought), 200, 0, 0, 0);
        dialog()->setCloseCallFunc(counting(closed));
        acceptOffer();
    }
    // Set while the fixture is constructed, which googletest does before SetUp, so priceOf must
    // not depend on anything SetUp prepares.
    const int price = priceOf("gold", 200);
};

TEST_F(PurchaseMoney, HowEachEndOfAPurchaseLeavesTheMoney) {
    // `end` is the event that finishes the waiting purchase. The coin in `after` is a placeholder,
    // worked out from keepsG inside the loop.
    struct Case {
        const char* name;
        std::function<void()> end;
        int bought;
        Money after; // price is filled in below
        bool keepsG;
        std::string notice;
    };
    // Only a confirmation keeps the G and delivers the gold. A refusal, silence, a lost connection
    // and a new login each return the full price, so the player is back at 1000. Only the time-out
    // tells the player with a notice.
    const std::vector<Case> cases = {
        {"confirmed", [this] { answerPurchase(0); }, 1, {200, 0, 0, 0}, true, ""},
        {"refused", [this] { answerPurchase(4); }, 0, {0, 0, 0, 0}, false, ""},
        {"timed out",
         [this] { step(ServerCommunication::kBuyResTimeOut + 0.5f); },
         0,
         {0, 0, 0, 0},
         false,
         "The server did not answer. Please try again."},
        {"connection lost", [] { ServerCommunication::getInstance()->doDisconnect(); }, 0, {0, 0, 0, 0}, false, ""},
        {"logged in again", [] { ServerCommunication::getInstance()->login("k"); }, 0, {0, 0, 0, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextNotify::destroyInstance();
        hold({0, 0, 0, 1000});
        int bought = 0, closed = 0;
        acceptGoldOffer(bought, closed);
        ASSERT_TRUE(session()->isBuyResPending());
        // Taken while the session still has it, because the slot is empty once the purchase ends.
        engine::RefPtr<BuyResCallBack> purchase(session()->getBuyResCallBack());
        ASSERT_NE(purchase.get(), nullptr);
        EXPECT_EQ(data()->getMoney("coin"), 1000 - price);
        c.end();
        Money expected = c.after;
        expected.coin = c.keepsG ? 1000 - price : 1000;
        EXPECT_EQ(held(), expected);
        EXPECT_EQ(bought, c.bought);
        // None of these ends counts as closing the offer: accepting it already dropped the close
        // call func without running it.
        EXPECT_EQ(closed, 0);
        EXPECT_FALSE(session()->isBuyResPending()) << "the slot clears";
        EXPECT_EQ(session()->getBuyResCallBack(), nullptr);
        EXPECT_EQ(purchase->retainCount(), 1u) << "the session let the purchase go";
        if (!c.notice.empty()) EXPECT_TRUE(noticeShown(c.notice));
        // Whatever comes later, this purchase never runs.
        step(ServerCommunication::kBuyResTimeOut + 1.f);
        // Checked again after a further full time-out, so a timer left running would be caught.
        EXPECT_EQ(bought, c.bought);
        session()->doDisconnect();
    }
}

TEST_F(PurchaseMoney, ASecondPurchaseWhileOneWaitsIsRefusedBeforePaying) {
    hold({0, 0, 0, 1000});
    int firstBought = 0, firstClosed = 0;
    acceptGoldOffer(firstBought, firstClosed);
    ASSERT_EQ(buyRequests.size(), 1u);

    int secondBought = 0, secondClosed = 0;
    // The offer itself opens normally while another purchase waits; the refusal comes on
    // accepting.
    BuyResDialog::startBuyResDialog(counting(secondBought), 0, 500, 0, 0);
    dialog()->setCloseCallFunc(counting(secondClosed));
    acceptOffer();
    EXPECT_EQ(buyRequests.size(), 1u) << "nothing sent";
    EXPECT_EQ(data()->getMoney("coin"), 1000 - price) << "nothing paid for the second";
    EXPECT_EQ(secondClosed, 1) << "the caller learns it did not happen";
    EXPECT_TRUE(noticeShown("Your last purchase is still on its way. Try again in a moment."));
    // The same rule holds when the controller is called directly, past the dialog: it returns 0
    // and takes no G.
    EXPECT_EQ(CityMgr::getInstance()->buyRes(0, 1, 0, nullptr), 0);
    EXPECT_EQ(data()->getMoney("coin"), 1000 - price);

    answerPurchase(0);
    EXPECT_EQ(firstBought, 1);
    EXPECT_EQ(secondBought, 0);
    // The answer completes the first purchase only: 200 gold arrives and no elixir from the
    // refused second one.
    EXPECT_EQ(held(), (Money{200, 0, 0, 1000 - price}));
}

// The server's late word stands: the G given back at the time-out is taken again and the gold
// arrives; the action that was waiting does not run any more.
TEST_F(PurchaseMoney, AConfirmationAfterTheTimeOutIsTheServersBalance) {
    struct Case {
        const char* name;
        int code;
        Money after;
    };
    // Both rows are back at 1000 G after the time-out. A late confirmation takes the price again
    // and adds the 200 gold; a late refusal changes nothing, because the G has already been
    // returned.
    const std::vector<Case> cases = {
        {"confirmed late", 0, {200, 0, 0, 1000 - price}},
        {"refused late", 4, {0, 0, 0, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session()->doDisconnect();
        hold({0, 0, 0, 1000});
        int bought = 0, closed = 0;
        acceptGoldOffer(bought, closed);
        step(ServerCommunication::kBuyResTimeOut + 0.5f);
        EXPECT_EQ(held(), (Money{0, 0, 0, 1000}));
        // The session remembers that one answer is still owed. Any late answer, confirming or
        // refusing, settles it and brings the count back to 0.
        EXPECT_EQ(session()->lateBuyResCount(), 1u);
        answerPurchase(c.code);
        EXPECT_EQ(held(), c.after);
        EXPECT_EQ(bought, 0);
        EXPECT_EQ(session()->lateBuyResCount(), 0u);
    }
}

// A purchase sent after a time-out waits behind the late answer: the first answer is the
// timed-out one's, the second its own.
TEST_F(PurchaseMoney, AnswersGoToThePurchasesInTheOrderTheyWereSent) {
    hold({0, 0, 0, 1000});
    int firstBought = 0, firstClosed = 0;
    acceptGoldOffer(firstBought, firstClosed);
    // Frees the slot so a second purchase can be sent, while the answer to the first is still
    // outstanding.
    step(ServerCommunication::kBuyResTimeOut + 0.5f);
    int secondBought = 0, secondClosed = 0;
    BuyResDialog::startBuyResDialog(counting(secondBought), 0, 1000, 0, 0);
    acceptOffer();
    ASSERT_EQ(buyRequests.size(), 2u);
    const int secondPrice = priceOf("elixir", 1000);
    // Matched by order, this refusal belongs to the first purchase, whose G is already back. Taken
    // for the second, it would return that one's G and its action would never run.
    answerPurchase(4); // the first, late
    EXPECT_TRUE(session()->isBuyResPending()) << "the second still waits";
    EXPECT_EQ(secondBought, 0);
    answerPurchase(0);
    EXPECT_EQ(secondBought, 1);
    EXPECT_EQ(firstBought, 0);
    // Only the second purchase was paid for in the end: 1000 elixir for its own price, with the
    // first one's G fully returned.
    EXPECT_EQ(held(), (Money{0, 1000, 0, 1000 - secondPrice}));
}

// ---- lifetimes --------------------------------------------------------------------------------

// The dialog destroyed while its closing animation is pending: its removal never comes, and
// nothing of the purchase runs or stays behind.
TEST_F(BuyResources, DestroyedWhileClosingLeavesNothingBehind) {
    hold({0, 0, 0, 1000});
    int bought = 0, closed = 0;
    BuyResDialog::startBuyResDialog(counting(bought), 100, 0, 0, 0);
    dialog()->setCloseCallFunc(counting(closed));
    engine::RefPtr<BuyResCallBack> purchase(dialog()->getPurchase());
    runFor(0.3);
    tapNode(dialog()->getAcceptButton());
    // Comes right after the tap with no time passing, so the offer has been accepted but its
    // closing has not finished.
    BuyResDialog::destroyInstance();
    // Long enough for the closing to have ended, had anything of it survived the dialog.
    runFor(1.0);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(buyRequests.empty());
    EXPECT_EQ(purchase->retainCount(), 1u);
    EXPECT_EQ(data()->getMoney("coin"), 1000);
}

// The session going away with a purchase waiting gives the G back and runs nothing later.
TEST_F(PurchaseMoney, TheSessionEndingWithAPurchaseWaitingGivesTheGBack) {
    hold({0, 0, 0, 1000});
    int bought = 0, closed = 0;
    acceptGoldOffer(bought, closed);
    engine::RefPtr<BuyResCallBack> purchase(session()->getBuyResCallBack());
    // Destroying the session has to return the held G itself, since no answer or time-out can
    // reach the purchase afterwards.
    ServerCommunication::destroyInstance();
    EXPECT_EQ(data()->getMoney("coin"), 1000);
    // Passes the moment the time-out would have come, to show that no timer outlives the session
    // and returns the G twice or runs the action.
    step(ServerCommunication::kBuyResTimeOut + 1.f);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(purchase->retainCount(), 1u);
}

} // namespace
