/*
 * Fills the information popup of one troop or spell, either as plain facts or as an upgrade offer
 * with time and price. initWithLayout loads the layout and makes the holders for bars and picture;
 * each fill then empties them and writes everything anew, taking the facts from fillFacts and the
 * price from nextPrice. An accepted upgrade goes to startResearch with the laboratory of the
 * current research screen, so the popup keeps no laboratory itself.
 */
#include "Game/GUIs/Train/ResearchInfoPopup.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/base/Director.h"
#include "widgets/UIWidget.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "engine/base/Log.h"

#include <utility>

using namespace layout_widgets;

namespace {
constexpr float kDescriptionWidth = 635.f;
// A screen this narrow has no room for the description.
constexpr float kNarrowScreen = 320.f;
} // namespace

// The two holders remain null when the layout or their panel is missing, so the code using them
// has to check first.
bool ResearchInfoPopup::initWithLayout(const char* file) {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(file);
    if (!root) return true; // opens empty; it still closes
    for (auto [name, tag] : {std::pair<const char*, int>{"close", kCloseTag}, {"upgrade", kUpgradeTag}}) {
        if (fr::Button* b = buttonOrPlainBox(root, name, "ResearchInfoPopup")) {
            b->setTag(tag);
            b->setName(name);
            b->addTargetWithActionForControlEvents(this, control_selector(ResearchInfoPopup::onButtonClick),
                                                   engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        }
    }
    // The layout's own text is blanked because fill hangs the price row on this label.
    setLabel(root, "upgrade_button_label", "");
    if (CustomExt::UIWidget* bars = find(root, "info_bar_panel")) {
        barHolder = engine::Node::create();
        // The holder sits at the panel's centre, while the one for the picture below takes the
        // panel's full size instead.
        barHolder->setPosition(engine::Vec2(bars->getSize().width * 0.5f, bars->getSize().height * 0.5f));
        bars->getRenderer()->addChild(barHolder);
    }
    if (CustomExt::UIWidget* pictures = find(root, "avatar_panel")) {
        avatar = engine::Node::create();
        avatar->setContentSize(pictures->getSize());
        pictures->getRenderer()->addChild(avatar);
    }
    return true;
}

// Empties the holders but keeps them for the next item. The bar holder's size returns to zero with
// its bars, so nothing of the last stack is left in the node handed to stackInfoBar.
void ResearchInfoPopup::reset() {
    if (barHolder) {
        barHolder->removeAllChildrenWithCleanup(true);
        barHolder->setContentSize(engine::Size(0, 0));
    }
    if (avatar) avatar->removeAllChildrenWithCleanup(true);
    barKeys.clear();
}

// Null when the layout has no avatar_panel.
engine::Node* ResearchInfoPopup::avatarHolder() { return avatar; }

void ResearchInfoPopup::addInfoImage(engine::Node* bar) {
    if (barHolder) stackInfoBar(barHolder, bar, kBarGap);
}

// A null bar leaves no key behind. The key is recorded even when there is no holder to show the
// bar in.
void ResearchInfoPopup::addBar(const std::string& key, engine::Node* bar) {
    if (!bar) return;
    barKeys.push_back(key);
    addInfoImage(bar);
}

// May be called repeatedly on one popup. type and level are stored first because the later steps,
// such as upgradePrice, take no arguments for them. reset has to come before fillFacts, or it
// would wipe what was just added.
void ResearchInfoPopup::fill(const std::string& shownType, int shownLevel, bool upgrading) {
    type = shownType;
    level = shownLevel;
    upgradeView = upgrading;
    reset();
    const std::string name = localizedText(type) + " " + localizedText("LEVEL") + " " + std::to_string(level);
    setLabel(root, "GUI_title", name);
    setLabel(root, "title",
             upgradeView ? training_texts::fillFirst(localizedText("UPGRADE_TO_LEVEL"), "%d", std::to_string(level + 1))
                         : name);
    // The description: "@Name" stands for the name line; never on a 320-point-wide screen.
    std::string text = localizedText("Information_" + type);
    // The search resumes behind the inserted name, so a name that itself held "@Name" could not
    // keep the loop going for ever. The 5 is the length of "@Name".
    for (size_t at = text.find("@Name"); at != std::string::npos; at = text.find("@Name", at + name.size()))
        text.replace(at, 5, name);
    // The pointer is cleared at once, since the label may not be made again below when bgImage is
    // missing.
    if (description) description->removeFromParentAndCleanup(true);
    description = nullptr;
    if (CustomExt::UIWidget* bg = find(root, "bgImage")) {
        if (LabelBM* label = LabelBM::create(text, FONT_TYPE_7, kDescriptionWidth, engine::TextHAlignment::CENTER)) {
            // The description takes the upgrade button's place. They never show together: the text
            // needs the plain view, the button the upgrade view.
            if (CustomExt::UIWidget* button = find(root, "upgrade")) label->setPosition(button->getPosition());
            label->setName("description");
            label->setVisible(!upgradeView && engine::Director::getInstance()->getVisibleSize().width != kNarrowScreen);
            bg->addChild(label);
            description = label;
        }
    }
    fillFacts();
    // False at the highest level, where there is no next price to ask for; button and cost are
    // then hidden and the method ends early.
    const bool more = level < JsonMgr::getInstance()->getMaxLevel(type);
    setShown(root, "time_upgrade", upgradeView);
    setShown(root, "upgrade", upgradeView && more);
    setShown(root, "cost", upgradeView && more);
    if (!upgradeView || !more) return;
    int elixir = 0, darkElixir = 0, seconds = 0;
    nextPrice(elixir, darkElixir, seconds);
    setLabel(root, "time_upgrade", Utility::timeToShortString(seconds));
    // Shows a single amount: with dark elixir 500 it is 500, whatever the elixir; with dark elixir
    // 0 it is the elixir.
    setLabel(root, "cost", Utility::standardNumber(darkElixir > 0 ? darkElixir : elixir));
    CustomExt::UIWidget* label = find(root, "upgrade_button_label");
    if (!label) return;
    setLabel(root, "upgrade_button_label", "");
    // Blanking the text does not remove child nodes, so the row of an earlier fill is found by its
    // tag and taken off.
    if (engine::Node* old = label->getChildByTag(kPriceRowTag)) old->removeFromParentAndCleanup(true);
    const Price p = upgradePrice();
    if (engine::Node* row = createListLabelRes(p.gold, p.elixir, p.darkElixir, p.g, FONT_TYPE_2)) {
        row->setTag(kPriceRowTag);
        label->addChild(row);
    }
}

// Sets only elixir and dark elixir; the time that nextPrice also returns is dropped.
ResearchInfoPopup::Price ResearchInfoPopup::upgradePrice() const {
    Price p;
    int seconds = 0;
    nextPrice(p.elixir, p.darkElixir, seconds);
    return p;
}

// Null without a layout, without the label, or before a row has been drawn.
engine::Node* ResearchInfoPopup::getPriceRow() const {
    CustomExt::UIWidget* label = root ? find(root, "upgrade_button_label") : nullptr;
    return label ? label->getChildByTag(kPriceRowTag) : nullptr;
}

void ResearchInfoPopup::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    switch (node ? node->getTag() : 0) {
    case kCloseTag: close(); break;
    case kUpgradeTag: upgrade(); break;
    default: break;
    }
}

void ResearchInfoPopup::close() { closeDialog(); }

// The research screen must still be current and have a laboratory, and the popup must be in the
// upgrade view; otherwise it logs and closes without starting anything.
void ResearchInfoPopup::upgrade() {
    ResearchDialogGUI* screen = ResearchDialogGUI::getCurInstance();
    LaboratoryObject* lab = screen ? screen->getBuilding() : nullptr;
    if (!upgradeView || !lab) {
        engine::log("%s: no laboratory to research %s in", typeName().c_str(), type.c_str());
        close();
        return;
    }
    startResearch(*lab);
}
