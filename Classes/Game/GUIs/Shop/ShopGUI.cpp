#include "Game/GUIs/WorldMap/UraniumDialogs.h"
#include "Game/GUIs/Shop/ShopGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include <rapidjson/document.h>
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/BuyThemeDialog.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/GUIs/Shop/PurseBar.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/BuildingFactory.h"
#include "Game/Shop/ShieldPurchase.h"
#include "Game/Shop/ShopCatalogue.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/Views/DialogsView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;
namespace catalogue_ = shop_catalogue;

namespace {

GameDataMgr* data() { return GameDataMgr::getInstance(); }

CustomExt::UIWidget* readLayout(const char* file) {
    CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!root) engine::log("ShopGUI: %s cannot be read", file);
    return root;
}

// The tab buttons by the list they open, with the operation each calls.
struct TabButton {
    const char* name;
    int list;
    int page;
    engine::SEL_ControlHandler open;
};
const TabButton kTabs[] = {
    {"button_buy_res", catalogue_::kBuyResources, ShopGUI::kResourcePage, control_selector(ShopGUI::showBuyRes)},
    {"button_res_building", catalogue_::kResources, ShopGUI::kResBuildingPage,
     control_selector(ShopGUI::showResBuilding)},
    {"button_army", catalogue_::kArmy, ShopGUI::kArmyPage, control_selector(ShopGUI::showArmyBuilding)},
    {"button_defense", catalogue_::kDefence, ShopGUI::kDefencePage, control_selector(ShopGUI::showDefBuilding)},
    {"button_trang_tri", catalogue_::kDecorations, ShopGUI::kDecorationPage,
     control_selector(ShopGUI::showDECBuilding)},
    {"button_sheild", catalogue_::kShields, ShopGUI::kShieldPage, control_selector(ShopGUI::showBuySheild)},
};

int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}

bool inDiscountWindow() {
    const long long now = Utility::getCurTime();
    return now >= EventConfig::decoDiscountStart && now <= EventConfig::decoDiscountEnd;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    CStringUtils::replaceAll(text, from, to);
    return text;
}

void setEnabled(CustomExt::UIWidget* row, bool enabled) {
    if (fr::Button* button = hostedButton(row, "button")) button->setEnabled(enabled);
}

} // namespace

// ---- the factory and the placement ------------------------------------------------------------

engine::RefPtr<MapObject> ShopGUI::createBuilding(const std::string& code, int level) {
    return building_factory::createBuilding(code, level);
}

void ShopGUI::continueShopping(MapObject* previous) {
    GameDataMgr* d = data();
    const std::string code = d->repeatBuildType;
    if (code.empty()) return;
    engine::RefPtr<MapObject> object = createBuilding(code, 1);
    const GridPos at = d->getAvaiablePositionOnMap(object.get(), previous);
    object->posX = at.x;
    object->posY = at.y;
    addBuilding(object.get());
}

void ShopGUI::addBuilding(MapObject* object) {
    CityMap* map = MapMgr::getInstance()->getCityMap();
    if (!object || !map) return;
    engine::RefPtr<MapObject> keep(object);
    map->deselectBuilding();
    object->setMoveState(object->checkValid() ? 2 : 1);
    object->addToCity();
    map->setSelectedBuilding(object);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    map->moveViewPointTo(map->isoToPoint(object->posX, object->posY),
                         engine::Vec2(visible.width / 2, visible.height / 2), kMoveViewSeconds);
    if (CityMgr* city = CityMgr::getCurInstance()) city->showShop(false);
}

// ---- construction ---------------------------------------------------------------------------

ShopGUI::~ShopGUI() = default;

bool ShopGUI::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    addChild(layer);
    uiLayer = layer;
    frame = readLayout(kFrameLayout);
    if (!frame) return true; // an empty shop still opens and closes
    layer->addWidget(frame);
    frame->setSize(visible);
    if (fr::Button* b = buttonOrPlainBox(frame, "close", "ShopGUI")) {
        b->setName("close");
        b->addTargetWithActionForControlEvents(this, control_selector(ShopGUI::close),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    if (fr::Button* b = buttonOrPlainBox(frame, "back", "ShopGUI")) {
        b->setName("back");
        b->addTargetWithActionForControlEvents(this, control_selector(ShopGUI::onBack),
                                               engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    setShown(frame, "back", false);
    setLabel(frame, "title", localizedText("TITLE_SHOP"));

    catalogue = readLayout(kCatalogueLayout);
    if (catalogue) {
        frame->addChildWidget(catalogue);
        const float scale = ScreenUtils::getInstance()->getMinScale();
        for (const TabButton& tab : kTabs)
            if (fr::Button* b = buttonOrPlainBox(catalogue, tab.name, "ShopGUI")) {
                b->setName(tab.name);
                b->setScale(scale);
                b->addTargetWithActionForControlEvents(this, tab.open, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            }
    }
    listPage.reset(readLayout(kPageLayout));
    if (listPage) {
        if (auto* host = dynamic_cast<ORVOGUIObject*>(find(listPage.get(), "ScrollView")))
            scrollView = dynamic_cast<ORVOGUIScollView*>(host->hostedNode);
        if (!scrollView) engine::log("ShopGUI: the list page has no scroll view");
    }
    if (engine::Sprite* slot = engine::Sprite::create("shop_gui/slot.png")) entryWidth = slot->getContentSize().width;
    return true;
}

void ShopGUI::onEnter() {
    engine::Layer::onEnter();
    updateTypeNum();
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) tutorial->run();
    setShown(catalogue, "km_1", inDiscountWindow());
}

void ShopGUI::onExit() {
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) tutorial->run();
    engine::Layer::onExit();
}

// ---- the tabs ---------------------------------------------------------------------------------

const std::string& ShopGUI::codeAt(int list, int entry) const {
    static const std::string none;
    const std::vector<std::string>& codes = catalogue_::codesOf(list);
    return entry >= 0 && entry < static_cast<int>(codes.size()) ? codes[entry] : none;
}

std::string ShopGUI::getTabName() const {
    for (const TabButton& tab : kTabs)
        if (tab.page == page) return tab.name;
    return "";
}

void ShopGUI::openPage(const char* titleKey, int pageShown, int list) {
    page = pageShown;
    shownList = list;
    scrolledTo = 0;
    setLabel(frame, "title", localizedText(titleKey));
    setShown(frame, "back", true);
    clearRows();
}

void ShopGUI::clearRows() {
    shownRows.clear();
    if (!scrollView) return;
    scrollView->setBounceEnabled(true);
    // The pooled rows stay ours: only the view lets them go.
    for (const auto& row : buildingRows)
        if (row->getParent()) row->removeFromParentAndCleanup(false);
    for (const auto& row : buyResRows)
        if (row->getParent()) row->removeFromParentAndCleanup(false);
    scrollView->removeAllChildren();
    scrollView->setInnerContainerSize(engine::Size(0, scrollView->getSize().height));
    scrollView->setContentOffset(engine::Vec2(0, 0));
}

void ShopGUI::placeRow(CustomExt::UIWidget* row, int n) {
    if (!row || !scrollView) return;
    const engine::Size size = row->getSize();
    row->setPosition(engine::Vec2(size.width * n, 1.5f * BORDER_SIZE));
    if (row->getParent()) row->removeFromParentAndCleanup(false);
    scrollView->addChildWidget(row);
    shownRows.push_back(row);
    if (scrollView) {
        const engine::Size now = scrollView->getInnerContainerSize();
        scrollView->setInnerContainerSize(engine::Size(size.width * (n + 1), now.height));
    }
}

void ShopGUI::finishPage() {
    if (catalogue) catalogue->setVisible(false);
    if (frame && listPage && !listPage->getParent()) frame->addChildWidget(listPage.get());
    updateRes();
}

CustomExt::UIWidget* ShopGUI::makeRow(const char* layout, engine::SEL_ControlHandler onButton,
                                      engine::SEL_ControlHandler onInfo) {
    CustomExt::UIWidget* row = readLayout(layout);
    if (!row) return nullptr;
    for (auto [name, handler] :
         {std::pair<const char*, engine::SEL_ControlHandler>{"button", onButton}, {"info_button", onInfo}})
        if (handler)
            if (fr::Button* b = buttonOrPlainBox(row, name, "ShopGUI"))
                b->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return row;
}

void ShopGUI::wireRow(CustomExt::UIWidget* row, int tag, engine::SEL_ControlHandler onButton,
                      engine::SEL_ControlHandler onInfo) {
    for (auto [name, handler] :
         {std::pair<const char*, engine::SEL_ControlHandler>{"button", onButton}, {"info_button", onInfo}})
        if (fr::Button* b = hostedButton(row, name)) {
            b->setTag(tag);
            if (handler) {
                b->removeTargetWithActionForControlEvents(nullptr, nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
                b->addTargetWithActionForControlEvents(this, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            }
        }
}

void ShopGUI::showBuildingTab(int list, int pageShown, const char* titleKey) {
    openPage(titleKey, pageShown, list);
    shownCount = catalogue_::countOf(list, false, false);
    while (static_cast<int>(buildingRows.size()) < shownCount) {
        CustomExt::UIWidget* row = makeRow(kBuildingRowLayout, control_selector(ShopGUI::selectBuilding),
                                           control_selector(ShopGUI::showInfoBuilding));
        if (!row) break;
        buildingRows.emplace_back(row);
    }
    const int highest = JsonMgr::getInstance()->getMaxLevel("TOW_1");
    int n = 0;
    for (int i = 0; i < shownCount && i < static_cast<int>(buildingRows.size()); ++i) {
        const std::string& code = codeAt(list, i);
        const BuildInfoStruct info = Utility::getInfoToBuild(code, 1);
        if (info.townHallLevelRequired > highest) continue;
        CustomExt::UIWidget* row = buildingRows[i].get();
        wireRow(row, i, nullptr, nullptr);
        placeRow(row, n++);
        setButtonWithType(row, code);
    }
    finishPage();
}

void ShopGUI::showResBuilding(engine::Ref*, unsigned) {
    showBuildingTab(catalogue_::kResources, kResBuildingPage, "TITLE_SHOP_RES");
}

void ShopGUI::showArmyBuilding(engine::Ref*, unsigned) {
    showBuildingTab(catalogue_::kArmy, kArmyPage, "TITLE_SHOP_ARMY");
}

void ShopGUI::showDefBuilding(engine::Ref*, unsigned) {
    showBuildingTab(catalogue_::kDefence, kDefencePage, "TITLE_SHOP_DEF");
}

void ShopGUI::showDECBuilding(engine::Ref*, unsigned) {
    openPage("TITLE_SHOP_DEC", kDecorationPage, catalogue_::kDecorations);
    shownCount = catalogue_::countOf(catalogue_::kDecorations, Utility::isOpenFeature("buyTheme"), false);
    freshRows.clear();
    for (int i = 0; i < shownCount; ++i) {
        const std::string& code = codeAt(catalogue_::kDecorations, i);
        const bool decoration = CStringUtils::startsWith(code, "DEC");
        CustomExt::UIWidget* row = decoration ? makeRow(kDecorationRowLayout, control_selector(ShopGUI::selectBuilding),
                                                        control_selector(ShopGUI::showInfoBuilding))
                                              : makeRow(kDecorationRowLayout, control_selector(ShopGUI::selectTheme),
                                                        control_selector(ShopGUI::showInfoTheme));
        if (!row) continue;
        freshRows.emplace_back(row);
        const int theme = i - catalogue_::kFirstThemeEntry;
        wireRow(row, decoration ? i : theme, nullptr, nullptr);
        placeRow(row, i);
        if (decoration)
            setButtonWithDeco(row, code);
        else
            setButtonWithTheme(row, theme);
    }
    finishPage();
}

void ShopGUI::showBuySheild(engine::Ref*, unsigned) {
    openPage("TITLE_SHOP_SHEILD", kShieldPage, catalogue_::kShields);
    shownCount = catalogue_::kShieldCount;
    freshRows.clear();
    for (int i = 0; i < catalogue_::kShieldCount; ++i) {
        CustomExt::UIWidget* row = makeRow(kShieldRowLayout, control_selector(ShopGUI::buySheild),
                                           control_selector(ShopGUI::showInfoSheild));
        if (!row) continue;
        freshRows.emplace_back(row);
        wireRow(row, i, nullptr, nullptr);
        placeRow(row, i);
        setButtonWithSheild(row, i);
    }
    finishPage();
}

void ShopGUI::showBuyRes(engine::Ref*, unsigned) {
    openPage("TITLE_SHOP_BUY_RES", kResourcePage, catalogue_::kBuyResources);
    updateShopBuyRes();
    finishPage();
}

void ShopGUI::updateShopBuyRes() {
    shownCount = catalogue_::countOf(catalogue_::kBuyResources, false, data()->hasDarkElixirStorage());
    while (static_cast<int>(buyResRows.size()) < shownCount) {
        CustomExt::UIWidget* row = makeRow(kBuyResRowLayout, control_selector(ShopGUI::buyRes), nullptr);
        if (!row) break;
        buyResRows.emplace_back(row);
    }
    clearRows();
    for (int i = 0; i < shownCount && i < static_cast<int>(buyResRows.size()); ++i) {
        CustomExt::UIWidget* row = buyResRows[i].get();
        wireRow(row, kBuyResTagBase + i, nullptr, nullptr);
        placeRow(row, i);
        setEnabled(row,
                   setBuyResButtonWithType(row, codeAt(catalogue_::kBuyResources, i), catalogue_::packPercentOf(i)));
    }
}

void ShopGUI::scrollTo(int index) {
    scrolledTo = index;
    if (scrollView) scrollView->setContentOffset(engine::Vec2(-entryWidth * index, scrollView->getContentOffset().y));
}

void ShopGUI::shopResEnableOnly(int index) {
    for (size_t i = 0; i < buyResRows.size(); ++i) setEnabled(buyResRows[i].get(), static_cast<int>(i) == index);
}

void ShopGUI::back() {
    updateTypeNum();
    page = kNoPage;
    shownList = -1;
    shownRows.clear();
    setShown(frame, "back", false);
    if (listPage && listPage->getParent()) listPage->removeFromParentAndCleanup(false);
    if (catalogue) catalogue->setVisible(true);
    setLabel(frame, "title", localizedText("TITLE_SHOP"));
}

void ShopGUI::close(engine::Ref*, unsigned) {
    back();
    CityMgr::getInstance()->showShop(false);
}

int ShopGUI::countBuildingRemain() { return catalogue_::remainingOfAll(); }

void ShopGUI::updateTypeNum() {
    if (!catalogue) return;
    const std::pair<const char*, int> tabs[] = {{"button_army", catalogue_::kArmy},
                                                {"button_defense", catalogue_::kDefence},
                                                {"button_res_building", catalogue_::kResources}};
    fr::Button* army = hostedButton(catalogue, "button_army");
    const engine::Size size = army ? army->getContentSize() : engine::Size();
    for (const auto& [name, list] : tabs) {
        fr::Button* tab = hostedButton(catalogue, name);
        if (!tab) continue;
        if (engine::Node* old = tab->getChildByTag(kBadgeTag)) tab->removeChild(old, true);
        const int remaining = catalogue_::remainingOf(list);
        if (remaining <= 0) continue;
        if (NotifyIcon* badge = NotifyIcon::create()) {
            badge->setNumber(remaining);
            badge->setPosition(engine::Vec2(size.width - 2 * BORDER_SIZE, size.height - 3 * BORDER_SIZE));
            tab->addChild(badge, 0, kBadgeTag);
        }
    }
}

// ---- the rows ---------------------------------------------------------------------------------

void ShopGUI::setPicture(CustomExt::UIWidget* row, const std::string& file, bool grey) {
    CustomExt::UIWidget* holder = find(row, "icon_BG");
    if (!holder) return;
    if (engine::Node* old = holder->getChildByTag(kPictureTag)) holder->removeChild(old, true);
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) picture = engine::Sprite::create();
    if (!picture) return;
    picture->setName(file);
    const engine::Size size = holder->getSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    if (grey) picture->setShaderProgramKey("kShaderGrayProgram");
    holder->addChild(picture, 0, kPictureTag);
}

void ShopGUI::setButtonWithType(CustomExt::UIWidget* row, const std::string& code) {
    setEnabled(row, true);
    row->setName(code);
    const BuildInfoStruct info = Utility::getInfoToBuild(code, 1);
    const int townHall = data()->getTownHall() ? data()->getTownHall()->level : 0;
    const catalogue_::RowState state = catalogue_::buildingRow(info, townHall,
                                                               JsonMgr::getInstance()->getMaxLevel("TOW_1"));
    const bool locked = state.look == catalogue_::RowLook::Locked;
    setShown(row, "panel_time", !locked);
    setShown(row, "label_require", locked);
    if (locked)
        setLabel(
            row, "label_require",
            replaced(localizedText("TOWNHALL_LEVEL_REQUIRE"), "@level", std::to_string(info.townHallLevelRequired)));
    else
        setLabel(row, "time", Utility::timeToShortString(info.buildTime));
    setLabel(row, "cost", state.free ? localizedText("FREE") : Utility::standardNumber(static_cast<long>(state.price)));
    setShown(row, "icon_gold", info.gold != 0);
    setShown(row, "icon_elixir", info.elixir >= 1);
    setShown(row, "icon_dElixir", info.darkElixir >= 1);
    setShown(row, "icon_g", info.coin >= 1);
    if (CustomExt::UIWidget* cost = find(row, "cost"))
        cost->setColor(Utility::getColorMoney(state.currency, static_cast<int>(state.price)));
    setLabel(row, "title", localizedText(code));
    setLabel(row, "number", std::to_string(info.count) + "/" + std::to_string(info.maxCount));
    const bool usable = state.look == catalogue_::RowLook::Enabled;
    setEnabled(row, usable);
    setPicture(row, "shop_gui/icon/" + code + ".png", !usable);
}

void ShopGUI::setButtonWithDeco(CustomExt::UIWidget* row, const std::string& code) {
    setEnabled(row, true);
    row->setName(code);
    const BuildInfoStruct info = Utility::getInfoToBuild(code, 1);
    const int percent = JsonMgr::getInstance()->getDiscountDecoration(code);
    const bool discount = inDiscountWindow() && percent > 0;
    setShown(row, "panel_discount", discount);
    setShown(row, "km_2", discount);
    long long price = info.coin;
    if (discount) {
        setLabel(row, "cost_old", std::to_string(price));
        price = static_cast<long long>((100 - percent) * static_cast<double>(price) / 100);
        setLabel(row, "labelDiscount", replaced(localizedText("DISCOUNT_DECO"), "@number", std::to_string(percent)));
    }
    setLabel(row, "cost", price < 1 ? localizedText("FREE") : std::to_string(price));
    if (CustomExt::UIWidget* cost = find(row, "cost"))
        cost->setColor(Utility::getColorMoney("coin", static_cast<int>(price)));
    setShown(row, "icon_g", price >= 1);
    setLabel(row, "title", localizedText(code));
    setLabel(row, "number", std::to_string(info.count) + "/" + std::to_string(info.maxCount));
    const bool full = info.count >= info.maxCount;
    setEnabled(row, !full);
    setShown(row, "btn_buy", false);
    setPicture(row, "shop_gui/icon/" + code + ".png", full);
}

void ShopGUI::setButtonWithTheme(CustomExt::UIWidget* row, int theme) {
    const std::string code = "MAP_" + std::to_string(theme);
    setShown(row, "panel_discount", false);
    setShown(row, "km_2", false);
    setEnabled(row, true);
    row->setName(code);
    setPicture(row, "shop_gui/icon/" + code + ".png", false);
    setLabel(row, "title", localizedText(code));
    setShown(row, "number", false);
    setShown(row, "btn_buy", true);
    if (fr::Button* buy = buttonOrPlainBox(row, "btn_buy", "ShopGUI")) {
        buy->setTag(theme);
        buy->removeTargetWithActionForControlEvents(nullptr, nullptr, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        buy->addTargetWithActionForControlEvents(this, control_selector(ShopGUI::selectTheme),
                                                 engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    }
    const BuildInfoStruct info = Utility::getInfoToBuild(code, 1);
    if (CustomExt::UIWidget* cost = find(row, "cost")) cost->setColor(Utility::getColorMoney("coin", info.coin));
    setShown(row, "icon_g", false);
    const int number = Utility::getObjectTypeNumber(code);
    if (data()->checkMyTheme(number)) {
        setShown(row, "cost", true);
        setLabel(row, "cost", localizedText(number == GameDataMgr::currentTheme ? "IN_USED" : "OWNER_THEME"));
        setShown(row, "btn_buy", false);
    } else {
        setShown(row, "cost", false);
    }
}

void ShopGUI::setButtonWithSheild(CustomExt::UIWidget* row, int index) {
    const catalogue_::ShieldOffer& offer = catalogue_::shieldOffer(index);
    const std::string& code = codeAt(catalogue_::kShields, index);
    row->setName(code);
    setEnabled(row, true);
    setLabel(row, "title", localizedText("SHEILD_" + std::to_string(index + 1)));
    setLabel(row, "cost", std::to_string(offer.price));
    setLabel(row, "time", std::string(offer.waitDays) + " D");
    setShown(row, "icon_g", true);
    setShown(row, "label_require", false);
    const long long now = Utility::getCurTime();
    const long long next = ShieldPurchase::nextPurchaseTime(data()->myInfo, index);
    const bool waiting = next > now;
    setLabel(row, "L_TIME_TYPE", waiting ? localizedText("NEXT_TIME_CAN_BUY") : "");
    if (waiting) setLabel(row, "time", Utility::timeToShortString(static_cast<long>(next - now)));
    setEnabled(row, !waiting);
    setPicture(row, "shop_gui/icon/" + code + ".png", waiting);
}

bool ShopGUI::setBuyResButtonWithType(CustomExt::UIWidget* row, const std::string& code, int percent) {
    row->setName(code);
    setPicture(row, "shop_res/" + code + ".png", false);
    const std::string resource = Utility::getObjectType(code);
    setShown(row, "icon_gold", resource == "gold");
    setShown(row, "icon_elixir", resource == "elixir");
    setShown(row, "icon_dElixir", resource == "darkElixir");
    setShown(row, "panel_uranium", resource == "uranium");
    GameDataMgr* d = data();
    if (resource == "uranium") {
        const std::unique_ptr<rapidjson::Document> config = JsonMgr::loadJsonFile("json/Uranium.json");
        int unit = 0;
        double price = 0;
        if (config && config->IsObject() && config->HasMember("config") && (*config)["config"].IsObject()) {
            const rapidjson::Value& c = (*config)["config"];
            if (c.HasMember("unit") && c["unit"].IsInt()) unit = c["unit"].GetInt();
            if (c.HasMember("price") && c["price"].IsNumber()) price = c["price"].GetDouble();
        }
        setLabel(row, "buy_value", std::to_string(unit));
        setLabel(row, "cost", std::to_string(static_cast<long long>(unit * price)));
        setLabel(row, "title", localizedText("ITEM_201"));
        const bool noRoom = d->getMaxCapacity("uranium") < 1;
        setShown(row, "L_REQUIRE_BUY_URANIUM", noRoom);
        setShown(row, "number", !noRoom);
        setShown(row, "icon_uranium_0", !noRoom);
        if (!noRoom)
            setLabel(
                row, "number",
                replaced(localizedText("CURRENT_BUY"), "@Number", std::to_string(d->myInfo.uraniumBoughtThisWeek)));
        return true;
    }
    const char* storage = resource == "gold" ? "STO_1" : resource == "elixir" ? "STO_2" : "STO_3";
    const long long capacity = d->getTotalResourceStorage(storage);
    const catalogue_::Pack pack = catalogue_::packOf(capacity, d->getMoney(resource), percent);
    setLabel(row, "buy_value", Utility::standardNumber(static_cast<long>(pack.amount)));
    const int gold = resource == "gold" ? static_cast<int>(pack.amount) : 0;
    const int elixir = resource == "elixir" ? static_cast<int>(pack.amount) : 0;
    const int dark = resource == "darkElixir" ? static_cast<int>(pack.amount) : 0;
    setLabel(row, "cost", std::to_string(CityMgr::getPriceToBuyRes(gold, elixir, dark)));
    setLabel(row, "title", localizedText(code));
    return pack.usable;
}

void ShopGUI::updateRes() {
    // The purse bar: what the player holds of each currency.
    CustomExt::UIWidget* bar = listPage ? find(listPage.get(), "res_infoBar") : nullptr;
    if (!bar) return;
    if (engine::Node* old = bar->getChildByTag(140)) bar->removeChild(old, true);
    GameDataMgr* d = data();
    std::string purse;
    for (const purse_bar::Kind& kind : purse_bar::kindsShown())
        purse += (purse.empty() ? "" : "  ") + Utility::standardNumber(static_cast<long>(d->getMoney(kind.currency)));
    engine::Node* line = engine::Node::create();
    line->setName(purse);
    line->setPosition(engine::Vec2(bar->getSize().width / 2, 7 * BORDER_SIZE));
    bar->addChild(line, 0, 140);
}

// ---- buying -----------------------------------------------------------------------------------

void ShopGUI::selectBuilding(engine::Ref* sender, unsigned) {
    const std::string code = codeAt(shownList, tagOf(sender));
    if (code.empty()) return;
    engine::RefPtr<MapObject> object = createBuilding(code, 1);
    GameDataMgr* d = data();
    const GridPos at = d->getAvaiablePositionOnMap(object.get(), nullptr);
    object->posX = at.x;
    object->posY = at.y;
    addBuilding(object.get());
    close(nullptr, 0);
    CityMgr::getInstance()->showCityGUI(false);
    d->repeatBuildType = catalogue_::isRepeated(code) ? code : "";
}

void ShopGUI::buyRes(engine::Ref* sender, unsigned) {
    const int row = tagOf(sender) - kBuyResTagBase;
    const std::string code = codeAt(catalogue_::kBuyResources, row);
    if (code.empty()) return;
    const std::string resource = Utility::getObjectType(code);
    GameDataMgr* d = data();
    if (resource == "uranium") {
        if (d->getMaxCapacity("uranium") > 0) {
            if (BuyUraniumGUI* buy = BuyUraniumGUI::getInstance()) buy->startDialog();
        } else
            DialogsView::get().popUpNotify(localizedText("L_REQUIRE_BUY_URANIUM"), engine::Color3B(255, 255, 255));
        return;
    }
    const char* storage = resource == "gold" ? "STO_1" : resource == "elixir" ? "STO_2" : "STO_3";
    const catalogue_::Pack pack = catalogue_::packOf(d->getTotalResourceStorage(storage), d->getMoney(resource),
                                                     catalogue_::packPercentOf(row));
    const int amount = static_cast<int>(pack.amount);
    close(nullptr, 0);
    DialogsView::get().startBuyResDialog(nullptr, resource == "gold" ? amount : 0, resource == "elixir" ? amount : 0,
                                         resource == "darkElixir" ? amount : 0, 0);
}

std::string ShopGUI::shieldQuestion(int days) {
    std::string text = localizedText("BUY_SHEILD_NOTIFY");
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(days));
    return text;
}

void ShopGUI::buySheild(engine::Ref* sender, unsigned) {
    const int tag = tagOf(sender);
    chosenShield = tag >= 0 && tag < catalogue_::kShieldCount ? tag : 0;
    const catalogue_::ShieldOffer& offer = catalogue_::shieldOffer(chosenShield);
    DialogsView& dialogs = DialogsView::get();
    dialogs.startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(ShopGUI::doBuySheild)),
                        "NOTIFY_TITLE", shieldQuestion(offer.days), true);
    dialogs.setAcceptLabelG(offer.price);
    close(nullptr, 0);
}

void ShopGUI::doBuySheild() { ShieldPurchase::getInstance()->buy(chosenShield); }

void ShopGUI::selectTheme(engine::Ref* sender, unsigned) {
    const int theme = tagOf(sender);
    const std::string code = "MAP_" + std::to_string(theme);
    DialogsView& dialogs = DialogsView::get();
    if (!Utility::isOpenFeature("buyTheme")) {
        dialogs.setCloseLabel(localizedText("CLOSE"));
        dialogs.startDialog(nullptr, "thongbao", "COMING_SOON", false);
        return;
    }
    const std::string name = localizedText(code);
    GameDataMgr* d = data();
    if (theme == d->myInfo.themeInUse) {
        dialogs.startDialog(nullptr, "thongbao", replaced(localizedText("THEME_IN_USE"), "@Name", name), true);
        dialogs.setAcceptLabel(localizedText("LABEL_ACCEPT"));
        dialogs.showOnlyAcceptButton();
        return;
    }
    if (d->checkMyTheme(theme)) {
        chosenTheme = theme;
        dialogs.startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(ShopGUI::acceptUseTheme)),
                            "thongbao", replaced(localizedText("ASK_USE_THEME"), "@Name", name), true);
        dialogs.setAcceptLabel(localizedText("LABEL_ACCEPT"));
        return;
    }
    // Themes are sold for money through the older channels; elsewhere the coming-soon notice.
    AddGGUI* shop = AddGGUI::getInstance();
    if (shop && shop->isShowOldCharge() && !PaymentSeaGUI::isPaymentSea()) {
        if (BuyThemeDialog* dialog = BuyThemeDialog::getInstane())
            dialog->startDialog(theme, static_cast<int>(Utility::getInfoToBuild(code, 1).coin));
        return;
    }
    CityMgr::getInstance()->showCommingSoon();
}

void ShopGUI::acceptUseTheme() {
    ServerCommunication::getInstance()->sendChangeTheme(chosenTheme);
    close(nullptr, 0);
}

// ---- the information screen -------------------------------------------------------------------

void ShopGUI::showInfoBuilding(engine::Ref* sender, unsigned) {
    const std::string code = codeAt(shownList, tagOf(sender));
    if (!code.empty()) showBuildingInfo(code);
}

void ShopGUI::showBuildingInfo(const std::string& code) {
    engine::RefPtr<MapObject> object = createBuilding(code, 1);
    if (!object) return;
    object->setStartTime(Utility::getCurTime());
    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    info->setBuilding(object.get(), 0);
    info->setUpgradeDialog(false, false);
    info->startDialog();
    object->addInfo();
    // The object goes here; the screen forgets it as it goes.
}

void ShopGUI::showInfoSheild(engine::Ref* sender, unsigned) {
    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    info->setSheild(tagOf(sender));
    info->startDialog();
}

void ShopGUI::showInfoTheme(engine::Ref* sender, unsigned) {
    BuildingInfoGUI* info = BuildingInfoGUI::getInstance();
    info->setInfoTheme("MAP_" + std::to_string(tagOf(sender)));
    info->startDialog();
}
