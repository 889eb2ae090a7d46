/*
 * Drives the shared CustomDialog instance through its opening calls, simulated taps and stepped
 * time, then checks what is shown and which callback ran. Callbacks write their names into a Calls
 * log, so a test can compare both the choice of callback and how often it ran. The usual path is
 * to open the box, call settle() for the opening animation, tap a button and run about a quarter
 * of a second more, because a tap does not run the callback at once. Since one instance serves use
 * after use, many tests check that callbacks, labels, button positions or opacity of one use do
 * not leak into the next.
 */
#include "support/DialogStage.h"

#include "Engine/GUI/CloseCallBack.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Data/GameDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "widgets/UILabelBMFont.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Records which of the four ends ran, in order.
struct Calls {
    std::vector<std::string> ran;
};

// Keeps the log by reference and is handed to the dialog by address from a test's stack, so
// declare the Calls first and keep both alive until the box has ended.
class RecordingCallBack : public CloseCallBack {
public:
    explicit RecordingCallBack(Calls& c) : calls(c) {}
    void callBack() override { calls.ran.push_back("callBack"); }
    void acceptCallBack() override { calls.ran.push_back("acceptCallBack"); }
    Calls& calls;
};

// The name is captured by value because callers pass temporaries; the log is captured by reference
// and must outlive the call func.
engine::CallFunc* recordingFunc(Calls& calls, const std::string& name) {
    return engine::CallFunc::create([&calls, name] { calls.ran.push_back(name); });
}

std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<LabelBM*>(node);
    return label ? label->getString() : "<none>";
}

class CustomDialogTest : public dialog_testing::DialogStage {
protected:
    CustomDialog* box() { return CustomDialog::getInstance(); }
    // Opening animation done: text and extra nodes shown.
    void settle() { runFor(0.3); }
    void tapAccept() { tapNode(box()->getAcceptButton()); }
    void tapClose() { tapNode(box()->getCloseButton()); }
    // The text label is looked up afresh by its tag, since a new message may replace the label
    // node.
    std::string bodyText() { return labelText(box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag)); }
    std::string closeLabel() { return labelText(box()->getCloseButton()->getChildByTag(CustomDialog::kCloseLabelTag)); }
    // Both parts matter: a box that has ended has no parent and is hidden as well.
    bool onStage() { return box()->getParent() == screen && box()->isVisible(); }
};

TEST_F(CustomDialogTest, OpensOnTheCurrentScreenWithLocalisedTextsAndReadyTextsUnchanged) {
    // The title is a text key that resolves to "Exit", while the body matches no key and must come
    // through as it is.
    CustomDialog::startDialog(nullptr, "NOTIFY_TITLE_EXIT", "Gold storage is full", true);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getParent(), screen);
    EXPECT_EQ(box()->getZOrder(), 10000);
    // The title is a UILabelBMFont and is read with getStringValue, so labelText, which looks for
    // a LabelBM, does not fit here.
    auto* title = dynamic_cast<CustomExt::UILabelBMFont*>(box()->getWidget("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), "Exit");
    EXPECT_EQ(bodyText(), "Gold storage is full");
    EXPECT_EQ(closeLabel(), "Cancel");
    // The body is wrapped to the picture less eight border units.
    EXPECT_FLOAT_EQ(box()->getPictureWidth(), 200);
    // The picture grows from four fifths; the text shows once it has opened.
    engine::Node* bg = box()->getWidget("bgImage");
    // Read before any time has run, so the picture is still at its starting scale.
    EXPECT_FLOAT_EQ(bg->getScale(), 0.8f);
    settle();
    EXPECT_FLOAT_EQ(bg->getScale(), 1.0f);
    EXPECT_TRUE(box()->getWidget("notify")->isVisible());
    // On the stage the box is one of the city controller's open dialogs.
    const auto& open = CityMgr::getInstance()->getPopupDialogs();
    EXPECT_EQ(std::count(open.begin(), open.end(), box()), 1);
}

// Which one callback runs, for each way the box is set up and ended.
TEST_F(CustomDialogTest, ExactlyOneCallbackRunsOnceTheBoxIsGone) {
    struct Case {
        bool accept;
        bool acceptFunc;
        bool closeFunc;
        bool callBack;
        std::string expected; // empty: nothing runs
    };
    // On accept the accept func wins over the callback object, and a close func is ignored: accept
    // with no accept func but both others set gives "acceptCallBack". On close the roles swap, so
    // a box with an accept func and a callback object gives "callBack". Where nothing fits the
    // pressed button, nothing runs.
    const std::vector<Case> cases = {
        {true, true, true, true, "acceptFunc"},
        {true, true, false, false, "acceptFunc"},
        {true, false, true, true, "acceptCallBack"},
        {true, false, false, true, "acceptCallBack"},
        {true, false, true, false, ""},
        {false, true, true, true, "closeFunc"},
        {false, false, true, false, "closeFunc"},
        {false, true, false, true, "callBack"},
        {false, false, false, true, "callBack"},
        {false, true, false, false, ""},
        {true, false, false, false, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        // The log is new for each case but the box is not, so a callback left over from the case
        // before would show up as an unexpected name.
        Calls calls;
        RecordingCallBack cb(calls);
        CustomDialog::startDialog(c.callBack ? &cb : nullptr,
                                  c.acceptFunc ? recordingFunc(calls, "acceptFunc") : nullptr, "NOTIFY_TITLE_EXIT",
                                  "text", true);
        // Has to follow startDialog, which clears the close func.
        if (c.closeFunc) box()->setCloseCallFunc(recordingFunc(calls, "closeFunc"));
        settle();
        if (c.accept)
            tapAccept();
        else
            tapClose();
        // Right after the tap the choice is already recorded, but its callback is still waiting
        // for the box to go.
        EXPECT_TRUE(calls.ran.empty()) << "ran before the box was gone";
        EXPECT_EQ(box()->isAccepted(), c.accept);
        runFor(0.25);
        EXPECT_EQ(box()->getParent(), nullptr);
        EXPECT_FALSE(box()->isVisible());
        // An empty expected name has to become an empty list; a list holding one empty string
        // would never match a log in which nothing ran.
        const std::vector<std::string> expected = c.expected.empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{c.expected};
        EXPECT_EQ(calls.ran, expected);
        // Every stored callback is gone with the box.
        EXPECT_EQ(box()->getAcceptCallFunc(), nullptr);
        EXPECT_EQ(box()->getCloseCallFunc(), nullptr);
        EXPECT_EQ(box()->getCloseCallBack(), nullptr);
        // One more second shows that nothing runs late or a second time.
        runFor(1.0);
        EXPECT_EQ(calls.ran, expected);
    }
}

TEST_F(CustomDialogTest, StoredCallFuncsLoseTheBoxReferenceWhetherRunOrNot) {
    Calls calls;
    // The test holds its own reference so that the counts can still be read after the box has
    // dropped its own.
    engine::RefPtr<engine::CallFunc> onAccept(recordingFunc(calls, "accept"));
    engine::RefPtr<engine::CallFunc> onClose(recordingFunc(calls, "close"));
    step(1.f / 60); // past the end-of-frame release: the test's reference is the only one
    const unsigned acceptBefore = onAccept->retainCount();
    ASSERT_EQ(acceptBefore, 1u);
    CustomDialog::startDialog(nullptr, onAccept.get(), "t", "x", true);
    box()->setCloseCallFunc(onClose.get());
    // The box adds one reference, so the count goes from 1 to 2, and it must be back at 1 after
    // closing.
    EXPECT_EQ(onAccept->retainCount(), acceptBefore + 1);
    settle();
    tapClose();
    runFor(0.25);
    EXPECT_EQ(calls.ran, std::vector<std::string>{"close"});
    // The accept func never ran, yet its reference must be released just like that of the close
    // func that did.
    EXPECT_EQ(onAccept->retainCount(), acceptBefore);
    EXPECT_EQ(onClose->retainCount(), acceptBefore);
}

TEST_F(CustomDialogTest, TwoTapsBeforeTheBoxIsGoneRunOneCallbackThatOfTheLastTap) {
    struct Case {
        std::vector<char> taps; // 'a' accept, 'c' close
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{'a', 'c'}, "callBack"},
        {{'c', 'a'}, "acceptCallBack"},
        {{'a', 'a'}, "acceptCallBack"},
        {{'c', 'c'}, "callBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.taps.begin(), c.taps.end()));
        Calls calls;
        RecordingCallBack cb(calls);
        CustomDialog::startDialog(&cb, "t", "x", true);
        settle();
        for (char t : c.taps) {
            if (t == 'a')
                tapAccept();
            else
                tapClose();
            // Short enough that the box is still closing when the second tap arrives. For 'a' then
            // 'c' the stored choice turns from accept to close, and the log ends with a single
            // "callBack".
            runFor(0.05);
        }
        runFor(0.5);
        EXPECT_EQ(calls.ran, std::vector<std::string>{c.expected});
    }
}

TEST_F(CustomDialogTest, CallbacksOfAUseThatEndedWithoutAButtonNeverRunOnTheNext) {
    Calls calls;
    RecordingCallBack first(calls);
    CustomDialog::startDialog(&first, recordingFunc(calls, "first accept"), "t", "first", true);
    box()->setCloseCallFunc(recordingFunc(calls, "first close"));
    settle();
    // The back key closes every open dialog at once.
    CityMgr::getInstance()->hideAllPopup(nullptr);
    EXPECT_EQ(box()->getParent(), nullptr);
    // Ending the box without a button counts as neither accept nor close, so none of the three
    // callbacks may run.
    EXPECT_TRUE(calls.ran.empty());

    // The next use sets only a close callback; accepting must not reach the first use's call func.
    RecordingCallBack second(calls);
    // This overload sets no accept func, so accepting falls through to the callback object. A
    // "first accept" in the log would mean that the earlier use had left its func behind.
    CustomDialog::startDialog(&second, "t", "second", true);
    settle();
    tapAccept();
    runFor(0.25);
    EXPECT_EQ(calls.ran, std::vector<std::string>{"acceptCallBack"});

    // Same when the box is refilled while still open: the new use's callbacks replace the old.
    calls.ran.clear();
    CustomDialog::startDialog(nullptr, recordingFunc(calls, "old accept"), "t", "old", true);
    settle();
    // The box is still open here, so the old accept func has not been dropped by a closing;
    // opening again has to replace it.
    CustomDialog::startDialog(&second, "t", "new", true);
    settle();
    tapAccept();
    runFor(0.25);
    EXPECT_EQ(calls.ran, std::vector<std::string>{"acceptCallBack"});
}

TEST_F(CustomDialogTest, ACallbackMayOpenTheBoxAgain) {
    Calls calls;
    RecordingCallBack cb(calls);
    // The lambda refers to cb on the test's stack and runs inside runFor below, while cb is still
    // alive.
    CustomDialog::startDialog(nullptr,
                              engine::CallFunc::create([&] { CustomDialog::startDialog(&cb, "t", "retry?", true); }),
                              "t", "failed", true);
    settle();
    tapAccept();
    runFor(0.25);
    ASSERT_TRUE(onStage());
    EXPECT_EQ(bodyText(), "retry?");
    // The callback stored by the inner startDialog must survive the ending of the first use. If
    // the box cleared its callbacks after running one, it would wipe this new one.
    EXPECT_EQ(box()->getCloseCallBack(), &cb);
    settle();
    tapClose();
    runFor(0.25);
    EXPECT_EQ(calls.ran, std::vector<std::string>{"callBack"});
}

TEST_F(CustomDialogTest, WhileShownTouchesBelowGoNowhereAndTheBoxStays) {
    tap(100, 100);
    // A first tap without the box proves that this point reaches the game, so an unchanged count
    // later means the box held the touch back.
    ASSERT_EQ(game->began, 1);
    CustomDialog::startDialog(nullptr, "t", "x", true);
    settle();
    tap(100, 100); // outside the picture
    tap(400, 240); // on the picture, away from the buttons
    EXPECT_EQ(game->began, 1);
    EXPECT_TRUE(onStage());
    // Raised blockers of closing dialogs sit at -10000; the box's buttons come first.
    tapClose();
    runFor(0.25);
    EXPECT_FALSE(onStage());
    tap(100, 100);
    // The same point gets through again, which shows that the block on touches ended with the box.
    EXPECT_EQ(game->began, 2);
}

TEST_F(CustomDialogTest, ButtonsComeBeforeOtherControlsAndAHiddenAcceptTakesNoTouch) {
    EXPECT_EQ(box()->getAcceptButton()->getTouchPriority(), CustomDialog::kButtonPriority);
    EXPECT_EQ(box()->getCloseButton()->getTouchPriority(), CustomDialog::kButtonPriority);
    Calls calls;
    RecordingCallBack cb(calls);
    CustomDialog::startDialog(&cb, "t", "x", false);
    settle();
    // The close button stands in the middle of the picture; the accept button is gone.
    EXPECT_FLOAT_EQ(box()->getCloseButton()->getPosition().x, 100);
    EXPECT_FALSE(box()->getAcceptButton()->isVisible());
    // The hidden button still has a position and size, so the tap can be aimed at the spot where
    // it would take touches if it were shown.
    const engine::Vec2 acceptAt = box()->getAcceptButton()->convertToWorldSpace(
        engine::Vec2(box()->getAcceptButton()->getContentSize().width / 2, 10));
    tap(acceptAt.x, acceptAt.y);
    runFor(0.3);
    EXPECT_TRUE(onStage());
    EXPECT_TRUE(calls.ran.empty());
    // Shown again, both buttons go back where the layout put them.
    CustomDialog::startDialog(&cb, "t", "x", true);
    // Read without settling: opening the box must itself put the buttons back, not some later step
    // of the animation.
    const float acceptX = box()->getAcceptButton()->getPosition().x;
    const float closeX = box()->getCloseButton()->getPosition().x;
    EXPECT_GT(acceptX, closeX);
    EXPECT_NE(closeX, 100);
}

TEST_F(CustomDialogTest, AdjustmentsHoldOnlyWhenMadeAfterOpening) {
    // Changes made before opening are overwritten by startDialog, which sets the close label and
    // button visibility again.
    box()->setCloseLabel("CLOSE");
    box()->showOnlyAcceptButton();
    CustomDialog::startDialog(nullptr, "t", "x", true);
    EXPECT_EQ(closeLabel(), "Cancel");
    EXPECT_TRUE(box()->getCloseButton()->isVisible());

    box()->setCloseLabel("Close");
    box()->showOnlyAcceptButton();
    EXPECT_EQ(closeLabel(), "Close");
    EXPECT_FALSE(box()->getCloseButton()->isVisible());
    // Left alone, the accept button moves to the middle of the picture, as the close button does
    // when it is alone.
    EXPECT_FLOAT_EQ(box()->getAcceptButton()->getPosition().x, 100);

    // A close call func set before the instance's startDialog is cleared by it.
    Calls calls;
    box()->setCloseCallFunc(recordingFunc(calls, "close"));
    box()->startDialog();
    EXPECT_EQ(box()->getCloseCallFunc(), nullptr);
}

TEST_F(CustomDialogTest, ExtraNodeReplacesTheLastIsHiddenUntilOpenAndGoesWithTheBox) {
    CustomDialog::startDialog(nullptr, "t", "x", true);
    auto* first = engine::Sprite::create();
    auto* second = engine::Sprite::create();
    // Without this reference the first sprite could be destroyed when the second replaces it, and
    // reading its parent would touch freed memory.
    engine::RefPtr<engine::Sprite> keepFirst(first);
    box()->AddSprite(first);
    box()->AddSprite(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), box());
    EXPECT_EQ(second->getTag(), CustomDialog::kExtraNodeTag);
    EXPECT_FLOAT_EQ(second->getPosition().x, 400);
    EXPECT_FLOAT_EQ(second->getPosition().y, 240 + 2 * 5);
    EXPECT_FALSE(second->isVisible());
    settle();
    EXPECT_TRUE(second->isVisible());
    tapClose();
    runFor(0.25);
    // Searched by tag rather than through the pointer, because the sprite may no longer exist once
    // the box has let go of it.
    EXPECT_EQ(box()->getChildByTag(CustomDialog::kExtraNodeTag), nullptr);
}

TEST_F(CustomDialogTest, PriceNodesOnTheAcceptButtonReplaceEachOtherAndTheLabel) {
    CustomDialog::startDialog(nullptr, "t", "x", true);
    fr::Button* button = box()->getAcceptButton();
    box()->setAcceptLabel("Buy");
    EXPECT_EQ(labelText(button->getChildByTag(CustomDialog::kAcceptLabelTag)), "Buy");

    // The uranium icon of the clan god's sheet.
    engine::Texture2D* sheet = engine::Texture2D::create("god_clan", 20, 20);
    // The frame is registered before the uranium label is set, so that the icon can be found by
    // name. Its width of 20 is what the price adds to the width of the amount below.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 20, 20), false, engine::Vec2(), engine::Size(20, 20)),
        "god_clan/uranium.png");
    box()->setAcceptLabelUranium("1,500");
    engine::Node* price = button->getChildByTag(CustomDialog::kPriceTag);
    ASSERT_NE(price, nullptr);
    EXPECT_FLOAT_EQ(price->getScale(), 0.5f);
    EXPECT_EQ(labelText(button->getChildByTag(CustomDialog::kAcceptLabelTag)), "");
    engine::Node* amount = price->getChildByTag(CustomDialog::kPriceAmountTag);
    engine::Node* icon = price->getChildByTag(CustomDialog::kPriceIconTag);
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(labelText(amount), "1,500");
    EXPECT_FLOAT_EQ(price->getContentSize().width, amount->getContentSize().width + 20);

    box()->setAcceptLabelG(250);
    int prices = 0;
    // Counts by hand because a lookup by tag returns a single node and would not reveal an old
    // price left beside the new one. Each match adds 1.
    for (engine::Node* child : button->getChildren()) prices += child->getTag() == CustomDialog::kPriceTag;
    EXPECT_EQ(prices, 1);
    // The G price is a column of one row: the amount and the premium-currency icon.
    engine::Node* g = button->getChildByTag(CustomDialog::kPriceTag);
    ASSERT_EQ(g->getChildrenCount(), 1u);
    EXPECT_EQ(labelText(g->getChildren()[0]->getChildByTag(kRowLabelTag)), "250");
    EXPECT_EQ(g->getPosition(), engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    box()->setAcceptLabel("OK");
    // Setting a plain label takes the price away again, so the button shows one or the other.
    EXPECT_EQ(button->getChildByTag(CustomDialog::kPriceTag), nullptr);
}

TEST_F(CustomDialogTest, GPriceShowsWhetherThePlayerCanPay) {
    CustomDialog::startDialog(nullptr, "t", "x", true);
    // The balance is set before the prices are built. With 100 coins a price of 100 is still
    // payable and stays white, while 101 is one too many and turns red.
    GameDataMgr::getInstance()->myInfo.coin = 100;
    const struct {
        int amount;
        engine::Color3B colour;
    } cases[] = {{100, engine::Color3B(255, 255, 255)}, {101, engine::Color3B(255, 64, 64)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        box()->setAcceptLabelG(c.amount);
        // Fetched again on each pass, since setting a price replaces the node of the one before.
        engine::Node* price = box()->getAcceptButton()->getChildByTag(CustomDialog::kPriceTag);
        ASSERT_NE(price, nullptr);
        ASSERT_EQ(price->getChildrenCount(), 1u);
        engine::Node* amount = price->getChildren()[0]->getChildByTag(kRowLabelTag);
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getColor(), c.colour);
    }
    box()->setAcceptLabelG(0);
    engine::Node* none = box()->getAcceptButton()->getChildByTag(CustomDialog::kPriceTag);
    // A price of zero still creates the price node, but without a row in it.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u) << "no row for nothing to pay";
}

TEST_F(CustomDialogTest, LeftAlignedMessageSitsBelowTheCentre) {
    CustomDialog::startDialog(nullptr, "t", "x", true);
    box()->showOnlyTextMessage("Harvest uranium\nfrom your mines", engine::TextHAlignment::LEFT);
    engine::Node* label = box()->getWidget("notify")->getChildByTag(CustomDialog::kTextTag);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getPosition().y, -20);
    // Showing a message replaces the label made by startDialog; two labels with this tag would
    // draw over each other.
    int labels = 0;
    for (engine::Node* child : box()->getWidget("notify")->getChildren())
        labels += child->getTag() == CustomDialog::kTextTag;
    EXPECT_EQ(labels, 1);
}

TEST_F(CustomDialogTest, AcceptFadeDoesNotLeaveTheNextUseTransparent) {
    CustomDialog::startDialog(nullptr, "t", "x", true);
    settle();
    tapAccept();
    runFor(0.25);
    CustomDialog::startDialog(nullptr, "t", "y", true);
    // Accepting fades the picture out, so opening must restore full opacity. It is checked before
    // any time runs, which leaves no room for an animation to do it.
    EXPECT_EQ(box()->getWidget("bgImage")->getOpacity(), 255);
}

} // namespace

// What a person driving the box by name sees and presses: the shown buttons with their node
// names and labels, and the one `pressShownButton` presses (accept when shown, else close).
TEST_F(CustomDialogTest, ShownButtonsHaveNamesAndTheShownOneIsPressed) {
    struct Case {
        const char* what;
        // Takes the log as a parameter so that the callbacks write into the Calls of the current
        // pass.
        std::function<void(Calls&)> open;
        std::vector<std::string> shown; // "name label"
        std::string ran;
    };
    const std::vector<Case> cases = {
        {"both buttons",
         [](Calls& c) { CustomDialog::startDialog(nullptr, recordingFunc(c, "accept"), "T", "x", true); },
         {"messageAccept ", "messageClose Cancel"}, // the accept picture carries no text of its own
         "accept"},
        {"close button alone (a lost connection)",
         [](Calls& c) {
             CustomDialog::startDialog(nullptr, "T", "x", false);
             CustomDialog::getInstance()->setCloseCallFunc(recordingFunc(c, "close"));
         },
         {"messageClose Cancel"},
         "close"},
        {"accept button alone",
         [](Calls& c) { CustomDialog::showMessage("T", "x", "Retry", [&c] { c.ran.push_back("accept"); }); },
         {"messageAccept Retry"},
         "accept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls calls;
        c.open(calls);
        settle();
        std::vector<std::string> shown;
        // An empty label leaves the joining space at the end, which is why the accept button is
        // expected as "messageAccept " with a trailing space.
        for (const CustomDialog::ShownButton& b : box()->shownButtons()) shown.push_back(b.name + " " + b.label);
        EXPECT_EQ(shown, c.shown);
        // Each name is a node a tap by name finds.
        for (const CustomDialog::ShownButton& b : box()->shownButtons()) {
            engine::Node* button = b.name == CustomDialog::kAcceptButtonName
                                       ? static_cast<engine::Node*>(box()->getAcceptButton())
                                       : static_cast<engine::Node*>(box()->getCloseButton());
            EXPECT_EQ(button->getName(), b.name);
        }
        EXPECT_TRUE(box()->pressShownButton());
        // The settling time is also long enough for closing, so by then the callback has run and
        // the box is gone.
        settle();
        EXPECT_EQ(calls.ran, std::vector<std::string>{c.ran});
        EXPECT_FALSE(CustomDialog::isShowing());
    }
}
