/*
 * Checks how the options of a layout JSON become widget properties, for two versions of the
 * format. A table pairs a version, a class name and an options object with a check; one test
 * writes each row into a layout as the single child of a 100 by 200 root, loads it and hands the
 * child, the layout's folder and the captured log to the check. Percent values in the rows are
 * therefore fractions of that root. A second test puts enum numbers outside the range on the root
 * panel itself and counts the log lines they cause.
 */
#include "LayoutStage.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "engine/nodes/Scale9Sprite.h"
#include "Engine/Utility/LanguageManager.h"
#include "support/LogCapture.h"
#include "widgets/LinearLayoutParameter.h"
#include "widgets/RelativeLayoutParameter.h"
#include "widgets/UICheckBox.h"
#include "widgets/UIImageView.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelAtlas.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UIListView.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIPageView.h"
#include "widgets/UIScrollView.h"
#include "widgets/UISlider.h"
#include "widgets/UITextField.h"

#include <functional>

namespace {

using namespace layout_test;
using namespace CustomExt;

// The version decides which keys are read: pictures in this one are records with a resourceType
// and a path, while the older one has bare names and a shared useMergedTexture flag.
constexpr const char* kCurrent = "1.0.0.0";
constexpr const char* kOlder = "0.2.4.0";

struct Row {
    const char* what;
    const char* version;
    const char* classname;
    const char* options;
    // Runs while the loaded root is still alive. The string is the folder of the layout file,
    // which the reader puts in front of pictures that are files of their own.
    std::function<void(UIWidget*, const std::string& folder, testing_support::LogCapture&)> check;
};

// ASSERT_NE can't be used in a function that returns a value, so a wrong class records a failure
// here and the null goes back to the caller.
template <class T> T* as(UIWidget* w) {
    T* t = dynamic_cast<T*>(w);
    EXPECT_NE(t, nullptr);
    return t;
}

// Rows don't depend on their order: each is loaded into a fresh root that is removed before the
// next one.
const Row kRows[] = {
    // Common and colour properties.
    {"defaults of a plain widget", kCurrent, "Label", R"({})",
     [](UIWidget* w, const std::string&, auto&) {
         // An empty options object still goes through the reader, which gives the name "default"
         // and tag 0. Compare the list view row further down, which is not read and keeps "" and
         // -1.
         EXPECT_EQ(w->getName(), "default");
         EXPECT_EQ(w->getColor(), engine::Color3B(255, 255, 255));
         EXPECT_EQ(w->getOpacity(), 255);
         EXPECT_EQ(w->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
         EXPECT_EQ(w->getTag(), 0);
         EXPECT_FALSE(w->isTouchEnabled());
         EXPECT_TRUE(w->isVisible());
         EXPECT_EQ(w->getLayoutParameter(), nullptr);
     }},
    {"defaults of a layout", kCurrent, "Panel", R"({"name": "p"})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(w->getAnchorPoint(), engine::Vec2(0, 0)); }},
    {"common properties", kCurrent, "Label",
     R"({"name": "n", "tag": 9, "actiontag": 77, "touchAble": true, "x": 12, "y": -4, "scaleX": 2, "rotation": 45,
         "visible": false, "ZOrder": 3, "ignoreSize": false, "width": 30, "height": 10, "opacity": 128,
         "colorR": 10, "colorG": 20, "colorB": 30, "anchorPointX": 1, "anchorPointY": 0.25, "flipX": true})",
     [](UIWidget* w, const std::string&, auto&) {
         EXPECT_EQ(w->getName(), "n");
         EXPECT_EQ(w->getTag(), 9);
         EXPECT_EQ(w->getActionTag(), 77);
         EXPECT_TRUE(w->isTouchEnabled());
         EXPECT_EQ(w->getPosition(), engine::Vec2(12, -4));
         EXPECT_EQ(w->getScaleX(), 2.f);
         EXPECT_EQ(w->getScaleY(), 1.f); // read only when present
         EXPECT_EQ(w->getRotation(), 45.f);
         EXPECT_FALSE(w->isVisible());
         EXPECT_EQ(w->getZOrder(), 3);
         EXPECT_EQ(w->getContentSize(), engine::Size(30, 10));
         EXPECT_EQ(w->getOpacity(), 128);
         EXPECT_EQ(w->getColor(), engine::Color3B(10, 20, 30));
         EXPECT_EQ(w->getAnchorPoint(), engine::Vec2(1, 0.25f));
         EXPECT_TRUE(w->isFlipX());
         // Only flipX is in the options; the two flips are read separately.
         EXPECT_FALSE(w->isFlipY());
     }},
    {"percent size and a linear parameter", kCurrent, "Panel",
     R"({"name": "p", "sizeType": 1, "sizePercentX": 0.5, "sizePercentY": 0.25, "positionType": 1,
         "positionPercentX": 0.1, "positionPercentY": 0.2,
         "layoutParameter": {"type": 1, "gravity": 3, "marginLeft": 1, "marginTop": 2, "marginRight": 3, "marginDown": 4}})",
     [](UIWidget* w, const std::string&, auto&) {
         // 0.5 of the width 100 and 0.25 of the height 200 both come to 50. The position works the
         // same way: 0.1 of 100 is 10 and 0.2 of 200 is 40.
         EXPECT_EQ(w->getContentSize(), engine::Size(50, 50)); // of a 100 x 200 root
         EXPECT_EQ(w->getPosition(), engine::Vec2(10, 40));
         auto* p = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
         // A failed ASSERT returns from this lambda alone, so the loop still removes the root and
         // goes on to the next row.
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->getGravity(), 3);
         EXPECT_EQ(p->getMargin().left, 1.f);
         // marginDown in the file ends up in the margin's bottom member.
         EXPECT_EQ(p->getMargin().bottom, 4.f);
     }},
    {"a relative parameter", kCurrent, "Label",
     R"({"layoutParameter": {"type": 2, "relativeName": "me", "relativeToName": "other", "align": 5, "marginTop": 6}})",
     [](UIWidget* w, const std::string&, auto&) {
         // Type 2 picks the relative class where type 1 picked the linear one; the margin keys are
         // shared by both.
         auto* p = dynamic_cast<RelativeLayoutParameter*>(w->getLayoutParameter());
         ASSERT_NE(p, nullptr);
         EXPECT_EQ(p->getRelativeName(), "me");
         EXPECT_EQ(p->getRelativeToWidgetName(), "other");
         EXPECT_EQ(p->getAlign(), 5);
         EXPECT_EQ(p->getMargin().top, 6.f);
     }},
    {"an unknown parameter type makes none", kCurrent, "Label", R"({"layoutParameter": {"type": 7}})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(w->getLayoutParameter(), nullptr); }},
    {"the older format reads no percent keys and no parameter", kOlder, "Label",
     R"({"sizeType": 1, "sizePercentX": 0.5, "layoutParameter": {"type": 1}, "width": 8})",
     [](UIWidget* w, const std::string&, auto&) {
         // The file says sizeType 1, but this version doesn't read that key, so the size stays
         // absolute. There is no height key, which gives 8 by 0.
         EXPECT_EQ(w->getSizeType(), SIZE_ABSOLUTE);
         EXPECT_EQ(w->getLayoutParameter(), nullptr);
         EXPECT_EQ(w->getSize(), engine::Size(8, 0));
     }},
    // Layouts.
    {"a panel takes clipAble and its background", kCurrent, "Panel",
     R"({"name": "p", "clipAble": true, "backGroundScale9Enable": true, "colorType": 2, "bgColorR": 1, "bgColorG": 2,
         "bgColorB": 3, "bgStartColorR": 4, "bgEndColorB": 9, "vectorX": 0.5, "vectorY": 1, "bgColorOpacity": 90,
         "backGroundImageData": {"resourceType": 1, "path": "panel.png"}, "capInsetsX": 1, "capInsetsY": 2,
         "capInsetsWidth": 3, "capInsetsHeight": 4, "layoutType": 1})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* l = as<UILayout>(w);
         EXPECT_TRUE(l->isClippingEnabled());
         EXPECT_TRUE(l->isBackGroundImageScale9Enabled());
         EXPECT_EQ(l->getBackGroundColorType(), LAYOUT_COLOR_GRADIENT);
         EXPECT_EQ(l->getBackGroundColor(), engine::Color3B(1, 2, 3));
         // Channels missing from the file count as 0: the start colour has just its red key and
         // the end colour just its blue one.
         EXPECT_EQ(l->getBackGroundStartColor(), engine::Color3B(4, 0, 0));
         EXPECT_EQ(l->getBackGroundEndColor(), engine::Color3B(0, 0, 9));
         EXPECT_EQ(l->getBackGroundColorVector(), engine::Vec2(0.5f, 1));
         EXPECT_EQ(l->getBackGroundColorOpacity(), 90);
         // resourceType 1 names a sprite frame, so the path is kept as written. A record of type 0
         // gets the layout's folder in front, as the check box row shows.
         EXPECT_EQ(l->getBackGroundImageFile(), "panel.png");
         EXPECT_EQ(l->getBackGroundImageType(), UI_TEX_TYPE_PLIST);
         EXPECT_EQ(l->getBackGroundImageCapInsets(), engine::Rect(1, 2, 3, 4));
         EXPECT_EQ(l->getLayoutType(), LAYOUT_LINEAR_VERTICAL);
         EXPECT_EQ(l->getLayoutCount(), 1u);
     }},
    {"a scroll view host keeps its own clipping", kCurrent, "ScrollView",
     R"({"name": "s", "clipAble": true, "width": 50, "height": 60, "innerWidth": 10, "innerHeight": 90, "direction": 1.9})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* h = as<ORVOGUIObject>(w);
         // clipAble is true in the file, so a false here shows that the key isn't passed on to the
         // host.
         EXPECT_FALSE(h->isClippingEnabled());
         auto* v = dynamic_cast<ORVOGUIScollView*>(h->hostedNode);
         ASSERT_NE(v, nullptr);
         // The inner width 10 is raised to the view's width 50, while the inner height 90 is
         // already above 60 and stays.
         EXPECT_EQ(v->getInnerContainerSize(), engine::Size(50, 90)); // never narrower than the view
         // 1.9 is cut to 1, not rounded to 2, and 1 is the vertical direction.
         EXPECT_EQ(v->getDirection(), engine::ScrollView::Direction::VERTICAL);
         // Neither a bounce key nor touchAble is in the options, and both switches end up off.
         EXPECT_FALSE(v->isBounceable());
         EXPECT_FALSE(v->isTouchEnabled());
     }},
    {"a scroll direction out of range keeps the view's own", kCurrent, "ScrollView", R"({"direction": 9})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* v = dynamic_cast<ORVOGUIScollView*>(as<ORVOGUIObject>(w)->hostedNode);
         ASSERT_NE(v, nullptr);
         // BOTH isn't derived from the 9: the number is dropped and the direction the view was
         // created with remains.
         EXPECT_EQ(v->getDirection(), engine::ScrollView::Direction::BOTH);
     }},
    {"older background picture is a file beside the layout", kOlder, "Panel",
     R"({"name": "p", "backGroundImage": "bg.png", "clipAble": true})",
     [](UIWidget* w, const std::string& folder, auto&) {
         auto* l = as<UILayout>(w);
         // The older format has no record for the picture. Without useMergedTexture the bare name
         // counts as a file, so the folder goes in front; the older image view row has the flag
         // and keeps its name bare.
         EXPECT_EQ(l->getBackGroundImageFile(), folder + "bg.png");
         EXPECT_EQ(l->getBackGroundImageType(), UI_TEX_TYPE_LOCAL);
         EXPECT_TRUE(l->isClippingEnabled());
     }},
    {"older scroll view", kOlder, "ScrollView",
     R"({"width": 100, "height": 100, "innerWidth": 100, "innerHeight": 300, "direction": 2.5, "bounceEnable": true, "clipAble": false})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* s = as<UIScrollView>(w);
         EXPECT_EQ(s->getInnerContainerSize(), engine::Size(100, 300));
         // The fraction is cut here too, so 2.5 becomes 2. This class holds the direction as a
         // plain number.
         EXPECT_EQ(s->getDirection(), 2);
         EXPECT_TRUE(s->isBounceEnabled());
         // The file asks for clipAble false, yet the scroll view goes on clipping.
         EXPECT_TRUE(s->isClippingEnabled());
     }},
    {"the last value of each is taken", kCurrent, "Panel", R"({"colorType": 2, "layoutType": 3})",
     [](UIWidget* w, const std::string&, auto& log) {
         // 2 and 3 are the highest numbers accepted for the two keys. The enum test at the end of
         // the file starts refusing one higher, at 3 and 4.
         EXPECT_EQ(as<UILayout>(w)->getBackGroundColorType(), LAYOUT_COLOR_GRADIENT);
         EXPECT_EQ(as<UILayout>(w)->getLayoutType(), LAYOUT_RELATIVE);
         EXPECT_FALSE(log.contains("out of range"));
     }},
    {"an inner size past int is described within it", kOlder, "ScrollView",
     R"({"innerWidth": 1e39, "innerHeight": 1e20})",
     [](UIWidget* w, const std::string&, auto&) {
         // 1e39 is too large even for a float and 1e20 is too large for an int. Converting such a
         // value to int directly is undefined in C++, so the text has to show the largest int for
         // both.
         std::string text;
         as<UIScrollView>(w)->describe(text);
         EXPECT_NE(text.find(" inner=(2147483647,2147483647)"), std::string::npos) << text;
     }},
    // Pictures of hosts.
    {"an image host from a file, anchored by its keys", kCurrent, "ImageView",
     R"({"fileNameData": {"resourceType": 0, "path": "pic/a.png"}, "anchorPointX": 0.5, "flipY": true})",
     [](UIWidget* w, const std::string&, auto& log) {
         // No sprite is made, so the anchor and flip keys have nothing to act on; loading must
         // still finish and leave the path in the log.
         EXPECT_EQ(as<ORVOGUIObject>(w)->hostedNode, nullptr); // the file is absent
         EXPECT_TRUE(log.contains("pic/a.png"));
     }},
    {"an image host from a frame", kCurrent, "ImageView",
     R"({"fileNameData": {"resourceType": 1, "path": "a.png"}, "anchorPointX": 0.5, "flipY": true, "colorR": 0})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* s = dynamic_cast<engine::Sprite*>(as<ORVOGUIObject>(w)->hostedNode);
         ASSERT_NE(s, nullptr);
         // The anchor goes to the hosted sprite, with 0 for the absent y key, while the host
         // widget keeps its own (0, 0) as checked below.
         EXPECT_EQ(s->getAnchorPoint(), engine::Vec2(0.5f, 0));
         EXPECT_TRUE(s->isFlipY());
         // The file holds colorR 0, so a white host shows that the key was skipped and not merely
         // missing.
         EXPECT_EQ(w->getColor(), engine::Color3B(255, 255, 255)); // no colour properties
         EXPECT_EQ(w->getAnchorPoint(), engine::Vec2(0, 0));
     }},
    {"a scale-nine image host", kCurrent, "ImageView",
     R"({"fileNameData": {"resourceType": 1, "path": "a.png"}, "scale9Enable": true, "scale9Width": 70, "scale9Height": 33})",
     [](UIWidget* w, const std::string&, auto&) {
         engine::Node* n = as<ORVOGUIObject>(w)->hostedNode;
         // scale9Enable changes the class of the hosted node: without it, the same frame gives the
         // plain Sprite of the row above.
         ASSERT_NE(dynamic_cast<engine::Scale9Sprite*>(n), nullptr);
         EXPECT_EQ(n->getContentSize(), engine::Size(70, 33));
     }},
    {"an image record of another type hosts nothing", kCurrent, "ImageView",
     R"({"fileNameData": {"resourceType": 2, "path": "a.png"}})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(as<ORVOGUIObject>(w)->hostedNode, nullptr); }},
    {"a scale-nine button background", kCurrent, "Button",
     R"({"normalData": {"resourceType": 1, "path": "b.png"}, "scale9Enable": true, "scale9Width": 90, "scale9Height": 40, "flipX": true})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* b = dynamic_cast<fr::Button*>(as<ORVOGUIObject>(w)->hostedNode);
         ASSERT_NE(b, nullptr);
         ASSERT_NE(dynamic_cast<engine::Scale9Sprite*>(b->getBackgroundSprite()), nullptr);
         // The scale-nine size is applied to the button's background picture.
         EXPECT_EQ(b->getBackgroundSprite()->getContentSize(), engine::Size(90, 40));
         // A button's flip lands on the host widget, whereas an image host passes its flip on to
         // the hosted sprite.
         EXPECT_TRUE(w->isFlipX());
     }},
    {"a legacy text button hosts a push button like a button", kCurrent, "TextButton",
     R"({"normalData": {"resourceType": 1, "path": "b.png"}, "touchAble": true})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* b = dynamic_cast<fr::Button*>(as<ORVOGUIObject>(w)->hostedNode);
         ASSERT_NE(b, nullptr);
         // The hosted node hangs under the host's renderer, not directly under the widget.
         EXPECT_EQ(b->getParent(), w->getRenderer());
     }},
    {"a legacy drag panel hosts the game's scroll view", kCurrent, "DragPanel",
     R"({"width": 50, "height": 40, "innerWidth": 50, "innerHeight": 90, "direction": 1})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* v = dynamic_cast<ORVOGUIScollView*>(as<ORVOGUIObject>(w)->hostedNode);
         ASSERT_NE(v, nullptr);
         // The link goes both ways: the host reaches the view through hostedNode, and the view
         // names its host.
         EXPECT_EQ(v->getHostWidget(), w);
         EXPECT_EQ(v->getInnerContainerSize(), engine::Size(50, 90));
         EXPECT_EQ(v->getDirection(), engine::ScrollView::Direction::VERTICAL);
     }},
    {"older image view, scale-nine sized", kOlder, "ImageView",
     R"({"fileName": "i.png", "useMergedTexture": true, "scale9Enable": true, "scale9Width": 11, "scale9Height": 12,
         "capInsetsWidth": 5})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* i = as<UIImageView>(w);
         EXPECT_TRUE(i->isScale9Enabled());
         // With scale-nine on, the size is taken from scale9Width and scale9Height.
         EXPECT_EQ(i->getContentSize(), engine::Size(11, 12));
         // One inset key is present; the other three parts of the rectangle are 0.
         EXPECT_EQ(i->getCapInsets(), engine::Rect(0, 0, 5, 0));
         // useMergedTexture turns the name into a frame name, so no folder is added.
         EXPECT_EQ(i->getTextureFile(), "i.png");
     }},
    // Widget set classes.
    {"check box, five records", kCurrent, "CheckBox",
     R"({"backGroundBoxData": {"resourceType": 1, "path": "a"}, "backGroundBoxSelectedData": {"resourceType": 1, "path": "b"},
         "frontCrossData": {"resourceType": 0, "path": "c.png"}, "backGroundBoxDisabledData": {"resourceType": 0, "path": ""},
         "frontCrossDisabledData": {"resourceType": 1, "path": "e"}})",
     [](UIWidget* w, const std::string& folder, auto&) {
         auto* c = as<UICheckBox>(w);
         EXPECT_EQ(c->getBackGroundFile(), "a");
         EXPECT_EQ(c->getBackGroundSelectedFile(), "b");
         // Each record has its own type, so one box can mix frames and files. This one has type 0
         // and gets the folder, while the frames around it keep bare names.
         EXPECT_EQ(c->getFrontCrossFile(), folder + "c.png");
         // An empty path has to stay empty although its type is 0: with the folder in front it
         // would name the folder itself.
         EXPECT_EQ(c->getBackGroundDisabledFile(), "");
         EXPECT_EQ(c->getFrontCrossDisabledFile(), "e");
     }},
    {"older check box loads frames together", kOlder, "CheckBox",
     R"({"backGroundBox": "a", "backGroundBoxSelected": "b", "frontCross": "c", "backGroundBoxDisabled": "d",
         "frontCrossDisabled": "e", "useMergedTexture": true})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* c = as<UICheckBox>(w);
         EXPECT_EQ(c->getFrontCrossDisabledFile(), "e");
         // A single flag covers the five older names, where the current format states a type in
         // each record.
         EXPECT_EQ(c->getTexturesType(), UI_TEX_TYPE_PLIST);
     }},
    {"label with font and area", kCurrent, "Label",
     R"({"text": "hi", "fontSize": 22, "fontName": "Serif", "areaWidth": 100, "areaHeight": 40, "hAlignment": 1,
         "touchScaleEnable": true})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* l = as<UILabel>(w);
         EXPECT_EQ(l->getStringValue(), "hi");
         EXPECT_EQ(l->getFontSize(), 22);
         EXPECT_EQ(l->getFontName(), "Serif");
         EXPECT_EQ(l->getTextAreaSize(), engine::Size(100, 40));
         EXPECT_EQ(l->getTextHorizontalAlignment(), 1);
         // There is no key for the vertical alignment in the options, and it stays 0 beside the
         // horizontal 1.
         EXPECT_EQ(l->getTextVerticalAlignment(), 0);
         EXPECT_TRUE(l->isTouchScaleChangeEnabled());
     }},
    {"text area needs both sizes; font kept when absent", kOlder, "TextArea", R"({"text": "t", "areaWidth": 100})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* l = as<UILabel>(w);
         // areaWidth alone doesn't give an area of 100 by 0; with one of the two keys missing, the
         // area isn't set.
         EXPECT_EQ(l->getTextAreaSize(), engine::Size());
         EXPECT_EQ(l->getFontName(), "Thonburi");
     }},
    {"label atlas from a file", kCurrent, "LabelAtlas",
     R"({"stringValue": "123", "charMapFile": "x", "itemWidth": 12, "itemHeight": 20, "startCharMap": "0",
         "charMapFileData": {"resourceType": 0, "path": "digits.png"}})",
     [](UIWidget* w, const std::string& folder, auto&) {
         auto* a = as<UILabelAtlas>(w);
         EXPECT_EQ(a->getStringValue(), "123");
         // charMapFile has to be present for the atlas to load, but its value "x" isn't used: the
         // picture comes from the charMapFileData record. The row without that key loads nothing.
         EXPECT_EQ(a->getCharMapFile(), folder + "digits.png");
         EXPECT_EQ(a->getItemWidth(), 12);
         EXPECT_EQ(a->getStartCharMap(), "0");
     }},
    {"label atlas from a frame is refused", kCurrent, "LabelAtlas",
     R"({"stringValue": "1", "charMapFile": "x", "itemWidth": 1, "itemHeight": 1, "startCharMap": "0",
         "charMapFileData": {"resourceType": 1, "path": "digits.png"}})",
     [](UIWidget* w, const std::string&, auto& log) {
         // The five keys are present here, so it is the record's type 1 alone that stops the load.
         EXPECT_EQ(as<UILabelAtlas>(w)->getCharMapFile(), "");
         EXPECT_TRUE(log.contains("Wrong res type of LabelAtlas!"));
     }},
    {"label atlas without all five keys", kCurrent, "LabelAtlas",
     R"({"stringValue": "1", "itemWidth": 1, "itemHeight": 1, "startCharMap": "0", "charMapFileData": {"resourceType": 0, "path": "d.png"}})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(as<UILabelAtlas>(w)->getCharMapFile(), ""); }},
    {"older label atlas needs a char map file", kOlder, "LabelAtlas",
     R"({"stringValue": "1", "charMapFile": "", "itemWidth": 1, "itemHeight": 1, "startCharMap": "0"})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(as<UILabelAtlas>(w)->getCharMapFile(), ""); }},
    {"older label atlas", kOlder, "LabelAtlas",
     R"({"stringValue": "42", "charMapFile": "d.png", "itemWidth": 3, "itemHeight": 4, "startCharMap": "."})",
     [](UIWidget* w, const std::string& folder, auto&) {
         EXPECT_EQ(as<UILabelAtlas>(w)->getCharMapFile(), folder + "d.png");
         // Two characters, each 3 wide and 4 high, give 2 * 3 = 6 by 4.
         EXPECT_EQ(as<UILabelAtlas>(w)->getContentSize(), engine::Size(6, 4));
     }},
    {"bitmap-font label: folder, language prefix, file", kCurrent, "LabelBMFont",
     R"({"text": "t", "fileNameData": {"resourceType": 0, "path": "font/big.fnt"}})",
     [](UIWidget* w, const std::string& folder, auto&) {
         auto* l = as<UILabelBMFont>(w);
         // The prefix goes between the directory and the file name, so "font/big.fnt" becomes
         // "font/", the prefix, then "big.fnt". Asking the manager for the prefix keeps the row
         // valid in whichever language is set.
         EXPECT_EQ(l->getFntFile(), folder + "font/" + LanguageManager::getInstance()->getPrefixLanguage() + "big.fnt");
         EXPECT_EQ(l->getStringValue(), "t");
     }},
    {"bitmap-font label from a frame is refused", kCurrent, "LabelBMFont",
     R"({"text": "t", "fileNameData": {"resourceType": 1, "path": "big.fnt"}})",
     [](UIWidget* w, const std::string&, auto& log) {
         EXPECT_EQ(as<UILabelBMFont>(w)->getFntFile(), "");
         // The text names the label atlas for this class too, so a search of the log can't tell
         // the two apart by the message.
         EXPECT_TRUE(log.contains("Wrong res type of LabelAtlas!"));
         // Refusing the font doesn't end the reading: the text is still set.
         EXPECT_EQ(as<UILabelBMFont>(w)->getStringValue(), "t");
     }},
    {"loading bar with scale-nine sizes", kCurrent, "LoadingBar",
     R"({"textureData": {"resourceType": 1, "path": "bar.png"}, "scale9Enable": true, "capInsetsX": 2, "width": 120,
         "height": 14, "direction": 1, "percent": 140})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* b = as<UILoadingBar>(w);
         EXPECT_EQ(b->getTextureFile(), "bar.png");
         EXPECT_EQ(b->getCapInsets(), engine::Rect(2, 0, 0, 0));
         // With scale-nine on, the ordinary width and height keys size the bar.
         EXPECT_EQ(b->getContentSize(), engine::Size(120, 14));
         EXPECT_EQ(b->getDirection(), 1);
         // 140 is brought down to 100.
         EXPECT_EQ(b->getPercent(), 100);
     }},
    {"older loading bar", kOlder, "LoadingBar", R"({"texture": "bar.png", "percent": 30})",
     [](UIWidget* w, const std::string& folder, auto&) {
         EXPECT_EQ(as<UILoadingBar>(w)->getTextureFile(), folder + "bar.png");
         EXPECT_EQ(as<UILoadingBar>(w)->getPercent(), 30);
     }},
    {"slider: the bar's length with scale-nine", kCurrent, "Slider",
     R"({"barTextureScale9Enable": true, "length": 250, "barFileName": "x", "barFileNameData": {"resourceType": 1, "path": "bar"},
         "ballNormalData": {"resourceType": 1, "path": "n"}, "ballPressedData": {"resourceType": 1, "path": "p"},
         "ballDisabledData": {"resourceType": 1, "path": "d"}, "percent": 35, "progressBarData": {"resourceType": 1, "path": "pr"}})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* s = as<UISlider>(w);
         // barFileName acts as a switch: it must be there, but the picture is the one in the
         // record, "bar" and not "x". In the next row the record stands alone and no bar is
         // loaded.
         EXPECT_EQ(s->getBarFile(), "bar");
         // With barTextureScale9Enable on, length becomes the width of the widget.
         EXPECT_EQ(s->getContentSize().width, 250.f);
         EXPECT_EQ(s->getBallPressedFile(), "p");
         EXPECT_EQ(s->getProgressBarFile(), "pr");
         EXPECT_EQ(s->getPercent(), 35);
     }},
    {"slider without the bar key loads no bar", kCurrent, "Slider",
     R"({"barFileNameData": {"resourceType": 1, "path": "bar"}})",
     [](UIWidget* w, const std::string&, auto&) { EXPECT_EQ(as<UISlider>(w)->getBarFile(), ""); }},
    {"older slider", kOlder, "Slider",
     R"({"barFileName": "bar.png", "ballNormal": "n.png", "ballPressed": "p.png", "ballDisabled": "d.png",
         "progressBarFileName": "pr.png", "percent": 5})",
     [](UIWidget* w, const std::string& folder, auto&) {
         auto* s = as<UISlider>(w);
         // No useMergedTexture key is present, so the names are files and each gets the folder.
         EXPECT_EQ(s->getBarFile(), folder + "bar.png");
         EXPECT_EQ(s->getBallDisabledFile(), folder + "d.png");
         EXPECT_EQ(s->getProgressBarFile(), folder + "pr.png");
     }},
    {"text field", kCurrent, "TextField",
     R"({"placeHolder": "name", "text": "abcdef", "fontSize": 18, "touchSizeWidth": 80, "touchSizeHeight": 30,
         "maxLengthEnable": true, "maxLength": 4, "passwordEnable": true, "passwordStyleText": "#"})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* t = as<UITextField>(w);
         EXPECT_EQ(t->getPlaceHolder(), "name");
         EXPECT_EQ(t->getFontSize(), 18);
         EXPECT_EQ(t->getTouchSize(), engine::Size(80, 30));
         EXPECT_TRUE(t->isMaxLengthEnabled());
         // The text is six letters long and the limit four; the row checks that the limit is
         // stored, not what remains of the text.
         EXPECT_EQ(t->getMaxLength(), 4);
         EXPECT_TRUE(t->isPasswordEnabled());
         EXPECT_EQ(t->getPasswordStyleText(), "#");
     }},
    {"text field limits off", kOlder, "TextField", R"({"text": "x", "maxLength": 4, "passwordStyleText": "#"})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* t = as<UITextField>(w);
         // The file has a maximum length and a password style, but neither of the switches that
         // enable them. The values are then ignored, leaving 0 and "*".
         EXPECT_EQ(t->getMaxLength(), 0);
         EXPECT_EQ(t->getPasswordStyleText(), "*");
         EXPECT_EQ(t->getStringValue(), "x");
     }},
    {"list view reads nothing", kCurrent, "ListView", R"({"name": "list", "tag": 4, "clipAble": false})",
     [](UIWidget* w, const std::string&, auto&) {
         auto* l = as<UIListView>(w);
         // The file gives a name, a tag and clipAble false. The values here are those of a widget
         // no reader has touched, which is why the name isn't "default" and the tag isn't 0.
         EXPECT_EQ(l->getName(), "");
         EXPECT_EQ(l->getTag(), -1);
         EXPECT_TRUE(l->isClippingEnabled());
     }},
    {"page view reads nothing", kCurrent, "PageView", R"({"name": "pages", "x": 5})",
     [](UIWidget* w, const std::string&, auto&) {
         EXPECT_EQ(as<UIPageView>(w)->getName(), "");
         // The x of 5 in the file is ignored along with the name.
         EXPECT_EQ(w->getPosition(), engine::Vec2());
     }},
};

class PropertyReaderTest : public LayoutStage {};

// Every row goes through the real path: a JSON file on disk, the loader, then the widget tree.
TEST_F(PropertyReaderTest, ReadsEachClassAsTheFormatSays) {
    // Has to match the directory of the file written below, because the expected picture paths are
    // built from it.
    const std::string folder = resDir() + "ui/";
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        // Each row overwrites the same file, so the test depends on load reading it from disk
        // again. The options under test sit in a child, which gives percent sizes and positions a
        // parent of known size.
        writeFile("ui/one.json", std::string(R"({"version": ")") + row.version +
                                     R"(", "designWidth": 100, "designHeight": 200, "widgetTree": {"classname": "Panel",
            "options": {"name": "root", "width": 100, "height": 200}, "children": [{"classname": ")" +
                                     row.classname + R"(", "options": )" + row.options + "}]}}");
        // Created before load, as the messages the checks look for are logged while the file is
        // being read.
        testing_support::LogCapture log;
        UIWidget* root = load("ui/one.json");
        ASSERT_NE(root, nullptr);
        // Guards the index used on the next line.
        ASSERT_EQ(root->getChildWidgets().size(), 1u);
        row.check(root->getChildWidgets()[0], folder, log);
        // Takes the root off again so that the next row doesn't start with widgets from this one.
        root->removeFromParent();
    }
}

// A layout's enum numbers out of range take the default, logged once: not again when the layout is
// laid out or described.
TEST_F(PropertyReaderTest, EnumNumbersOutOfRangeTakeTheDefault) {
    struct Case {
        const char* version;
        const char* options;
        const char* logged;
    };
    // Both ends of the range are tried: -1 below, and 3 or 4 as the first number above the last
    // accepted one. 1e12 is brought into int before the range check, so the log shows 2147483647.
    const Case cases[] = {
        {kCurrent, R"("colorType": 42)", "colorType 42 is out of range"},
        {kCurrent, R"("colorType": -1)", "colorType -1 is out of range"},
        {kCurrent, R"("colorType": 3)", "colorType 3 is out of range"},
        {kCurrent, R"("layoutType": 42)", "layoutType 42 is out of range"},
        {kCurrent, R"("layoutType": -1)", "layoutType -1 is out of range"},
        {kCurrent, R"("layoutType": 4)", "layoutType 4 is out of range"},
        {kCurrent, R"("layoutType": 1e12)", "layoutType 2147483647 is out of range"},
        {kOlder, R"("colorType": 42)", "colorType 42 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // The options here are bare key and value pairs, with the braces added around them, and
        // the panel under test is the root itself.
        writeFile(
            "ui/one.json",
            std::string(R"({"version": ")") + c.version +
                R"(", "designWidth": 100, "designHeight": 200, "widgetTree": {"classname": "Panel", "options": {)" +
                c.options + "}}}");
        testing_support::LogCapture log;
        auto* l = dynamic_cast<UILayout*>(load("ui/one.json"));
        ASSERT_NE(l, nullptr);
        // Laying out and describing both run inside the same log capture as the load, so a second
        // report from either of them would raise the count below to 2.
        l->doLayout();
        std::string text;
        l->describe(text);
        EXPECT_EQ(l->getBackGroundColorType(), LAYOUT_COLOR_NONE);
        EXPECT_EQ(l->getLayoutType(), LAYOUT_ABSOLUTE);
        // Neither type is written out at its default, so a "Type=" in the text would mean that a
        // refused number had been kept.
        EXPECT_EQ(text.find("Type="), std::string::npos) << text;
        EXPECT_EQ(log.count(c.logged), 1);
        l->removeFromParent();
    }
}

} // namespace
