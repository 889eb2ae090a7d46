/*
 * Tests the pieces that hold the GUI together: the stack of layers, a popup shown and hidden
 * through GuiMgr, and the input layer that passes touches to a handler. The layer tests build a
 * LayerMgr of their own, while the popup test uses the shared GuiMgr with a screen registered as
 * number 2. Touches are sent through Fingers, which needs the touched nodes to be in the running
 * scene. Steps between the checks let deferred releases and scene changes take effect.
 */
#include "Engine/GUI/GameInput.h"
#include "Engine/GUI/PopupEndGame.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Layer.h"
#include "Engine/GUI/framework/LayerMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GuiFactory.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/Fingers.h"

#include <vector>

namespace {

using engine::Vec2;

class FrameworkLayersTest : public testing_support::AppFixture {};

// Valid indexes run from 0 to 6, one for each of the seven layers. Anything outside, also a
// negative index or one asked for before addLayers, gives null and not a bad access.
TEST_F(FrameworkLayersTest, LayerStackIndexes) {
    engine::Scene* scene = engine::Scene::create();
    fr::LayerMgr mgr;
    EXPECT_EQ(mgr.getLayerByIndex(0), nullptr) << "nothing before addLayers";
    mgr.addLayers(scene);
    ASSERT_EQ(scene->getChildrenCount(), 7u);

    const struct {
        int index;
        bool found;
    } cases[] = {{0, true}, {3, true}, {6, true}, {7, false}, {-1, false}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        fr::Layer* layer = mgr.getLayerByIndex(c.index);
        ASSERT_EQ(layer != nullptr, c.found);
        if (!c.found) continue;
        EXPECT_EQ(layer->getLayerIndex(), c.index);
        EXPECT_EQ(layer->getParent(), scene);
        // With equal z-orders the order of the children alone decides what lies on top, which is
        // why the position in the list is checked next.
        EXPECT_EQ(layer->getZOrder(), 0);
        EXPECT_EQ(scene->getChildren()[static_cast<size_t>(c.index)], layer) << "in stack order";
    }
}

// The manager keeps its layers alive without the scene. A layer whose scene is gone must report no
// parent rather than a dangling one.
TEST_F(FrameworkLayersTest, LayerOutlivesItsScene) {
    fr::LayerMgr mgr;
    {
        // The step inside the block settles the scene's pending release while this reference still
        // holds it, so leaving the block drops the last one and destroys the scene.
        engine::RefPtr<engine::Scene> scene(engine::Scene::create());
        mgr.addLayers(scene.get());
        step(1.f / 60); // the scene's deferred release
    }
    step(1.f / 60);
    ASSERT_NE(mgr.getLayerByIndex(3), nullptr);
    EXPECT_EQ(mgr.getLayerByIndex(3)->getParent(), nullptr);
    EXPECT_EQ(mgr.getLayerByIndex(3)->getLayerIndex(), 3);
}

// Popup 2001 over a stand-in game screen, with tiny copies of a sample picture as its art.
class EndGamePopupTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Read before useOwnResources(), which switches to the test's own files, where the picture
        // isn't present.
        const std::string picture = engine::FileUtils::getInstance()->getDataFromFile("okbutton.png"); // 40 x 30
        ASSERT_FALSE(picture.empty());
        useOwnResources();
        // The three names get the same picture, so the background and both buttons measure 40 x
        // 30. The button search below relies on that width.
        for (const char* name : {PopupEndGame::kBackground, PopupEndGame::kReplayPicture, PopupEndGame::kMenuPicture})
            writeResource(name, picture);
        engine::TextureCache::getInstance(); // plain sprites load through it
        GuiFactory::shared();
        screen = fr::Screen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        step(1.f / 60);
    }
    fr::Screen* screen = nullptr;
};

// Taps each button in turn. The second pass also proves that a popup hidden once can be shown
// again.
TEST_F(EndGamePopupTest, ShownOnTheScreenAndHiddenByEitherButton) {
    const struct {
        const char* name;
        // Place of the button as a share of the background's width: 0.75 * 40 = 30 for replay,
        // 0.25 * 40 = 10 for the menu.
        float xOfBackground;
    } cases[] = {{"replay", 0.75f}, {"back to menu", 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fr::GuiMgr::shared()->showPopupById(2001);
        auto* popup = dynamic_cast<PopupEndGame*>(fr::GuiMgr::shared()->getPopup(2001));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), screen);
        EXPECT_EQ(popup->getZOrder(), 10000);
        EXPECT_TRUE(popup->isVisible());

        ASSERT_EQ(popup->getChildrenCount(), 1u);
        auto* bg = dynamic_cast<engine::Sprite*>(popup->getChildren()[0]);
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getPosition(), Vec2(400, 240));
        EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));
        fr::Button* pressed = nullptr;
        // The buttons are told apart by position alone. Comparing exactly works because 30 and 10
        // have no rounding error.
        for (engine::Node* child : bg->getChildren())
            if (child->getPosition() == Vec2(c.xOfBackground * 40, 0)) pressed = dynamic_cast<fr::Button*>(child);
        ASSERT_NE(pressed, nullptr) << engine::Director::getInstance()->dumpScene();

        // The button's position is relative to the background, while a touch needs world
        // coordinates. With the popup at the origin, the background's corner is at (400 - 20, 240
        // - 15) = (380, 225), so replay is tapped at (410, 225).
        const Vec2 at = bg->convertToWorldSpace(pressed->getPosition());
        testing_support::Fingers fingers;
        engine::Touch* t = fingers.down(at.x, at.y);
        fingers.up(t, at.x, at.y);
        // Checked before the next step: the popup has to hide while the touch is being handled.
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(popup->getParent(), screen) << "hidden in place";
        EXPECT_EQ(fr::GuiMgr::shared()->getScreen(2), screen) << "screen 2 is fetched, not made anew";
        step(1.f / 60);
    }
}

// Own resources with nothing written to them. The popup is still created, but hidden and without
// children, and the log names the picture it lacks.
TEST_F(FrameworkLayersTest, EndGamePopupWithoutItsArtIsEmpty) {
    useOwnResources();
    engine::TextureCache::getInstance();
    PopupEndGame* popup = PopupEndGame::create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(log->contains("PopupEndGame: bg/popup.png not found"));
}

// Counts what the input layer hands over.
class CountingHandler : public GameInputHandler {
public:
    // Writes into a list it doesn't own, so the list must live as long as touches can arrive.
    explicit CountingHandler(std::vector<int>* seen) : seen_(seen) {}
    void touchesBegan(const std::vector<engine::Touch*>&) override { seen_->push_back(0); }
    void touchesMoved(const std::vector<engine::Touch*>&) override { seen_->push_back(1); }
    void touchesEnded(const std::vector<engine::Touch*>&) override { seen_->push_back(2); }

private:
    std::vector<int>* seen_;
};

class CountingInput : public GameInput {
public:
    std::vector<int> seen;

protected:
    // The hook through which GameInput gets its handler. The handler reports into this object's
    // seen, so a test can read the calls from the input itself.
    std::unique_ptr<GameInputHandler> createHandler() override { return std::make_unique<CountingHandler>(&seen); }
};

// Follows an input layer from entry to exit: entering the scene makes the handler and registers
// for touches, leaving unregisters it.
TEST_F(FrameworkLayersTest, GameInputKeepsWhereTheTouchBegan) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    auto* input = engine::create<CountingInput>();
    EXPECT_EQ(input->getHandler(), nullptr) << "made on entry";
    // The scene is already running, so adding the node makes it enter at once, and the handler
    // exists on the next line without a step.
    scene->addChild(input);
    EXPECT_NE(input->getHandler(), nullptr);
    auto* dispatcher = testing_support::Fingers::dispatcher();
    EXPECT_TRUE(dispatcher->isRegistered(input));
    EXPECT_EQ(dispatcher->priorityOf(input), 0);

    testing_support::Fingers fingers;
    engine::Touch* t = fingers.down(120, 80);
    EXPECT_EQ(input->getTouchStart(), Vec2(120, 80));
    fingers.move(t, 150, 90);
    fingers.up(t, 160, 95);
    EXPECT_EQ(input->getTouchStart(), Vec2(120, 80)) << "only a touch beginning moves it";
    // One call per phase, in order: began 0, moved 1, ended 2.
    EXPECT_EQ(input->seen, (std::vector<int>{0, 1, 2}));

    input->removeFromParent();
    EXPECT_FALSE(dispatcher->isRegistered(input));
}

} // namespace
