#include "LayoutStage.h"

#include "Engine/GUI/ORVOGUIButton.h"
#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/SpriteSheetSource.h"
#include "Engine/GUI/framework/control/CustomLabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "support/LogCapture.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/UIImageView.h"
#include "widgets/UILabel.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILayer.h"
#include "widgets/UIListView.h"
#include "widgets/UIScrollView.h"

#include <string>
#include <vector>

namespace {

using namespace layout_test;
using CustomExt::UIWidget;

const char* kCurrentLayout = R"({
 "version": "1.2.3.4", "designWidth": 640, "designHeight": 360,
 "textures": ["ui_a.plist", "event_tet.plist..", "event_tet.plist"],
 "animation": {"actionlist": []},
 "widgetTree": {"classname": "Panel", "options": {"name": "root", "width": 0, "height": 0}, "children": [
  {"classname": "ImageView", "options": {"name": "bgImage", "x": 320, "y": 180,
    "fileNameData": {"resourceType": 1, "path": "bg.png"}, "anchorPointX": 0.5, "anchorPointY": 0.5}, "children": [
    {"classname": "LabelBMFont", "options": {"name": "L_OK", "text": "ok?", "fileNameData": {"resourceType": 0, "path": "font/f.fnt"}}},
    {"classname": "LabelBMFont", "options": {"name": "LABEL_OK", "text": "kept"}},
    {"classname": "LabelBMFont", "options": {"name": "L", "text": "bare"}},
    {"classname": "LabelBMFont", "options": {"name": "L_MISSING", "text": "own text"}}
  ]},
  {"classname": "Button", "options": {"name": "buy", "x": 100, "y": 50, "tag": 7, "touchAble": true,
    "normalData": {"resourceType": 1, "path": "btn.png"}}, "children": [
    {"classname": "ImageView", "options": {"name": "buyIcon", "x": 5, "y": -3, "scaleX": 0.5, "scaleY": 0.25, "rotation": 30,
      "ZOrder": 4, "fileNameData": {"resourceType": 1, "path": "icon.png"}}}
  ]},
  {"classname": "Button", "options": {"name": "noPicture", "normalData": {"resourceType": 1, "path": "missing.png"}}, "children": [
    {"classname": "ImageView", "options": {"name": "orphanIcon", "fileNameData": {"resourceType": 1, "path": "icon.png"}}}
  ]},
  {"classname": "ScrollView", "options": {"name": "list", "x": 10, "y": 20, "width": 300, "height": 100, "touchAble": true,
    "clipAble": true, "innerWidth": 900, "innerHeight": 50, "direction": 2, "bounceEnable": true}, "children": [
    {"classname": "Button", "options": {"name": "cell_1", "x": 40, "y": 50, "ZOrder": 2,
      "normalData": {"resourceType": 1, "path": "cell.png"}}},
    {"classname": "Label", "options": {"name": "cellText", "text": "hello"}}
  ]},
  {"classname": "Widget3D", "options": {"name": "unknown"}, "children": [
    {"classname": "Label", "options": {"name": "underUnknown"}}]},
  {"options": {"name": "noClass"}},
  {"classname": "ListView", "options": {"name": "ignoredName"}}
 ]}})";

class LayoutReaderTest : public LayoutStage {
protected:
    void writeTable() {
        // LABEL_OK has an entry on purpose: when its label keeps its own text, that shows the
        // prefix rule at work and not a missing key. L_MISSING has none, so it falls back to the
        // text in the layout.
        writeFile("common/localization_vn",
                  "\"L_OK\" = \"Đồng ý\";\n\"LABEL_OK\" = \"nope\";\n\"L\" = \"bare key\";\n");
    }
};

TEST_F(LayoutReaderTest, CurrentFormatBuildsHostsAndPassesNestedNodes) {
    writeTable();
    writeFile("ui/screen.json", kCurrentLayout);
    // The sheet with two dots is written as well, so its absence after loading proves that the
    // entry was skipped and not merely not found.
    for (const char* sheet : {"ui/ui_a.plist", "ui/event_tet.plist..", "ui/event_tet.plist"}) writeSheet(sheet);
    UIWidget* root = load("ui/screen.json");
    ASSERT_NE(root, nullptr);

    // Sheets beside the layout file, the holiday entry with two dots skipped; layout sheets
    // outlive the sweep of textures nothing uses.
    CustomSpriteFrameCache::removeUnusedTextures();
    EXPECT_TRUE(sheetLoaded("ui/ui_a.plist"));
    EXPECT_TRUE(sheetLoaded("ui/event_tet.plist"));
    EXPECT_FALSE(sheetLoaded("ui/event_tet.plist.."));
    // A root of zero size takes the design size, which the shared reader keeps.
    EXPECT_EQ(root->getContentSize(), engine::Size(640, 360));
    EXPECT_EQ(CustomExt::GUIReader::shareReader()->getFileDesignSize("ui/screen.json"), engine::Size(640, 360));

    auto* bg = dynamic_cast<ORVOGUIObject*>(root->getChildByName("bgImage"));
    ASSERT_NE(bg, nullptr);
    // The widget is only a host: the picture is a separate sprite under the widget's renderer, and
    // the layout's anchor goes to that sprite.
    auto* bgSprite = dynamic_cast<engine::Sprite*>(bg->hostedNode);
    ASSERT_NE(bgSprite, nullptr);
    EXPECT_EQ(bgSprite->getSourceName(), "bg.png");
    EXPECT_EQ(bgSprite->getParent(), bg->getRenderer());
    EXPECT_EQ(bgSprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getAnchorPoint(), engine::Vec2(0, 0)); // the host keeps its own

    // Labels named with the prefix "L" read the table; others keep their text.
    auto text = [&](const char* name) {
        // Looks the label up anew on each call and gives a marker text when it is missing, so a
        // failure shows as a mismatch and not as a null access.
        auto* l = dynamic_cast<CustomExt::UILabelBMFont*>(root->getChildByName(name));
        return l ? l->getStringValue() : std::string("<none>");
    };
    EXPECT_EQ(text("L_OK"), "Đồng ý");
    EXPECT_EQ(text("LABEL_OK"), "kept");
    EXPECT_EQ(text("L"), "bare key");
    EXPECT_EQ(text("L_MISSING"), "own text");
    // A language switch re-texts a localised label where it is drawn; the widget shows the same.
    writeFile("common/localization_en", "\"L_OK\" = \"Agree\";\n");
    // The English table has to be on disk before the switch, because the new text is taken from
    // it.
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    EXPECT_EQ(text("L_OK"), "Agree");
    EXPECT_EQ(text("LABEL_OK"), "kept");
    auto* okLabel = dynamic_cast<CustomExt::UILabelBMFont*>(root->getChildByName("L_OK"));
    EXPECT_EQ(okLabel->getFntFile(), resDir() + "ui/font/f.fnt");

    // The icon inside the button draws in the button's background, placed by its anchor.
    auto* buy = dynamic_cast<ORVOGUIObject*>(root->getChildByName("buy"));
    ASSERT_NE(buy, nullptr);
    auto* button = dynamic_cast<fr::Button*>(buy->hostedNode);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(buy->getTag(), 7);
    // Buttons outside a scroll view take priority 0; the one inside the list is checked for 1
    // further down.
    EXPECT_EQ(dispatcher()->priorityOf(button), 0);
    auto* icon = dynamic_cast<ORVOGUIObject*>(root->getChildByName("buyIcon"));
    ASSERT_NE(icon, nullptr);
    // Only the node moves into the button. In the widget tree the icon stays a child of "buy", so
    // lookups by name still work.
    EXPECT_EQ(icon->getWidgetParent(), buy);
    ASSERT_NE(icon->hostedNode, nullptr);
    EXPECT_EQ(icon->hostedNode->getParent(), button->getBackgroundSprite());
    // The layout's 5, -3 is shifted by 20, 10 inside the background, which gives 25, 7.
    EXPECT_EQ(icon->hostedNode->getPosition(), engine::Vec2(5 + 20, -3 + 10));
    EXPECT_EQ(icon->hostedNode->getScaleX(), 0.5f);
    EXPECT_EQ(icon->hostedNode->getScaleY(), 0.25f);
    EXPECT_EQ(icon->hostedNode->getRotation(), 30.f);
    EXPECT_EQ(icon->hostedNode->getZOrder(), 4);
    // Hiding the icon widget hides its node where it now lives.
    icon->setVisible(false);
    EXPECT_FALSE(icon->hostedNode->isVisible());

    // A button without a picture hosts nothing; its child stays a plain child with its own node.
    auto* noPicture = dynamic_cast<ORVOGUIObject*>(root->getChildByName("noPicture"));
    ASSERT_NE(noPicture, nullptr);
    // Without a button there is no background to take the icon's node, so nothing is passed on.
    EXPECT_EQ(noPicture->hostedNode, nullptr);
    auto* orphan = dynamic_cast<ORVOGUIObject*>(root->getChildByName("orphanIcon"));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->getWidgetParent(), noPicture);
    EXPECT_EQ(orphan->hostedNode->getParent(), orphan->getRenderer());

    // The scroll view host: its view, content and the widgets inside found through it.
    auto* list = dynamic_cast<ORVOGUIObject*>(root->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    // The layout asks for clipping, but the host widget itself leaves it off; the view is the
    // hosted node.
    EXPECT_FALSE(list->isClippingEnabled());
    auto* view = dynamic_cast<ORVOGUIScollView*>(list->hostedNode);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getHostWidget(), list);
    EXPECT_EQ(view->getSize(), engine::Size(300, 100));
    // The inner size never falls below the view in this layout's case: the height 50 is raised to
    // the view's 100, while the width 900 stays.
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(900, 100));
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isTouchEnabled());
    auto* cell = dynamic_cast<ORVOGUIObject*>(root->getChildByName("cell_1"));
    ASSERT_NE(cell, nullptr);
    // Two trees run side by side here: the cell's widget hangs in the view's widget layer, while
    // its button hangs in the view's inner container, where it scrolls.
    EXPECT_EQ(cell->getParent(), view->getWidgetLayer());
    EXPECT_EQ(list->getChildByName("cell_1"), cell);
    EXPECT_EQ(view->getChildByName("cellText"), root->getChildByName("cellText"));
    auto* cellButton = dynamic_cast<fr::Button*>(cell->hostedNode);
    ASSERT_NE(cellButton, nullptr);
    EXPECT_EQ(cellButton->getParent(), view->getInnerContainer());
    // Unlike the icon in the button, a node in the scroll view keeps the layout's position
    // unshifted.
    EXPECT_EQ(cellButton->getPosition(), engine::Vec2(40, 50));
    EXPECT_EQ(cellButton->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(dispatcher()->priorityOf(cellButton), 1);

    // Unknown and missing class names build nothing, children included; list views read nothing.
    EXPECT_EQ(root->getChildByName("unknown"), nullptr);
    EXPECT_EQ(root->getChildByName("underUnknown"), nullptr);
    EXPECT_EQ(root->getChildByName("noClass"), nullptr);
    EXPECT_EQ(root->getChildByName("ignoredName"), nullptr);
    // The list view's name is not read, so it can be found only by its type.
    bool hasList = false;
    for (UIWidget* w : root->getChildWidgets()) hasList |= dynamic_cast<CustomExt::UIListView*>(w) != nullptr;
    EXPECT_TRUE(hasList);

    // The whole tree is in the scene dump.
    std::string dump = engine::Director::getInstance()->dumpScene();
    EXPECT_NE(dump.find("ORVOGUIObject name=\"buy\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("UILabelBMFont name=\"L_OK\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("ORVOGUIScollView"), std::string::npos) << dump;
}

// Notes each sheet a layout hands over, and how.
class NotingSheets : public SpriteSheetSource {
public:
    void addSpriteFramesWithFile(const std::string& plist, bool keep, bool reload) override {
        // Path and flags go into one text, so a single comparison of the list covers the paths,
        // the flags and their order.
        handed.push_back(plist + (keep ? " keep" : "") + (reload ? " reload" : ""));
    }
    std::vector<std::string> handed;
};

// The layout's sheets go to the registered source, kept for good and loaded once, in the file's
// order; without a source none is loaded and that is said once.
TEST_F(LayoutReaderTest, TheLayoutsSheetsGoToTheRegisteredSource) {
    writeFile("ui/screen.json", kCurrentLayout);
    for (const char* sheet : {"ui/ui_a.plist", "ui/event_tet.plist..", "ui/event_tet.plist"}) writeSheet(sheet);
    NotingSheets noting;
    // The source is registered by address and lives on this test's stack, so it has to be
    // unregistered before the test ends. The install(nullptr) below does that as well as setting
    // up the second half.
    SpriteSheetSource::install(&noting);
    ASSERT_NE(load("ui/screen.json"), nullptr);
    const std::vector<std::string> handed = {resDir() + "ui/ui_a.plist keep", resDir() + "ui/event_tet.plist keep"};
    EXPECT_EQ(noting.handed, handed);
    // The registered source only takes notes, so nothing may have reached the frame cache by
    // another way.
    EXPECT_FALSE(sheetLoaded("ui/ui_a.plist"));

    SpriteSheetSource::install(nullptr);
    testing_support::LogCapture said;
    // Loaded twice on purpose: both loads build their tree, but the message about the missing
    // source is counted once.
    ASSERT_NE(load("ui/screen.json"), nullptr);
    ASSERT_NE(load("ui/screen.json"), nullptr);
    EXPECT_FALSE(sheetLoaded("ui/ui_a.plist"));
    EXPECT_EQ(said.count("SpriteSheetSource: the layout's sprite sheets: no game registered"), 1);
}

// Layout of the older format, where pictures and fonts are plain texts such as "normal" and
// "fileName" instead of data objects. Some entries belong to the newer format, like
// backGroundImageData and layoutType, to show that this reader passes over them.
const char* kOlderLayout = R"({
 "version": "0.2.4.9", "designWidth": 480, "designHeight": 320,
 "textures": ["old.plist", "event_tet.plist.."],
 "widgetTree": {"classname": "Panel", "options": {"name": "root", "width": 480, "height": 320}, "children": [
  {"classname": "Button", "options": {"name": "ok", "normal": "ok.png", "tag": 3, "x": 100, "y": 100}, "children": [
    {"classname": "ImageView", "options": {"name": "okIcon", "fileName": "icon.png", "useMergedTexture": true}}]},
  {"classname": "TextButton", "options": {"name": "legacy", "normal": "legacy.png"}},
  {"classname": "LabelBMFont", "options": {"name": "L_OK", "text": "mine", "fileName": "font/f.fnt"}},
  {"classname": "ScrollView", "options": {"name": "scroll", "width": 200, "height": 100, "innerWidth": 200,
    "innerHeight": 400, "direction": 1.7, "bounceEnable": true, "clipAble": false}},
  {"classname": "ListView", "options": {"name": "list"}},
  {"classname": "ImageView", "options": {"name": "plainImage", "fileName": "a.png"}},
  {"classname": "Panel", "options": {"name": "box", "width": 40, "height": 20, "clipAble": true, "layoutType": 1,
    "backGroundImage": "bg.png", "backGroundImageData": {"resourceType": 0, "path": "other.png"}}}
 ]}})";

TEST_F(LayoutReaderTest, OlderFormatUsesButtonHostsAndTheWidgetSetsOwnWidgets) {
    // The table does hold L_OK, so the label keeping "mine" shows that this format does not
    // localise at all.
    writeTable();
    writeFile("ui/old.json", kOlderLayout);
    for (const char* sheet : {"ui/old.plist", "ui/event_tet.plist.."}) writeSheet(sheet);
    UIWidget* root = load("ui/old.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(sheetLoaded("ui/old.plist"));
    EXPECT_TRUE(sheetLoaded("ui/event_tet.plist..")); // only the current format skips it
    EXPECT_EQ(CustomExt::GUIReader::shareReader()->getFileDesignSize("ui/old.json"), engine::Size(480, 320));

    auto* ok = dynamic_cast<ORVOGUIButton*>(root->getChildByName("ok"));
    ASSERT_NE(ok, nullptr);
    // The button type is the same as in the current format; only the host widget's class differs.
    auto* okButton = dynamic_cast<fr::Button*>(ok->hostedNode);
    ASSERT_NE(okButton, nullptr);
    EXPECT_EQ(okButton->getParent(), ok->getRenderer());
    EXPECT_EQ(okButton->getFrameName(), "ok.png");
    EXPECT_EQ(okButton->getCurrentTitle(), "");
    EXPECT_EQ(static_cast<engine::Sprite*>(okButton->getBackgroundSprite())->getSourceName(), "ok.png");
    // Screens register their targets on the host; a tap on the button reaches them.
    ButtonEvents okEvents;
    // The 32 given here as the event is also what the handler notes, so the list below must hold
    // it exactly once after one tap.
    ok->addTargetWithActionForControlEvents(&okEvents, static_cast<engine::SEL_ControlHandler>(&ButtonEvents::on), 32);
    // down() returns the touch that up() then ends. The tap is at 100, 100, the button's position
    // in the layout.
    up(down(100, 100), 100, 100);
    EXPECT_EQ(okEvents.events, std::vector<int>{32});
    // No node passing: the image is the widget set's own, a child widget of the button.
    auto* okIcon = dynamic_cast<CustomExt::UIImageView*>(root->getChildByName("okIcon"));
    ASSERT_NE(okIcon, nullptr);
    EXPECT_EQ(okIcon->getWidgetParent(), ok);
    EXPECT_EQ(okIcon->getTextureFile(), "icon.png");
    // useMergedTexture makes the file name a frame name, kept bare. The image without that flag,
    // checked below, resolves to a file beside the layout instead.
    EXPECT_EQ(okIcon->getTextureType(), CustomExt::UI_TEX_TYPE_PLIST);
    EXPECT_NE(dynamic_cast<ORVOGUIButton*>(root->getChildByName("legacy")), nullptr);

    // No localisation and no language prefix in this format.
    auto* label = dynamic_cast<CustomExt::UILabelBMFont*>(root->getChildByName("L_OK"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringValue(), "mine");
    EXPECT_EQ(label->getFntFile(), resDir() + "ui/font/f.fnt");

    auto* scroll = dynamic_cast<CustomExt::UIScrollView*>(root->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    // A direction of 1.7 loses its fraction and reads as 1.
    EXPECT_EQ(scroll->getDirection(), 1);
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_TRUE(scroll->isClippingEnabled()); // scroll views keep their own clipping
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(200, 400));
    EXPECT_EQ(root->getChildByName("list"), nullptr); // not a class of this format
    auto* image = dynamic_cast<CustomExt::UIImageView*>(root->getChildByName("plainImage"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), resDir() + "ui/a.png");
    // A panel's picture is its text, and the format has no layout types.
    auto* box = dynamic_cast<CustomExt::UILayout*>(root->getChildByName("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isClippingEnabled());
    // The entry backGroundImageData names other.png, which must not win over the plain text.
    EXPECT_EQ(box->getBackGroundImageFile(), resDir() + "ui/bg.png");
    EXPECT_EQ(box->getLayoutType(), CustomExt::LAYOUT_ABSOLUTE);
    EXPECT_EQ(static_cast<CustomExt::UILayout*>(root)->getLayoutCount(), 0u); // no final layout pass
}

TEST_F(LayoutReaderTest, VersionTextsGiveIntegersAndChooseTheReader) {
    struct Case {
        const char* text;
        // The four parts weigh 1000, 100, 10 and 1, and each is read up to its first character
        // that is no digit: 12.x.3.4yz gives 12000 + 0 + 30 + 4 = 12034. Results beyond the int
        // range are held at 2147483647, a leading minus is kept, and short texts such as 1.0 give
        // 0.
        int version;
    } cases[] = {
        {"1.2.3.4", 1234},
        {"0.2.4.9", 249},
        {"0.2.5.0", 250},
        {"0.2.4.0", 240},
        {"1.0.0.0", 1000},
        {"1.0", 0},
        {"1.0.0", 0},
        {"a.b.c.d", 0},
        {"12.x.3.4yz", 12034},
        {"7654321", 2147483647},
        {"99999999999999.9.9.9", 2147483647},
        {"-1.0.0.0", -1000},
    };
    auto* reader = CustomExt::GUIReader::shareReader();
    for (const Case& c : cases) EXPECT_EQ(reader->getVersionInteger(c.text), c.version) << c.text;

    // The chosen reader shows in what a list view node becomes.
    struct Pick {
        // Holds the complete JSON entry with its comma, so that the empty row leaves the version
        // out altogether.
        const char* versionEntry;
        bool current;
    } picks[] = {{"\"version\": \"1.2.3.4\",", true},
                 {"\"version\": \"0.2.5.0\",", true},
                 {"\"version\": \"0.2.4.9\",", false},
                 {"\"version\": \"1.0\",", false},
                 {"", false}};
    for (const Pick& p : picks) {
        writeFile("ui/pick.json", std::string("{") + p.versionEntry +
                                      R"("designWidth": 10, "designHeight": 10, "widgetTree": {"classname": "Panel",
            "options": {"name": "root"}, "children": [{"classname": "ListView", "options": {"name": "x"}}]}})");
        UIWidget* root = load("ui/pick.json");
        ASSERT_NE(root, nullptr) << p.versionEntry;
        // The current reader builds a widget for the list view and the older one none, so the
        // child count tells which one ran. The border lies between 249 and 250; a version that
        // reads as 0 or is absent goes to the older reader.
        EXPECT_EQ(root->getChildWidgets().size(), p.current ? 1u : 0u) << p.versionEntry;
    }
}

TEST_F(LayoutReaderTest, BadDesignSizeStoresTheWindowSizeAndStillBuilds) {
    writeFile("ui/nodesign.json", R"({"version": "1.0.0.0", "designWidth": 0, "designHeight": 300,
        "widgetTree": {"classname": "Panel", "options": {"name": "root"}}})");
    // This message goes to standard output and not to the log, so it is caught there. The capture
    // has to start before the load.
    testing::internal::CaptureStdout();
    UIWidget* root = load("ui/nodesign.json");
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(out.find("Read design size error!"), std::string::npos);
    // Two sizes part here: the stored design size falls back to the window, while the root panel,
    // which has no size of its own, takes 0 x 300 as read.
    EXPECT_EQ(CustomExt::GUIReader::shareReader()->getFileDesignSize("ui/nodesign.json"),
              engine::Director::getInstance()->getWinSize());
    EXPECT_EQ(root->getContentSize(), engine::Size(0, 300)); // the size as read
    // A path that was never loaded gives an empty size, not the window size.
    EXPECT_EQ(CustomExt::GUIReader::shareReader()->getFileDesignSize("never/read.json"), engine::Size());
}

TEST_F(LayoutReaderTest, BrokenFilesGiveALogLineAndNoTree) {
    // A valid layout from which the truncated rows are cut, so that the cut is their only defect.
    // Dropping just the last character leaves the outermost object unclosed.
    const std::string full = R"({"version": "1.0.0.0", "designWidth": 100, "designHeight": 100,
        "widgetTree": {"classname": "Panel", "options": {"name": "root"}, "children": [
        {"classname": "Button", "options": {"name": "b", "normalData": {"resourceType": 1, "path": "x.png"}}}]}})";
    struct Case {
        const char* name;
        std::string content;
        // Tells two stages apart: text that does not parse to an object, and an object whose
        // widgetTree is absent or is no object itself.
        const char* logLine;
    } cases[] = {
        {"truncated", full.substr(0, full.size() / 2), "is not a JSON object"},
        {"cut before the end", full.substr(0, full.size() - 1), "is not a JSON object"},
        {"array root", "[1, 2, 3]", "is not a JSON object"},
        {"binary", std::string("\x00\xff\xfe{\x01", 5), "is not a JSON object"},
        {"no widget tree", R"({"version": "1.0.0.0", "designWidth": 1, "designHeight": 1})", "has no widget tree"},
        {"tree is a number", R"({"version": "1.0.0.0", "widgetTree": 5})", "has no widget tree"},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']'), "is not a JSON object"},
    };
    for (const Case& c : cases) {
        writeFile("ui/broken.json", c.content);
        // A new capture for each row, so a line logged by an earlier row cannot satisfy this one.
        testing_support::LogCapture log;
        testing::internal::CaptureStdout();
        UIWidget* root = load("ui/broken.json");
        // The text is dropped on purpose; ending the capture only keeps the reader's output out of
        // the test's own.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(root, nullptr) << c.name;
        EXPECT_TRUE(log.contains(c.logLine)) << c.name;
    }
    // Unreadable or empty files: the reader's own line on standard output.
    for (const char* path : {"ui/absent.json", "ui/empty.json"}) {
        // Only the empty file is written. The absent one never is, and both must end in the same
        // message with the path as it was passed in.
        writeFile("ui/empty.json", "");
        testing::internal::CaptureStdout();
        EXPECT_EQ(load(path), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(std::string("read json file[") + path + "] error!"),
                  std::string::npos);
    }
}

TEST_F(LayoutReaderTest, OptionsOfTheWrongShapeReadAsDefaults) {
    // Every option here has the wrong type or lies out of range, so the load must neither stop nor
    // carry such a value through.
    writeFile("ui/odd.json", R"({"version": 1000, "designWidth": "wide", "designHeight": null, "textures": "none",
        "widgetTree": {"classname": "Panel", "options": {"name": 5, "width": "big", "x": [1], "tag": 1e300,
          "colorR": -40, "colorG": 900, "opacity": "half", "layoutParameter": 3}, "children": {"a": 1}}})");
    testing::internal::CaptureStdout();
    UIWidget* root = load("ui/odd.json");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(root, nullptr); // a numeric version is no version text: the older reader
    EXPECT_EQ(root->getName(), "default");
    // The tag of 1e300 is held at the largest int rather than converted directly, which would be
    // undefined behaviour.
    EXPECT_EQ(root->getTag(), 2147483647);
    // Red -40 is raised to 0 and green 900 lowered to 255; blue is absent and takes its default of
    // 255.
    EXPECT_EQ(root->getColor(), engine::Color3B(0, 255, 255));
    EXPECT_EQ(root->getOpacity(), 0); // present, but no number: read as 0
    // Here children is an object and not an array, so it yields no child widgets.
    EXPECT_TRUE(root->getChildWidgets().empty());
}

TEST_F(LayoutReaderTest, SampleLayoutsOfTheGameLoadCompletely) {
    // Points the lookup at the sample resources before onlySheetFrames(), so that pictures come
    // from real sheets.
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot());
    onlySheetFrames(); // every picture from the sheets the layouts name
    struct Case {
        const char* file;
        std::vector<const char*> pictures; // hosts of a picture
        std::vector<const char*> buttons;  // hosts of a push button
        std::vector<const char*> labels;   // bitmap-font labels drawn in their font
        // Names checked only for being there, whatever they host.
        std::vector<const char*> widgets;
    } cases[] = {
        {"tarn_gui/NewProject/pop_up.json",
         {"bgImage", "close_icon"},
         {"button", "close"},
         {"title", "L_ACCEPT"},
         {"notify"}},
        {"tarn_gui/NewProject/waitingGUI.json", {"loading", "bgShade"}, {}, {"L_WAITING"}, {}},
        {"tarn_gui/NewProject/ShopListGUI.json",
         {"icon_3"},
         {"item_1", "item_6", "btnClose"},
         {"price_2", "L_SHOP_TITLE"},
         {"scrollList"}},
        {"tarn_gui/NewProject/NoticeListGUI.json",
         {},
         {"btnClose", "rowOpen_1", "rowOpen_4"},
         {},
         {"bgImage", "noticeList", "rowText_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UIWidget* root = load(c.file);
        ASSERT_NE(root, nullptr);
        // Gives null both for an unknown name and for a widget that hosts nothing; the callers
        // below check for it.
        auto nodeOf = [&](const char* name) -> engine::Node* {
            auto* h = dynamic_cast<ORVOGUIObject*>(root->getChildByName(name));
            return h ? h->hostedNode : nullptr;
        };
        for (const char* name : c.pictures) EXPECT_NE(dynamic_cast<engine::Sprite*>(nodeOf(name)), nullptr) << name;
        for (const char* name : c.buttons) {
            auto* button = dynamic_cast<fr::Button*>(nodeOf(name));
            ASSERT_NE(button, nullptr) << name;
            // A background with some width shows that the frame was really found in a sheet.
            EXPECT_GT(button->getBackgroundSprite()->getContentSize().width, 0.f) << name;
        }
        for (const char* name : c.labels) {
            auto* label = dynamic_cast<CustomExt::UILabelBMFont*>(root->getChildByName(name));
            ASSERT_NE(label, nullptr) << name;
            auto* drawn = dynamic_cast<CustomLabelBM*>(label->getRenderer());
            ASSERT_NE(drawn, nullptr) << name;
            // Letters exist only if the font was read and holds the characters, so this checks the
            // font file along with the text.
            EXPECT_GT(drawn->letterCount(), 0u) << name;
        }
        for (const char* name : c.widgets) EXPECT_NE(root->getChildByName(name), nullptr) << name;
        EXPECT_NE(CustomExt::GUIReader::shareReader()->getFileDesignSize(c.file), engine::Size());
        if (std::string(c.file).find("ShopList") != std::string::npos) {
            // The shop's rows sit in its scroll view, ahead of the popup's own touch.
            auto* view = dynamic_cast<ORVOGUIScollView*>(nodeOf("scrollList"));
            // Stops here on null, because the checks below go through the view.
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(nodeOf("item_1")->getParent(), view->getInnerContainer());
            // The casts are static because item_1 and btnClose were both confirmed as buttons in
            // the loop above. A row gets priority 1 and the close button, which lies outside the
            // list, 0.
            EXPECT_EQ(dispatcher()->priorityOf(static_cast<engine::Layer*>(nodeOf("item_1"))), 1);
            EXPECT_EQ(dispatcher()->priorityOf(static_cast<engine::Layer*>(nodeOf("btnClose"))), 0);
        }
    }
    // Checked once after all the layouts, so a record that any of them kept would show here.
    EXPECT_EQ(CustomExt::DictionaryHelper::shareHelper()->cachedCount(), 0u); // every record released
}

// A panel of 100 x 50 lays out children of 20 x 10 (anchored at their corner) by its layout type.
TEST_F(LayoutReaderTest, PanelsPlaceTheirChildrenByLayoutType) {
    struct Child {
        const char* options;
        // The expected lower-left corner, with y growing upwards. A child at the top of the panel
        // is therefore at 50 - 10 = 40.
        engine::Vec2 at;
    };
    // In the vertical rows the first child sits at y = 40 and its own x of 60 is ignored. The
    // second goes below it with its margin: 40 - 5 - 10 = 25. Right gravity gives x = 100 - 20 - 4
    // = 76, and centred gives (100 - 20) / 2 = 40.
    struct Case {
        const char* what;
        int layoutType;
        // In the horizontal rows the second child starts after the margin and width of the first,
        // 3 + 20 = 23, and its own y is ignored. Relative to the parent, align 9 gives 100 - 20 -
        // 1 = 79 and 2 from the bottom, while align 1 gives 3 and 50 - 10 - 4 = 36.
        std::vector<Child> children;
    } cases[] = {
        {"absolute keeps the positions",
         0,
         {{R"("x": 7, "y": 8, "layoutParameter": {"type": 1, "gravity": 3})", {7, 8}}}},
        {"vertical stacks from the top",
         1,
         {{R"("x": 60)", {0, 40}}, {R"("layoutParameter": {"type": 1, "marginTop": 5})", {0, 25}}}},
        {"vertical, right and centred gravity",
         1,
         {{R"("layoutParameter": {"type": 1, "gravity": 3, "marginRight": 4})", {76, 40}},
          {R"("layoutParameter": {"type": 1, "gravity": 6})", {40, 30}}}},
        {"horizontal runs from the left",
         2,
         {{R"("layoutParameter": {"type": 1, "marginLeft": 3})", {3, 40}}, {R"("y": 1)", {23, 40}}}},
        {"horizontal, bottom and centred gravity",
         2,
         {{R"("layoutParameter": {"type": 1, "gravity": 4, "marginDown": 2})", {0, 2}},
          {R"("layoutParameter": {"type": 1, "gravity": 5})", {20, 20}}}},
        {"relative to the parent",
         3,
         {{R"("layoutParameter": {"type": 2, "align": 5})", {40, 20}},
          {R"("layoutParameter": {"type": 2, "align": 9, "marginRight": 1, "marginDown": 2})", {79, 2}},
          {R"("layoutParameter": {"type": 2, "align": 1, "marginLeft": 3, "marginTop": 4})", {3, 36}}}},
        {"relative to a sibling keeps its own position",
         3,
         {{R"("x": 7, "y": 8, "layoutParameter": {"type": 2, "align": 1, "relativeToName": "c0"})", {7, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string children;
        for (size_t i = 0; i < c.children.size(); ++i) {
            // The row's options are pasted in as raw JSON after the size, and a comma goes before
            // each child but the first. The names c0, c1 follow the order of the row, which the
            // lookup below relies on.
            children += std::string(i ? "," : "") + R"({"classname": "Panel", "options": {"name": "c)" +
                        std::to_string(i) + R"(", "width": 20, "height": 10, )" + c.children[i].options + "}}";
        }
        writeFile("ui/laid.json", R"({"version": "1.0.0.0", "designWidth": 100, "designHeight": 50, "widgetTree":
            {"classname": "Panel", "options": {"name": "root", "width": 100, "height": 50, "layoutType": )" +
                                      std::to_string(c.layoutType) + R"(}, "children": [)" + children + "]}}");
        UIWidget* root = load("ui/laid.json");
        ASSERT_NE(root, nullptr);
        for (size_t i = 0; i < c.children.size(); ++i) {
            UIWidget* child = root->getChildByName("c" + std::to_string(i));
            ASSERT_NE(child, nullptr) << i;
            EXPECT_EQ(child->getPosition(), c.children[i].at) << i;
        }
        // Takes this row's panel away, so that the next load does not add to it.
        root->removeFromParent();
    }
    // A size in percent of the parent.
    writeFile("ui/percent.json", R"({"version": "1.0.0.0", "designWidth": 100, "designHeight": 50, "widgetTree":
        {"classname": "Panel", "options": {"name": "root", "width": 100, "height": 50}, "children": [
         {"classname": "Panel", "options": {"name": "half", "sizeType": 1, "sizePercentX": 0.5, "sizePercentY": 0.2,
          "positionType": 1, "positionPercentX": 0.1, "positionPercentY": 1}}]}})");
    UIWidget* root = load("ui/percent.json");
    ASSERT_NE(root, nullptr);
    UIWidget* half = root->getChildByName("half");
    ASSERT_NE(half, nullptr);
    // The percentages are fractions of the parent's 100 x 50: the size is 0.5 * 100 by 0.2 * 50,
    // and the position 0.1 * 100 and 1 * 50.
    EXPECT_EQ(half->getContentSize(), engine::Size(50, 10));
    EXPECT_EQ(half->getPosition(), engine::Vec2(10, 50));
}

TEST_F(LayoutReaderTest, BitmapFontLabelsDrawThroughTheGamesLabelAndColourRuns) {
    auto* label = CustomExt::UILabelBMFont::create();
    label->setFntFile(resourceRoot() + "tarn_gui/NewProject/font/soji_12.fnt");
    // The literal is split because b, c and d are hex digits and would otherwise be read as part
    // of the escape \x80.
    label->setText("a\xF0\x9F\x98\x80"
                   "bcd ef"); // the font has no emoticon: no letter, two UTF-16 units
    auto* drawn = dynamic_cast<CustomLabelBM*>(label->getRenderer());
    ASSERT_NE(drawn, nullptr);
    // The drawn label keeps the whole text, including the character for which it has no letter.
    EXPECT_EQ(drawn->getString(), label->getStringValue());
    EXPECT_GT(label->getContentSize().width, 0.f);

    auto colourOf = [&](int index) {
        // A missing letter gives the otherwise unused colour 1, 1, 1, so "no letter" cannot be
        // mistaken for a letter left white.
        engine::Sprite* letter = drawn->letterAt(index);
        return letter ? letter->getColor() : engine::Color3B(1, 1, 1);
    };
    const engine::Color3B red(255, 0, 0), blue(0, 0, 255), white, none(1, 1, 1);
    // The end is exclusive: 3 to 5 colours b and c and leaves d at 5 white.
    label->setColorSegment(red, 3, 5); // a=0, the emoticon 1-2, b=3, c=4
    EXPECT_EQ(colourOf(3), red);
    EXPECT_EQ(colourOf(4), red);
    EXPECT_EQ(colourOf(5), white);
    EXPECT_EQ(colourOf(0), white);
    EXPECT_EQ(colourOf(1), none);
    // The text is found by its position among the UTF-16 units: d=5, space=6, e=7. So f at 8 stays
    // white, and c at 4 keeps the red from the call before.
    label->setColorSegment(blue, std::string("d e"));
    EXPECT_EQ(colourOf(5), blue);
    EXPECT_EQ(colourOf(7), blue);
    EXPECT_EQ(colourOf(8), white);
    EXPECT_EQ(colourOf(4), red);
    label->setColorSegment(blue, std::string("zz")); // absent: nothing
    EXPECT_EQ(colourOf(0), white);
    // Both ends lie outside the text. The range must shrink to the real letters, since walking it
    // as given would take two billion steps.
    label->setColorSegment(blue, -5, 2000000000); // clamped to the letters there are
    EXPECT_EQ(colourOf(0), blue);
    EXPECT_EQ(colourOf(8), blue);
}

} // namespace
