#pragma once
// The shop: a catalogue of six tabs (buy resources, resource buildings, army, defence,
// decorations and themes, shields) and one list page that shows the chosen tab's entries side by
// side. The city controller makes it once and keeps it for the whole run; its rows are kept in
// pools and reused.
#include "Engine/Utility/Utility.h"
#include "engine/nodes/Layer.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

class MapObject;
class ORVOGUIScollView;

class ShopGUI : public engine::Layer {
public:
    static constexpr const char* kFrameLayout = "tarn_gui/NewProject/shop_gui.json";
    static constexpr const char* kCatalogueLayout = "tarn_gui/NewProject/shop_catalogy.json";
    static constexpr const char* kPageLayout = "tarn_gui/NewProject/shop_res_building.json";
    static constexpr const char* kBuildingRowLayout = "tarn_gui/NewProject/buildingButton.json";
    static constexpr const char* kDecorationRowLayout = "tarn_gui/NewProject/buy_decoButton.json";
    static constexpr const char* kShieldRowLayout = "tarn_gui/NewProject/buySheildButton.json";
    static constexpr const char* kBuyResRowLayout = "tarn_gui/NewProject/buy_res_button.json";
    // A row's picture sits on its "icon_BG" under this tag; the buy-resources rows' tags start here.
    static constexpr int kPictureTag = 120;
    static constexpr int kBuyResTagBase = 100;
    static constexpr int kBadgeTag = 141;
    // The entry width when the slot picture is missing.
    static constexpr float kDefaultEntryWidth = 200.f;

    static ShopGUI* create() { return engine::create<ShopGUI>(); }
    ~ShopGUI() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "ShopGUI"; }

    // ---- buying from the shop ---------------------------------------------------------------
    // A new object of that code (ShopGUI's factory, shared with the rest of the game).
    static engine::RefPtr<MapObject> createBuilding(const std::string& code, int level);
    // The information screen on a new level-1 object of that code, started now.
    static void showBuildingInfo(const std::string& code);
    // While the shop places a series (walls, traps), the next one of that code at level 1 comes
    // beside the one just built and is handed to the map for placing.
    static void continueShopping(MapObject* previous);
    // A new object on the map to be placed: moving (green or red), selected, in view; the shop
    // goes.
    static void addBuilding(MapObject* object);
    static constexpr float kMoveViewSeconds = 0.5f;

    // The row buttons (the sender's tag picks the entry).
    virtual void selectBuilding(engine::Ref* sender, unsigned event);
    virtual void buyRes(engine::Ref* sender, unsigned event);
    virtual void buySheild(engine::Ref* sender, unsigned event);
    virtual void doBuySheild();
    virtual void selectTheme(engine::Ref* sender, unsigned event);
    virtual void acceptUseTheme();
    virtual void showInfoBuilding(engine::Ref* sender, unsigned event);
    virtual void showInfoSheild(engine::Ref* sender, unsigned event);
    virtual void showInfoTheme(engine::Ref* sender, unsigned event);
    // The shield chosen last.
    int getChosenShield() const { return chosenShield; }
    // "BUY_SHEILD_NOTIFY" with its number of days put in (placeholder replacement, never a format).
    static std::string shieldQuestion(int days);

    // ---- the tabs ---------------------------------------------------------------------------
    // The pages the shop opens on (kNoPage: the catalogue).
    static constexpr int kNoPage = -1;
    static constexpr int kResourcePage = 2; // buy resources
    static constexpr int kResBuildingPage = 3;
    static constexpr int kShieldPage = 6;
    static constexpr int kArmyPage = 4;
    static constexpr int kDefencePage = 5;
    static constexpr int kDecorationPage = 7;

    virtual void showBuyRes(engine::Ref*, unsigned);
    virtual void showResBuilding(engine::Ref*, unsigned);
    virtual void showArmyBuilding(engine::Ref*, unsigned);
    virtual void showDefBuilding(engine::Ref*, unsigned);
    virtual void showDECBuilding(engine::Ref*, unsigned);
    virtual void showBuySheild(engine::Ref*, unsigned);
    // The open page shows its entry `index` first (entry 9 of the resource page is the uranium offer).
    virtual void scrollTo(int index);
    // Row `index` of the buy-resources rows alone is enabled (the tutorial's forced purchase).
    virtual void shopResEnableOnly(int index);
    // From a tab back to the catalogue.
    virtual void back();
    virtual void onBack(engine::Ref*, unsigned) { back(); }
    // back(), then off the screen.
    virtual void close(engine::Ref*, unsigned);
    // Refills the buy-resources rows (a uranium purchase answered while the shop shows).
    virtual void updateShopBuyRes();
    // The badges of the army, defence and resource tabs.
    virtual void updateTypeNum();
    // The three building tabs' badges together: the right panel's shop badge.
    static int countBuildingRemain();

    int getPage() const { return page; }
    int getScrolledTo() const { return scrolledTo; }
    // The open tab by its button's name ("" on the catalogue), and the rows it shows, in order.
    std::string getTabName() const;
    const std::vector<CustomExt::UIWidget*>& getShownRows() const { return shownRows; }
    CustomExt::UIWidget* getFrame() const { return frame; }
    CustomExt::UIWidget* getCatalogue() const { return catalogue; }
    ORVOGUIScollView* getScrollView() const { return scrollView; }
    // The list shown (a tab of shop_catalogue) and how many entries it has now.
    int getShownList() const { return shownList; }
    // The row pools: row i serves entry i of the list shown.
    const std::vector<engine::RefPtr<CustomExt::UIWidget>>& getBuildingRows() const { return buildingRows; }
    const std::vector<engine::RefPtr<CustomExt::UIWidget>>& getBuyResRows() const { return buyResRows; }

protected:
    // The rows of a building tab, filled in list order; entries the configuration never unlocks
    // are left out.
    void showBuildingTab(int list, int pageShown, const char* titleKey);
    void openPage(const char* titleKey, int pageShown, int list);
    void clearRows();
    void placeRow(CustomExt::UIWidget* row, int n);
    void finishPage();
    // Fills a row; the buy-resources row says whether it may be bought.
    void setButtonWithType(CustomExt::UIWidget* row, const std::string& code);
    void setButtonWithDeco(CustomExt::UIWidget* row, const std::string& code);
    void setButtonWithTheme(CustomExt::UIWidget* row, int theme);
    void setButtonWithSheild(CustomExt::UIWidget* row, int index);
    bool setBuyResButtonWithType(CustomExt::UIWidget* row, const std::string& code, int percent);
    void setPicture(CustomExt::UIWidget* row, const std::string& file, bool grey);
    // A fresh row from its layout, its button and information button calling these.
    CustomExt::UIWidget* makeRow(const char* layout, engine::SEL_ControlHandler onButton,
                                 engine::SEL_ControlHandler onInfo);
    void wireRow(CustomExt::UIWidget* row, int tag, engine::SEL_ControlHandler onButton,
                 engine::SEL_ControlHandler onInfo);
    void updateRes();
    const std::string& codeAt(int list, int entry) const;

    engine::Node* uiLayer = nullptr;
    CustomExt::UIWidget* frame = nullptr;
    CustomExt::UIWidget* catalogue = nullptr;
    engine::RefPtr<CustomExt::UIWidget> listPage;
    ORVOGUIScollView* scrollView = nullptr; // hosted by the list page's "ScrollView"
    float entryWidth = kDefaultEntryWidth;
    std::vector<engine::RefPtr<CustomExt::UIWidget>> buildingRows;
    std::vector<engine::RefPtr<CustomExt::UIWidget>> buyResRows;
    // The decoration and shield rows, made anew at each opening of their tab.
    std::vector<engine::RefPtr<CustomExt::UIWidget>> freshRows;
    std::vector<CustomExt::UIWidget*> shownRows;
    int shownList = -1;
    int shownCount = 0;
    int chosenShield = 0;
    int chosenTheme = 0;
    int page = kNoPage;
    int scrolledTo = 0;
};
