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
    if (BGTabSmall* window = getCurInstance()) {
        if (window->tabBar) window->tabBar->removeAllChildrenWithCleanup(true);
        window->removeGUI();
    }
    DialogInstance<BGTabSmall>::destroyInstance();
}

bool BGTabSmall::init() {
    // The frame is its own; only the tab and page handling comes from the large window.
    if (!BasePopupDialog::init()) return false;
    rootWidget = loadLayout(kLayoutFile);
    if (!rootWidget) return false;
    pageHost = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("bgImage"));
    if (!pageHost) {
        engine::log("BGTabSmall: layout %s has no bgImage", kLayoutFile);
        return false;
    }
    pagePicture = pageHost->hostedNode;
    if (!pagePicture) {
        engine::log("BGTabSmall: bgImage has no picture");
        pagePicture = engine::Sprite::create();
        pageHost->setHostedNode(pagePicture);
        pageHost->getRenderer()->addChild(pagePicture);
    }
    wireButton(rootWidget, "close", kCloseTag, control_selector(ClanGUI::close));
    tabBar = engine::Sprite::create();
    tabBar->setPosition(engine::Vec2(kTabBarX, kTabBarY));
    tabBar->setAnchorPoint(engine::Vec2(0, 0.5f));
    pagePicture->addChild(tabBar, kTabBarZOrder);
    return true;
}

void BGTabSmall::addTab(TabButton* tab) {
    if (!tab || !tabBar) return;
    const float tabWidth = tab->getContentSize().width;
    const float x = tabBar->getContentSize().width + tabWidth / 2;
    tab->setPosition(engine::Vec2(x, 0));
    tabBar->addChild(tab, 0, kFirstTabTag + tabCount);
    tabBar->setContentSize(engine::Size(x + tabWidth / 2, tabBar->getContentSize().height));
    tabBar->setPosition(engine::Vec2(static_cast<float>(kTabBarBorders * BORDER_SIZE),
                                     pagePicture->getContentSize().height - tab->getContentSize().height / 2));
    ++tabCount;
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
