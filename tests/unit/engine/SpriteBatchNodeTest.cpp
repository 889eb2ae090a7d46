/*
 * Checks which children a sprite batch accepts, how it can be created, how its capacity grows and
 * how it appears in a scene dump. SetUp makes two textures and registers frames of both in the
 * shared frame cache, so a sprite can be made by frame name or straight from a texture. Refusals
 * show up in two ways, as a missing child or a null result and as a line in the fixture's log,
 * which is cleared just before the calls being counted.
 */
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/textures/SpriteFrameCache.h"
#include "support/AppFixture.h"

#include <functional>

namespace {

using engine::Rect;
using engine::Sprite;
using engine::SpriteBatchNode;
using engine::SpriteFrame;
using engine::Texture2D;

class SpriteBatchNodeTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        sheet = Texture2D::create("sheet.png", 64, 64);
        // The second texture has the same size as the first, and its frame has the same rectangle
        // as a.png, so the texture itself is what tells them apart.
        other = Texture2D::create("other.png", 64, 64);
        auto* cache = engine::SpriteFrameCache::getInstance();
        cache->addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 8, 8)), "a.png");
        cache->addSpriteFrame(SpriteFrame::create(sheet, Rect(8, 0, 8, 8)), "b.png");
        cache->addSpriteFrame(SpriteFrame::create(other, Rect(0, 0, 8, 8)), "elsewhere.png");
    }
    Texture2D* sheet = nullptr;
    Texture2D* other = nullptr;
};

TEST_F(SpriteBatchNodeTest, TakesOnlySpritesOfItsOwnTexture) {
    struct Case {
        const char* name;
        // A factory and not a ready node, so that each child is made inside the loop, under the
        // trace of its own case.
        std::function<engine::Node*()> make;
        bool taken;
    } cases[] = {
        {"frame of the sheet", [] { return Sprite::createWithSpriteFrameName("a.png"); }, true},
        {"the sheet itself", [this] { return Sprite::createWithTexture(sheet); }, true},
        {"frame of another texture", [] { return Sprite::createWithSpriteFrameName("elsewhere.png"); }, false},
        {"another texture", [this] { return Sprite::createWithTexture(other); }, false},
        {"not a sprite", [] { return engine::Node::create(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 4);
        engine::Node* child = c.make();
        ASSERT_NE(child, nullptr);
        // Cleared after the child is made, so a message found below comes from addChild.
        log->clear();
        batch->addChild(child, 3, 9);
        EXPECT_EQ(child->getParent() == batch, c.taken);
        EXPECT_EQ(batch->getChildrenCount(), c.taken ? 1u : 0u);
        // A refusal has to be logged and an accepted child must log nothing, so both directions
        // are checked.
        EXPECT_EQ(log->contains("SpriteBatchNode:"), !c.taken);
        if (c.taken) {
            EXPECT_EQ(child->getZOrder(), 3);
            EXPECT_EQ(child->getTag(), 9);
        }
    }
}

TEST_F(SpriteBatchNodeTest, MadeOnATextureAFrameOrAPicture) {
    SpriteBatchNode* onFrame =
        SpriteBatchNode::createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName("b.png"), 29);
    ASSERT_NE(onFrame, nullptr);
    EXPECT_EQ(onFrame->getTexture(), sheet);
    EXPECT_EQ(onFrame->getCapacity(), 29u);

    log->clear();
    EXPECT_EQ(SpriteBatchNode::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("no/such/picture.png"), nullptr);
    // One message for each of the three failed calls above: a null frame, a null texture and a
    // picture that cannot be found.
    EXPECT_EQ(log->count("SpriteBatchNode: no texture"), 3);

    SpriteBatchNode* onFile = SpriteBatchNode::create("okbutton.png");
    ASSERT_NE(onFile, nullptr);
    // No capacity was given, so the default applies.
    EXPECT_EQ(onFile->getCapacity(), SpriteBatchNode::kDefaultCapacity);
    EXPECT_NE(onFile->getTexture(), nullptr);
}

TEST_F(SpriteBatchNodeTest, TheQuadStoreGrowsByAThird) {
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 3);
    // One entry per added child. The store grows only when a child no longer fits, and the steps
    // match (capacity + 1) * 4 / 3 in whole numbers: 4 * 4 / 3 = 5 at the fourth child, 6 * 4 / 3
    // = 8 at the sixth and 9 * 4 / 3 = 12 at the ninth.
    const unsigned expected[] = {3, 3, 3, 5, 5, 8, 8, 8, 12};
    for (unsigned capacity : expected) {
        batch->addChild(Sprite::createWithSpriteFrameName("a.png"));
        EXPECT_EQ(batch->getCapacity(), capacity) << batch->getChildrenCount() << " children";
    }
    // A refused child takes no room.
    batch->addChild(Sprite::createWithTexture(other));
    EXPECT_EQ(batch->getCapacity(), 12u);
}

TEST_F(SpriteBatchNodeTest, TheDumpShowsTheBatchAndItsFrames) {
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 29);
    batch->addChild(Sprite::createWithSpriteFrameName("a.png"));
    batch->addChild(Sprite::createWithSpriteFrameName("b.png"));
    scene->addChild(batch);
    // The text is compared exactly: two spaces of indent per level, the children in the order they
    // were added, and the 29 given at creation as the capacity.
    EXPECT_EQ(engine::Director::getInstance()->dumpScene(),
              "Scene pos=(0,0) size=(800,480) anchor=(0.5,0.5)\n"
              "  SpriteBatchNode pos=(0,0) size=(0,0) texture=\"sheet.png\" capacity=29\n"
              "    Sprite pos=(0,0) size=(8,8) anchor=(0.5,0.5) src=\"a.png\"\n"
              "    Sprite pos=(0,0) size=(8,8) anchor=(0.5,0.5) src=\"b.png\"\n");
}

} // namespace
