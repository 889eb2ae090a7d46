#include "Game/GUIs/Payment/BGTabSmall.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace {
constexpr unsigned kTouchDown = 1;
}

void BGTabSmall::destroyInstance() {
    takeDownPages(getCurInstance());
    DialogInstance<BGTabSmall>::destroyInstance();
}

bool BGTabSmall::init() {
    // The frame is its own; only the tab and page handling comes from the large window.
    return BasePopupDialog::init() && buildFrame(kLayoutFile, "BGTabSmall", engine::Vec2(kTabBarX, kTabBarY));
}

void BGTabSmall::addTab(TabButton* tab) {
    // The bar is placed by the tab's whole height, not its background's.
    if (!tab || !tabBar) return;
    appendTab(tab, kTabBarBorders, tab->getContentSize().height);
}

void BGTabSmall::startDialog() {
    openingTab = 0;
    ClanGUI::startDialog();
}

void BGTabSmall::showDialog(int index) {
    openingTab = index;
    ClanGUI::startDialog();
}

void BGTabSmall::finishStart() {
    TabButton* tab = getTab(openingTab);
    if (!tab) {
        engine::log("BGTabSmall: no tab %d to open on", openingTab);
        return;
    }
    tab->tabCallBack(tab->getButton(), kTouchDown);
}

void BGTabSmall::setPage(engine::Node* page) { putPage(page, kMainPageTag, 0); }
