// Small scenes painted by the renderer and compared with their golden pictures: every engine node
// that shows something, placed, turned, tinted, clipped and ordered as the scene says.
#include "engine/draw/DrawPrimitives.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"
#include "support/GoldenPicture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace engine;

// All are opaque except kClear, whose alpha of 0 leaves the unused part of the atlas sheet empty.
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kYellow(255, 255, 0, 255), kGrey(40, 40, 40, 255), kClear(0, 0, 0, 0);

// Passes each pixel's colour through `at`, with y counted from the top row down, while node
// positions count upwards from the bottom.
Texture2D* picture(int w, int h, const std::function<Color4B(int x, int y)>& at) {
    return testing_support::pictureTexture(w, h, at);
}

Texture2D* plain(int w, int h, const Color4B& c) { return testing_support::plainTexture(w, h, c); }

// Four different colours make a mirrored, turned or wrongly cut picture show up in the golden. For
// 24 x 12, pixel (13, 2) lies in the right half of the top rows and is green.
Texture2D* quarters(int w, int h) {
    return picture(w, h, [w, h](int x, int y) {
        if (y < h / 2) return x < w / 2 ? kRed : kGreen;
        return x < w / 2 ? kBlue : kWhite;
    });
}

// An upright 6x4 picture: yellow with a red top-left corner, a blue bottom row.
Color4B upright(int x, int y) {
    // The red patch touches one corner and the blue row one side, so no mirror image or quarter
    // turn of the picture looks like another.
    if (x < 2 && y < 2) return kRed;
    return y == 3 ? kBlue : kYellow;
}

LayerColor* backdrop(const Size& size, const Color4B& c = kGrey) {
    return LayerColor::create(c, size.width, size.height);
}

// The anchor (0.25, 0.5) of a 24 x 12 sprite is the point 6 pixels from its left edge and 6 from
// its bottom. Placing the sprite puts that point at (32, 32), and the turn must leave it there.
// The dot, added later, lies on top and marks the spot.
Node* spriteTurnedAboutItsAnchor(const Size& size) {
    Node* root = backdrop(size);
    Sprite* s = Sprite::createWithTexture(quarters(24, 12));
    s->setAnchorPoint(Vec2(0.25f, 0.5f));
    s->setPosition(32, 32);
    s->setRotation(30);
    root->addChild(s);
    // A dot on the anchor.
    Sprite* dot = Sprite::createWithTexture(plain(2, 2, kYellow));
    dot->setPosition(32, 32);
    root->addChild(dot);
    return root;
}

// The blue backdrop tells the two effects apart. The tint has no blue, so a white picture
// multiplied by it hides the backdrop wholly, while opacity 96 lets about 62% of the blue through:
// white over blue gives roughly (96, 96, 255).
Node* spritesTintedAndFaded(const Size& size) {
    Node* root = backdrop(size, kBlue);
    Sprite* tinted = Sprite::createWithTexture(plain(20, 20, kWhite));
    tinted->setColor(Color3B(255, 128, 0));
    tinted->setPosition(16, 32);
    Sprite* faded = Sprite::createWithTexture(plain(20, 20, kWhite));
    faded->setOpacity(96);
    faded->setPosition(48, 32);
    root->addChild(tinted);
    root->addChild(faded);
    return root;
}

Node* bitmapFontLabel(const Size& size) {
    // The font is named without a folder, so the search path has to be in place before the label
    // is created.
    FileUtils::getInstance()->addSearchPath("tarn_gui/NewProject/font/");
    Node* root = backdrop(size);
    LabelBMFont* label = LabelBMFont::create("Brak 42", "soji_16.fnt");
    // Without the font the scene is the bare backdrop, which still goes on to the comparison
    // instead of a null label being used.
    if (!label) return root;
    label->setColor(Color3B(255, 220, 0));
    label->setPosition(size.width / 2, size.height / 2);
    root->addChild(label);
    return root;
}

Node* ninePartsStretched(const Size& size) {
    Node* root = backdrop(size);
    // 3x3 cells: red corners (the top-left one white at its corner), green edges, a blue middle.
    Texture2D* texture = picture(9, 9, [](int x, int y) {
        const bool edgeX = x < 3 || x >= 6, edgeY = y < 3 || y >= 6;
        // Tested first, because this pixel also belongs to a red corner cell. The single white
        // pixel shows which corner went where.
        if (x == 0 && y == 0) return kWhite;
        if (edgeX && edgeY) return kRed;
        return edgeX || edgeY ? kGreen : kBlue;
    });
    Scale9Sprite* nine = Scale9Sprite::create();
    // The inner rectangle is the middle cell, 3 pixels in from each side. At 64 x 30 the corners
    // stay 3 x 3, so the blue middle has to fill 64 - 6 = 58 by 30 - 6 = 24.
    nine->initWithSprite(Sprite::createWithTexture(texture), Rect(3, 3, 3, 3));
    nine->setPreferredSize(Size(64, 30));
    nine->setPosition(size.width / 2, size.height / 2);
    root->addChild(nine);
    return root;
}

// The view is smaller than its container, so painting has to cut the tiles at the view's box. The
// position centres it in a 64 x 64 scene: (64 - 40) / 2 = 12 and (64 - 30) / 2 = 17.
Node* scrollViewClipped(const Size& size) {
    Node* root = backdrop(size);
    ScrollView* view = ScrollView::create(Size(40, 30));
    view->setPosition(12, 17);
    view->setContainerSize(Size(80, 80));
    const Color4B tiles[4] = {kRed, kGreen, kBlue, kYellow};
    for (int i = 0; i < 4; ++i) {
        LayerColor* tile = LayerColor::create(tiles[i], 40, 40);
        // The remainder gives the column and the whole-number division the row, so tile 3, yellow,
        // lands at (40, 40). The division must happen before the cast, or tiles 1 and 3 would move
        // up by half a tile.
        tile->setPosition(static_cast<float>(i % 2) * 40, static_cast<float>(i / 2) * 40);
        view->addChild(tile);
    }
    // Moving the container by (-20, -25) shows its part from x 20 to 60 and y 25 to 55. The point
    // (40, 40), where the four tiles meet, lies inside, so a piece of each one is seen.
    view->setContentOffset(Vec2(-20, -25));
    root->addChild(view);
    return root;
}

// Two ways to have nothing to show: `never` has a texture with a name and a size but no pixels
// given, and `bare` has no texture at all, so its size is set by hand.
Node* placeholderForMissingPictures(const Size& size) {
    Node* root = backdrop(size);
    Sprite* never = Sprite::createWithTexture(Texture2D::create("never_loaded.png", 30, 20));
    never->setPosition(20, 40);
    Sprite* bare = Sprite::create();
    bare->setContentSize(Size(16, 24));
    bare->setPosition(48, 20);
    root->addChild(never);
    root->addChild(bare);
    return root;
}

// Child positions count from the parent's lower left corner. The red parent covers 14 to 42 both
// ways; the green child reaches from 32 to 52, so red must hide it from 32 to 42. The blue child
// covers 12 to 24 and must lie over the red.
Node* childBelowZeroUnderItsParent(const Size& size) {
    Node* root = backdrop(size);
    Sprite* parent = Sprite::createWithTexture(plain(28, 28, kRed));
    parent->setPosition(28, 28);
    Sprite* under = Sprite::createWithTexture(plain(20, 20, kGreen));
    under->setPosition(28, 28);
    Sprite* over = Sprite::createWithTexture(plain(12, 12, kBlue));
    over->setPosition(4, 4);
    // Added in the other order: z decides.
    parent->addChild(over, 1);
    parent->addChild(under, -1);
    root->addChild(parent);
    return root;
}

Node* vertexDepthReordersTwoSprites(const Size& size) {
    Node* root = backdrop(size);
    Sprite* front = Sprite::createWithTexture(plain(30, 30, kRed));
    front->setPosition(24, 24);
    front->setVertexZ(10);
    Sprite* back = Sprite::createWithTexture(plain(30, 30, kGreen));
    back->setPosition(40, 40);
    // In front of the backdrop (depth 0), behind the red one.
    back->setVertexZ(5);
    // Drawn first, yet in front.
    root->addChild(front);
    // The red square covers 9 to 39 both ways and the green one 25 to 55. Painted by order alone,
    // green would win from 25 to 39; with the depth test, which this scene's table row turns on,
    // red stays in front there.
    root->addChild(back);
    return root;
}

Node* framesFromAnAtlas(const Size& size) {
    Node* root = backdrop(size);
    // 16x16 sheet: the upright picture at (0, 0); the same picture turned a quarter clockwise
    // (4 wide, 6 high) at (8, 0); a trimmed 4x2 part of an 8x6 picture at (0, 8).
    Texture2D* sheet = picture(16, 16, [](int x, int y) {
        if (x < 6 && y < 4) return upright(x, y);
        // Maps a sheet pixel back to the upright picture. Sheet (11, 0) reads upright (0, 0), the
        // red corner now at the top right; sheet (8, 0) reads upright (0, 3), so the blue bottom
        // row has become the left column.
        if (x >= 8 && x < 12 && y < 6) return upright(y, 3 - (x - 8));
        if (x < 4 && y >= 8 && y < 10) return x == 0 ? kRed : kGreen;
        return kClear;
    });
    SpriteFrame* straight = SpriteFrame::create(sheet, Rect(0, 0, 6, 4), false, Vec2(), Size(6, 4));
    // The rectangle keeps the upright size, 6 x 4, though the sheet holds 4 x 6 pixels there; the
    // `true` says that the picture lies turned.
    SpriteFrame* turned = SpriteFrame::create(sheet, Rect(8, 0, 6, 4), true, Vec2(), Size(6, 4));
    // The last size is that of the whole picture before trimming, and the offset places the 4 x 2
    // part within it.
    SpriteFrame* trimmed = SpriteFrame::create(sheet, Rect(0, 8, 4, 2), false, Vec2(1, 1), Size(8, 6));
    SpriteFrame* frames[3] = {straight, turned, trimmed};
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithSpriteFrame(frames[i]);
        // The largest box, 8 x 6, grows to 32 x 24 and just fills its 32 pixel column: the third
        // sprite is centred at x = 80 and reaches from 64 to 96, the scene's right edge.
        s->setScale(4);
        s->setPosition(16 + 32 * static_cast<float>(i), 24);
        // The sprite's whole box behind its picture: a trimmed one sits inside by its offset.
        const Size box = s->getContentSize();
        // As a child the layer takes on the sprite's scale, so it is given the unscaled size. The
        // negative z puts it under the picture.
        s->addChild(LayerColor::create(Color4B(90, 90, 90, 255), box.width, box.height), -1);
        root->addChild(s);
    }
    return root;
}

Node* progressBarAndRadialTimer(const Size& size) {
    Node* root = backdrop(size);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(quarters(40, 10)));
    bar->setType(ProgressTimer::Type::Bar);
    // Growth starts at the left edge, and the change rate lets the width alone vary. 40% of 40
    // pixels is 16, less than the left half, so red and blue show but no green or white.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(40);
    bar->setPosition(size.width / 2, 52);
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(quarters(32, 32)));
    radial->setType(ProgressTimer::Type::Radial);
    // A quarter of a turn sweeps an area the size of one coloured quarter, so a sweep that starts
    // elsewhere or runs the other way shows other colours.
    radial->setPercentage(25);
    radial->setPosition(size.width / 2, 22);
    root->addChild(bar);
    root->addChild(radial);
    return root;
}

// Red at 128 of 255 over green mixes to about (128, 127, 0) between 12 and 52 both ways, with a
// pure green border left around it for comparison.
Node* colourLayerAtHalfOpacity(const Size& size) {
    Node* root = backdrop(size, kGreen);
    LayerColor* half = LayerColor::create(Color4B(255, 0, 0, 128), 40, 40);
    half->setPosition(12, 12);
    root->addChild(half);
    return root;
}

// Draws the way game code draws its outlines and markers.
class Outlines : public Node {
public:
    static Outlines* make() {
        auto* n = new Outlines();
        n->init();
        // Gives up the creator's reference, so a parent has to take the node before the pool is
        // emptied.
        n->autorelease();
        return n;
    }
    // Colour, line width and point size stay set until changed, so each shape sets what it needs
    // before it is drawn.
    void draw() override {
        DrawPrimitives::setDrawColor4B(255, 255, 0, 255);
        DrawPrimitives::setLineWidth(1);
        DrawPrimitives::drawRect(Vec2(8, 8), Vec2(56, 40));
        DrawPrimitives::setDrawColor4B(0, 255, 255, 255);
        DrawPrimitives::setLineWidth(3);
        DrawPrimitives::drawLine(Vec2(8, 56), Vec2(56, 48));
        DrawPrimitives::setDrawColor4B(255, 0, 255, 255);
        DrawPrimitives::setPointSize(4);
        DrawPrimitives::drawPoints({Vec2(20, 24), Vec2(32, 24), Vec2(44, 24)});
        DrawPrimitives::setDrawColor4B(255, 255, 255, 255);
        // Takes back the width of 3 left by the slanted line, which the triangle would otherwise
        // be drawn with.
        DrawPrimitives::setLineWidth(1);
        DrawPrimitives::drawPoly({Vec2(24, 30), Vec2(40, 30), Vec2(32, 38)}, true);
    }
};

// The outlines have to be in the tree before the draw pass runs, since that pass is what calls
// their draw().
Node* recordedPrimitives(const Size& size) {
    Node* root = backdrop(size);
    root->addChild(Outlines::make());
    // The primitives of the latest draw pass are what is painted.
    DrawPrimitives::drawScene(root);
    return root;
}

// An emitter whose particles are set by hand, frozen where they are.
using FrozenParticles = testing_support::HandSetParticles;

Node* particlesTurnedAndAdded(const Size& size) {
    Node* root = backdrop(size);
    FrozenParticles* sparks = FrozenParticles::make(8);
    sparks->setTexture(quarters(8, 8));
    // Grouped particles keep their places relative to the emitter: (-12, 8) with the emitter at
    // (32, 32) is shown at (20, 40). The quartered texture makes the 45 degree turn of the second
    // one visible.
    sparks->setPositionType(ParticleSystem::PositionType::GROUPED);
    sparks->setPosition(32, 32);
    sparks->add(Vec2(-12, 8), 16, 0, Color4F(1, 1, 1, 1));
    sparks->add(Vec2(12, 8), 16, 45, Color4F(1, 1, 1, 1));
    // Additive: two faint ones where they overlap add up.
    FrozenParticles* glow = FrozenParticles::make(8);
    glow->setTexture(plain(4, 4, kWhite));
    glow->setBlendAdditive(true);
    glow->setPositionType(ParticleSystem::PositionType::GROUPED);
    glow->setPosition(32, 16);
    // The two squares are centred at x = 27 and 37 and are 20 wide, so they share the strip from
    // 27 to 37, where both add to the backdrop.
    glow->add(Vec2(-5, 0), 20, 0, Color4F(1, 0.5f, 0, 0.5f));
    glow->add(Vec2(5, 0), 20, 0, Color4F(1, 0.5f, 0, 0.5f));
    root->addChild(sparks);
    root->addChild(glow);
    return root;
}

Node* editBoxesShowTheirText(const Size& size) {
    Node* root = backdrop(size);
    const struct Box {
        const char* text;
        const char* placeHolder;
        EditBox::InputFlag flag;
        bool label; // a label child shows the text instead
    } boxes[] = {
        {"Brak", "", EditBox::InputFlag::Text, false},
        {"", "Name", EditBox::InputFlag::Text, false},
        {"1234", "", EditBox::InputFlag::Password, false},
        {"Brak", "", EditBox::InputFlag::Text, true},
    };
    // Four boxes 22 high at a step of 28 leave gaps of 6. In a 120 high scene their centres are at
    // 105, 77, 49 and 21.
    float y = size.height - 15;
    for (const Box& b : boxes) {
        EditBox* box = EditBox::create(Size(100, 22));
        box->setFont("DejaVu Sans", 14);
        box->setText(b.text);
        box->setPlaceHolder(b.placeHolder);
        box->setInputFlag(b.flag);
        box->setPosition(size.width / 2, y);
        // The negative z keeps this layer under the text the box paints for itself.
        box->addChild(LayerColor::create(Color4B(0, 0, 90, 255), 100, 22), -1);
        if (b.label) {
            // Its words and colour differ from the box's own text, so the golden shows which of
            // the two was painted.
            LabelTTF* own = LabelTTF::create("own label", "DejaVu Sans", 14);
            own->setColor(Color3B(0, 255, 0));
            own->setPosition(50, 11);
            box->addChild(own);
        }
        root->addChild(box);
        y -= 28;
    }
    return root;
}

class ScenePaintingTest : public testing_support::AppFixture {};

TEST_F(ScenePaintingTest, ScenesMatchTheirGoldenPictures) {
    const struct Scene {
        const char* name;
        Size size;
        Node* (*build)(const Size&);
        // True just for the scene that sets vertex depths; the others are painted in tree order.
        bool depthTest;
    } scenes[] = {
        {"sprite_anchor_rotation", {64, 64}, spriteTurnedAboutItsAnchor, false},
        {"sprite_tinted_faded", {64, 64}, spritesTintedAndFaded, false},
        {"bitmap_font_label", {120, 40}, bitmapFontLabel, false},
        {"nine_parts_stretched", {80, 48}, ninePartsStretched, false},
        {"scroll_view_clipped", {64, 64}, scrollViewClipped, false},
        {"placeholder_missing_picture", {64, 64}, placeholderForMissingPictures, false},
        {"negative_z_child", {64, 64}, childBelowZeroUnderItsParent, false},
        {"vertex_z_depth_test", {64, 64}, vertexDepthReordersTwoSprites, true},
        {"atlas_rotated_trimmed", {96, 48}, framesFromAnAtlas, false},
        {"progress_bar_radial_timer", {64, 64}, progressBarAndRadialTimer, false},
        {"layer_half_opacity", {64, 64}, colourLayerAtHalfOpacity, false},
        {"draw_primitives", {64, 64}, recordedPrimitives, false},
        {"particles", {64, 64}, particlesTurnedAndAdded, false},
        {"edit_boxes", {120, 120}, editBoxesShowTheirText, false},
    };
    // Each scene gets a new tree and a new frame of its own size. A mismatch is recorded without
    // stopping the loop, so one wrong picture doesn't hide the results of the scenes after it.
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        Node* root = s.build(s.size);
        root->setContentSize(s.size);
        FrameBuffer frame(static_cast<int>(s.size.width), static_cast<int>(s.size.height));
        frame.clear(Renderer::clearColor());
        Renderer::paint(root, frame, AffineTransform::identity(), s.depthTest);
        EXPECT_TRUE(testing_support::matchesGolden(frame, s.name));
    }
}

} // namespace
