/*
 * Runs the shared popup base through small dialogs made for the purpose: one with a content node,
 * one without and one built from a layout file. Opening scales the content node from 0.8 to 1 and
 * then calls finishStart(); closing scales it up further and takes the dialog off the screen at
 * the end. While a dialog is closing, the StopMultiTouch blocker swallows touches in its place,
 * and a later group of tests drives that blocker by itself. The tests step time by hand and read
 * the touch count of the game layer below to tell whether a touch was swallowed or let through.
 * CityMgr lists the open dialogs and answers their shared request for a texture purge.
 */
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/GUIs/Common/StopMultiTouch.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {

using dialog_testing::CountingLayer;

// The plain case: the layer is the content node, so it and not the dialog is what the opening and
// closing scale. started counts how often an opening has run to its end.
class SampleDialog : public BasePopupDialog, public DialogInstance<SampleDialog> {
public:
    static SampleDialog* create() { return createDialog<SampleDialog>(); }
    bool init() override {
        // The base init comes first, and its failure is passed on, since createDialog() gives null
        // for a dialog whose init() returns false.
        if (!BasePopupDialog::init()) return false;
        layer = engine::Layer::create();
        addChild(layer);
        // Without this call the dialog would open and close with no animation, and finishStart()
        // would not run, as BareDialog shows.
        setContentNode(layer);
        return true;
    }
    void finishStart() override { ++started; }
    engine::Layer* layer = nullptr;
    int started = 0;
};

// A dialog that never sets its content node.
class BareDialog : public BasePopupDialog, public DialogInstance<BareDialog> {
public:
    static BareDialog* create() { return createDialog<BareDialog>(); }
    void finishStart() override { ++started; }
    int started = 0;
};

class BasePopupDialogTest : public dialog_testing::DialogStage {
protected:
    // Compares addresses only, so it can be asked about a dialog that has already left the list.
    bool listed(engine::Ref* d) {
        const auto& list = CityMgr::getInstance()->getPopupDialogs();
        return std::find(list.begin(), list.end(), d) != list.end();
    }
};

// After 0.12 seconds the opening is still under way and finishStart() has not run. After 0.27 it
// is over and has run once.
TEST_F(BasePopupDialogTest, OpeningGrowsTheContentFromFourFifthsThenRunsFinishStart) {
    SampleDialog* d = SampleDialog::getInstance();
    EXPECT_EQ(SampleDialog::getInstance(), d);
    d->startDialog();
    EXPECT_EQ(d->getParent(), screen);
    EXPECT_EQ(d->getZOrder(), 10000);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FLOAT_EQ(d->layer->getScale(), 0.8f);
    EXPECT_TRUE(listed(d));
    runFor(0.12);
    EXPECT_EQ(d->started, 0);
    runFor(0.15);
    EXPECT_FLOAT_EQ(d->layer->getScale(), 1.0f);
    EXPECT_EQ(d->started, 1);
}

// finishStart() hangs on the end of the opening animation. With no content node there is none, so
// a dialog that does its set-up there must set one.
TEST_F(BasePopupDialogTest, WithoutAContentNodeItOpensAtOnceAndFinishStartNeverRuns) {
    BareDialog* d = BareDialog::getInstance();
    d->startDialog();
    EXPECT_TRUE(d->isVisible());
    runFor(1.0);
    EXPECT_EQ(d->started, 0);
    // Closing it animates nothing: it goes at once.
    d->closeDialog();
    EXPECT_EQ(d->getParent(), nullptr);
}

// The dialog takes touches wherever they fall, even at (-50, 900) outside the screen, and none of
// them closes it. Once it is removed the same tap reaches the game, which shows that the dialog
// was what held the others back.
TEST_F(BasePopupDialogTest, AVisibleDialogTakesEveryTouchAndStaysOpen) {
    SampleDialog* d = SampleDialog::getInstance();
    d->startDialog();
    step(1.f / 60);
    tap(400, 240); // on the dialog
    tap(2, 2);     // far outside any picture
    tap(-50, 900); // off the screen
    EXPECT_EQ(game->began, 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->getParent(), screen);

    d->remove();
    step(1.f / 60);
    tap(400, 240);
    EXPECT_EQ(game->began, 1);
}

TEST_F(BasePopupDialogTest, ClosingRaisesTheBlockerUntilTheDialogIsGone) {
    SampleDialog* d = SampleDialog::getInstance();
    d->startDialog();
    runFor(0.3);
    // A lower priority value is asked first, so at -20000 this layer gets a touch before the
    // blocker does.
    auto* ahead = CountingLayer::create(-20000); // like the message-box buttons
    screen->addChild(ahead);
    step(1.f / 60);

    d->closeDialog();
    StopMultiTouch* blocker = StopMultiTouch::getCurInstance();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->getParent(), screen);
    EXPECT_TRUE(blocker->isBlocking());
    step(1.f / 60);
    tap(10, 10);
    EXPECT_EQ(ahead->began, 1); // controls ahead of the blocker still work
    // With the layer ahead switched off, the next tap gets as far as the blocker, which keeps it
    // from the game.
    ahead->setTouchEnabled(false);
    tap(10, 10);
    EXPECT_EQ(game->began, 0);

    runFor(0.2);
    // The closing leaves the content at its enlarged scale, so the next opening has to set 0.8
    // again and cannot count on finding 1.
    EXPECT_GT(d->layer->getScale(), 1.1f);
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(blocker->getParent(), nullptr);
    EXPECT_FALSE(blocker->isBlocking());
    EXPECT_FALSE(listed(d));
    step(1.f / 60);
    tap(10, 10);
    EXPECT_EQ(game->began, 1);
}

TEST_F(BasePopupDialogTest, ClosingADialogThatIsNotOnTheStageRaisesNoBlocker) {
    SampleDialog* d = SampleDialog::getInstance();
    d->closeDialog();
    // getCurInstance() does not make a blocker, so null means that closeDialog() never asked for
    // one.
    EXPECT_EQ(StopMultiTouch::getCurInstance(), nullptr);
}

TEST_F(BasePopupDialogTest, ReopeningStartsAgainFromFourFifths) {
    SampleDialog* d = SampleDialog::getInstance();
    d->startDialog();
    runFor(0.3);
    d->closeDialog();
    runFor(0.3);
    ASSERT_EQ(d->getParent(), nullptr);
    d->startDialog();
    EXPECT_FLOAT_EQ(d->layer->getScale(), 0.8f);
    EXPECT_EQ(d->getParent(), screen);
    runFor(0.3);
    // finishStart() runs once for each opening and not once for each dialog, so work done there is
    // repeated when the dialog is shown again.
    EXPECT_EQ(d->started, 2);
}

TEST_F(BasePopupDialogTest, DialogsLeavingTheStageAskForOneTexturePurgeOnTheNextCityTick) {
    // The flag is static and may still be set from dialogs closed earlier, so it is cleared before
    // anything is measured.
    BasePopupDialog::clearCache = false;
    SampleDialog::getInstance()->startDialog();
    BareDialog::getInstance()->startDialog();
    EXPECT_FALSE(BasePopupDialog::clearCache);
    SampleDialog::getInstance()->remove();
    BareDialog::getInstance()->remove();
    // Both removals set the same flag, so one pass of loop() serves the two of them and clears it.
    EXPECT_TRUE(BasePopupDialog::clearCache);
    CityMgr::getInstance()->loop();
    EXPECT_FALSE(BasePopupDialog::clearCache);
}

TEST_F(BasePopupDialogTest, HideAllPopupRemovesEveryListedDialogButTheOneKept) {
    SampleDialog::getInstance()->startDialog();
    BareDialog::getInstance()->startDialog();
    // A bare node may be listed as well. hideAllPopup() takes it off the screen like a dialog, so
    // the list must not be taken to hold BasePopupDialog objects only.
    auto* plain = engine::Node::create();
    screen->addChild(plain);
    CityMgr::getInstance()->addPopupDialog(plain);

    CityMgr::getInstance()->hideAllPopup(BareDialog::getInstance());
    EXPECT_EQ(SampleDialog::getInstance()->getParent(), nullptr);
    EXPECT_FALSE(SampleDialog::getInstance()->isVisible());
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(BareDialog::getInstance()->getParent(), screen);
}

TEST_F(BasePopupDialogTest, AcceptCallFuncIsKeptWithAReference) {
    SampleDialog* d = SampleDialog::getInstance();
    EXPECT_EQ(d->getAcceptCallBack(), nullptr);
    int runs = 0;
    auto* f = engine::CallFunc::create([&runs] { ++runs; });
    d->setAcceptCallBack(f);
    step(1.f / 60); // the frame's pool drain leaves the dialog's reference
    ASSERT_EQ(d->getAcceptCallBack(), f);
    // create() hands out an object that the frame's pool releases. The count of 1 after a step is
    // therefore the dialog's own reference, without which the call func would be gone by now.
    EXPECT_EQ(f->retainCount(), 1u);
    EXPECT_EQ(runs, 0);
}

// Sprite a hangs directly under the root and b one level deeper, under a plain node, so the fade
// has to walk the whole tree. Fading out takes time, while fading in is complete at once, with no
// frame run before the checks.
TEST_F(BasePopupDialogTest, FadeOutAndInReachSpritesAtEveryDepth) {
    auto* root = engine::Node::create();
    auto* mid = engine::Node::create();
    auto* a = engine::Sprite::create();
    auto* b = engine::Sprite::create();
    root->addChild(a);
    root->addChild(mid);
    mid->addChild(b);
    screen->addChild(root);
    BasePopupDialog::setChildFadeOut(root, 0);
    runFor(0.2);
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_EQ(b->getOpacity(), 0);
    BasePopupDialog::setChildFadeIn(root, 0);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(b->getOpacity(), 255);
}

} // namespace

// The blocker on its own.
namespace {

class StopMultiTouchTest : public dialog_testing::DialogStage {};

// Being shown and blocking are separate states. show() alone lets touches through; setTouched()
// starts the blocking and releaseTouch() ends it. The game's count goes 1, 1, 2, 3 accordingly.
TEST_F(StopMultiTouchTest, ShownItLetsTouchesThroughUntilMarkedTouched) {
    StopMultiTouch* b = StopMultiTouch::getinstance();
    b->show();
    step(1.f / 60);
    tap(5, 5);
    EXPECT_EQ(game->began, 1);
    b->setTouched();
    tap(5, 5);
    tap(700, 400);
    EXPECT_EQ(game->began, 1);
    b->releaseTouch();
    tap(5, 5);
    EXPECT_EQ(game->began, 2);
    // Marked again just before hiding, to show that hide() also ends the blocking and does not
    // carry it over to the next show().
    b->setTouched();
    b->hide();
    step(1.f / 60);
    tap(5, 5);
    EXPECT_EQ(game->began, 3);
    EXPECT_FALSE(b->isBlocking());
}

} // namespace

// A dialog built from a layout file the usual way.
namespace {

class LayoutDialog : public BasePopupDialog, public DialogInstance<LayoutDialog> {
public:
    static LayoutDialog* create() { return createDialog<LayoutDialog>(); }
    bool init() override {
        if (!BasePopupDialog::init()) return false;
        root = loadLayout("tarn_gui/NewProject/pop_up.json");
        // Giving false here makes createDialog() return null, so no half-built dialog without its
        // layout is handed out.
        if (!root) return false;
        ok = wireButton(root, "button", 7, control_selector(LayoutDialog::onButtonClick));
        // A name that the layout does not have gives null and does not fail init(), so a dialog
        // must check buttons that may be absent.
        missing = wireButton(root, "no_such_button", 8, control_selector(LayoutDialog::onButtonClick));
        return true;
    }
    void onButtonClick(engine::Ref* sender, unsigned) { tags.push_back(static_cast<engine::Node*>(sender)->getTag()); }
    CustomExt::UIWidget* root = nullptr;
    fr::Button* ok = nullptr;
    fr::Button* missing = nullptr;
    std::vector<int> tags;
};

class LayoutDialogTest : public dialog_testing::DialogStage {};

TEST_F(LayoutDialogTest, ItsButtonsComeBeforeTheDialogThatTakesEveryOtherTouch) {
    LayoutDialog* d = LayoutDialog::getInstance();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->ok, nullptr);
    EXPECT_EQ(d->missing, nullptr);
    EXPECT_EQ(d->getContentNode()->getParent(), d);
    d->startDialog();
    runFor(0.3);
    // Both at priority 0: the popup registered last, its button again after it.
    EXPECT_EQ(d->ok->getTouchPriority(), 0);
    tapNode(d->ok);
    // The 7 is the tag given to wireButton(), which is how one handler can tell several buttons
    // apart.
    EXPECT_EQ(d->tags, std::vector<int>{7});
    tap(5, 5);
    EXPECT_EQ(game->began, 0);
    EXPECT_EQ(d->tags.size(), 1u);
}

TEST_F(LayoutDialogTest, AMissingLayoutMakesNoDialog) {
    // Made through createDialog() directly and not as a DialogInstance, so the failed dialog
    // leaves no single instance behind.
    class Broken : public BasePopupDialog {
    public:
        bool init() override { return BasePopupDialog::init() && loadLayout("tarn_gui/NewProject/none.json"); }
    };
    EXPECT_EQ(createDialog<Broken>(), nullptr);
    EXPECT_TRUE(log->contains("none.json cannot be read"));
}

} // namespace
