/*
 * Builds a grid of emoticon buttons and shows it on a GUI screen beside the node that opened it.
 * show() makes the grid anew, moves the picker onto the screen and places it by its sender. A
 * tapped item hands its code to the chat panel and then closes the picker, while a touch that no
 * item takes arrives at ccTouchBegan and closes it too. Items keep no pointer to the chat or the
 * picker but look both up at the tap, so either may be absent.
 */
#include "Game/GUIs/Clan/EmoticonGUI.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/Emoticon.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr const char* kLayoutFile = "tarn_gui/NewProject/EmoticonGUI.json";
// The screen of the GUI manager the picker stands on, and its order there.
constexpr int kPickerScreen = 2;
constexpr int kPickerOrder = 100000;
} // namespace

// ---- one emoticon ------------------------------------------------------------------------------

EmoticonItem* EmoticonItem::create() { return engine::create<EmoticonItem>(); }

EmoticonItem* EmoticonItem::createEmoticonItem(int at, float scale) {
    // Valid indexes run from 0 to NUM_EMOTICON - 1; any other gives null before anything is
    // created.
    if (at < 0 || at >= Emoticon::NUM_EMOTICON) return nullptr;
    EmoticonItem* item = create();
    if (!item) return nullptr;
    item->position = at;
    item->code = Emoticon::EMOTICON[static_cast<size_t>(at)];
    char frame[48];
    // The picture folders count from one while the index counts from zero: index 0 reads
    // "1/idle/image0000.png".
    std::snprintf(frame, sizeof frame, "%d/idle/image0000.png", at + 1);
    if (!item->initWithBG(frame, scale)) return nullptr;
    return item;
}

// Fails only when no button can be made. Without a label the item still works, its size then
// covering the button alone.
bool EmoticonItem::initWithBG(const std::string& frame, float scale) {
    button = fr::Button::createWithFrameName("", frame);
    // A pack without the picture still gives a button to tap.
    if (!button) button = fr::Button::create(engine::Sprite::create());
    if (!button) return false;
    // A lower number is served earlier, so this must stay below the picker's own -10000, or the
    // picker would take the tap and close without sending.
    button->setTouchPriority(-20000);
    button->setScale(scale);
    engine::Size size = button->getContentSize();
    // Each side counts as at least 40 before scaling, so a button with an empty sprite still takes
    // up room in the grid. At scale 0.5 a 30 by 60 button gives 20 by 30.
    size = engine::Size(std::max(size.width, 40.f) * scale, std::max(size.height, 40.f) * scale);
    if ((codeLabel = LabelBM::create(code, FONT_TYPE_7, size.width, engine::TextHAlignment::CENTER))) {
        codeLabel->setAnchorPoint(engine::Vec2(0.5f, 0));
        // The anchor is the label's bottom centre, so minus its height hangs it directly under the
        // button.
        codeLabel->setPosition(engine::Vec2(size.width / 2, -codeLabel->getHeight()));
        button->addChild(codeLabel, 1);
        // The label is a child of the button and shrinks or grows with it, hence the scale on its
        // height here.
        size.height += scale * codeLabel->getHeight();
    }
    setContentSize(size);
    button->addTargetWithActionForControlEvents(this, control_selector(EmoticonItem::onButtonClick),
                                                engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(button);
    return true;
}

void EmoticonItem::onButtonClick(engine::Ref*, unsigned) {
    CityScreens* screens = CityScreens::getCurInstance();
    // Under the panel's own rules: the world limit, no clan.
    if (ChatGui* chat = screens ? screens->getChatGui() : nullptr) chat->sendText(code);
    if (EmoticonGUI* picker = EmoticonGUI::getCurInstance()) picker->close();
}

// ---- the picker --------------------------------------------------------------------------------

bool EmoticonGUI::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "EmoticonGUI");
    panel = root ? layout_widgets::find(root, "panel_emoticon") : nullptr;
    if (CustomExt::UIWidget* bg = root ? layout_widgets::find(root, "bgImage") : nullptr) setContentSize(bg->getSize());
    // From here on exactly one of panel and holder is the grid's parent; show() relies on that.
    if (!panel) {
        holder = engine::Node::create();
        addChild(holder);
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(-10000);
    setTouchEnabled(true);
    return true;
}

// Division rounded up: 21 emoticons give 20 / 6 + 1 = 4 rows, 24 also give 4, and 25 would give 5.
int EmoticonGUI::rowCount() { return (Emoticon::NUM_EMOTICON - 1) / kColumns + 1; }

// Works in two passes, because no row can be placed before the tallest item is known.
void EmoticonGUI::addEmoticon(engine::Node* grid) {
    const float b = static_cast<float>(BORDER_SIZE);
    const int rows = rowCount();
    std::vector<EmoticonItem*> items;
    float itemHeight = 0.f;
    for (int i = 0; i < Emoticon::NUM_EMOTICON; ++i) {
        EmoticonItem* item = EmoticonItem::createEmoticonItem(i, 1.f);
        // A failed item is stored as null to keep list index and grid cell the same; its cell
        // stays empty and the others don't move up.
        items.push_back(item);
        // One height for every row, so that the rows stay level whatever the codes' labels.
        if (item) itemHeight = std::max(itemHeight, item->getContentSize().height);
    }
    float width = 0.f;
    for (int i = 0; i < Emoticon::NUM_EMOTICON; ++i) {
        EmoticonItem* item = items[static_cast<size_t>(i)];
        if (!item) continue;
        const float itemWidth = item->getContentSize().width;
        // Centre of the item's column, reckoned with its own width. With a border of 10 and a
        // width of 40, column 0 is centred at 25 and column 1 at 75.
        const float x = (b + itemWidth) * (i % kColumns + 0.5f);
        // y grows upwards, so the row number is turned round: with 4 rows, item 0 gets factor 3
        // and stands on top, item 20 gets 0 and stands at the bottom.
        const float y = b + (b + itemHeight) * (rows - i / kColumns - 1 + 0.5f);
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        item->setPosition(engine::Vec2(x, y));
        grid->addChild(item);
        width = std::max(width, x + itemWidth / 2);
    }
    const float height = b + (b + itemHeight) * rows;
    grid->setContentSize(engine::Size(width, height));
    float s = 1.f;
    if (width > kMaxWidth) s = kMaxWidth / width;
    if (height > kMaxHeight * s) s = kMaxHeight / height;
    grid->setScale(s);
}

void EmoticonGUI::show(engine::Node* sender) {
    engine::Node* parent = panel ? panel->getRenderer() : holder;
    if (!parent) return;
    if (panel) panel->removeAllChildren();
    // The previous grid goes by its tag, otherwise each opening would lay another one over it.
    parent->removeChildByTag(kGridTag, true);
    engine::Node* grid = engine::Node::create();
    grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addEmoticon(grid);
    parent->addChild(grid, 0, kGridTag);

    // Leaving a parent drops that parent's reference, so this one holds the picker until the
    // screen has taken it.
    retain();
    removeFromParentAndCleanup(false);
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kPickerScreen);
    engine::Node* stage = screen;
    if (stage) stage->addChild(this, kPickerOrder);
    release();
    setAnchorPoint(engine::Vec2(0, 0));
    if (sender && stage) {
        const engine::Size size = sender->getContentSize();
        // The bottom centre of the sender, carried through world space because sender and screen
        // have different parents.
        const engine::Vec2 at = stage->convertToNodeSpace(sender->convertToWorldSpace(engine::Vec2(size.width / 2, 0)));
        const engine::Size mine = getContentSize();
        // Puts that point 30% from the picker's left edge and at half its height: a 300 by 200
        // picker for the point (400, 300) stands at (310, 200).
        setPosition(engine::Vec2(at.x - 0.3f * mine.width, at.y - mine.height / 2));
    }
}

void EmoticonGUI::close() {
    retain();
    removeFromParentAndCleanup(false);
    // The instance keeps its own reference; the one taken here goes.
    release();
}

bool EmoticonGUI::ccTouchBegan(engine::Touch*, engine::Event*) {
    // The items' buttons come first; a touch that reaches the picker closes it.
    if (!getParent()) return false;
    close();
    return true;
}
