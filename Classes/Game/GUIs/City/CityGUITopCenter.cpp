/*
 * Shows builders, army housing and the shield at the top of the city screen, and opens the shop
 * from its two buttons. Builder and army labels are rewritten when the data manager reports a
 * change, while the shield label is driven by loop, which compares the current second with the end
 * time set from outside. The label texts double as state: the text getters read them back from the
 * layout.
 */
#include "Game/GUIs/City/CityGUITopCenter.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "widgets/UIWidget.h"

#include <string>

namespace {
std::string ofTotal(int part, int total) { return std::to_string(part) + "/" + std::to_string(total); }

ShopGUI* openShop() {
    CityMgr::getInstance()->showShop(true);
    // The shop is looked up only after showShop has run; without current city screens the result
    // is null and the callers skip the tab change.
    CityScreens* city = CityScreens::getCurInstance();
    return city ? city->getShopGUI() : nullptr;
}
} // namespace

bool CityGUITopCenter::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUITopCenter::~CityGUITopCenter() { GameDataMgr::removeListener(this); }

void CityGUITopCenter::initGUI() {
    // A layout already in place ends the call, so labels and buttons are set up once.
    if (layoutRoot || !loadLayout(kLayout)) return;
    layout_widgets::setLabel(layoutRoot, "label_Shield", localizedText("NO_SHIELD"));
    layout_widgets::setLabel(layoutRoot, "text_army", localizedText("TEXT_ARMY"));
    layout_widgets::setLabel(layoutRoot, "text_shield", localizedText("TEXT_SHIELD"));
    wireButton("btn_AddBuilder", 0, control_selector(CityGUITopCenter::showBuyBH));
    wireButton("btn_Shield", 0, control_selector(CityGUITopCenter::showBuySheild));
}

void CityGUITopCenter::updateBuilder() {
    ++builderUpdates;
    GameDataMgr* data = GameDataMgr::getInstance();
    const int huts = static_cast<int>(data->getBuilderHutList().size());
    layout_widgets::setLabel(layoutRoot, "label_Builder", ofTotal(data->getTotalFreeBuilder(), huts));
    // With 4 huts the button is still shown, with 5 it is hidden.
    layout_widgets::setShown(layoutRoot, "btn_AddBuilder", huts < kMostBuilderHuts);
}

bool CityGUITopCenter::isAddBuilderShown() const { return layout_widgets::isShown(layoutRoot, "btn_AddBuilder"); }

void CityGUITopCenter::updateTotalTroop() {
    ++troopTotalUpdates;
    GameDataMgr* data = GameDataMgr::getInstance();
    const int capacity = data->getTotalTroopCapacity();
    const int used = data->getCurrentHousingSpace();
    layout_widgets::setLabel(layoutRoot, "label_Army", ofTotal(used, capacity));
    // No housing yet (camps still being built) is not a full army.
    const bool full = capacity > 0 && used >= capacity;
    for (ArmyCampObject* camp : data->getArmyCampList()) camp->setStatusFull(full);
}

void CityGUITopCenter::loop() {
    const long long now = Utility::getCurTime();
    // Several ticks within one second write the label once. setShieldTime resets shieldSecond to
    // -1, so a new end time shows on the next tick even within the same second.
    if (now == shieldSecond) return;
    shieldSecond = now;
    // The end second itself still counts: with an end of 1000 the label shows 0 seconds left at
    // 1000 and NO_SHIELD from 1001.
    shieldShown = now <= shieldEndTime;
    layout_widgets::setLabel(layoutRoot, "label_Shield",
                             shieldShown ? Utility::timeToShortString(static_cast<long>(shieldEndTime - now))
                                         : localizedText("NO_SHIELD"));
}

std::string CityGUITopCenter::getBuilderText() const { return layout_widgets::labelText(layoutRoot, "label_Builder"); }
std::string CityGUITopCenter::getArmyText() const { return layout_widgets::labelText(layoutRoot, "label_Army"); }
std::string CityGUITopCenter::getShieldText() const { return layout_widgets::labelText(layoutRoot, "label_Shield"); }

void CityGUITopCenter::showBuyBH(engine::Ref*, unsigned) {
    if (ShopGUI* shop = openShop()) {
        // The tab is chosen before scrolling, since the entry number refers to a place on that
        // tab.
        shop->showResBuilding(nullptr, 0);
        shop->scrollTo(kBuilderHutEntry);
    }
}

void CityGUITopCenter::showBuySheild(engine::Ref*, unsigned) {
    if (ShopGUI* shop = openShop()) {
        shop->showBuySheild(nullptr, 0);
        shop->scrollTo(0);
    }
}
