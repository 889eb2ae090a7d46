/*
 * Draws what BuildingInfoGUI holds into a layout loaded once. init finds the layout's panels,
 * hangs two holder nodes on them for the bars and the clan skills, and wires the close and upgrade
 * buttons. Each draw first takes out what the previous draw put in and then rebuilds it, so the
 * part methods can assume empty holders and null pointers to the picture and the cost row. Presses
 * travel the other way, from onButtonClick to BuildingInfoGUI, which decides what they do. Without
 * a layout, root stays null and draw does nothing.
 */
#include "Game/GUIs/Building/BuildingInfoPopup.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/UnlockItem.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/MapObject.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace layout_widgets;

namespace {

constexpr float kBarGap = 7.f;
constexpr float kBackgroundScale = 2.f;
// Applied to the whole picture holder when the object is more than 3 wide, so the background
// shrinks with the picture: 2 * 0.6 gives it 1.2.
constexpr float kLargePictureScale = 0.6f;
constexpr float kWarriorRowScale = 0.6f;
constexpr float kTextLineWidth = 200.f;
constexpr float kDescriptionMargin = 10.f;
constexpr float kSkillScale = 0.7f;
const engine::Color3B kWhite(255, 255, 255);

// "/<most>" at the front of a row's extra text: the bar's maximum; "+<n>" after it, the next
// level's gain (the upgrade's rows).
struct RowNumbers {
    // Meaningful only when hasMost is set. The gain needs its own flag because 0 and negative
    // gains are valid values.
    int most = 0;
    bool hasMost = false;
    bool hasGain = false;
    int gain = 0;
};

// Parses a row's extra text: "/500 +20" gives most 500 and gain 20, and "/500" gives most 500
// alone. Text that does not start with a slash and a number leaves both flags false, and the
// caller then shows it as plain text.
RowNumbers numbersOf(const std::string& extra) {
    RowNumbers n;
    if (extra.size() < 2 || extra[0] != '/') return n;
    char* end = nullptr;
    const long most = std::strtol(extra.c_str() + 1, &end, 10);
    if (end == extra.c_str() + 1) return n;
    // strtol returns a long, which may be wider than int and saturates on overflow. Clamping first
    // keeps the cast in range, and a negative maximum becomes 0.
    n.most = static_cast<int>(std::clamp(most, 0L, 2000000000L));
    n.hasMost = true;
    const std::string rest(end);
    // A prefix test: the gain must follow the maximum directly, with exactly one space before the
    // plus.
    if (rest.rfind(" +", 0) == 0) {
        char* gainEnd = nullptr;
        const long gain = std::strtol(rest.c_str() + 2, &gainEnd, 10);
        // The digits must run to the end of the text. "/500 +20x" therefore keeps its maximum but
        // has no gain, and barOf prints the whole extra text instead.
        if (gainEnd != rest.c_str() + 2 && *gainEnd == '\0') {
            n.hasGain = true;
            n.gain = static_cast<int>(std::clamp(gain, -2000000000L, 2000000000L));
        }
    }
    return n;
}

// One bar of the stack from one row the object pushed.
InfoBar* barOf(const BuildingInfoView::InfoRow& row) {
    const RowNumbers n = numbersOf(row.extra);
    const float value = static_cast<float>(row.value);
    InfoBar* bar = nullptr;
    // A row with a gain passes the value after the upgrade as well: value 300 with "/500 +20"
    // passes 300, 500 and 320. The row's bonus text is used only in the other branch.
    if (n.hasGain) {
        bar = createInfoBarWithType(row.icon, value, static_cast<float>(n.most), value + static_cast<float>(n.gain));
    } else {
        // Without a stated maximum the value is its own maximum. The floor of 1 keeps the maximum
        // above zero when the value is 0.
        const float most = n.hasMost ? static_cast<float>(n.most) : std::max(value, 1.f);
        const std::string text = row.extra + row.bonus;
        bar = createInfoBarNoMaxValue(row.icon, value, most, text, row.bonus.empty() ? kWhite : row.bonusColour);
    }
    if (bar && !row.title.empty()) bar->setTitle(row.title);
    return bar;
}

// A bar without a title label gives an empty string, so stackTexts still gets one entry for each
// bar drawn.
std::string titleOf(const InfoBar* bar) {
    const LabelBM* label = bar ? bar->getTitleLabel() : nullptr;
    return label ? label->getString() : "";
}

// Places the node at the middle of the widget in the widget's own coordinates, so the node has to
// become a child of that widget. It returns the node so that the call can sit inside addChild.
engine::Node* centreOf(CustomExt::UIWidget* widget, engine::Node* node) {
    const engine::Size size = widget->getSize();
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    return node;
}

} // namespace

bool BuildingInfoPopup::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return true; // opens empty; it still closes
    // Both buttons share one handler, which tells them apart by the tag set here. A button that
    // cannot be found is skipped.
    for (auto [name, tag] : {std::pair<const char*, int>{"close", kCloseTag}, {"upgrade", kUpgradeTag}}) {
        if (fr::Button* b = buttonOrPlainBox(root, name, "BuildingInfoPopup")) {
            b->setTag(tag);
            b->setName(name);
            b->addTargetWithActionForControlEvents(this, control_selector(BuildingInfoPopup::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    setShown(root, "back", false);
    if (CustomExt::UIWidget* bars = find(root, "info_bar_panel")) {
        barHolder = engine::Node::create();
        bars->getRenderer()->addChild(centreOf(bars, barHolder));
        // drawClanSkills moves the holder up from here, and clear brings it back to this position.
        barHome = barHolder->getPosition();
    }
    if (CustomExt::UIWidget* skills = find(root, "clan_skill_panel")) {
        skillHolder = engine::Node::create();
        skillHolder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        skills->getRenderer()->addChild(centreOf(skills, skillHolder));
    }
    setLabel(root, "time_upgrade_0", localizedText("UPGRADE_TIME"));
    // row stays null when the layout has no such object or it hosts another kind of node. clear
    // and drawRow both test for that.
    if (auto* host = dynamic_cast<ORVOGUIObject*>(find(root, "scroll_view")))
        row = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
    return true;
}

// Uses getCurInstance and ignores the press when there is no screen to receive it.
void BuildingInfoPopup::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    BuildingInfoGUI* screen = BuildingInfoGUI::getCurInstance();
    if (!node || !screen) return;
    if (node->getTag() == kCloseTag) screen->close();
    if (node->getTag() == kUpgradeTag) screen->upgrade();
}

// Undoes the previous draw. The pointers are set to null along with the removal because a removed
// node may be freed, and a later clear would otherwise touch it.
void BuildingInfoPopup::clear() {
    if (picture) picture->removeFromParentAndCleanup(true);
    picture = nullptr;
    if (barHolder) {
        barHolder->removeAllChildrenWithCleanup(true);
        // The content size doubles as the stacking position that stack reads, so it has to return
        // to zero or the new bars would start above the old height.
        barHolder->setContentSize(engine::Size(0, 0));
        barHolder->setPosition(barHome);
    }
    if (skillHolder) {
        skillHolder->removeAllChildrenWithCleanup(true);
        skillHolder->setContentSize(engine::Size(0, 0));
    }
    // Up to three labels carry this tag, the description, the amulets and the chance, and
    // getChildByTag returns one at a time, hence the loop.
    if (CustomExt::UIWidget* info = find(root, "info_BG"))
        while (engine::Node* old = info->getChildByTag(kTextTag)) old->removeFromParentAndCleanup(true);
    if (costRow) costRow->removeFromParentAndCleanup(true);
    costRow = nullptr;
    if (row) {
        row->removeAllChildren();
        row->setContentOffset(engine::Vec2(0, 0));
    }
    stackTexts.clear();
    infoTexts.clear();
}

// Rebuilds everything from the screen passed in and keeps no reference to it. clear has to come
// first, since the methods below only add nodes.
void BuildingInfoPopup::draw(const BuildingInfoGUI& screen) {
    if (!root) return;
    clear();
    const bool upgrade = screen.isUpgradeMode();
    setLabel(root, "title", screen.getTitle());
    setShown(root, "time_upgrade", upgrade);
    setShown(root, "time_upgrade_0", upgrade);
    setLabel(root, "time_upgrade", screen.getTimeText());
    setShown(root, "title_info", !screen.getTitleInfo().empty());
    setLabel(root, "title_info", screen.getTitleInfo());
    setShown(root, "level_required", !screen.getLevelRequired().empty());
    setLabel(root, "level_required", screen.getLevelRequired());
    drawPicture(screen);
    drawStack(screen);
    drawRow(screen);
    drawClanSkills(screen);
    drawInfoTexts(screen);
    drawAccept(screen);
}

void BuildingInfoPopup::drawPicture(const BuildingInfoGUI& screen) {
    CustomExt::UIWidget* panel = find(root, "avatar_panel");
    // Leaves picture null, as clear set it, when there is nothing to show.
    if (!panel || screen.getPicture().empty()) return;
    engine::Node* holder = engine::Node::create();
    holder->setTag(kPictureTag);
    // The background is optional. Its z-order of -2 keeps it behind the picture, which is added at
    // the default order.
    if (engine::Sprite* bg = pictureOrFrame(screen.getBackground())) {
        bg->setScale(kBackgroundScale);
        holder->addChild(bg, -2);
    }
    if (engine::Sprite* shown = pictureOrFrame(screen.getPicture())) holder->addChild(shown);
    const MapObject* object = screen.getBuilding();
    if (object && object->width > 3) holder->setScale(kLargePictureScale);
    panel->getRenderer()->addChild(centreOf(panel, holder));
    picture = holder;
}

// Puts an item on top of the stack, using the holder's content size as the running total. With
// heights of 20 and a gap of 7, the first centre is at 17 and the total becomes 27; the second
// centre is at 44 and the total 54. The first item's width sets the right edge that the following
// ones align to. The caller makes sure barHolder is not null.
void BuildingInfoPopup::stack(engine::Node* item, float height, float gap) {
    engine::Size size = barHolder->getContentSize();
    if (size.width == 0) size.width = item->getContentSize().width;
    item->setAnchorPoint(engine::Vec2(1, 0.5f));
    item->setPosition(engine::Vec2(size.width, size.height + height / 2 + gap));
    barHolder->addChild(item);
    size.height += height + gap;
    barHolder->setContentSize(size);
}

void BuildingInfoPopup::drawStack(const BuildingInfoGUI& screen) {
    if (!barHolder) return;
    for (const BuildingInfoView::InfoRow& r : screen.getRows()) {
        InfoBar* bar = barOf(r);
        if (!bar) continue;
        // The spacing follows the progress bar's own height where there is one, else the height of
        // the whole item.
        const float height = bar->getBar() ? bar->getBar()->getContentSize().height : bar->getContentSize().height;
        stack(bar, height, kBarGap);
        stackTexts.push_back(titleOf(bar));
    }
    // The shield's lines alternate: a figure (font 2), then its caption (font 9).
    const std::vector<std::string>& lines = screen.getTextLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // The font depends on the line's index and not on what was stacked, so a label that fails
        // to be created does not shift the alternation.
        LabelBM* label = LabelBM::create(lines[i], i % 2 == 0 ? FONT_TYPE_2 : FONT_TYPE_9, kTextLineWidth,
                                         engine::TextHAlignment::CENTER);
        if (!label) continue;
        stack(label, label->getHeight(), static_cast<float>(BORDER_SIZE));
        stackTexts.push_back(lines[i]);
    }
}

void BuildingInfoPopup::drawRow(const BuildingInfoGUI& screen) {
    if (!row) return;
    const float viewWidth = row->getSize().width;
    std::vector<UnlockItem*> items;
    const MapObject* object = screen.getBuilding();
    // Only the town hall's upgrade lists buildings. Other rows show their items with stars.
    const bool townHall = object && object->type == "TOW_1" && screen.isUpgradeMode();
    for (const BuildingInfoGUI::RowItem& entry : screen.getRowItems()) {
        UnlockItem* item = UnlockItem::create();
        if (townHall)
            item->setInfoTH(entry.picture, entry.count, true, kWarriorRowScale);
        else
            item->setInfoWarrior(entry.picture, entry.count, entry.stars);
        items.push_back(item);
    }
    for (const BuildingInfoGUI::Socket& socket : screen.getSockets()) {
        UnlockItem* item = UnlockItem::create();
        item->setInfo(socket.picture, 0, true, 1);
        if (socket.grey && item->getSlot()) item->getSlot()->setShaderProgramKey(fr::Button::kShaderGrayKey);
        const float w = item->getSlotSize().width;
        // Placed by socket number and not by order in the list, so a socket that added nothing
        // leaves its gap: with a slot width of 60, socket 2 is centred at 150.
        item->setPosition(engine::Vec2(w / 2 + socket.index * w, item->getSlotSize().height / 2));
        row->addChildORVO(item);
    }
    // The layout below reads the first item, so it needs at least one.
    if (items.empty()) return;
    // The first slot's width stands for all of them. In a view 300 wide with slots of 60, three
    // items are centred at 90, 150 and 210. Eight would start at -60, so the first centre is held
    // at 30.
    const float w = items.front()->getSlotSize().width;
    const float n = static_cast<float>(items.size());
    // Centred in the view while they fit, else from its left edge.
    const float first = std::max(viewWidth / 2 - w * n / 2 + w / 2, w / 2);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->setPosition(engine::Vec2(first + w * static_cast<float>(i), items[i]->getSlotSize().height / 2));
        row->addChildORVO(items[i]);
    }
    // Never narrower than the view. Eight slots of 60 in a view of 300 give 480, which leaves room
    // to scroll.
    row->setInnerContainerSize(engine::Size(std::max(w * n, viewWidth), row->getInnerContainerSize().height));
}

void BuildingInfoPopup::drawClanSkills(const BuildingInfoGUI& screen) {
    CustomExt::UIWidget* panel = find(root, "clan_skill_panel");
    if (!panel) return;
    panel->setVisible(screen.areClanSkillsShown());
    if (!screen.areClanSkillsShown() || !skillHolder) return;
    // Lifts the bars by the panel's height to make room for the skills. It adds to barHome and not
    // to the current position, so repeated draws do not creep upward.
    if (barHolder) barHolder->setPosition(barHome + engine::Vec2(0, panel->getSize().height));
    float width = 0;
    for (auto [id, level] : screen.getClanSkills()) {
        const DataSKillClan skill = JsonMgr::getInstance()->getDataSkillClan(id, level);
        const std::string text = localizedText(skill.typeBuff) + " " + std::to_string(level);
        LabelBM* label = LabelBM::create(text, FONT_TYPE_2);
        if (!label) continue;
        label->setScale(kSkillScale);
        // width is the right edge of the labels placed so far, and each new label starts
        // BORDER_SIZE beyond it.
        label->setPosition(engine::Vec2(width + label->getWidth() / 2 + BORDER_SIZE, 0));
        skillHolder->addChild(label);
        width = label->getPositionX() + label->getWidth() / 2;
    }
    skillHolder->setContentSize(engine::Size(width, 0));
    skillHolder->setPositionX(panel->getSize().width / 2 - width / 2);
}

// Adds one centred label to "info_BG" and records its text. Empty text adds nothing, so infoTexts
// lists only what was really drawn. The tag is how clear finds the label again.
void BuildingInfoPopup::addInfoText(const std::string& text, int font, float width, const engine::Vec2& at) {
    CustomExt::UIWidget* info = find(root, "info_BG");
    if (!info || text.empty()) return;
    LabelBM* label = LabelBM::create(text, static_cast<FontType>(font), width, engine::TextHAlignment::CENTER);
    if (!label) return;
    label->setTag(kTextTag);
    label->setPosition(at);
    info->addChild(label);
    infoTexts.push_back(text);
}

void BuildingInfoPopup::drawInfoTexts(const BuildingInfoGUI& screen) {
    CustomExt::UIWidget* info = find(root, "info_BG");
    if (!info) return;
    const engine::Size size = info->getSize();
    const float scale = ScreenUtils::getInstance()->getMinScale();
    engine::Vec2 centre(size.width / 2, size.height / 2);
    // The row under the army's troops and the sockets push the description down.
    if (!screen.getRowItems().empty() && !screen.isUpgradeMode()) centre.y -= 30;
    if (!screen.getSockets().empty()) centre.y -= 5 * BORDER_SIZE;
    addInfoText(screen.getDescription(), FONT_TYPE_9, size.width - kDescriptionMargin * scale, centre);
    const BuildingInfoGUI::StarUpgrade& star = screen.getStarUpgrade();
    // A required count or a chance text marks a star upgrade, and drawAccept uses the same test.
    // Holding 3 amulets of 5 reads "3/5" in the middle, with the chance at four fifths of the
    // width.
    if (star.required > 0 || !star.chanceText.empty()) {
        const float y = 6 * BORDER_SIZE + size.height / 2;
        addInfoText(std::to_string(star.amulets) + "/" + std::to_string(star.required), FONT_TYPE_2, -1.f,
                    engine::Vec2(size.width / 2, y));
        addInfoText(star.chanceText, FONT_TYPE_2, -1.f, engine::Vec2(size.width * 4 / 5, y));
    }
}

fr::Button* BuildingInfoPopup::getUpgradeButton() const { return root ? hostedButton(root, "upgrade") : nullptr; }

// Outside upgrade mode the button is hidden and disabled, and no cost is built.
void BuildingInfoPopup::drawAccept(const BuildingInfoGUI& screen) {
    const bool upgrade = screen.isUpgradeMode();
    setShown(root, "upgrade", upgrade);
    fr::Button* button = hostedButton(root, "upgrade");
    if (button) {
        button->setVisible(upgrade);
        // An inert button, already pressed, stays disabled through redraws until the screen is
        // filled again.
        button->setEnabled(upgrade && screen.isAcceptEnabled() && !screen.isAcceptInert());
    }
    if (!upgrade) return;
    const BuildingInfoGUI::StarUpgrade& star = screen.getStarUpgrade();
    if (star.required > 0 || !star.chanceText.empty()) {
        // A star upgrade shows a word in place of a cost, so costRow stays null.
        setLabel(root, "upgrade_button_label", localizedText("UPGRADE"));
        return;
    }
    // The label's own text is emptied because the cost row is added as its child and would be
    // drawn over it.
    setLabel(root, "upgrade_button_label", "");
    CustomExt::UIWidget* label = find(root, "upgrade_button_label");
    const BuildingInfoGUI::Cost& c = screen.getCost();
    if (!label) return;
    costRow = createListLabelRes(c.gold, c.elixir, c.darkElixir, c.g, FONT_TYPE_2, true, -1.f,
                                 engine::TextHAlignment::CENTER);
    if (!costRow) return;
    costRow->setTag(kTextTag);
    label->addChild(costRow, 0);
}
