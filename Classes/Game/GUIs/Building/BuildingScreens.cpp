/*
 * Passes the calls that map objects make through BuildingInfoView on to the windows that carry
 * them out. It keeps no state, and each call looks its window up again. Calls that fill or open a
 * window use getInstance, while those that act on a window already there mostly use getCurInstance
 * and do nothing when it returns null.
 */
#include "Game/GUIs/Building/BuildingScreens.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Clan/ClanRequestTroop.h"
#include "Game/GUIs/Event/GoatInfo.h"
#include "Game/GUIs/Items/InsertJewels.h"
#include "Game/GUIs/Items/ReduceTimeGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/MapObject/MapObject.h"

// The tag is declared in both classes, so changing one of them alone stops the build here.
static_assert(BuildingInfoView::kTagElixirUpgrade == ObjectDialog::kTagElixirUpgrade,
              "the map objects read the bar's elixir button by this tag");

namespace {
BuildingInfoGUI* infoScreen() { return BuildingInfoGUI::getInstance(); }
// May be null when there is no bar, so callers test the result before using it.
ObjectDialog* bar() { return ObjectDialog::getCurInstance(); }
} // namespace

// ---- the information screen ----

void BuildingScreens::setInfoBuilding(MapObject* object, int mode) { infoScreen()->setBuilding(object, mode); }

void BuildingScreens::setInfoUpgradeDialog(bool upgradeMode, bool withElixir) {
    infoScreen()->setUpgradeDialog(upgradeMode, withElixir);
}

void BuildingScreens::startInfoDialog() { infoScreen()->startDialog(); }

void BuildingScreens::closeInfoDialog() {
    if (BuildingInfoGUI* screen = BuildingInfoGUI::getInstance()) screen->closeDialog();
}

// Differs from closeInfoDialog in asking for the current instance only, and does nothing without
// one.
void BuildingScreens::closeInfoDialogIfMade() {
    if (BuildingInfoGUI* screen = BuildingInfoGUI::getCurInstance()) screen->closeDialog();
}

void BuildingScreens::addInfoImage(const std::string& icon, int value, const std::string& extra) {
    infoScreen()->addInfoImage(icon, value, extra);
}

void BuildingScreens::addInfoRow(const InfoRow& row) { infoScreen()->addInfoRow(row); }

void BuildingScreens::addInfoClanSkill() { infoScreen()->addInfoClanSkill(); }

void BuildingScreens::addInfoDEC(const DecorationObject* decoration) { infoScreen()->addInfoDEC(decoration); }

void BuildingScreens::addInfoUpgradeDec() { infoScreen()->addInfoUpgradeDec(); }

// ---- the button bar ----

// The handle is the bar itself as void*, so the object's getObjectDialog turns it back exactly.
void* BuildingScreens::openObjectBar(MapObject* object) {
    ObjectDialog* opened = ObjectDialog::getInstance();
    if (!opened) return nullptr;
    // The listener is set before the bar starts, so the bar already knows its object when it
    // opens.
    opened->setListener(object);
    opened->startDialog();
    return static_cast<void*>(opened);
}

// Null when there is no bar. The handle may only be cast back to ObjectDialog*, because void*
// carries no type to adjust the address by.
void* BuildingScreens::currentObjectBar() const { return static_cast<void*>(bar()); }

// Compares the object first, so a bar that has since moved on to another object stays open.
void BuildingScreens::closeObjectBarOf(const MapObject* object) {
    if (ObjectDialog* open = bar())
        if (open->getMapObject() == object) open->closeDialog();
}

void BuildingScreens::forgetObjectOnBar(MapObject* object) {
    if (ObjectDialog* open = bar()) open->forgetObject(object);
}

// Does nothing without a bar or without a button of that frame name. The opacity is narrowed to
// eight bits, so it has to be within 0 to 255; 256 would become 0.
void BuildingScreens::setObjectBarButton(const std::string& frameName, bool enabled, int opacity) {
    ObjectDialog* open = bar();
    if (!open) return;
    if (fr::Button* button = open->getButton(frameName)) {
        button->setEnabled(enabled);
        button->setOpacity(static_cast<uint8_t>(opacity));
    }
}

// ---- the dialogs ----

void BuildingScreens::startReduceTime(MapObject* object) { ReduceTimeGUI::getInstance()->startWithBuilding(object); }

void BuildingScreens::startInsertJewels(DecorationObject* decoration) {
    InsertJewels::getInstance()->startWithDec(decoration);
}

// Closes the window only while it shows this decoration, leaving one opened for another decoration
// alone.
void BuildingScreens::closeInsertJewelsOf(const DecorationObject* decoration) {
    if (InsertJewels* window = InsertJewels::getCurInstance())
        if (window->getDecoration() == decoration) window->closeDialog();
}

void BuildingScreens::startGoatInfo(const GoatCity& goat) { GoatInfo::getInstance()->startDialog(goat); }

void BuildingScreens::startClanRequestTroop() {
    if (ClanRequestTroop* dialog = ClanRequestTroop::getInstance()) dialog->startDialog();
}

void BuildingScreens::continueShopping(MapObject* previous) { ShopGUI::continueShopping(previous); }
