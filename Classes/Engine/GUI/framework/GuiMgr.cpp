/*
 * Keeps screens and popups by id, holding one reference to each, and puts them on the stage. A
 * lookup that finds nothing asks the data source and registers what it makes, so later requests
 * get the same object. Viewing a screen wraps it in a fresh scene, and popups are attached to the
 * screen shown at that time. currentScreen is a borrowed pointer without a reference of its own,
 * so removeScreen clears it when that screen goes.
 */
#include "Engine/GUI/framework/GuiMgr.h"

#include "Engine/GUI/framework/GuiDataSource.h"
#include "Engine/GUI/framework/Popup.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/ScreenTransitionCreator.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"

namespace fr {
namespace {
const char* kDuplicateId = "Da ton tai screen ung voi id nay";
const char* kMissingId = "Khong ton tai screen ung voi id nay";
// Popups are added at this z-order, which puts them above the screen's children with lower values.
constexpr int kPopupZOrder = 10000;
} // namespace

GuiMgr* GuiMgr::shared() { return getInstance(); }

void GuiMgr::purge() { destroyInstance(); }

GuiMgr::~GuiMgr() {
    // Screens leaving the stage may call back into the manager; let them find empty maps.
    std::map<int, Screen*> oldScreens;
    oldScreens.swap(screens);
    std::map<int, Popup*> oldPopups;
    oldPopups.swap(popups);
    currentScreen = nullptr;
    for (auto& kv : oldScreens) {
        // Detach first, release second: the manager's reference keeps the screen alive while it
        // leaves its parent.
        kv.second->removeFromParentAndCleanup(true);
        kv.second->release();
    }
    // Popups stay in their parents; only the manager's references go.
    for (auto& kv : oldPopups) kv.second->release();
}

void GuiMgr::addScreen(Screen* screen, int id) {
    if (!screen) return;
    // The first screen under an id wins. A refused duplicate is not retained, so it stays the
    // caller's concern.
    if (screens.count(id)) {
        engine::logAssert(kDuplicateId, __FUNCTION__, __LINE__);
        return;
    }
    screen->retain();
    screens[id] = screen;
}

Screen* GuiMgr::getScreen(int id) {
    auto it = screens.find(id);
    if (it != screens.end()) return it->second;
    if (dataSource) {
        if (Screen* s = dataSource->createScreenById(this, id)) {
            addScreen(s, id);
            return s;
        }
    }
    engine::logAssert(kMissingId, __FUNCTION__, __LINE__);
    return nullptr;
}

void GuiMgr::removeScreen(int id) {
    auto it = screens.find(id);
    if (it == screens.end()) return;
    Screen* s = it->second;
    // The entry goes before the release, so code run by the screen's destruction no longer finds
    // it. The screen is not detached; one still on the stage lives on through its parent. An
    // unknown id, such as -1, is ignored quietly.
    screens.erase(it);
    if (s == currentScreen) currentScreen = nullptr;
    s->release();
}

void GuiMgr::viewScreen(Screen* screen, int transitionType) {
    if (!screen) return;
    auto* scene = engine::Scene::create();
    // The extra reference carries the screen from its old parent to the new scene; without it,
    // detaching could destroy a screen nobody else holds.
    screen->retain();
    screen->removeFromParentAndCleanup(true);
    scene->addChild(screen);
    screen->release();
    auto* director = engine::Director::getInstance();
    // An id of -1 means no screen has been shown by id yet, so the director is started with the
    // scene instead of replacing one.
    if (currentScreenId == -1) {
        director->runWithScene(scene);
    } else {
        engine::Scene* shown = scene;
        if (screenTransitionCreator) {
            if (engine::Scene* t = screenTransitionCreator->createTransition(transitionType, scene)) shown = t;
        }
        director->replaceScene(shown);
    }
    currentScreen = screen;
}

void GuiMgr::viewScreenById(int id, int transitionType, bool keepCurrent) {
    (void)transitionType;
    if (id == currentScreenId) return;
    if (!keepCurrent) removeScreen(currentScreenId);
    Screen* screen = getScreen(id);
    // Nothing to show for this id: keep the current screen rather than an empty scene.
    if (!screen) return;
    viewScreen(screen, -1);
    // Set only after viewScreen, which reads the old id to choose between starting and replacing.
    currentScreenId = id;
}

void GuiMgr::addPopup(Popup* popup, int id) {
    if (!popup) return;
    if (popups.count(id)) {
        engine::logAssert(kDuplicateId, __FUNCTION__, __LINE__);
        return;
    }
    popup->retain();
    popups[id] = popup;
}

Popup* GuiMgr::getPopup(int id) {
    auto it = popups.find(id);
    if (it != popups.end()) return it->second;
    if (dataSource) {
        if (Popup* p = dataSource->createPopupById(this, id)) {
            addPopup(p, id);
            return p;
        }
    }
    engine::logAssert(kMissingId, __FUNCTION__, __LINE__);
    return nullptr;
}

void GuiMgr::removePopup(int id) {
    auto it = popups.find(id);
    if (it == popups.end()) {
        engine::logAssert(kMissingId, __FUNCTION__, __LINE__);
        return;
    }
    Popup* p = it->second;
    popups.erase(it);
    p->release();
}

void GuiMgr::showPopup(Popup* popup) {
    if (!popup) return;
    engine::Node* parent = popup->getParent();
    if (parent) {
        // A popup already under the current screen is merely made visible again. One under another
        // parent is moved, with an extra reference held across the move.
        if (parent != currentScreen) {
            popup->retain();
            popup->removeFromParentAndCleanup(true);
            if (currentScreen) currentScreen->addChild(popup, kPopupZOrder);
            popup->release();
        }
    } else if (currentScreen) {
        currentScreen->addChild(popup, kPopupZOrder);
    }
    popup->setVisible(true);
}

void GuiMgr::hidePopup(Popup* popup, bool keepInParent) {
    if (!popup) return;
    popup->setVisible(false);
    if (!keepInParent) popup->removeFromParentAndCleanup(true);
}

void GuiMgr::showPopupById(int id) { showPopup(getPopup(id)); }

void GuiMgr::hidePopupById(int id, bool keepInParent) {
    hidePopup(getPopup(id), keepInParent);
    // Hiding comes first because removePopup gives up the manager's reference, which may be the
    // last one. With keepInParent the popup stays registered and attached, ready to be shown
    // again.
    if (!keepInParent) removePopup(id);
}

} // namespace fr
