#include "Game/GUIs/Train/ResearchInfoPopup.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Train/ResearchDialogGUI.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "engine/base/Log.h"

#include <utility>

using namespace layout_widgets;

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
    setLabel(root, "upgrade_button_label", "");
    return true;
}

void ResearchInfoPopup::fill(const std::string& shownType, int shownLevel, bool upgrading) {
    type = shownType;
    level = shownLevel;
    upgradeView = upgrading;
    setLabel(root, "GUI_title", localizedText(type) + " " + localizedText("LEVEL") + " " + std::to_string(level));
    const bool more = level < JsonMgr::getInstance()->getMaxLevel(type);
    setShown(root, "time_upgrade", upgradeView);
    setShown(root, "upgrade", upgradeView && more);
    setShown(root, "cost", upgradeView && more);
    if (!upgradeView || !more) return;
    int elixir = 0, darkElixir = 0, seconds = 0;
    nextPrice(elixir, darkElixir, seconds);
    setLabel(root, "time_upgrade", Utility::timeToShortString(seconds));
    setLabel(root, "cost", Utility::standardNumber(darkElixir > 0 ? darkElixir : elixir));
    setLabel(root, "upgrade_button_label", localizedText("RESEARCH"));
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
